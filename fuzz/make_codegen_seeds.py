#!/usr/bin/env python3
"""Writes the worked examples and the golden programs as seeds of fuzz_codegen:
the program's lines, a NUL byte, then its drawing. The harness has its own
profiles and names its drawing D.DXF, so the NC name line is dropped, every ^CODE line is pointed at one
of its profiles of the drawing's layout and every ^KONTUR line at D.DXF.

    fuzz/make_codegen_seeds.py     (from the root of the tree)
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "fuzz" / "corpus" / "codegen"
PAIRS = [
    ("examples/maro/alkatresz.vds", "examples/maro/Rajzok/Alkatresz.DXF"),
    ("examples/eszterga/tengely.vds", "examples/eszterga/TENGELY.DXF"),
    ("tests/data/codegen/golden/maro-pelda/program.vds", "tests/data/codegen/golden/maro-pelda/RAJZ.DXF"),
    ("tests/data/codegen/golden/eszterga-pelda/program.vds", "tests/data/codegen/golden/eszterga-pelda/ESZTERGA.DXF"),
]


def seed(program: bytes, drawing: bytes, profile: bytes) -> bytes:
    lines = []
    for line in program.replace(b"\r\n", b"\n").split(b"\n"):
        if line.startswith(b"^^"):
            continue  # the harness's ^CODE line comes first, where the NC name line would be
        if line.upper().startswith(b"^CODE,"):
            line = b"^CODE," + profile
        elif line.upper().startswith(b"^KONTUR,"):
            line = re.sub(rb",[^,]*$", b",D.DXF", line)
        lines.append(line)
    return b"\n".join(lines) + b"\0" + drawing


def main():
    for program, drawing in PAIRS:
        data = (ROOT / drawing).read_bytes()
        r13 = b"AcDb2dPolyline" in data
        # Both profiles of the layout: plain and with every option turned on.
        for profile in ((b"M0", b"M1") if r13 else (b"L0", b"L1")):
            name = "example-%s-%s" % (pathlib.Path(program).parent.name, profile.decode())
            (OUT / name).write_bytes(seed((ROOT / program).read_bytes(), data, profile))


if __name__ == "__main__":
    main()
