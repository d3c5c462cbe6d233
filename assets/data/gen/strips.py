"""The bitmap strips of the resource pack. The program cuts them into cells
and takes each cell's bottom-left pixel as its transparent colour, so every
cell keeps the key colour there.

The user list's icon list is "UserLevel" followed by "UserOrder":

  cells  0..38   small faces (avatar n at 16 x 16)      UserLevel
  cell   39      chat banned
  cell   41      camera only; 42..45 microphone kinds 1..4
  cells 47..166  rank animations, four phases each:      UserOrder
                 47 level 100, 51 1020, 55 1030, 59 1010, 67 role 235,
                 71 1040, 75 1050, 79 1022/1060, 83..99 2010..2014,
                 103 2015, 107 star titles, 115 2025, 119 2030,
                 123 room deputy's house, 127 2500/roles 25 and 50,
                 131 role 60, 135 70, 139 255, 143 100, 147 200,
                 151 room owner's house, 155 1023/1070, 159 role 80,
                 163 1080
"""
from PIL import Image, ImageDraw

import artkit as k
import badges

LEVEL_CELLS = 47
ORDER_CELLS = 120
RANK_BASES = {47: "L100", 51: "L1020", 55: "L1030", 59: "L1010", 67: "R235", 71: "L1040", 75: "L1050",
              79: "L1060", 83: "L2010", 87: "L2011", 91: "L2012", 95: "L2013", 99: "L2014", 103: "L2015",
              107: "L2016", 115: "L2025", 119: "L2030", 123: "H49", 127: "R25", 131: "R60", 135: "R70",
              139: "R255", 143: "R100", 147: "R200", 151: "H50", 155: "L1070", 159: "R80", 163: "L1080"}

AVATARS = ("1F466 1F467 1F468 1F469 1F474 1F475 1F471 1F472 1F473 1F46E 1F477 1F478 1F934 1F385 1F936 1F9D1 "
           "1F9D2 1F9D3 1F9D4 1F9D5 1F47C 1F920 1F913 1F60E 1F47D 1F916 1F47B 1F383 1F431 1F436 1F430 1F43B "
           "1F43C 1F428 1F42F 1F981 1F42E 1F437 1F438 1F435 1F414 1F427 1F426 1F424 1F98A 1F99D 1F984 1F419 "
           "1F422 1F42C").split()
AVATAR_TILES = [(255, 205, 210), (248, 187, 208), (225, 190, 231), (209, 196, 233), (197, 202, 233),
                (187, 222, 251), (179, 229, 252), (178, 235, 242), (178, 223, 219), (200, 230, 201),
                (220, 237, 200), (240, 244, 195), (255, 249, 196), (255, 236, 179), (255, 224, 178)]
MIC_COLOURS = [(46, 160, 67), (33, 118, 230), (240, 175, 0), (245, 124, 0)]
NAVIGATION = ("2B50 1F525 1F3B5 1F491 1F3AE 1F331 1F3A4 1F48E 1F389 2753 1F496 1F3E0").split()
NAV_TILES = [(255, 183, 77), (239, 83, 80), (171, 71, 188), (236, 64, 122), (66, 165, 245), (102, 187, 106),
             (255, 112, 67), (38, 198, 218), (255, 202, 40), (120, 144, 156), (240, 98, 146), (92, 107, 192)]


def _strip(cells, w, h):
    out = Image.new("RGB", (w * len(cells), h), k.KEY)
    for i, cell in enumerate(cells):
        if cell is not None:
            out.paste(cell, (i * w, 0))
    return out


def _cell(picture):
    return k.keyed(picture)


def avatar(n, size=40):
    """Avatar n: a glyph on a soft round tile."""
    tile = AVATAR_TILES[n % len(AVATAR_TILES)]

    def draw(img, d, f):
        d.rounded_rectangle((0, 0, size * f - 1, size * f - 1), radius=9 * f, fill=k.rgba(tile),
                            outline=k.rgba(k.darker(tile, 0.15)), width=f)

    img = k.supersample(draw, size, size)
    img.alpha_composite(k.emoji(AVATARS[n], size - 8), (4, 5))
    return img


