#!/usr/bin/env python3
"""Clicks the left button on a wlroots compositor, at each X Y read from stdin.

usage: wayland-click.py WIDTH HEIGHT

WIDTH and HEIGHT are the size of the output layout the coordinates are in.
A headless seat has no pointer of its own, and swaymsg's cursor commands
click nothing there: this client adds one virtual pointer
(zwlr_virtual_pointer_v1) and keeps it while it runs, so that a click
costs no start-up and the seat keeps its pointer between clicks. Each line
"X Y" is one click, answered by the line "clicked" once the compositor has
taken it. It speaks the Wayland wire protocol itself, so it needs nothing
but Python.
"""
import os
import socket
import struct
import sys
import time

BTN_LEFT = 0x110


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        size = 8 + len(payload)
        self.sock.sendall(struct.pack("<II", obj, (size << 16) | opcode) + payload)

    def events(self):
        """Reads what has arrived, one event at a time, until the socket waits."""
        while True:
            while len(self.buffer) >= 8:
                obj, word = struct.unpack_from("<II", self.buffer)
                size, opcode = word >> 16, word & 0xFFFF
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield obj, opcode, body
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit("the compositor closed the connection")
            self.buffer += chunk

    def roundtrip(self, on_event):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for obj, opcode, body in self.events():
            if obj == callback and opcode == 0:
                return
            if obj == 1 and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack_from("<III", body)
                raise SystemExit(f"protocol error {code}: {body[12:12 + length - 1].decode()}")
            on_event(obj, opcode, body)


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    width, height = (int(v) for v in sys.argv[1:])
    wl = Connection()
    registry = wl.new_id()
    wl.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    found = {}

    def on_global(obj, opcode, body):
        if obj == registry and opcode == 0:
            name, length = struct.unpack_from("<II", body)
            interface = body[8:8 + length - 1].decode()
            found[interface] = name

    wl.roundtrip(on_global)
    interface = "zwlr_virtual_pointer_manager_v1"
    if interface not in found:
        raise SystemExit(f"the compositor offers no {interface}")
    manager = wl.new_id()
    wl.send(registry, 0, struct.pack("<I", found[interface]) + string(interface) + struct.pack("<II", 1, manager))
    pointer = wl.new_id()
    wl.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer on the default seat
    wl.roundtrip(lambda *_: None)

    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    for line in sys.stdin:
        x, y = (int(v) for v in line.split())
        wl.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))  # motion_absolute
        wl.send(pointer, 4)  # frame
        wl.roundtrip(lambda *_: None)
        time.sleep(0.05)
        for state in (1, 0):
            wl.send(pointer, 2, struct.pack("<III", now(), BTN_LEFT, state))  # button
            wl.send(pointer, 4)
            wl.roundtrip(lambda *_: None)
            time.sleep(0.05)
        print("clicked", flush=True)
    wl.send(pointer, 8)  # destroy
    wl.roundtrip(lambda *_: None)


if __name__ == "__main__":
    main()
