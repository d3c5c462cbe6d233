"""Shared drawing helpers of the data pictures: emoji glyphs, badges,
animated GIF and BMP writers. Pictures are drawn large and scaled down, so
edges stay smooth at 16 pixels."""
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# Cells of the resource strips are cut with their bottom-left pixel as the
# transparent colour; no picture uses this colour itself.
KEY = (255, 0, 255)
WHITE = (255, 255, 255)

_emoji_font = None


def emoji(code, size):
    """The emoji of `code` ("1F339", several joined by "-") as an RGBA
    picture fitted into size x size."""
    global _emoji_font
    if _emoji_font is None:
        _emoji_font = ImageFont.truetype(EMOJI_FONT, 109)
    text = "".join(chr(int(part, 16)) for part in code.split("-"))
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((8, 8), text, font=_emoji_font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise ValueError("no glyph for emoji %s" % code)
    glyph = canvas.crop(box)
    scale = size / max(glyph.size)
    glyph = glyph.resize((max(1, round(glyph.width * scale)), max(1, round(glyph.height * scale))),
                         Image.LANCZOS)
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(glyph, ((size - glyph.width) // 2, (size - glyph.height) // 2))
    return out


def font(path, size):
    return ImageFont.truetype(path, size)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def lighter(c, t=0.45):
    return mix(c, WHITE, t)


def darker(c, t=0.35):
    return mix(c, (0, 0, 0), t)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def supersample(draw_fn, w, h, factor=4):
    """Runs draw_fn(image, draw, factor) on a factor-times larger RGBA
    canvas and returns it scaled down to w x h."""
    big = Image.new("RGBA", (w * factor, h * factor), (0, 0, 0, 0))
    draw_fn(big, ImageDraw.Draw(big), factor)
    return big.resize((w, h), Image.LANCZOS)


def vgradient(w, h, top, bottom):
    g = Image.new("RGB", (1, h))
    for y in range(h):
        g.putpixel((0, y), mix(top, bottom, y / max(1, h - 1)))
    return g.resize((w, h))


def shine(picture, phase, width=0.35, strength=0.75):
    """A diagonal glint over the opaque part of `picture` at `phase` (0..1
    across the picture); the rank icons cycle through four phases."""
    w, h = picture.size
    band = Image.new("L", (w, h), 0)
    px = band.load()
    for y in range(h):
        for x in range(w):
            d = (x + y) / (w + h) - (phase * (1 + 2 * width) - width)
            v = max(0.0, 1 - abs(d) / (width / 2))
            px[x, y] = round(255 * strength * v * v)
    alpha = picture.split()[3]
    band = Image.composite(band, Image.new("L", (w, h), 0), alpha)
    glint = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    glint.putalpha(band)
    out = picture.copy()
    out.alpha_composite(glint)
    return out


def flatten(picture, background):
    """RGBA over a plain background colour."""
    out = Image.new("RGB", picture.size, background)
    out.paste(picture, mask=picture.split()[3])
    return out


def keyed(picture, threshold=110):
    """RGBA for a strip cell: clear pixels become the key colour, the rest is
    drawn over white so no edge turns pink."""
    out = flatten(picture, WHITE)
    clear = picture.split()[3].point(lambda a: 255 if a < threshold else 0)
    out.paste(KEY, mask=clear)
    return out


def _palette_frame(frame, background):
    """One GIF frame: palette colours 0..254, index 255 transparent."""
    rgb = flatten(frame, background)
    p = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = p.getpalette()[:255 * 3]
    palette += [0] * (255 * 3 - len(palette)) + list(background)
    p.putpalette(palette)
    clear = frame.split()[3].point(lambda a: 255 if a < 100 else 0)
    p.paste(255, mask=clear)
    return p


def save_gif(frames, out, duration=100, background=WHITE, transparent=True):
    """Writes RGBA frames as a looping GIF (a single frame as a still one);
    clear pixels are transparent, soft edges are blended over `background`."""
    if transparent:
        pal = [_palette_frame(f, background) for f in frames]
        extra = {"transparency": 255, "disposal": 2}
    else:
        pal = [flatten(f, background).quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                               dither=Image.Dither.NONE) for f in frames]
        extra = {}
    tmp = out + ".tmp"
    if len(pal) == 1:
        pal[0].save(tmp, "GIF", **extra)
    else:
        pal[0].save(tmp, "GIF", save_all=True, append_images=pal[1:], duration=duration, loop=0,
                    optimize=False, **extra)
    os.replace(tmp, out)


def save_image(image, out, kind):
    tmp = out + ".tmp"
    if kind == "BMP":
        image.convert("RGB").save(tmp, "BMP")
    elif kind == "JPEG":
        image.convert("RGB").save(tmp, "JPEG", quality=92)
    else:
        image.save(tmp, kind)
    os.replace(tmp, out)


def motion(picture, kind, i, n, size):
    """Frame i of n of a looping movement of `picture` on a size x size
    canvas: bounce, wobble, pulse, shake or none."""
    t = i / n
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    p = picture
    dx = dy = 0
    if kind == "bounce":
        dy = -round(abs(math.sin(t * math.pi)) * size * 0.12)
    elif kind == "wobble":
        p = picture.rotate(math.sin(t * 2 * math.pi) * 12, resample=Image.BICUBIC)
    elif kind == "pulse":
        s = 0.86 + 0.14 * (0.5 + 0.5 * math.cos(t * 2 * math.pi))
        w = max(1, round(picture.width * s))
        p = picture.resize((w, w), Image.LANCZOS)
    elif kind == "shake":
        dx = round(math.sin(t * 4 * math.pi) * size * 0.06)
    x = (size - p.width) // 2 + dx
    y = (size - p.height) // 2 + dy + (round(size * 0.05) if kind == "bounce" else 0)
    canvas.alpha_composite(p, (max(0, x), max(0, y)) if x >= 0 and y >= 0 else (0, 0))
    return canvas


def sparkle(canvas, t, colour=(255, 220, 80), count=3, seed=1):
    """Small twinkling stars around the picture, phase t in 0..1."""
    w, h = canvas.size
    d = ImageDraw.Draw(canvas)
    for k in range(count):
        a = (seed * 97 + k * 131) % 360
        px = w * (0.5 + 0.42 * math.cos(math.radians(a)))
        py = h * (0.5 + 0.42 * math.sin(math.radians(a)))
        s = max(0.0, math.sin((t + k / count) * 2 * math.pi)) * max(2, w / 12)
        if s < 0.8:
            continue
        d.line([(px - s, py), (px + s, py)], fill=rgba(colour), width=1)
        d.line([(px, py - s), (px, py + s)], fill=rgba(colour), width=1)
        d.point((px, py), fill=(255, 255, 255, 255))
    return canvas


def text_size(draw, text, fnt):
    box = draw.textbbox((0, 0), text, font=fnt)
    return box[2] - box[0], box[3] - box[1], box


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