def mic_icon(kind):
    """Microphone kind 1..4: a microphone with the kind's coloured corner."""
    def draw(img, d, f):
        c = MIC_COLOURS[kind - 1]
        d.ellipse((8 * f, 8 * f, 16 * f - 1, 16 * f - 1), fill=k.rgba(c), outline=(255, 255, 255, 255), width=f)
        if kind == 3:
            d.text((9.6 * f, 7.6 * f), "V", font=k.font(k.SANS_BOLD, 7 * f), fill=(255, 255, 255, 255))
        elif kind == 4:
            d.text((10.3 * f, 7.6 * f), "?", font=k.font(k.SANS_BOLD, 7 * f), fill=(255, 255, 255, 255))
        elif kind == 2:
            d.ellipse((10.5 * f, 10.5 * f, 13.5 * f, 13.5 * f), fill=(255, 255, 255, 255))

    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    img.alpha_composite(k.emoji("1F3A4", 14), (0, 0))
    img.alpha_composite(k.supersample(draw, 16, 16))
    return img


def banned_icon():
    def draw(img, d, f):
        d.ellipse((1 * f, 1 * f, 15 * f, 15 * f), outline=(220, 40, 40, 255), width=2 * f)
        d.line([(4 * f, 4 * f), (12 * f, 12 * f)], fill=(220, 40, 40, 255), width=2 * f)

    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    img.alpha_composite(k.emoji("1F4AC", 11), (2, 3))
    img.alpha_composite(k.supersample(draw, 16, 16))
    return img


def user_level():
    cells = [None] * LEVEL_CELLS
    for n in range(39):
        cells[n] = _cell(_pad(k.emoji(AVATARS[n], 15)))
    cells[39] = _cell(banned_icon())
    cells[41] = _cell(_pad(k.emoji("1F4F7", 14)))
    for kind in range(1, 5):
        cells[41 + kind] = _cell(mic_icon(kind))
    return _strip(cells, 16, 16)


def _pad(picture, size=16):
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(picture, ((size - picture.width) // 2, (size - picture.height) // 2))
    return out


def user_order():
    cells = [None] * ORDER_CELLS
    for base, key in RANK_BASES.items():
        for phase, frame in enumerate(badges.frames(key)):
            cells[base - LEVEL_CELLS + phase] = _cell(frame)
    return _strip(cells, 16, 16)


def micro_type():
    return _strip([_cell(mic_icon(kind)) for kind in range(1, 5)], 16, 16)


def user_head():
    return _strip([_cell(avatar(n)) for n in range(len(AVATARS))], 40, 40)


def hall_navigation():
    cells = []
    for n, code in enumerate(NAVIGATION):
        tile = NAV_TILES[n]

        def draw(img, d, f):
            d.rounded_rectangle((3 * f, 3 * f, 39 * f - 1, 38 * f - 1), radius=10 * f, fill=k.rgba(tile),
                                outline=k.rgba(k.darker(tile, 0.2)), width=f)
            d.rounded_rectangle((5 * f, 4 * f, 37 * f, 18 * f), radius=8 * f, fill=(255, 255, 255, 60))

        img = k.supersample(draw, 42, 41)
        img.alpha_composite(k.emoji(code, 26), (8, 7))
        cells.append(_cell(img))
    return _strip(cells, 42, 41)


def ico_infos():
    """Small information icons: information, warning, error, question, horn,
    gift, notice, private message."""
    codes = "2139 26A0 26D4 2753 1F4E2 1F381 1F4CC 1F4AC".split()
    return _strip([_cell(_pad(k.emoji(c, 14))) for c in codes], 16, 16)


STRIPS = {"UserLevel": user_level, "UserOrder": user_order, "MicroType": micro_type, "UserHead": user_head,
          "HallNavigation": hall_navigation, "icoinfos": ico_infos}
