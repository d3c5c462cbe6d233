"""Line icons of the tool buttons, drawn on a 24 x 24 grid scaled to any size."""
import math

from skinpaint import FONT_LATIN_BOLD, FONT_SERIF_ITALIC, FONT_LATIN, FONT_UI


class Pen:
    def __init__(self, cell, x, y, size, color):
        self.c, self.x, self.y, self.k, self.col = cell, x, y, size / 24.0, color

    def p(self, px, py):
        return (self.x + px * self.k, self.y + py * self.k)

    def box(self, x0, y0, x1, y1):
        a, b = self.p(x0, y0), self.p(x1, y1)
        return (a[0], a[1], b[0], b[1])

    def line(self, *pts, w=2.0, col=None):
        self.c.line([self.p(*q) for q in pts], col or self.col, w * self.k)

    def poly(self, *pts, col=None):
        self.c.polygon([self.p(*q) for q in pts], fill=col or self.col)

    def circle(self, cx, cy, r, w=2.0, fill=None, col=None):
        self.c.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=fill,
                       outline=None if fill else (col or self.col), width=w * self.k)

    def rbox(self, x0, y0, x1, y1, r, w=2.0, fill=None, col=None):
        b = self.box(x0, y0, x1, y1)
        self.c.draw.rounded_rectangle([v * 4 for v in b], radius=r * self.k * 4, fill=fill,
                                      outline=None if fill else (col or self.col),
                                      width=int(w * self.k * 4) if not fill else 0)

    def arc(self, cx, cy, r, a0, a1, w=2.0, col=None):
        self.c.arc(self.box(cx - r, cy - r, cx + r, cy + r), a0, a1, col or self.col, w * self.k)

    def text(self, cx, cy, s, size, font=FONT_LATIN_BOLD, col=None):
        self.c.text(self.p(cx, cy), s, size * self.k, col or self.col, font=font)


def star(pen, cx, cy, r, fill=True):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    if fill:
        pen.poly(*pts)
    else:
        pen.line(*(pts + [pts[0]]), w=1.6)


def icon_font(p):
    p.text(12, 13, "A", 17, FONT_LATIN_BOLD)
    p.line((5, 21), (19, 21), w=2)


def icon_emotion(p):
    p.circle(12, 12, 8.5)
    p.circle(9, 10, 1.3, fill=p.col)
    p.circle(15, 10, 1.3, fill=p.col)
    p.arc(12, 12, 5, 30, 150, w=1.8)


def icon_colorword(p):
    cols = [(239, 68, 68), (245, 165, 36), (34, 160, 107), (47, 124, 246)]
    for i, col in enumerate(cols):
        p.rbox(3 + i * 4.6, 6 + (i % 2) * 2, 7.5 + i * 4.6, 18 + (i % 2) * 2, 1.5, fill=col)


def icon_horn(p):
    p.poly((4, 10), (8, 10), (16, 5), (16, 19), (8, 14), (4, 14))
    p.line((8, 14), (10, 20), w=2)
    p.arc(15, 12, 6, -40, 40, w=1.8)


def icon_notice(p):
    p.rbox(4, 4, 20, 20, 2.5)
    p.line((8, 9), (16, 9), w=1.8)
    p.line((8, 13), (16, 13), w=1.8)
    p.line((8, 17), (13, 17), w=1.8)


def icon_shield(p):
    p.line((12, 3), (19, 6), (19, 12), (12, 21), (5, 12), (5, 6), (12, 3), w=1.9)
    p.line((9, 11), (11.5, 14), (15.5, 8.5), w=1.9)


def icon_clear(p):
    p.line((5, 7), (19, 7), w=2)
    p.line((10, 4), (14, 4), w=2)
    p.line((7, 7), (8, 20), (16, 20), (17, 7), w=1.9)
    p.line((10.5, 10), (10.5, 17), w=1.5)
    p.line((13.5, 10), (13.5, 17), w=1.5)


def icon_shake(p):
    p.rbox(8, 4, 16, 20, 2)
    p.line((4, 8), (2.5, 12), (4, 16), w=1.6)
    p.line((20, 8), (21.5, 12), (20, 16), w=1.6)


def icon_dice(p):
    p.rbox(4, 4, 20, 20, 3.5)
    for cx, cy in ((8.5, 8.5), (12, 12), (15.5, 15.5)):
        p.circle(cx, cy, 1.5, fill=p.col)


def icon_favorite(p):
    star(p, 12, 12.5, 9, fill=False)


def icon_more(p):
    for cx in (6, 12, 18):
        p.circle(cx, 12, 1.8, fill=p.col)


def icon_bold(p):
    p.text(12, 12.5, "B", 16, FONT_LATIN_BOLD)


def icon_italic(p):
    p.text(12, 12.5, "I", 17, FONT_SERIF_ITALIC)


def icon_underline(p):
    p.text(12, 11, "U", 14, FONT_LATIN)
    p.line((6, 20), (18, 20), w=1.8)


def icon_palette(p):
    p.circle(12, 12, 8.5)
    for (cx, cy), col in zip(((8, 10), (12, 7.5), (16, 10), (15, 15)),
                             ((239, 68, 68), (245, 165, 36), (34, 160, 107), (47, 124, 246))):
        p.circle(cx, cy, 1.8, fill=col)


def icon_home(p):
    p.line((3, 12), (12, 4), (21, 12), w=2)
    p.line((6, 10), (6, 20), (18, 20), (18, 10), w=2)
    p.line((10, 20), (10, 15), (14, 15), (14, 20), w=1.8)


def icon_chat(p):
    p.rbox(3, 5, 21, 17, 4)
    p.poly((7, 16), (7, 21), (12, 16))


