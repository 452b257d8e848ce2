#!/usr/bin/python3
"""Writes the example drawings with ezdxf (Debian package python3-ezdxf).

    /usr/bin/python3 examples/make_drawings.py

maro/Rajzok/Alkatresz.DXF: a plate outline with rounded corners and a round
    pocket, POLYLINE entities (AcDb2dPolyline), for the milling profile "Maro".
eszterga/TENGELY.DXF: the half profile of a shaft, LWPOLYLINE (AcDbPolyline),
    for the lathe profile "Eszterga": drawing X is the machine's Z, drawing Y
    the radius."""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
CORNER = 0.414214  # tan(90° / 4): a quarter circle


def mill():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    # 80 x 50 plate, corner radius 5, counter-clockwise; cut 3 deep (thickness -3).
    outline = [
        (5, 0, 0, 0, 0), (75, 0, 0, 0, CORNER), (80, 5, 0, 0, 0), (80, 45, 0, 0, CORNER),
        (75, 50, 0, 0, 0), (5, 50, 0, 0, CORNER), (0, 45, 0, 0, 0), (0, 5, 0, 0, CORNER),
    ]
    p = msp.add_polyline2d(outline, format="xyseb", close=True,
                           dxfattribs={"elevation": (0, 0, 0), "thickness": -3})
    # Round pocket of radius 10 around (40, 25), two half circles, 5 deep.
    pocket = [(50, 25, 0, 0, 1), (30, 25, 0, 0, 1)]
    msp.add_polyline2d(pocket, format="xyseb", close=True,
                       dxfattribs={"elevation": (0, 0, 0), "thickness": -5})
    doc.saveas(os.path.join(HERE, "maro", "Rajzok", "Alkatresz.DXF"))
    return p


def lathe():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    # Finishing profile from the face backwards: chamfer, diameter 20,
    # shoulder with a fillet of radius 3, diameter 34, face of the shoulder.
    profile = [
        (1, 8, 0), (0, 9, 0), (-1, 10, 0), (-25, 10, 0), (-25, 14, -CORNER),
        (-28, 17, 0), (-45, 17, 0), (-45, 25, 0),
    ]
    msp.add_lwpolyline(profile, format="xyb")
    doc.saveas(os.path.join(HERE, "eszterga", "TENGELY.DXF"))


if __name__ == "__main__":
    mill()
    lathe()
