#!/usr/bin/python3
"""Drawings written by ezdxf, an independent DXF library, for the replay
test of the contour generator.

    ezdxf_drawings.py OUTDIR

writes OUTDIR/LW.DXF (LWPOLYLINE entities, AcDbPolyline), OUTDIR/PL.DXF
(POLYLINE with VERTEX entities, AcDb2dPolyline/AcDb2dVertex, an R2000
drawing) with the same polylines, and OUTDIR/geometry.txt:
    P closed elevation thickness
    V x y bulge          (one line per vertex)
"""
import math
import random
import sys

import ezdxf


def polylines(rng):
    result = []
    bulges = [lambda: 0.0] * 5 + [
        lambda: rng.choice([-1, 1]) * rng.uniform(0.05, 0.95),
        lambda: rng.choice([-1.0, 1.0]),
        lambda: rng.choice([-1, 1]) * rng.uniform(1.05, 4.0),
    ]
    for index in range(24):
        cx, cy = rng.uniform(-500, 500), rng.uniform(-500, 500)
        count = rng.randint(3, 12)
        angles = sorted(rng.uniform(0, 2 * math.pi) for _ in range(count))
        points = []
        for a in angles:
            radius = rng.uniform(20, 60)
            x = round(cx + radius * math.cos(a), 6)
            y = round(cy + radius * math.sin(a), 6)
            if points and math.hypot(x - points[-1][0], y - points[-1][1]) < 1:
                continue
            points.append((x, y, round(rng.choice(bulges)(), 6)))
        if len(points) < 2:
            continue
        closed = index % 3 != 2
        if closed and math.hypot(points[0][0] - points[-1][0], points[0][1] - points[-1][1]) < 1:
            points.pop()
        elevation = round(rng.uniform(-10, 0), 3)
        thickness = round(rng.uniform(0, 3), 3) if index % 4 else 0.0
        result.append((points, closed, elevation, thickness))
    return result


def main():
    out = sys.argv[1]
    shapes = polylines(random.Random(4242))
    lw = ezdxf.new("R2000")
    pl = ezdxf.new("R2000")
    with open(out + "/geometry.txt", "w") as geometry:
        for points, closed, elevation, thickness in shapes:
            lw.modelspace().add_lwpolyline(points, format="xyb", close=closed,
                                           dxfattribs={"elevation": elevation, "thickness": thickness})
            pl.modelspace().add_polyline2d([(x, y, 0, 0, b) for x, y, b in points], format="xyseb",
                                           close=closed,
                                           dxfattribs={"elevation": (0, 0, elevation), "thickness": thickness})
            geometry.write("P %d %r %r\n" % (1 if closed else 0, elevation, thickness))
            for x, y, b in points:
                geometry.write("V %r %r %r\n" % (x, y, b))
    lw.saveas(out + "/LW.DXF")
    pl.saveas(out + "/PL.DXF")


if __name__ == "__main__":
    main()
