#!/usr/bin/env python3
"""Answers each line read from stdin with the windows sway has, read over its IPC.

usage: sway-views.py (SWAYSOCK names sway's IPC socket)

One answer is one line a window, tab-separated: id, x and y of its content
(without title bar and border) on the output, its width and height, 1 when
it has the keyboard focus, 1 when it is marked urgent, and its title; then
a line with a single ".". It lives through a whole run and keeps one
connection to sway, so that a question costs no start-up: where starting a
program is slow, a poll that starts one each time comes too late for a
window that shows for a few seconds.
"""
import json
import os
import socket
import struct
import sys

MAGIC = b"i3-ipc"
GET_TREE = 4


class Ipc:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)

    def read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise SystemExit("sway closed its IPC connection")
            data += chunk
        return data

    def ask(self, kind, payload=b""):
        self.sock.sendall(MAGIC + struct.pack("<II", len(payload), kind) + payload)
        header = self.read(len(MAGIC) + 8)
        size, _ = struct.unpack("<II", header[len(MAGIC):])
        return json.loads(self.read(size))


def rows(node, out):
    if node.get("pid") and node.get("type") in ("con", "floating_con"):
        r, w = node["rect"], node["window_rect"]
        title = (node.get("name") or "").replace("\t", " ").replace("\n", " ")
        out.append("\t".join(str(v) for v in (
            node["id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
            int(bool(node.get("focused"))), int(bool(node.get("urgent"))), title)))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        rows(child, out)


def main():
    if len(sys.argv) != 1:
        raise SystemExit(__doc__)
    ipc = Ipc(os.environ["SWAYSOCK"])
    for _ in sys.stdin:
        out = []
        rows(ipc.ask(GET_TREE), out)
        out.append(".")
        print("\n".join(out), flush=True)


if __name__ == "__main__":
    main()
