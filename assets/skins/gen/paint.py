#!/usr/bin/python3
"""paint.py <theme> <painter> <out.bmp>: draws one skin picture."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import painters  # noqa: E402
from themes import THEMES  # noqa: E402


def main(argv):
    if len(argv) != 4 or argv[1] not in THEMES or argv[2] not in painters.PAINTERS:
        sys.stderr.write("usage: paint.py <%s> <%s> <out.bmp>\n" %
                         ("|".join(THEMES), "|".join(sorted(painters.PAINTERS))))
        return 2
    image = painters.PAINTERS[argv[2]](THEMES[argv[1]])
    tmp = argv[3] + ".tmp"
    image.convert("RGB").save(tmp, "BMP")
    os.replace(tmp, argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
