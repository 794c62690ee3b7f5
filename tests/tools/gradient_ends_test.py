"""Every gradient in the sprites must draw as a gradient: the SVG reader takes
a gradient's ends given in plain numbers (x2="1") as a point at the corner and
draws the whole shape in its last colour, so they must be given in percent."""
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
ENDS = {"linearGradient": ("x1", "y1", "x2", "y2"), "radialGradient": ("cx", "cy", "r", "fx", "fy")}

faults, gradients = [], 0
for path in sorted(glob.glob(os.path.join(ROOT, "**", "*.svg"), recursive=True)):
    for kind, attrs in re.findall(r'<(linearGradient|radialGradient)\b([^>]*)>', open(path).read()):
        gradients += 1
        if 'gradientUnits="userSpaceOnUse"' in attrs:
            continue  # ends in the drawing's own units, as meant
        for name, value in re.findall(r'\b(%s)="([^"]*)"' % "|".join(ENDS[kind]), attrs):
            if not value.strip().endswith("%"):
                faults.append('%s: %s %s="%s" draws flat' % (os.path.relpath(path, ROOT), kind, name, value))
if gradients == 0:
    faults.append("no gradient found under " + ROOT)
print("\n".join(faults) or "%d gradients give their ends in percent" % gradients)
sys.exit(1 if faults else 0)
