#!/usr/bin/python3
"""gbk.py <in> <out>: a UTF-8 text source as the GBK file the program reads."""
import sys

if len(sys.argv) != 3:
    sys.stderr.write("usage: gbk.py <in> <out>\n")
    sys.exit(2)
with open(sys.argv[1], encoding="utf-8") as f:
    text = f.read()
with open(sys.argv[2], "wb") as f:
    f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode("gbk"))
