"""Painters of the program folder's pictures other than the strips: gifts,
emotions, colour words, seals, rank and chat pictures, the banners of the
resource pack. Each painter returns frames (a list of RGBA pictures) or one
picture; art.py writes them."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

import artkit as k
import badges

GIFT_SIZE = 30
EMOTION_SIZE = 28
VIP_EMOTION_SIZE = 40


def gift_still(code):
    return k.emoji(code, GIFT_SIZE - 2)


def gift_frames(code):
    """A gift in the chat: the glyph breathing with a few sparkles."""
    base = k.emoji(code, GIFT_SIZE - 4)
    out = []
    for i in range(8):
        f = k.motion(base, "pulse", i, 8, GIFT_SIZE)
        out.append(k.sparkle(f, i / 8, seed=int(code.split("-")[0], 16)))
    return out


def gift_background(code, colour):
    """Background of a gift's marquee line: a deep gradient with the gift
    shown large and faint at the left."""
    w, h = 600, 55
    c = k.hex_colour(colour)
    img = k.vgradient(w, h, k.darker(c, 0.05), k.darker(c, 0.45)).convert("RGBA")
    big = k.emoji(code, 80)
    faint = big.copy()
    faint.putalpha(big.split()[3].point(lambda a: a * 45 // 100))
    img.alpha_composite(faint, (8, -12))
    img.alpha_composite(faint, (w - 100, 4))
    d = ImageDraw.Draw(img)
    rnd = random.Random(int(code.split("-")[0], 16))
    for _ in range(40):
        x, y = rnd.randrange(w), rnd.randrange(h)
        d.point((x, y), fill=(255, 255, 255, rnd.randrange(90, 220)))
    return img


def emotion_frames(code, kind):
    base = k.emoji(code, EMOTION_SIZE - 4)
    return [k.motion(base, kind, i, 8, EMOTION_SIZE) for i in range(8)]


def vip_emotion_frames(code):
    """A VIP emotion: larger, on a golden halo that turns."""
    s = VIP_EMOTION_SIZE
    base = k.emoji(code, s - 10)
    out = []
    for i in range(10):
        t = i / 10

        def halo(img, d, f):
            for r in range(4):
                a = math.radians(t * 360 + r * 90)
                cx, cy = s * f / 2, s * f / 2
                x, y = cx + math.cos(a) * s * f * 0.4, cy + math.sin(a) * s * f * 0.4
                d.ellipse((x - 2.2 * f, y - 2.2 * f, x + 2.2 * f, y + 2.2 * f), fill=(255, 200, 40, 230))
            d.ellipse((s * f * 0.12, s * f * 0.12, s * f * 0.88, s * f * 0.88), outline=(255, 215, 90, 200),
                      width=f)

        frame = k.supersample(halo, s, s)
        frame.alpha_composite(k.motion(base, "bounce", i, 10, s))
        out.append(frame)
    return out


def colorword_frames(text, colour):
    """A colour word's banner: the words in a gradient with a white outline
    and a light that runs over them."""
    c = k.hex_colour(colour)
    fnt = k.font(k.CJK_FONT, 30)
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    w, h, box = k.text_size(probe, text, fnt)
    W, H = w + 24, 44
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).text((12 - box[0], (H - h) // 2 - box[1]), text, font=fnt, fill=255)
    outline = mask.filter(ImageFilter.MaxFilter(5))
    fill = k.vgradient(W, H, k.lighter(c, 0.15), k.darker(c, 0.3)).convert("RGBA")
    out = []
    for i in range(8):
        img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        img.paste(Image.new("RGBA", (W, H), k.rgba(k.WHITE)), mask=outline)
        body = fill.copy()
        body.putalpha(mask)
        img.alpha_composite(k.shine(body, i / 7, width=0.3, strength=0.6))
        out.append(img)
    return out


SEAL_COLOURS = {1: (210, 30, 30), 2: (30, 140, 60), 3: (120, 60, 190), 4: (200, 140, 0), 5: (20, 100, 200)}


def seal(name, kind, w, h):
    """A stamp: the seal's name in a rounded frame, tilted a little."""
    colour = k.rgba(SEAL_COLOURS.get(kind, SEAL_COLOURS[1]))
    f = 4
    big = Image.new("RGBA", (w * f, h * f), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=h * f // 4, outline=colour,
                        width=max(2, round(1.6 * f)))
    size = (h - 9) * f
    fnt = k.font(k.CJK_FONT, size)
    tw, th, box = k.text_size(d, name, fnt)
    if tw > (w - 10) * f:
        fnt = k.font(k.CJK_FONT, size * (w - 10) * f // tw)
        tw, th, box = k.text_size(d, name, fnt)
    d.text(((w * f - tw) / 2 - box[0], (h * f - th) / 2 - box[1]), name, font=fnt, fill=colour)
    big = big.rotate(-6, resample=Image.BICUBIC)
    # an uneven inking, as a real stamp leaves
    rnd = random.Random(hash(name) & 0xFFFF)
    alpha = big.split()[3]
    px = alpha.load()
    for _ in range(w * h // 2):
        x, y = rnd.randrange(w * f), rnd.randrange(h * f)
        px[x, y] = px[x, y] * 2 // 3
    big.putalpha(alpha)
    return big.resize((w, h), Image.LANCZOS)


def emoji_frames(code, size, kind):
    base = k.emoji(code, size - max(2, size // 8))
    if kind == "still":
        return [k.motion(base, "none", 0, 1, size)]
    return [k.motion(base, kind, i, 8, size) for i in range(8)]


def label_frames(text, colour, icon):
    """A small caption picture: an emoji and bold words on a rounded tag."""
    c = k.hex_colour(colour)
    fnt = k.font(k.CJK_FONT, 13)
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    w, h, box = k.text_size(probe, text, fnt)
    W, H = w + 30, 20
    out = []
    for i in range(6):
        def tag(img, d, f):
            d.rounded_rectangle((0, 0, W * f - 1, H * f - 1), radius=6 * f, fill=k.rgba(c),
                                outline=k.rgba(k.darker(c, 0.3)), width=f)

        img = k.supersample(tag, W, H)
        img.alpha_composite(k.emoji(icon, 14), (4, 3))
        d = ImageDraw.Draw(img)
        d.text((23 - box[0], (H - h) // 2 - box[1]), text, font=fnt, fill=(255, 255, 255, 255))
        out.append(k.shine(img, i / 5, width=0.25, strength=0.6))
    return out


def big_badge_frames(key, code, title):
    """The castle's greeting pictures: a large crown badge with a title."""
    c = badges.BADGES[key][1]
    W, H = 120, 48
    fnt = k.font(k.CJK_FONT, 18)
    out = []
    for i in range(6):
        def plate(img, d, f):
            d.rounded_rectangle((0, 4 * f, W * f - 1, (H - 4) * f), radius=14 * f,
                                fill=k.rgba(k.lighter(c, 0.25)), outline=k.rgba(k.darker(c, 0.35)), width=2 * f)

        img = k.supersample(plate, W, H)
        img.alpha_composite(k.motion(k.emoji(code, 40), "bounce", i, 6, 44), (4, 2))
        d = ImageDraw.Draw(img)
        tw, th, box = k.text_size(d, title, fnt)
        d.text((48 + (W - 52 - tw) / 2 - box[0], (H - th) / 2 - box[1]), title, font=fnt,
               fill=k.rgba(k.darker(c, 0.55)))
        out.append(k.shine(img, i / 5, width=0.3, strength=0.5))
    return out


DICE_PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
             5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def _die(value, angle, size=32):
    def draw(img, d, f):
        d.rounded_rectangle((2 * f, 2 * f, (size - 2) * f, (size - 2) * f), radius=6 * f, fill=(255, 255, 255, 255),
                            outline=(90, 90, 90, 255), width=f)
        pip = (220, 30, 30, 255) if value in (1, 4) else (30, 30, 30, 255)
        for px, py in DICE_PIPS[value]:
            cx, cy = (8 + px * 8) * f, (8 + py * 8) * f
            d.ellipse((cx - 2.6 * f, cy - 2.6 * f, cx + 2.6 * f, cy + 2.6 * f), fill=pip)

    die = k.supersample(draw, size, size)
    return die.rotate(angle, resample=Image.BICUBIC) if angle else die


def dice_frames(value):
    """A die that rolls over a few faces and lands on `value` (the last
    frame is held)."""
    rnd = random.Random(value)
    out = []
    for i in range(8):
        face = rnd.randint(1, 6)
        out.append(_die(face, (i * 47) % 360))
    out += [_die(value, 0)] * 6
    return out


def note_background():
    """The room note's tile: warm paper with faint diagonal lines."""
    w, h = 240, 120
    img = k.vgradient(w, h, (255, 243, 214), (253, 229, 185)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for x in range(-h, w, 14):
        d.line([(x, h), (x + h, 0)], fill=(255, 255, 255, 60), width=1)
    return img


def login_bar():
    """The login window's banner."""
    w, h = 340, 100
    img = k.vgradient(w, h, (98, 170, 255), (40, 110, 220)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for r, a in ((150, 40), (110, 30), (70, 25)):
        d.ellipse((w + 60 - r, h // 2 - r, w + 60 + r, h // 2 + r), outline=(255, 255, 255, a), width=10)
    img.alpha_composite(k.emoji("1F3A4", 56), (22, 22))
    img.alpha_composite(k.emoji("1F3B6", 30), (74, 14))
    d.text((110, 24), "岚莓社区", font=k.font(k.CJK_FONT, 30), fill=(255, 255, 255, 255))
    d.text((112, 62), "视频聊天 · 唱歌交友", font=k.font(k.CJK_FONT, 14), fill=(225, 238, 255, 255))
    return img


def download_frames():
    """The update window's picture: an arrow dropping into a tray."""
    s = 64
    out = []
    for i in range(8):
        def draw(img, d, f):
            d.rounded_rectangle((6 * f, 44 * f, 58 * f, 58 * f), radius=4 * f, fill=(220, 232, 250, 255),
                                outline=(60, 120, 210, 255), width=2 * f)
            y = (4 + i * 3) * f
            d.rectangle((26 * f, y, 38 * f, y + 18 * f), fill=(40, 150, 80, 255))
            d.polygon([(16 * f, y + 18 * f), (48 * f, y + 18 * f), (32 * f, y + 34 * f)], fill=(40, 150, 80, 255))

        out.append(k.supersample(draw, s, s))
    return out


def video_back():
    """The video window's empty background: dark with a faint camera."""
    w, h = 320, 240
    img = k.vgradient(w, h, (52, 58, 70), (22, 25, 32)).convert("RGBA")
    cam = k.emoji("1F3A5", 96)
    cam.putalpha(cam.split()[3].point(lambda a: a * 22 // 100))
    img.alpha_composite(cam, ((w - 96) // 2, (h - 96) // 2 - 10))
    return img


def video_wait_frames():
    """Waiting for video: a ring of dots that turns."""
    w, h = 160, 120
    out = []
    for i in range(12):
        def draw(img, d, f):
            d.rectangle((0, 0, w * f, h * f), fill=(30, 34, 42, 255))
            for j in range(12):
                a = math.radians(j * 30 - 90)
                cx, cy = (w / 2 + math.cos(a) * 22) * f, (h / 2 - 8 + math.sin(a) * 22) * f
                age = (i - j) % 12
                v = max(60, 255 - age * 22)
                r = (4.2 - age * 0.2) * f
                d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(v, v, 255, 255))

        img = k.supersample(draw, w, h, 3)
        ImageDraw.Draw(img).text((w / 2 - 42, h - 32), "正在连接视频...", font=k.font(k.CJK_FONT, 12),
                                 fill=(200, 210, 230, 255))
        out.append(img)
    return out


def login_hint():
    """Background of the room-creation splash (266 x 87)."""
    w, h = 266, 87
    img = k.vgradient(w, h, (250, 252, 255), (214, 230, 250)).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(120, 160, 215, 255))
    d.rectangle((0, 0, w - 1, 3), fill=(64, 132, 230, 255))
    img.alpha_composite(k.emoji("1F3E0", 40), (14, 24))
    for x in range(70, 250, 18):
        d.ellipse((x, 70, x + 5, 75), fill=(150, 185, 235, 255))
    return img


# The program's icon, drawn on a 16 x 16 grid and doubled, so the caption's
# small icon (every other pixel) is exactly the grid: a round teal face with a
# white camera lens and a red recording dot.
PROGRAM_ICON_GRID = [
    "................",
    ".....tttttt.....",
    "...tttttttttt...",
    "..tttttttttttt..",
    ".tttttwwwwttttt.",
    ".ttttwwkkwwtttt.",
    "ttttwwkkkkwwtttt",
    "ttttwkkbbkkwtttt",
    "ttttwkkbbkkwtttt",
    "ttttwwkkkkwwtttt",
    ".ttttwwkkwwtrrt.",
    ".tttttwwwwtrrrr.",
    "..ttttttttttrr..",
    "...tttttttttt...",
    ".....tttttt.....",
    "................",
]
PROGRAM_ICON_COLOURS = {
    "t": (0, 137, 123, 255),
    "w": (255, 255, 255, 255),
    "k": (38, 50, 56, 255),
    "b": (129, 212, 250, 255),
    "r": (229, 57, 53, 255),
}


def program_icon():
    small = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    for y, row in enumerate(PROGRAM_ICON_GRID):
        for x, cell in enumerate(row):
            if cell in PROGRAM_ICON_COLOURS:
                small.putpixel((x, y), PROGRAM_ICON_COLOURS[cell])
    return small.resize((32, 32), Image.NEAREST)
