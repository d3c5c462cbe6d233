#!/usr/bin/python3
"""contact_sheet.py <program folder> <pack folder> <out.png>: one sheet of
the data pictures (first frames) and of the resource pack's pictures, the
strips scaled up, to look at."""
import glob
import os
import sys

from PIL import Image, ImageDraw, ImageFont, ImageSequence

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as k  # noqa: E402

WIDTH = 1200


class Sheet:
    def __init__(self):
        self.rows = []
        self.x = self.y = 0
        self.row_h = 0
        self.image = Image.new("RGB", (WIDTH, 6000), (236, 239, 243))
        self.draw = ImageDraw.Draw(self.image)
        self.font = ImageFont.truetype(k.CJK_FONT, 13)

    def title(self, text):
        self.newline()
        self.y += 6
        self.draw.text((4, self.y), text, font=self.font, fill=(40, 40, 40))
        self.y += 20

    def newline(self):
        self.y += self.row_h + (4 if self.row_h else 0)
        self.x, self.row_h = 0, 0

    def add(self, picture, scale=1):
        picture = picture.convert("RGBA")
        if scale != 1:
            picture = picture.resize((picture.width * scale, picture.height * scale), Image.NEAREST)
        if self.x + picture.width > WIDTH:
            self.newline()
        self.image.paste(picture, (self.x, self.y), picture)
        self.x += picture.width + 4
        self.row_h = max(self.row_h, picture.height)

    def save(self, out):
        self.newline()
        self.image.crop((0, 0, WIDTH, self.y + 4)).save(out)


def frames(path, count=1):
    im = Image.open(path)
    return [f.convert("RGBA") for f in ImageSequence.Iterator(im)][:count]


def numbered(folder, pattern):
    files = glob.glob(os.path.join(folder, pattern))
    return sorted(files, key=lambda p: (len(os.path.basename(p)), os.path.basename(p)))


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__ + "\n")
        return 2
    program, out_dir, out = argv[1], argv[2], argv[3]
    s = Sheet()
    s.title("GiftItem: BMP, GIF frames")
    for path in numbered(os.path.join(program, "GiftItem"), "[0-9]*.bmp"):
        if not os.path.basename(path).startswith(" "):
            s.add(Image.open(path), 2)
    s.newline()
    for path in numbered(os.path.join(program, "GiftItem"), "[0-9]*.gif"):
        if "_bg" not in path:
            s.add(frames(path)[0], 2)
    s.newline()
    for path in numbered(os.path.join(program, "GiftItem"), "*_bg.gif"):
        s.add(frames(path)[0].crop((0, 0, 290, 55)))
    for folder, label in (("emotions", "emotions"), ("VIPEmotions", "VIPEmotions")):
        s.title(label)
        for path in numbered(os.path.join(program, folder), "*.gif"):
            s.add(frames(path)[0])
    s.title("ColorWord")
    for path in numbered(os.path.join(program, "ColorWord"), "*.gif"):
        s.add(frames(path)[0])
    s.title("Seal: BMP and PNG")
    for path in numbered(os.path.join(program, "Seal"), "*.bmp"):
        s.add(Image.open(path))
    s.newline()
    for path in numbered(os.path.join(program, "Seal"), "*.png"):
        s.add(Image.open(path), 2)
    s.title("Dat")
    for path in sorted(glob.glob(os.path.join(program, "Dat", "*"))):
        picture = frames(path)[0] if path.endswith(".gif") else Image.open(path)
        s.add(picture, 2 if picture.width <= 20 else 1)
    if os.path.isdir(out_dir):
        s.title("Kestrine strips (x2) and pictures")
        for name in ("UserLevel", "UserOrder", "MicroType", "icoinfos"):
            strip = Image.open(os.path.join(out_dir, "BMP", name))
            for x in range(0, strip.width, 592):
                s.add(strip.crop((x, 0, min(strip.width, x + 592), strip.height)), 2)
            s.newline()
        for name in ("UserHead", "HallNavigation"):
            strip = Image.open(os.path.join(out_dir, "BMP", name))
            for x in range(0, strip.width, 1176 // strip.height * strip.height):
                s.add(strip.crop((x, 0, min(strip.width, x + 1176 // strip.height * strip.height), strip.height)))
            s.newline()
        for path in sorted(glob.glob(os.path.join(out_dir, "GIF", "*"))) + [os.path.join(out_dir, "JPG", "loginhint")]:
            s.add(frames(path)[0])
    s.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
