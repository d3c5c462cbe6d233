"""Rank badges: one small picture per role, level and star-title code, each
with four glint phases. The user list cycles the four phases as its rank
animation (the strips); the Dat pictures are the same badges as looping GIFs."""
import math

from PIL import Image, ImageDraw

import artkit as k

# key: (shape, colour, letter). Keys: L<level>, R<role>, S<star title>,
# H<role> for the house pictures of room owners in the third list column.
BADGES = {
    "L100": ("circle", (76, 175, 80), ""),
    "L1010": ("diamond", (33, 118, 230), "V"),
    "L1020": ("diamond", (240, 175, 0), "V"),
    "L1022": ("shield", (230, 90, 40), "S"),
    "L1023": ("crown", (150, 70, 200), ""),
    "L1030": ("coin", (205, 140, 40), "1"),
    "L1040": ("coin", (160, 160, 175), "2"),
    "L1050": ("coin", (240, 190, 20), "3"),
    "L1060": ("shield", (230, 90, 40), "S"),
    "L1070": ("crown", (150, 70, 200), ""),
    "L1080": ("crown", (225, 40, 90), ""),
    "L2010": ("mic", (236, 64, 122), "1"),
    "L2011": ("mic", (236, 64, 122), "2"),
    "L2012": ("mic", (236, 64, 122), "3"),
    "L2013": ("mic", (236, 64, 122), "4"),
    "L2014": ("mic", (236, 64, 122), "5"),
    "L2015": ("mic", (240, 175, 0), "M"),
    "L2016": ("star", (255, 105, 180), ""),
    "L2025": ("mic", (140, 60, 210), "S"),
    "L2030": ("crown", (236, 64, 160), ""),
    "L2500": ("shield", (0, 150, 136), "A"),
    "R1": ("circle", (76, 175, 80), ""),
    "R25": ("shield", (0, 150, 136), "A"),
    "R29": ("shield", (100, 170, 230), "T"),
    "R30": ("shield", (33, 118, 230), "M"),
    "R49": ("shield", (255, 140, 0), "F"),
    "R50": ("shield", (220, 50, 50), "R"),
    "R60": ("shield", (67, 160, 71), "Z"),
    "R70": ("shield", (30, 136, 229), "X"),
    "R80": ("shield", (0, 172, 193), "Y"),
    "R100": ("crown", (245, 180, 0), ""),
    "R200": ("crown", (240, 98, 146), ""),
    "R235": ("circle", (0, 172, 193), "C"),
    "R255": ("star", (220, 40, 40), ""),
    "H49": ("house", (255, 140, 0), ""),
    "H50": ("house", (220, 50, 50), ""),
    # the manager badge of the room's user list
    "MANAGER": ("shield", (214, 48, 49), "M"),
}
for _code in range(2017, 2024):
    BADGES["L%d" % _code] = BADGES["L2016"]


def _shape(d, shape, colour, s):
    """The badge's body on a canvas of 16 * s pixels."""
    top, bottom = k.lighter(colour, 0.35), k.darker(colour, 0.15)
    edge = k.rgba(k.darker(colour, 0.45))
    fill = k.rgba(colour)
    c = 8 * s
    if shape == "circle":
        d.ellipse((1 * s, 1 * s, 15 * s, 15 * s), fill=fill, outline=edge, width=s)
        d.ellipse((3 * s, 2 * s, 13 * s, 8 * s), fill=k.rgba(top, 120))
    elif shape == "coin":
        d.ellipse((1 * s, 1 * s, 15 * s, 15 * s), fill=fill, outline=edge, width=s)
        d.ellipse((3 * s, 3 * s, 13 * s, 13 * s), outline=k.rgba(top), width=s)
    elif shape == "diamond":
        d.polygon([(c, 0.5 * s), (15.5 * s, c), (c, 15.5 * s), (0.5 * s, c)], fill=fill, outline=edge)
        d.polygon([(c, 2 * s), (13 * s, c), (c, c)], fill=k.rgba(top, 140))
    elif shape == "shield":
        d.polygon([(2 * s, 1 * s), (14 * s, 1 * s), (14 * s, 8 * s), (c, 15.5 * s), (2 * s, 8 * s)],
                  fill=fill, outline=edge)
        d.polygon([(3.5 * s, 2.5 * s), (12.5 * s, 2.5 * s), (12.5 * s, 5 * s), (3.5 * s, 5 * s)],
                  fill=k.rgba(top, 110))
    elif shape == "star":
        pts = []
        for i in range(10):
            r = (7.6 if i % 2 == 0 else 3.3) * s
            a = math.radians(-90 + i * 36)
            pts.append((c + r * math.cos(a), c + 0.6 * s + r * math.sin(a)))
        d.polygon(pts, fill=fill, outline=edge)
    elif shape == "crown":
        d.polygon([(1 * s, 4 * s), (4.5 * s, 8 * s), (c, 2 * s), (11.5 * s, 8 * s), (15 * s, 4 * s),
                   (13.5 * s, 13 * s), (2.5 * s, 13 * s)], fill=fill, outline=edge)
        d.rectangle((2.5 * s, 11 * s, 13.5 * s, 14 * s), fill=k.rgba(bottom), outline=edge)
        for x in (1, 8, 15):
            d.ellipse(((x - 1.3) * s, 1.2 * s if x == 8 else 2.6 * s, (x + 1.3) * s,
                       3.8 * s if x == 8 else 5.2 * s), fill=k.rgba(top), outline=edge)
    elif shape == "house":
        d.polygon([(c, 1 * s), (15 * s, 7.5 * s), (13 * s, 7.5 * s), (13 * s, 15 * s), (3 * s, 15 * s),
                   (3 * s, 7.5 * s), (1 * s, 7.5 * s)], fill=fill, outline=edge)
        d.rectangle((6.5 * s, 9.5 * s, 9.5 * s, 15 * s), fill=k.rgba(k.WHITE, 220))
    elif shape == "mic":
        d.rounded_rectangle((5 * s, 0.5 * s, 11 * s, 10 * s), radius=3 * s, fill=fill, outline=edge)
        d.arc((3 * s, 3 * s, 13 * s, 12.5 * s), 0, 180, fill=edge, width=s)
        d.line([(c, 12.5 * s), (c, 15 * s)], fill=edge, width=s)
        d.line([(5 * s, 15 * s), (11 * s, 15 * s)], fill=edge, width=s)


def badge(key, size=16):
    """The still badge of `key`, RGBA size x size."""
    shape, colour, letter = BADGES[key]

    def draw(img, d, f):
        s = f * size // 16
        _shape(d, shape, colour, s)
        if letter:
            fnt = k.font(k.SANS_BOLD, round(9.5 * s))
            w, h, box = k.text_size(d, letter, fnt)
            x = 8 * s - w / 2 - box[0]
            y = (6 if shape == "mic" else 8.3 if shape != "shield" else 7.3) * s - h / 2 - box[1]
            for ox, oy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                d.text((x + ox * s * 0.6, y + oy * s * 0.6), letter, font=fnt, fill=k.rgba(k.darker(colour, 0.55)))
            d.text((x, y), letter, font=fnt, fill=(255, 255, 255, 255))

    return k.supersample(draw, size, size)


def frames(key, size=16):
    """The four glint phases of a badge."""
    still = badge(key, size)
    return [k.shine(still, p) for p in (0.0, 0.33, 0.66, 1.0)]
