#!/usr/bin/python3
"""faceconfig.py <emotions.txt> <faceconfig.xml>: the emotion picker's
catalogue (GBK) from the emotion table."""
import os
import sys
from xml.sax.saxutils import escape


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__ + "\n")
        return 2
    tabs, faces = [], []
    with open(argv[1], encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] == "tab":
                tabs.append((fields[1], fields[2]))
            else:
                faces.append(("%s.gif" % fields[0], fields[1], fields[4]))
    out = ['<?xml version="1.0" encoding="gb2312"?>', "<FaceConfig>"]
    for kind, name in tabs:
        out.append("  <FaceTab><nType>%s</nType><TabName>%s</TabName></FaceTab>" % (kind, escape(name)))
    for file, kind, name in faces:
        out.append("  <FC><FP>%s</FP><nType>%s</nType><FN>%s</FN></FC>" % (file, kind, escape(name)))
    out.append("</FaceConfig>")
    tmp = argv[2] + ".tmp"
    with open(tmp, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("gbk"))
    os.replace(tmp, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
