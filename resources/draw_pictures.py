#!/usr/bin/python3
"""Draws the pictures the application ships: the fifteen pinout drawings of the
PLL chip database window and the splash backdrop.

The drawings show only what the program itself knows about a pin layout: the
chips that share it and, where the simulator holds them, the programming pins
with their pin numbers and bit values. A layout without pin data says so
rather than guessing: a technician trusts these drawings at the bench.

The window shows the drawings with exact white as transparent, so:
  * the background is exact white (it disappears on any window colour);
  * the chip body and every box that carries text use a near-white fill and
    stay opaque, so the text reads in light and dark appearance alike;
  * everything is drawn on a fixed palette without anti-aliasing, so no
    line or letter gets a fringe of almost-white pixels.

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


def font(name, size):
    path = os.path.join(FONT_DIR, name)
    if not os.path.exists(path):
        sys.exit("missing font %s (install fonts-dejavu-core)" % path)
    return ImageFont.truetype(path, size)


BOLD = font("DejaVuSans-Bold.ttf", 13)
TEXT = font("DejaVuSans.ttf", 11)
SMALL = font("DejaVuSans.ttf", 10)


def text_width(draw, text, f):
    left, _, right, _ = draw.textbbox((0, 0), text, font=f)
    return right - left


def wrap(draw, text, f, width):
    """Splits text into lines no wider than width, at blanks."""
    lines, line = [], ""
    for word in text.split(" "):
        candidate = word if not line else line + " " + word
        if text_width(draw, candidate, f) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def box(draw, x0, y0, x1, y1, fill=PAPER):
    draw.rectangle([x0, y0, x1, y1], fill=fill, outline=INK, width=1)


def text_box(draw, x0, y0, x1, lines, f, line_height, pad=5, centre=False):
    """A near-white box holding lines of text; returns its bottom edge."""
    y1 = y0 + 2 * pad + line_height * len(lines)
    box(draw, x0, y0, x1, y1)
    y = y0 + pad
    for line in lines:
        if centre:
            x = (x0 + x1 - text_width(draw, line, f)) // 2
        else:
            x = x0 + pad + 2
        draw.text((x, y), line, font=f, fill=INK)
        y += line_height
    return y1


def chip_body(draw, x0, y0, x1, y1):
    """The package outline with the notch that marks its pin-1 end."""
    box(draw, x0, y0, x1, y1)
    cx, r = (x0 + x1) // 2, 11
    draw.pieslice([cx - r, y0 - r, cx + r, y0 + r], 0, 180, fill=NOTCH, outline=INK)


def draw_layout(layout):
    im = Image.new("P", (WIDTH, HEIGHT), WHITE)
    flat = []
    for rgb in PALETTE:
        flat.extend(rgb)
    flat.extend([0, 0, 0] * (256 - len(PALETTE)))
    im.putpalette(flat)
    draw = ImageDraw.Draw(im)
    draw.fontmode = "1"  # no anti-aliasing: no almost-white fringes

    # The chips that share this layout.
    names = wrap(draw, ", ".join(layout["chips"]), BOLD, WIDTH - 30)
    top = text_box(draw, 6, 6, WIDTH - 7, names, BOLD, 17, centre=True)

    columns = layout["columns"]
    body_x0, body_x1 = 184, 266
    if not columns:
        body_y0, body_y1 = top + 40, top + 250
        chip_body(draw, body_x0 - 60, body_y0, body_x1 - 20, body_y1)
        inner = wrap(draw, "Pin layout not available.", BOLD, body_x1 - body_x0 + 10)
        y = (body_y0 + body_y1) // 2 - 17 * len(inner) // 2
        for line in inner:
            x = (body_x0 - 60 + body_x1 - 20 - text_width(draw, line, BOLD)) // 2
            draw.text((x, y), line, font=BOLD, fill=INK)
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
        box(draw, label_x0, head_y, label_x1, head_y + 20, fill=HEAD)
        draw.text((pin_col, head_y + 4), "Pin", font=SMALL, fill=INK)
        for c, (heading, _) in enumerate(columns):
            draw.text((value_cols[c], head_y + 4), heading, font=SMALL, fill=INK)

        body_y0 = head_y + 30
        rows_y0 = body_y0 + 22
        body_y1 = rows_y0 + pitch * len(order) + 6
        chip_body(draw, body_x0, body_y0, body_x1, body_y1)
        for k, pin in enumerate(order):
            y = rows_y0 + pitch * k
            box(draw, label_x0, y, label_x1, y + 19)
            draw.text((pin_col, y + 3), "pin %d" % pin, font=TEXT, fill=INK)
            for c, value in enumerate(by_pin[pin]):
                if value is not None:
                    draw.text((value_cols[c], y + 3), str(value), font=TEXT, fill=VALUE)
            # The pin itself, from the label to the body.
            draw.rectangle([label_x1, y + 6, body_x0, y + 12], fill=STUB, outline=INK)
            # Its number again inside the body, as on a package drawing.
            draw.text((body_x0 + 6, y + 3), str(pin), font=TEXT, fill=INK)
        notes = ["Only the programming pins are shown, in pin-number order."] + layout["notes"]

    lines = []
    for note in notes:
        lines.extend(wrap(draw, note, TEXT, WIDTH - 30))
    line_height = 14
    y0 = HEIGHT - 7 - 10 - line_height * len(lines)
    text_box(draw, 6, y0, WIDTH - 7, lines, TEXT, line_height)
    return im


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


def main():
    for layout in LAYOUTS:
        draw_layout(layout).save(os.path.join(HERE, layout["file"]), "GIF", optimize=False)
    draw_splash().save(os.path.join(HERE, "quillmarshbackground.jpg"), "JPEG", quality=92)


if __name__ == "__main__":
    main()
