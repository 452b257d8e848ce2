#!/usr/bin/python3
"""Writes a test drawing with ezdxf: closed polylines, about one segment in
five an arc, with elevation and thickness.

    make_drawing.py LAYOUT VERTICES OUT.dxf [VERTICES_PER_POLYLINE]

LAYOUT is "lwpolyline" (AcDbPolyline entities, the 2012 layout) or
"polyline" (AcDb2dPolyline with AcDb2dVertex entities, the R13 layout,
in an R2000 drawing)."""
import math
import random
import sys

import ezdxf


def polyline_points(rng, index, count):
    """A star-like closed outline around its own centre; no two consecutive
    vertices coincide. Every fifth segment is an arc."""
    cx = (index % 100) * 300.0
    cy = (index // 100) * 300.0
    points = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        radius = 100.0 + rng.uniform(-20.0, 20.0)
        x = round(cx + radius * math.cos(angle), 6)
        y = round(cy + radius * math.sin(angle), 6)
        bulge = 0.0
        if i % 5 == 4:
            bulge = round(rng.choice([-1, 1]) * rng.uniform(0.05, 1.2), 6)
        points.append((x, y, bulge))
    return points


def main():
    layout, total, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    per = int(sys.argv[4]) if len(sys.argv) > 4 else 100
    rng = random.Random(20240613)
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    index = 0
    written = 0
    while written < total:
        count = min(per, total - written)
        if count < 3:
            count = 3
        points = polyline_points(rng, index, count)
        elevation = round(-rng.uniform(0.5, 5.0), 3)
        thickness = round(rng.uniform(0.0, 2.0), 3)
        if layout == "lwpolyline":
            msp.add_lwpolyline(points, format="xyb", close=True,
                               dxfattribs={"elevation": elevation, "thickness": thickness})
        elif layout == "polyline":
            msp.add_polyline2d([(x, y, 0, 0, b) for x, y, b in points], format="xyseb", close=True,
                               dxfattribs={"elevation": (0, 0, elevation), "thickness": thickness})
        else:
            raise SystemExit("LAYOUT: lwpolyline or polyline")
        written += count
        index += 1
    doc.saveas(out)


if __name__ == "__main__":
    main()
