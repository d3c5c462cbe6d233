"""Drawing helpers for the skin pictures.

Shapes are drawn four times larger and scaled down, so edges and rounded
corners come out smooth; pictures are written as 24-bit BMP files, the
format the skin builder reads.
"""
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SCALE = 4

FONT_UI = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FONT_LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SERIF_ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"

# Key colour of pictures that controls draw transparently (taken from a pixel
# of the picture by the control).
KEY = (255, 0, 255)


def rgb(text):
    """'#RRGGBB' -> (r, g, b)."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Cell:
    """A supersampled drawing surface of w x h output pixels."""

    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SCALE, h * SCALE), bg)
        self.draw = ImageDraw.Draw(self.img)

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return [x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1]

    def rrect(self, box, r, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self._box(box), radius=r * SCALE, fill=fill, outline=outline,
                                    width=int(width * SCALE) if outline else 0)

    def rect(self, box, fill=None, outline=None, width=1):
        self.draw.rectangle(self._box(box), fill=fill, outline=outline,
                            width=int(width * SCALE) if outline else 0)

    def vgrad(self, box, r, top, bottom, outline=None, width=1):
        """A rounded box filled with a vertical gradient."""
        x0, y0, x1, y1 = box
        grad = Image.new("RGB", ((x1 - x0) * SCALE, (y1 - y0) * SCALE))
        gd = ImageDraw.Draw(grad)
        hh = grad.height
        for y in range(hh):
            gd.line([(0, y), (grad.width, y)], fill=mix(top, bottom, y / max(1, hh - 1)))
        mask = Image.new("L", grad.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, grad.width - 1, grad.height - 1], radius=r * SCALE,
                                               fill=255)
        self.img.paste(grad, (x0 * SCALE, y0 * SCALE), mask)
        if outline:
            self.rrect(box, r, outline=outline, width=width)

    def hgrad(self, box, left, right):
        x0, y0, x1, y1 = box
        for x in range(x0 * SCALE, x1 * SCALE):
            t = (x - x0 * SCALE) / max(1, (x1 - x0) * SCALE - 1)
            self.draw.line([(x, y0 * SCALE), (x, y1 * SCALE - 1)], fill=mix(left, right, t))

    def line(self, points, fill, width=1):
        self.draw.line([(x * SCALE, y * SCALE) for x, y in points], fill=fill, width=int(width * SCALE),
                       joint="curve")

    def ellipse(self, box, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.draw.ellipse([x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1], fill=fill, outline=outline,
                          width=int(width * SCALE) if outline else 0)

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill, outline=outline)

    def arc(self, box, start, end, fill, width=1):
        x0, y0, x1, y1 = box
        self.draw.arc([x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1], start, end, fill=fill,
                      width=int(width * SCALE))

    def text(self, xy, text, size, fill, font=FONT_UI, anchor="mm"):
        f = ImageFont.truetype(font, int(size * SCALE))
        self.draw.text((xy[0] * SCALE, xy[1] * SCALE), text, font=f, fill=fill, anchor=anchor)

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def draw_text(img, box, text, size, fill, font=FONT_UI):
    """Text drawn at its true size (hinted by the font engine), centred in
    `box` of `img` and blended over what is there."""
    x0, y0, x1, y1 = box
    mask = Image.new("L", (x1 - x0, y1 - y0), 0)
    ImageDraw.Draw(mask).text(((x1 - x0) / 2, (y1 - y0) / 2), text, font=ImageFont.truetype(font, size), fill=255,
                              anchor="mm")
    img.paste(Image.new("RGB", mask.size, fill), (x0, y0), mask)


def coverage(w, h, shape):
    """An 8-bit coverage mask (255 inside) of `shape(cell)` drawn in white on black."""
    c = Cell(w, h, (0, 0, 0))
    shape(c)
    return c.image().convert("L")


def shadow(w, h, box, r, blur, strength):
    """Brightness = opacity of a soft shadow of a rounded box."""
    img = Image.new("L", (w, h), 0)
    x0, y0, x1, y1 = box
    ImageDraw.Draw(img).rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=r, fill=strength)
    return img.filter(ImageFilter.GaussianBlur(blur))


def keyed(img, mask, key=KEY, threshold=128):
    """Pixels whose coverage is below `threshold` become the key colour."""
    out = img.copy()
    keyimg = Image.new("RGB", img.size, key)
    out.paste(keyimg, (0, 0), mask.point(lambda v: 255 if v < threshold else 0))
    return out


class Sheet:
    """A picture assembled from cells."""

    def __init__(self, w, h, bg=(255, 255, 255)):
        self.img = Image.new("RGB", (w, h), bg)

    def put(self, x, y, part):
        if isinstance(part, Cell):
            part = part.image()
        self.img.paste(part, (x, y))

    def save(self, path):
        self.img.convert("RGB").save(path, "BMP")
