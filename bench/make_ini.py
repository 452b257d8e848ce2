#!/usr/bin/env python3
"""Writes a settings file of about SIZE_MB megabytes: code-generation profiles
of fourteen keys each (the layout of Codes.ini), the last one named P_LAST.

    make_ini.py FILE SIZE_MB
"""
import sys

KEYS = ("CAD_X_Mul=1\r\nCAD_Y_Mul=2\r\nCAD_Z_Mul=1\r\nCAD_X=Z\r\nCAD_Y=X\r\nCAD_Z=-\r\nG_Kod=0\r\n"
        "G2G3=0\r\nRadiusz=0\r\nMegj=0\r\nTizedesek=4\r\nFelkor=1\r\nDXF=Hurok\r\nMelyseg=0\r\n")


def main():
    path, size = sys.argv[1], int(float(sys.argv[2]) * 1024 * 1024)
    written = 0
    n = 0
    with open(path, "wb") as out:
        while written < size:
            block = ("[P%07d]\r\n%s\r\n" % (n, KEYS)).encode("ascii")
            out.write(block)
            written += len(block)
            n += 1
        out.write(("[P_LAST]\r\n%s" % KEYS).encode("ascii"))


if __name__ == "__main__":
    main()
