#!/usr/bin/python3
"""Draws the pictures the application ships: the fifteen pinout drawings of the
PLL chip database window, each also at twice the detail for screens of two
device pixels per point ("<name>@2x.png"), and the splash backdrop.

The drawings show only what the program itself knows about a pin layout: the
chips that share it and, where the simulator holds them, the programming pins
with their pin numbers and bit values. A layout without pin data says so
rather than guessing: a technician trusts these drawings at the bench.

The window shows the drawings with exact white as transparent, so:
  * the background is exact white (it disappears on any window colour);
  * the chip body and every box that carries text use a near-white fill and
    stay opaque, so the text reads in light and dark appearance alike;
  * everything is drawn on a fixed palette without anti-aliasing, so no
    line or letter gets a fringe of almost-white pixels. The drawings at
    twice the detail anti-alias only what lies on the opaque fills (see
    Sheet), which keeps that promise.

Run with Debian's Python and Pillow (python3-pil) and the DejaVu fonts:
    /usr/bin/python3 resources/draw_pictures.py
The outputs are committed; building the application needs no Python.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# The canvas of the chip database window is 305 x 465.
WIDTH, HEIGHT = 305, 465

# Palette indices. Index 0 is exact white, the only colour shown transparent.
WHITE, PAPER, INK, STUB, NOTCH, VALUE, HEAD = range(7)
PALETTE = [
    (255, 255, 255),  # background, transparent in the window
    (250, 250, 244),  # chip body and text boxes: near-white, opaque
    (0, 0, 0),        # outlines and text
    (128, 128, 128),  # pin stubs
    (208, 208, 200),  # the notch
    (20, 50, 150),    # bit values
    (228, 233, 242),  # column headings
]

BINARY = [1, 2, 4, 8, 16, 32, 64, 128, 256, 512]
BCD = [1, 2, 4, 8, 10, 20, 40, 80, 100, 200]

BINARY_N = "The pins take the N code in binary."
BCD_N = "The pins take the N code in BCD."
BCD_ROM = "ROM inputs: the channel number 1 to 40 in BCD."
LED_ROM = "ROM inputs: lines of the channel LED display."


def run(first, step, count):
    return [first + step * k for k in range(count)]


def pins(numbers, weights):
    """Pairs pin numbers with the bit values of the columns, weight 1 first."""
    return list(zip(numbers, weights[: len(numbers)]))


# Each layout: file, chips sharing it, value columns (heading, pin -> value),
# and lines of notes. The pin numbers and bit values are those the simulator
# shows for the same chips; a layout the simulator does not know has no
# columns.
LAYOUTS = [
    {
        "file": "LC7130pinout.gif",
        "chips": ["LC7130"],
        "columns": [("BCD value", pins(run(1, 1, 6), BCD))],
        "notes": [BCD_ROM],
    },
    {
        "file": "LC7120pinout.gif",
        "chips": ["LC7120"],
        "columns": [("BCD value", pins(run(1, 1, 6), BCD))],
        "notes": [BCD_ROM],
    },
    {
        "file": "LC7131-35-36-37pinout.gif",
        "chips": ["LC7131", "LC7135", "LC7136", "LC7137"],
        "columns": [("BCD value", pins(run(1, 1, 6), BCD))],
        "notes": [BCD_ROM],
    },
    {
        "file": "MB8719pinout.gif",
        "chips": ["MB8719", "MB8734", "RCI8719"],
        "columns": [("Binary value", pins(run(16, -1, 7), BINARY))],
        "notes": [
            BINARY_N,
            "Value 128 has no pin of its own: inside the chip an inverter "
            "drives it from pin 10, high when pin 10 is low.",
        ],
    },
    {
        "file": "MC145106Ppinout.gif",
        "chips": ["MC145106", "MM55106", "MM55116", "MM55126", "RCI145106"],
        "columns": [("Binary value", pins(run(17, -1, 9), BINARY))],
        "notes": [BINARY_N],
    },
    {
        "file": "PLL01Apinout.gif",
        "chips": ["PLL01A"],
        "columns": [],
        "notes": [],
    },
    {
        "file": "PLL02Apinout.gif",
        "chips": ["MC145109", "MN6040", "PLL02A", "SM5109", "TC9100P"],
        "columns": [("Binary value", pins(run(15, -1, 9), BINARY))],
        "notes": [BINARY_N],
    },
    {
        "file": "SM5104pinout.gif",
        "chips": ["MC145104", "MM55104", "MN6040A", "SM5104"],
        "columns": [("Binary value", pins(run(15, -1, 8), BINARY))],
        "notes": [BINARY_N],
    },
    {
        "file": "SM5107pinout.gif",
        "chips": ["MC145107", "MM55107", "SM5107"],
        "columns": [],
        "notes": [],
    },
    {
        "file": "TC9106-9119pinout.gif",
        "chips": ["Cobra 25LTD", "SM5126B", "TC9106", "TC9119"],
        "columns": [("Binary value", pins(run(10, 1, 8), BINARY))],
        "notes": [LED_ROM],
    },
    {
        "file": "TC9109Ppinout.gif",
        "chips": ["MB8733", "SM5126A", "TC9109P"],
        "columns": [],
        "notes": [],
    },
    {
        "file": "uPD858pinout.gif",
        "chips": ["uPD858"],
        "columns": [("BCD value", pins(run(13, 1, 10), BCD))],
        "notes": [BCD_N],
    },
    {
        "file": "uPD861pinout.gif",
        "chips": ["uPD861"],
        "columns": [
            ("Binary", pins(run(1, 1, 8), BINARY)),
            ("BCD/ROM", pins(run(1, 1, 6), BCD)),
        ],
        "notes": [
            "Binary: the pins take the N code in binary.",
            "BCD/ROM: the channel number 1 to 40 in BCD.",
        ],
    },
    {
        "file": "uPD2814pinout.gif",
        "chips": ["Cobra 29LTD", "HD42853", "KM5624", "uPD2814", "uPD2816"],
        "columns": [("BCD value", pins(run(1, 1, 6), BCD))],
        "notes": [BCD_ROM],
    },
    {
        "file": "uPD2824pinout.gif",
        "chips": ["uPD2824"],
        "columns": [("BCD value", pins(run(1, 1, 6), BCD))],
        "notes": [BCD_ROM],
    },
]


class Face:
    """A font of the drawings, named by file and size in design pixels."""

    def __init__(self, name, size):
        path = os.path.join(FONT_DIR, name)
        if not os.path.exists(path):
            sys.exit("missing font %s (install fonts-dejavu-core)" % path)
        self.path, self.size, self._scaled = path, size, {}

    def at(self, scale):
        if scale not in self._scaled:
            self._scaled[scale] = ImageFont.truetype(self.path, self.size * scale)
        return self._scaled[scale]


BOLD = Face("DejaVuSans-Bold.ttf", 13)
TEXT = Face("DejaVuSans.ttf", 11)
SMALL = Face("DejaVuSans.ttf", 10)

# Lines break where they do at scale 1, so a drawing breaks its lines at the
# same words at every scale.
# Hinting follows the font mode, so the measure uses the mode of the sheet
# that sets the text.
_MEASURE = {1: ImageDraw.Draw(Image.new("P", (1, 1))), 2: ImageDraw.Draw(Image.new("RGB", (1, 1)))}
_MEASURE[1].fontmode, _MEASURE[2].fontmode = "1", "L"


def text_width(text, face, scale=1):
    left, _, right, _ = _MEASURE[scale].textbbox((0, 0), text, font=face.at(scale))
    return right - left


def wrap(text, face, width):
    """Splits text into lines no wider than width, at blanks."""
    lines, line = [], ""
    for word in text.split(" "):
        candidate = word if not line else line + " " + word
        if text_width(candidate, face) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


class Sheet:
    """One drawing at `scale` pixels per design pixel; every place and size
    is given in design pixels.

    At scale 1 the drawing is the window's own size, on the fixed palette
    without anti-aliasing. At scale 2 it is the same drawing for screens of
    two device pixels per point: each design pixel of a line or box becomes
    a 2 x 2 block, so the shapes and the white (transparent) area are those
    of scale 1 exactly, while the text is set at twice the size with
    anti-aliasing and the notch's arc is smoothed. Every anti-aliased pixel
    lies on an opaque fill (text only stands in boxes and on the chip body),
    so none of them is exact white and no edge of the transparency gets a
    pale fringe."""

    NOTCH_SAMPLES = 4  # sub-pixels per pixel and direction for the arc

    def __init__(self, scale):
        self.scale = scale
        if scale == 1:
            self.image = Image.new("P", (WIDTH, HEIGHT), WHITE)
            flat = []
            for rgb in PALETTE:
                flat.extend(rgb)
            flat.extend([0, 0, 0] * (256 - len(PALETTE)))
            self.image.putpalette(flat)
        else:
            self.image = Image.new("RGB", (WIDTH * scale, HEIGHT * scale), PALETTE[WHITE])
        self.draw = ImageDraw.Draw(self.image)
        # Without anti-aliasing at scale 1: no almost-white fringes.
        self.draw.fontmode = "1" if scale == 1 else "L"

    def colour(self, index):
        return index if self.scale == 1 else PALETTE[index]

    def span(self, x0, y0, x1, y1, scale=None):
        """The pixels of the design pixels x0..x1, y0..y1 (both inclusive)."""
        s = scale or self.scale
        return [x0 * s, y0 * s, x1 * s + s - 1, y1 * s + s - 1]

    def rectangle(self, x0, y0, x1, y1, fill, outline=INK):
        self.draw.rectangle(self.span(x0, y0, x1, y1), fill=self.colour(fill),
                            outline=self.colour(outline), width=self.scale)

    def text(self, x, y, text, face, fill=INK):
        s = self.scale
        self.draw.text((x * s, y * s), text, font=face.at(s), fill=self.colour(fill))

    def centred_text(self, x0, x1, y, text, face, fill=INK):
        """Text centred between the design pixels x0 and x1 (inclusive)."""
        s = self.scale
        left = (x0 * s + x1 * s + s - 1 - text_width(text, face, s)) // 2
        self.draw.text((left, y * s), text, font=face.at(s), fill=self.colour(fill))

    def lower_half_disc(self, cx, cy, r):
        """The notch: the lower half of the disc of radius r around the
        design pixel (cx, cy), filled and outlined."""
        box = [cx - r, cy - r, cx + r, cy + r]
        if self.scale == 1:
            self.draw.pieslice(box, 0, 180, fill=NOTCH, outline=INK)
            return
        # Drawn on finer pixels over what is already there and averaged
        # down, so the arc is smooth; only the half below the chord is
        # taken back, and it lies on the chip body.
        k = self.NOTCH_SAMPLES
        region = self.span(cx - r, cy, cx + r, cy + r)
        patch = self.image.crop((region[0], region[1], region[2] + 1, region[3] + 1))
        patch = patch.resize((patch.width * k, patch.height * k), Image.NEAREST)
        fine = self.scale * k
        ox, oy = (cx - r) * fine, cy * fine
        x0, y0, x1, y1 = self.span(*box, scale=fine)
        ImageDraw.Draw(patch).pieslice([x0 - ox, y0 - oy, x1 - ox, y1 - oy], 0, 180,
                                       fill=PALETTE[NOTCH], outline=PALETTE[INK], width=fine)
        patch = patch.resize((patch.width // k, patch.height // k), Image.BOX)
        self.image.paste(patch, (region[0], region[1]))


def text_box(sheet, x0, y0, x1, lines, face, line_height, pad=5, centre=False):
    """A near-white box holding lines of text; returns its bottom edge."""
    y1 = y0 + 2 * pad + line_height * len(lines)
    sheet.rectangle(x0, y0, x1, y1, fill=PAPER)
    y = y0 + pad
    for line in lines:
        if centre:
            sheet.centred_text(x0, x1, y, line, face)
        else:
            sheet.text(x0 + pad + 2, y, line, face)
        y += line_height
    return y1


def chip_body(sheet, x0, y0, x1, y1):
    """The package outline with the notch that marks its pin-1 end."""
    sheet.rectangle(x0, y0, x1, y1, fill=PAPER)
    sheet.lower_half_disc((x0 + x1) // 2, y0, 11)


def draw_layout(layout, scale=1):
    sheet = Sheet(scale)

    # The chips that share this layout.
    names = wrap(", ".join(layout["chips"]), BOLD, WIDTH - 30)
    top = text_box(sheet, 6, 6, WIDTH - 7, names, BOLD, 17, centre=True)

    columns = layout["columns"]
    body_x0, body_x1 = 184, 266
    if not columns:
        body_y0, body_y1 = top + 40, top + 250
        chip_body(sheet, body_x0 - 60, body_y0, body_x1 - 20, body_y1)
        inner = wrap("Pin layout not available.", BOLD, body_x1 - body_x0 + 10)
        y = (body_y0 + body_y1) // 2 - 17 * len(inner) // 2
        for line in inner:
            sheet.centred_text(body_x0 - 60, body_x1 - 20, y, line, BOLD)
            y += 17
        notes = ["The pin layout of these chips is not available."]
        if len(layout["chips"]) == 1:
            notes = ["The pin layout of this chip is not available."]
    else:
        # One row per programming pin, in pin-number order.
        by_pin = {}
        for c, (_, pairs) in enumerate(columns):
            for pin, value in pairs:
                by_pin.setdefault(pin, [None] * len(columns))[c] = value
        order = sorted(by_pin)
        pitch = 25
        label_x0, label_x1 = 8, 158
        pin_col = label_x0 + 8
        value_cols = [label_x0 + 50 + 46 * c for c in range(len(columns))]

        head_y = top + 14
        sheet.rectangle(label_x0, head_y, label_x1, head_y + 20, fill=HEAD)
        sheet.text(pin_col, head_y + 4, "Pin", SMALL)
        for c, (heading, _) in enumerate(columns):
            sheet.text(value_cols[c], head_y + 4, heading, SMALL)

        body_y0 = head_y + 30
        rows_y0 = body_y0 + 22
        body_y1 = rows_y0 + pitch * len(order) + 6
        chip_body(sheet, body_x0, body_y0, body_x1, body_y1)
        for k, pin in enumerate(order):
            y = rows_y0 + pitch * k
            sheet.rectangle(label_x0, y, label_x1, y + 19, fill=PAPER)
            sheet.text(pin_col, y + 3, "pin %d" % pin, TEXT)
            for c, value in enumerate(by_pin[pin]):
                if value is not None:
                    sheet.text(value_cols[c], y + 3, str(value), TEXT, fill=VALUE)
            # The pin itself, from the label to the body.
            sheet.rectangle(label_x1, y + 6, body_x0, y + 12, fill=STUB)
            # Its number again inside the body, as on a package drawing.
            sheet.text(body_x0 + 6, y + 3, str(pin), TEXT)
        notes = ["Only the programming pins are shown, in pin-number order."] + layout["notes"]

    lines = []
    for note in notes:
        lines.extend(wrap(note, TEXT, WIDTH - 30))
    line_height = 14
    y0 = HEIGHT - 7 - 10 - line_height * len(lines)
    text_box(sheet, 6, y0, WIDTH - 7, lines, TEXT, line_height)
    return sheet.image


def draw_splash():
    """A calm marsh-green backdrop for the splash window (423 x 241); the
    window draws all its texts itself."""
    w, h = 423, 241
    im = Image.new("RGB", (w, h))
    top, mid, bottom = (226, 232, 196), (204, 213, 160), (190, 200, 137)
    px = im.load()
    for y in range(h):
        t = y / (h - 1)
        if t < 0.6:
            a, b, u = top, mid, t / 0.6
        else:
            a, b, u = mid, bottom, (t - 0.6) / 0.4
        rgb = tuple(round(a[i] + (b[i] - a[i]) * u) for i in range(3))
        for x in range(w):
            px[x, y] = rgb
    # Faint reeds in the two lower corners and a soft water line, kept clear
    # of the texts' middle.
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    reed = (120, 140, 80, 70)
    for base_x, lean, height in [(6, 3, 96), (14, -2, 120), (22, 4, 84), (31, 1, 106),
                                 (396, -3, 110), (404, 2, 92), (413, -1, 124)]:
        d.line([(base_x, h), (base_x + lean, h - height)], fill=reed, width=2)
        d.ellipse([base_x + lean - 2, h - height - 14, base_x + lean + 3, h - height + 2], fill=reed)
    d.line([(0, h - 31), (w, h - 31)], fill=(255, 255, 255, 40), width=1)
    layer = layer.filter(ImageFilter.GaussianBlur(0.8))
    im = Image.alpha_composite(im.convert("RGBA"), layer).convert("RGB")
    return im


def at_twice(file_name):
    """The name of the drawing for screens of two device pixels per point,
    after the "@2x" convention: "LC7130pinout.gif" -> "LC7130pinout@2x.png".
    PNG, because the anti-aliased text needs more colours than a GIF holds."""
    return os.path.splitext(file_name)[0] + "@2x.png"


def main():
    for layout in LAYOUTS:
        draw_layout(layout).save(os.path.join(HERE, layout["file"]), "GIF", optimize=False)
        draw_layout(layout, 2).save(os.path.join(HERE, at_twice(layout["file"])), "PNG", optimize=True)
    draw_splash().save(os.path.join(HERE, "quillmarshbackground.jpg"), "JPEG", quality=92)


if __name__ == "__main__":
    main()
