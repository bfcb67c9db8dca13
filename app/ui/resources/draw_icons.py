#!/usr/bin/env python3
"""Draws the program's icons into graphics/icons/ and the splash image into
graphics/background/ (standard library only).

Run from this folder: python3 draw_icons.py
"""
import math
import os
import struct
import zlib

GRAPHICS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "graphics")
OUT = os.path.join(GRAPHICS, "icons")

BLUE = (40, 100, 190, 255)
GREEN = (40, 150, 60, 255)
RED = (200, 40, 40, 255)
YELLOW = (230, 180, 40, 255)
GREY = (110, 110, 110, 255)
DARK = (40, 40, 40, 255)
PAPER = (245, 245, 240, 255)


class Canvas:
    def __init__(self, size, height=None):
        self.size = size
        self.height = size if height is None else height
        self.px = [[(0, 0, 0, 0)] * size for _ in range(self.height)]

    def _s(self, v):
        return int(round(v * self.size / 64.0))

    def dot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.height:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(self._s(y0), self._s(y1)):
            for x in range(self._s(x0), self._s(x1)):
                self.dot(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour, w=3):
        self.rect(x0, y0, x1, y0 + w, colour)
        self.rect(x0, y1 - w, x1, y1, colour)
        self.rect(x0, y0, x0 + w, y1, colour)
        self.rect(x1 - w, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour, w=3):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 2
        for i in range(int(steps) + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, w / 2.0, colour)

    def disc(self, cx, cy, r, colour):
        s = self.size / 64.0
        for y in range(int((cy - r) * s) - 1, int((cy + r) * s) + 2):
            for x in range(int((cx - r) * s) - 1, int((cx + r) * s) + 2):
                if (x + 0.5 - cx * s) ** 2 + (y + 0.5 - cy * s) ** 2 <= (r * s) ** 2:
                    self.dot(x, y, colour)

    def arc(self, cx, cy, r, start, end, colour, w=4):
        steps = 60
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            self.disc(cx + r * math.cos(a), cy - r * math.sin(a), w / 2.0, colour)

    def save(self, name, folder=OUT):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.height, 8, 6, 0, 0, 0)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def plus(c, x, y, colour):
    c.rect(x - 10, y - 3, x + 10, y + 3, colour)
    c.rect(x - 3, y - 10, x + 3, y + 10, colour)


def minus(c, x, y, colour):
    c.rect(x - 10, y - 3, x + 10, y + 3, colour)


def cross(c, x, y, colour):
    c.line(x - 8, y - 8, x + 8, y + 8, colour, 5)
    c.line(x - 8, y + 8, x + 8, y - 8, colour, 5)


def folder(c):
    c.rect(6, 14, 28, 22, YELLOW)
    c.rect(6, 20, 58, 52, YELLOW)


def document(c):
    c.rect(14, 6, 50, 58, PAPER)
    c.frame(14, 6, 50, 58, GREY, 2)
    for y in (18, 26, 34):
        c.rect(20, y, 44, y + 2, GREY)


def bars(c, colour):
    for i, h in enumerate((20, 34, 26, 44, 30)):
        c.rect(8 + i * 10, 56 - h, 15 + i * 10, 56, colour)


def curve(c, colour):
    pts = [(6 + i * 4, 34 - 18 * math.sin(i / 2.0)) for i in range(14)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, colour, 4)


def arrow_head(c, x, y, dx, dy, colour):
    for i in range(8):
        c.line(x - dy * i, y + dx * i, x + dx * (8 - i), y + dy * (8 - i), colour, 2)
        c.line(x + dy * i, y - dx * i, x + dx * (8 - i), y + dy * (8 - i), colour, 2)


def icon(name, size=64):
    def wrap(draw):
        c = Canvas(size)
        draw(c)
        c.save(name)
        return draw
    return wrap


@icon("graph.png", 16)
def _(c): curve(c, BLUE)
@icon("graph_big.png")
def _(c): curve(c, BLUE)
@icon("graph_bar_big.png")
def _(c): bars(c, BLUE)
@icon("clean_64.png")
def _(c):
    c.line(44, 8, 24, 40, GREY, 5)
    c.rect(10, 40, 38, 56, YELLOW)
@icon("document_add_64.png")
def _(c): document(c); plus(c, 46, 46, GREEN)
@icon("document_delete_64.png")
def _(c): document(c); cross(c, 46, 46, RED)
@icon("gear_64.png")
def _(c):
    for k in range(8):
        a = math.radians(k * 45)
        c.disc(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 6, GREY)
    c.disc(32, 32, 20, GREY)
    c.disc(32, 32, 8, (0, 0, 0, 0))
