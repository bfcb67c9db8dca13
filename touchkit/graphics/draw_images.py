#!/usr/bin/env python3
"""Draws the touch kit's images as PNG files (standard library only).

Run from this folder: python3 draw_images.py. Writes the PNGs beside the
script and the resource file touchkit.qrc; both are committed.
Dark images carry light text; pairs (on/off, act/ina, filled/empty) differ
visibly in colour or shape so tests and users can tell them apart.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, c, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        p = self.px[y * self.w + x]
        a = c[3] / 255.0 * min(cover, 1.0)
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = int(round((c[i] * a + p[i] * p[3] / 255.0 * (1 - a)) / out_a))
        p[3] = int(round(out_a * 255))

    def shape(self, inside, c, x0=0, y0=0, x1=None, y1=None):
        """Fills the pixels whose 4 sub-samples fall inside(x, y)."""
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                n = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
                if n:
                    self.blend(x, y, c, n / 4.0)

    def rrect(self, x, y, w, h, r, c):
        def inside(px, py):
            if not (x <= px <= x + w and y <= py <= y + h):
                return False
            cx = min(max(px, x + r), x + w - r)
            cy = min(max(py, y + r), y + h - r)
            return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
        self.shape(inside, c, x, y, x + w + 1, y + h + 1)

    def vgradient_rrect(self, x, y, w, h, r, top, bottom):
        for row in range(int(h)):
            t = row / max(1, h - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
            def inside(px, py, row=row):
                if not (x <= px <= x + w and y + row <= py < y + row + 1):
                    return False
                cx = min(max(px, x + r), x + w - r)
                cy = min(max(py, y + r), y + h - r)
                return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
            self.shape(inside, c, x, y + row, x + w + 1, y + row + 1)

    def circle(self, cx, cy, r, c):
        self.shape(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, c,
                   cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)

    def ring(self, cx, cy, r, width, c):
        self.shape(lambda px, py: (r - width) ** 2 <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r, c,
                   cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)

    def polygon(self, pts, c):
        def inside(px, py):
            odd = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(inside, c, min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1)

    def line(self, ax, ay, bx, by, width, c):
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)], c)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Colours of the drawings.
DARK = (40, 44, 52, 255)
DARK2 = (22, 24, 30, 255)
GREY = (90, 94, 102, 255)
GREY_D = (60, 62, 66, 200)
BLUE = (30, 70, 120, 255)
BLUE2 = (12, 34, 66, 255)
GREEN = (60, 170, 70, 255)
RED = (200, 40, 40, 255)
WHITE = (255, 255, 255, 255)
MAGENTA = (227, 0, 123, 255)
YELLOW = (240, 200, 30, 255)


def button(w, h, top, bottom, border=None, r=None):
    c = Canvas(w, h)
    r = min(w, h) / 5.0 if r is None else r
    if border:
        c.rrect(0, 0, w - 1, h - 1, r, border)
        c.vgradient_rrect(2, 2, w - 5, h - 5, max(1, r - 2), top, bottom)
    else:
        c.vgradient_rrect(0, 0, w - 1, h - 1, r, top, bottom)
    return c


def active_button(w, h):
    return button(w, h, (70, 110, 160, 255), BLUE2, (140, 180, 230, 255))


def disabled_button(w, h):
    return button(w, h, (70, 70, 70, 255), (45, 45, 45, 255), (100, 100, 100, 255))


def check(color, mark):
    c = Canvas(28, 25)
    c.rrect(0, 0, 27, 24, 4, color)
    c.line(6, 13, 11, 19, 3.5, mark)
    c.line(11, 19, 22, 6, 3.5, mark)
    return c


def star(w, h, filled):
    c = Canvas(w, h)
    pts = star_points(w / 2.0, h * 0.54, min(w, h) * 0.5, min(w, h) * 0.2)
    if filled:
        c.polygon(pts, YELLOW)
    else:
        c.polygon(pts, (120, 120, 120, 255))
        c.polygon(star_points(w / 2.0, h * 0.54, min(w, h) * 0.36, min(w, h) * 0.12), DARK2)
    return c


def arrow(w, h, right, color=WHITE):
    c = Canvas(w, h)
    if right:
        c.polygon([(0, 0), (w, h / 2.0), (0, h)], color)
    else:
        c.polygon([(w, 0), (0, h / 2.0), (w, h)], color)
    return c


def throbber():
    c = Canvas(384, 32)
    for frame in range(12):
        for spoke in range(12):
            a = spoke * math.pi / 6
            age = (frame - spoke) % 12
            alpha = 255 - age * 19
            x0 = frame * 32 + 16
            c.line(x0 + 6 * math.cos(a), 16 + 6 * math.sin(a),
                   x0 + 14 * math.cos(a), 16 + 14 * math.sin(a), 3, (255, 255, 255, alpha))
    return c


def close_icon(size, color):
    c = Canvas(size, size)
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 1, color)
    m = size * 0.3
    c.line(m, m, size - m, size - m, size / 9.0, WHITE)
    c.line(size - m, m, m, size - m, size / 9.0, WHITE)
    return c


def ok_icon(size):
    c = Canvas(size, size)
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 1, GREEN)
    c.line(size * 0.25, size * 0.52, size * 0.43, size * 0.7, size / 9.0, WHITE)
    c.line(size * 0.43, size * 0.7, size * 0.76, size * 0.3, size / 9.0, WHITE)
    return c


def pencil():
    c = Canvas(40, 40)
    c.line(10, 30, 30, 10, 8, YELLOW)
    c.polygon([(5, 35), (7, 27), (13, 33)], (230, 200, 160, 255))
    c.line(28, 12, 33, 7, 8, RED)
    return c


def energy(kind, w, h):
    """The five energy pictograms: electricity bolt, gas flame, water drop,
    heating radiator, solar sun."""
    c = Canvas(w, h)
    sx, sy = w / 12.0, h / 16.0
    if kind == "el":
        c.polygon([(7 * sx, 0), (1 * sx, 9 * sy), (6 * sx, 9 * sy), (4 * sx, 16 * sy),
                   (11 * sx, 6 * sy), (6 * sx, 6 * sy)], YELLOW)
    elif kind == "fi":
        c.polygon([(6 * sx, 0), (11 * sx, 9 * sy), (9 * sx, 15 * sy), (3 * sx, 15 * sy),
                   (1 * sx, 9 * sy)], (240, 110, 20, 255))
        c.circle(6 * sx, 11 * sy, 2.2 * sx, (90, 170, 255, 255))
    elif kind == "wa":
        c.polygon([(6 * sx, 0), (10 * sx, 8 * sy), (2 * sx, 8 * sy)], (60, 150, 240, 255))
        c.circle(6 * sx, 10.5 * sy, 4.2 * sx, (60, 150, 240, 255))
    elif kind == "ci":
        for i in range(4):
            c.rrect((0.5 + i * 2.9) * sx, 2 * sy, 2 * sx, 12 * sy, sx, (220, 60, 50, 255))
        c.rrect(0, 12 * sy, w - 1, 2 * sy, 0.5, (220, 60, 50, 255))
    else:
        c.circle(6 * sx, 8 * sy, 3.2 * sx, YELLOW)
        for i in range(8):
            a = i * math.pi / 4
            c.line(6 * sx + 4.2 * sx * math.cos(a), 8 * sy + 4.2 * sx * math.sin(a),
                   6 * sx + 5.8 * sx * math.cos(a), 8 * sy + 5.8 * sx * math.sin(a), 1.2 * sx, YELLOW)
    return c


def tango_arrow(up):
    c = Canvas(32, 32)
    c.circle(16, 16, 15, BLUE)
    if up:
        c.polygon([(16, 5), (27, 17), (20, 17), (20, 27), (12, 27), (12, 17), (5, 17)], WHITE)
    else:
        c.polygon([(16, 27), (27, 15), (20, 15), (20, 5), (12, 5), (12, 15), (5, 15)], WHITE)
    return c


def panel(w, h, top, bottom, border):
    return button(w, h, top, bottom, border, r=8)


def header_bg():
    c = Canvas(640, 68)
    for y in range(68):
        t = y / 67.0
        col = (int(50 - 30 * t), int(56 - 34 * t), int(66 - 40 * t), 255)
        for x in range(640):
            c.px[y * 640 + x] = list(col)
    for x in range(640):
        c.px[66 * 640 + x] = [227, 0, 123, 255]
        c.px[67 * 640 + x] = [120, 0, 66, 255]
    return c


def badge():
    c = Canvas(22, 22)
    c.circle(11, 11, 10.5, WHITE)
    c.ring(11, 11, 10.5, 1.5, (200, 200, 200, 255))
    return c


def radio_bg():
    c = Canvas(13, 12)
    c.circle(6.5, 6, 5.5, (90, 90, 90, 255))
    c.ring(6.5, 6, 5.5, 1, (200, 200, 200, 255))
    return c


def radio_selected():
    c = Canvas(6, 6)
    c.circle(3, 3, 3, WHITE)
    return c


def tab(selected):
    if selected:
        return button(59, 38, (80, 130, 190, 255), (30, 70, 120, 255), WHITE, r=5)
    return button(59, 38, (60, 60, 64, 255), (30, 30, 34, 255), (90, 90, 90, 255), r=5)


def gwe_btn(active):
    if active:
        return button(47, 40, (90, 200, 90, 255), (30, 100, 30, 255), WHITE, r=6)
    return button(47, 40, (70, 70, 70, 255), (40, 40, 40, 255), (90, 90, 90, 255), r=6)


def icon_bg(size):
    c = Canvas(size, size)
    c.circle(size / 2.0, size / 2.0, size / 2.0, (60, 64, 72, 255))
    return c


def icons_11():
    c = Canvas(56, 56)
    c.rrect(2, 2, 51, 51, 10, BLUE)
    for i in range(3):
        c.rrect(12, 14 + i * 10, 32, 5, 2, WHITE)
    return c


def icons_14():
    c = Canvas(64, 64)
    c.circle(32, 32, 30, (60, 64, 72, 255))
    c.ring(32, 32, 24, 5, WHITE)
    c.line(32, 32, 32, 14, 4, WHITE)
    c.line(32, 32, 44, 38, 4, WHITE)
    return c


def icons_03():
    c = Canvas(45, 64)
    c.rrect(6, 2, 32, 59, 6, (200, 200, 200, 255))
    c.rrect(10, 8, 24, 40, 2, DARK2)
    c.circle(22, 54, 3.5, DARK2)
    return c


def images():
    b = "main/buttons/"
    i = "icons/"
    g = "gwe/icons/"
    t = "tango/"
    out = {
        "header/header_bg.png": header_bg(),
        "header/header_btn_bg.png": button(54, 54, (70, 74, 84, 255), DARK2, (110, 110, 120, 255), r=8),
        "header/header_num_bg_03.png": badge(),
        b + "radio_btn_bg.png": radio_bg(),
        b + "radio_btn_selected.png": radio_selected(),
        b + "btn_rect_xs_wide.png": active_button(233, 50),
        b + "btn_rect_xs_wide_disabled.png": disabled_button(233, 50),
        b + "popup_btn.png": button(272, 62, (235, 235, 240, 255), (170, 175, 185, 255), WHITE, r=10),
        b + "btn_square_small.png": active_button(75, 75),
        b + "btn_square_small_disabled.png": disabled_button(75, 75),
        b + "btn_rect_med.png": active_button(322, 152),
        b + "btn_rect_med_disabled.png": disabled_button(322, 152),
        b + "btn_rect_small.png": active_button(152, 75),
        b + "btn_rect_xs_small.png": active_button(100, 50),
        b + "btn_rect_xs_small_disabled.png": disabled_button(100, 50),
        b + "doel_instellingen_btn_act.png": button(492, 50, (58, 62, 70, 255), DARK2, (150, 150, 160, 255), r=8),
        b + "selector_btn.png": button(100, 50, (210, 110, 40, 255), (130, 60, 20, 255), WHITE),
        "main/tab_overview_bg.png": panel(493, 216, (44, 48, 56, 255), DARK2, (80, 84, 92, 255)),
        "main/tab_bg.png": tab(False),
        "main/tab_selected_bg.png": tab(True),
        "main/text_bg_medium.png": button(127, 27, GREY, DARK, None, r=5),
        "main/text_bg_small_medium.png": button(77, 27, GREY, DARK, None, r=5),
        "main/active_overview_bg.png": panel(493, 242, (36, 60, 90, 255), BLUE2, (100, 150, 200, 255)),
        i + "check.png": check(GREEN, WHITE),
        i + "check_disabled.png": check((80, 80, 80, 255), (140, 140, 140, 255)),
        i + "star_icon.png": star(43, 39, True),
        i + "star_empty_icon.png": star(43, 39, False),
        i + "star_icon_small.png": star(22, 20, True),
        i + "star_empty_icon_small.png": star(22, 20, False),
        i + "arrow_left.png": arrow(8, 15, False),
        i + "arrow_right.png": arrow(8, 15, True),
        i + "arrow_left_small.png": arrow(5, 10, False),
        i + "arrow_right_small.png": arrow(5, 10, True),
        i + "icons_11.png": icons_11(),
        i + "icons_14.png": icons_14(),
        i + "icons_03.png": icons_03(),
        i + "throbber.png": throbber(),
        i + "red-close-icon.png": close_icon(44, RED),
        i + "green-ok-icon.png": ok_icon(44),
        i + "green-ok-icon_small.png": ok_icon(32),
        i + "icon_pencil.png": pencil(),
        g + "icon_bg_16x16.png": icon_bg(16),
        g + "icon_bg_25x25.png": icon_bg(25),
        g + "gwe_btn_act.png": gwe_btn(True),
        g + "gwe_btn_ina.png": gwe_btn(False),
        t + "go-up-icon.png": tango_arrow(True),
        t + "go-down-icon.png": tango_arrow(False),
        t + "process-stop-icon.png": close_icon(32, (180, 30, 30, 255)),
    }
    for kind in ("el", "fi", "wa", "ci", "sp"):
        out[g + "icon_%s_12x16.png" % kind] = energy(kind, 12, 16)
        out[g + "icon_%s_15x20.png" % kind] = energy(kind, 15, 20)
    return out


def main():
    files = images()
    for name, canvas in sorted(files.items()):
        path = os.path.join(HERE, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    fnw = [n for n in sorted(files) if not n.startswith("tango/")]
    tango = [n for n in sorted(files) if n.startswith("tango/")]
    lines = ['<RCC>', '    <qresource prefix="/fnw/graphics">']
    lines += ['        <file>%s</file>' % n for n in fnw]
    lines += ['    </qresource>', '    <qresource prefix="/tango/graphics/tango/actions">']
    lines += ['        <file alias="%s">%s</file>' % (n[len("tango/"):], n) for n in tango]
    lines += ['    </qresource>', '</RCC>', '']
    with open(os.path.join(HERE, "touchkit.qrc"), "w") as f:
        f.write("\n".join(lines))
    print("%d images" % len(files))


if __name__ == "__main__":
    main()