def icon_exchange(p):
    p.line((4, 9), (19, 9), w=2)
    p.line((15, 5), (19, 9), (15, 13), w=2)
    p.line((20, 15), (5, 15), w=2)
    p.line((9, 11), (5, 15), (9, 19), w=2)


def icon_coin(p):
    p.circle(10, 12, 7)
    p.text(10, 12, "$", 10, FONT_LATIN_BOLD)
    p.line((18, 5), (18, 11), w=1.8)
    p.line((15, 8), (21, 8), w=1.8)


def icon_help(p):
    p.circle(12, 12, 8.5)
    p.text(12, 12, "?", 12, FONT_LATIN_BOLD)


def icon_crown(p):
    p.poly((4, 18), (4, 8), (8.5, 12), (12, 5), (15.5, 12), (20, 8), (20, 18))
    p.line((4, 20.5), (20, 20.5), w=1.6)


def icon_globe(p):
    p.circle(12, 12, 8.5)
    p.line((3.5, 12), (20.5, 12), w=1.5)
    p.arc(12, 12, 8.5, 0, 360, w=1.5)
    p.c.ellipse(p.box(8, 3.5, 16, 20.5), outline=p.col, width=1.5 * p.k)


def icon_bank(p):
    p.poly((3, 9), (12, 3.5), (21, 9))
    for x in (6, 10.5, 15, 19):
        p.line((x - 0.5, 10.5), (x - 0.5, 17.5), w=1.9)
    p.line((3, 20), (21, 20), w=2)


def icon_search(p):
    p.circle(10.5, 10.5, 6, w=2.2)
    p.line((15, 15), (20.5, 20.5), w=2.6)


def icon_close(p):
    p.line((6.5, 6.5), (17.5, 17.5), w=2)
    p.line((17.5, 6.5), (6.5, 17.5), w=2)


def icon_zoomin(p):
    p.circle(10.5, 10.5, 6.5, w=2)
    p.line((15.5, 15.5), (20.5, 20.5), w=2.4)
    p.line((7.5, 10.5), (13.5, 10.5), w=1.8)
    p.line((10.5, 7.5), (10.5, 13.5), w=1.8)


def icon_camera(p):
    p.rbox(3, 7, 16, 17, 2.5)
    p.poly((16, 11), (21, 7.5), (21, 16.5), (16, 13))


def icon_avsetup(p):
    # A camera over a level slider: the device set-up.
    p.rbox(3, 4, 14, 12.5, 2)
    p.poly((14, 7), (19, 4.5), (19, 12), (14, 9.5))
    p.line((3, 18), (21, 18), w=1.6)
    p.rbox(13, 15, 17, 21, 1, fill=p.col)


def icon_speaker(p):
    p.poly((4, 9.5), (8, 9.5), (13, 5), (13, 19), (8, 14.5), (4, 14.5))
    p.arc(13, 12, 4.5, -50, 50, w=1.8)
    p.arc(13, 12, 8, -50, 50, w=1.8)


def icon_capture(p):
    p.rbox(3, 7, 21, 19, 3)
    p.line((8, 7), (9.5, 4.5), (14.5, 4.5), (16, 7), w=1.8)
    p.circle(12, 13, 3.5, w=1.8)


def icon_gift(p):
    p.rbox(4, 10, 20, 20, 1.5)
    p.rbox(3, 7, 21, 11, 1.5)
    p.line((12, 7), (12, 20), w=1.8)
    p.arc(9.5, 6, 2.5, 180, 360, w=1.6)
    p.arc(14.5, 6, 2.5, 180, 360, w=1.6)


def icon_gift_flower(p):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        p.circle(12 + 4.2 * math.cos(a), 9 + 4.2 * math.sin(a), 3, fill=(239, 95, 120))
    p.circle(12, 9, 2.2, fill=(245, 190, 60))
    p.line((12, 14), (12, 21), w=1.8, col=(34, 140, 90))


def icon_menu(p):
    p.poly((7, 10), (17, 10), (12, 15.5))


def icon_mic(p):
    p.rbox(9, 3, 15, 14, 3, fill=p.col)
    p.arc(12, 10, 6, 0, 180, w=1.8)
    p.line((12, 16), (12, 20), w=1.8)
    p.line((8.5, 20.5), (15.5, 20.5), w=1.8)


def icon_locate(p):
    p.circle(12, 12, 6.5, w=1.9)
    p.circle(12, 12, 2, fill=p.col)
    for a, b in (((12, 2.5), (12, 6)), ((12, 18), (12, 21.5)), ((2.5, 12), (6, 12)), ((18, 12), (21.5, 12))):
        p.line(a, b, w=1.8)


def icon_user(p):
    p.circle(12, 8.5, 4, w=1.9)
    p.arc(12, 21, 8, 200, 340, w=1.9)


def icon_card(p):
    p.rbox(3, 6, 21, 18, 2.5)
    p.line((3, 10), (21, 10), w=1.8)
    p.line((6.5, 14.5), (11, 14.5), w=1.8)


def icon_settings(p):
    p.circle(12, 12, 3, w=1.8)
    for i in range(8):
        a = i * math.pi / 4
        p.line((12 + 6 * math.cos(a), 12 + 6 * math.sin(a)), (12 + 8.5 * math.cos(a), 12 + 8.5 * math.sin(a)),
               w=2.2)
    p.circle(12, 12, 6, w=1.8)


def icon_none(p):
    pass


ICONS = {name[5:]: fn for name, fn in globals().items() if name.startswith("icon_")}


def draw(cell, name, x, y, size, color):
    ICONS[name](Pen(cell, x, y, size, color))