@icon("folder_add_64.png")
def _(c): folder(c); plus(c, 46, 46, GREEN)
@icon("folder_close_64.png")
def _(c): folder(c); cross(c, 46, 46, RED)
@icon("list-add.png")
def _(c): plus(c, 32, 32, GREEN); c.rect(22, 29, 42, 35, GREEN)
@icon("list-remove.png")
def _(c): minus(c, 32, 32, RED)
@icon("rotate_z_64.png")
def _(c): c.arc(32, 32, 20, 180, -60, BLUE); arrow_head(c, 42, 50, 1, 0, BLUE)
@icon("rotate_z_64_cc.png")
def _(c): c.arc(32, 32, 20, 0, 240, BLUE); arrow_head(c, 22, 50, -1, 0, BLUE)
@icon("rotate_z_cancel_64.png")
def _(c): c.arc(32, 32, 20, 180, -60, BLUE); cross(c, 46, 46, RED)
@icon("flip_x_64_g.png")
def _(c):
    c.rect(30, 6, 34, 58, GREY)
    c.line(8, 32, 24, 32, GREEN, 4); arrow_head(c, 8, 32, -1, 0, GREEN)
    c.line(40, 32, 56, 32, GREEN, 4); arrow_head(c, 56, 32, 1, 0, GREEN)
@icon("align_highest.png")
def _(c): c.rect(6, 8, 58, 12, RED); bars(c, BLUE)
@icon("align_lowest.png")
def _(c): bars(c, BLUE); c.rect(6, 56, 58, 60, RED)
@icon("notepad_64.png")
def _(c): document(c); c.rect(22, 2, 42, 10, GREY)
@icon("printer_64.png")
def _(c):
    c.rect(18, 8, 46, 24, PAPER); c.frame(18, 8, 46, 24, GREY, 2)
    c.rect(8, 24, 56, 46, GREY)
    c.rect(18, 40, 46, 58, PAPER); c.frame(18, 40, 46, 58, GREY, 2)
@icon("down_64.png")
def _(c): c.rect(27, 8, 37, 40, GREEN); arrow_head(c, 32, 56, 0, 1, GREEN); c.rect(20, 38, 44, 42, GREEN)
@icon("up_64.png")
def _(c): c.rect(27, 24, 37, 56, BLUE); arrow_head(c, 32, 8, 0, -1, BLUE); c.rect(20, 22, 44, 26, BLUE)
def warning(c, colour):
    for y in range(8, 58):
        half = (y - 8) * 26 / 50.0
        c.rect(32 - half, y, 32 + half, y + 1, colour)
    c.rect(29, 22, 35, 44, PAPER); c.rect(29, 48, 35, 54, PAPER)
@icon("urgent_48.png", 48)
def _(c): warning(c, RED)
@icon("urgent_48_gray.png", 48)
def _(c): warning(c, GREY)
@icon("floppy_disk_64.png")
def _(c):
    c.rect(8, 8, 56, 56, BLUE); c.rect(18, 8, 46, 26, PAPER); c.rect(16, 36, 48, 56, DARK)
@icon("axes_big.png")
def _(c):
    c.rect(10, 6, 14, 54, DARK); c.rect(10, 50, 58, 54, DARK)
    arrow_head(c, 12, 4, 0, -1, DARK); arrow_head(c, 60, 52, 1, 0, DARK)
@icon("folder_64.png")
def _(c): folder(c); c.rect(6, 26, 58, 28, (200, 150, 30, 255))
@icon("world_64.png")
def _(c):
    c.disc(32, 32, 26, BLUE)
    for cx, cy, r in ((22, 22, 8), (28, 30, 6), (42, 40, 9), (44, 20, 5)):
        c.disc(cx, cy, r, GREEN)
    c.arc(32, 32, 26, 0, 360, DARK, 2)
@icon("sensor.png", 32)
def _(c):
    c.rect(24, 4, 40, 36, GREY)
    c.rect(30, 36, 34, 44, DARK)
    c.disc(32, 50, 9, DARK)
    c.disc(32, 50, 4, PAPER)


def splash():
    """A rounded card with a soft, half-transparent rim; the corners stay clear."""
    w, h, r, rim = 420, 260, 28, 10
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            dx = max(r - x, 0, x - (w - 1 - r))
            dy = max(r - y, 0, y - (h - 1 - r))
            edge = r - math.hypot(dx, dy) if dx and dy else min(x, y, w - 1 - x, h - 1 - y)
            if edge < 0:
                continue
            if edge < rim:
                c.px[y][x] = (20, 50, 110, int(60 + 150 * edge / rim))
            else:
                shade = int(235 - 25 * y / h)
                c.px[y][x] = (shade, shade, 250, 255)
    # A commutator profile and the roller riding on it.
    for i in range(24):
        height = 60 + int(18 * math.sin(i / 3.0))
        x0 = 40 + i * 14
        for y in range(200 - height, 200):
            for x in range(x0, x0 + 10):
                c.px[y][x] = BLUE
    for y in range(40, 92):
        for x in range(200, 220):
            c.px[y][x] = GREY
    cx, cy, rr = 210, 112, 20
    for y in range(cy - rr, cy + rr + 1):
        for x in range(cx - rr, cx + rr + 1):
            d = math.hypot(x - cx, y - cy)
            if d <= rr:
                c.px[y][x] = DARK if d > 7 else PAPER
    c.save("splash.png", os.path.join(GRAPHICS, "background"))


splash()
