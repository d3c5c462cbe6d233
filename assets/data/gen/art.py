#!/usr/bin/python3
"""art.py <painter> <out> [arguments]: paints one file of the program folder
(the build runs one command per file). Painters:

  gift_bmp <emoji>                 30 x 30 gift picture (BMP)
  gift_gif <emoji>                 the gift in chat lines (animated GIF)
  gift_bg <emoji> <rrggbb>         background of the gift's marquee (GIF)
  emotion <emoji> <motion>         an emotion (animated GIF)
  vip_emotion <emoji>              a VIP emotion (animated GIF)
  colorword <words> <rrggbb>       a colour word's banner (animated GIF)
  seal_bmp|seal_png <seal.ini> <id>  a seal's dialog (65 x 32) or list (45 x 22) picture
  badge_gif <key> [size]           a rank badge (animated GIF)
  badge_bmp <key>                  a rank badge (BMP)
  emoji_gif <emoji> <size> <motion>  a glyph picture (GIF)
  label_gif <words> <rrggbb> <emoji> a caption tag (animated GIF)
  castle_gif <key> <emoji> <words> the castle's greeting picture
  dice <value>                     a rolling die that lands on value
  note_bk                          the room note's background (BMP)
  program_icon                     the program's window icon (32 x 32 PNG)
  strip <name>                     a bitmap strip of the resource pack (BMP)
  login_bar | download | video_back | video_wait | login_hint
  chime <gift id> <gift.xml>...    a gift sound (WAV), its length by the gift's price
"""
import configparser
import os
import sys
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
import badges  # noqa: E402
import pictures as p  # noqa: E402
import sounds  # noqa: E402
import strips  # noqa: E402


def seal_record(ini, seal_id):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(ini, encoding="utf-8")
    for section in parser.sections():
        if section != "Count" and parser[section].get("ID", "101") == seal_id:
            return parser[section].get("Name", ""), int(parser[section].get("Type", "1"))
    raise SystemExit("art.py: no seal %s in %s" % (seal_id, ini))


def gift_value(gift_id, catalogues):
    for path in catalogues:
        for gift in ElementTree.parse(path).getroot().iter("gift"):
            if gift.get("id") == gift_id:
                return int(gift.get("value", "0"))
    return 0


def paint(painter, out, args):
    if painter == "gift_bmp":
        k.save_image(k.flatten(k.motion(p.gift_still(args[0]), "none", 0, 1, p.GIFT_SIZE), k.WHITE), out, "BMP")
    elif painter == "gift_gif":
        k.save_gif(p.gift_frames(args[0]), out, 110)
    elif painter == "gift_bg":
        k.save_gif([p.gift_background(args[0], args[1])], out, transparent=False)
    elif painter == "emotion":
        k.save_gif(p.emotion_frames(args[0], args[1]), out, 110)
    elif painter == "vip_emotion":
        k.save_gif(p.vip_emotion_frames(args[0]), out, 90)
    elif painter == "colorword":
        k.save_gif(p.colorword_frames(args[0], args[1]), out, 120)
    elif painter in ("seal_bmp", "seal_png"):
        name, kind = seal_record(args[0], args[1])
        if painter == "seal_bmp":
            k.save_image(k.flatten(p.seal(name, kind, 65, 32), k.WHITE), out, "BMP")
        else:
            k.save_image(p.seal(name, kind, 45, 22), out, "PNG")
    elif painter == "badge_gif":
        size = int(args[1]) if len(args) > 1 else 16
        k.save_gif(badges.frames(args[0], size), out, 250)
    elif painter == "badge_png":
        k.save_image(badges.badge(args[0], int(args[1])), out, "PNG")
    elif painter == "badge_bmp":
        k.save_image(k.flatten(badges.badge(args[0]), k.WHITE), out, "BMP")
    elif painter == "emoji_gif":
        k.save_gif(p.emoji_frames(args[0], int(args[1]), args[2]), out, 120)
    elif painter == "label_gif":
        k.save_gif(p.label_frames(args[0], args[1], args[2]), out, 160)
    elif painter == "castle_gif":
        k.save_gif(p.big_badge_frames(args[0], args[1], args[2]), out, 140)
    elif painter == "dice":
        k.save_gif(p.dice_frames(int(args[0])), out, 80)
    elif painter == "program_icon":
        k.save_image(p.program_icon(), out, "PNG")
    elif painter == "note_bk":
        k.save_image(p.note_background(), out, "BMP")
    elif painter == "strip":
        k.save_image(strips.STRIPS[args[0]](), out, "BMP")
    elif painter == "login_bar":
        k.save_gif([p.login_bar()], out, transparent=False)
    elif painter == "download":
        k.save_gif(p.download_frames(), out, 110)
    elif painter == "video_back":
        k.save_gif([p.video_back()], out, transparent=False)
    elif painter == "video_wait":
        k.save_gif(p.video_wait_frames(), out, 90, transparent=False)
    elif painter == "login_hint":
        k.save_image(p.login_hint(), out, "JPEG")
    elif painter == "chime":
        sounds.write_wav(sounds.chime(int(args[0]), gift_value(args[0], args[1:])), out)
    else:
        return False
    return True


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out = argv[2]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    if not paint(argv[1], out, argv[3:]):
        sys.stderr.write("art.py: unknown painter %s\n" % argv[1])
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
