"""Sprites the game tints with the child's colour must show that colour: a
tint multiplies the sprite, so wherever the colour shows the sprite is white
(a grey like #dedbe3 turned bright yellow olive; even #f4f4f4 drew every
colour a shade duller than its button).
Outlines in the plum line colour are left dark on purpose."""
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
TINTED = ["s1_Lipstick/Lipstick Mixing/color*.svg", "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color*.svg",
          "s1_Lipstick/Lab/machine/mix_liquid.svg"]
OUTLINE = "#4a2c5a"
LIGHTEST_SHADE = 0xff  # the tint itself

faults, seen = [], 0
for pattern in TINTED:
    for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
        seen += 1
        text = open(path).read()
        for colour in re.findall(r'(?:fill|stop-color)="(#[0-9a-fA-F]{6})"', text):
            r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
            if colour.lower() != OUTLINE and not (r == g == b and r >= LIGHTEST_SHADE):
                faults.append("%s: %s would shift the tint" % (os.path.relpath(path, ROOT), colour))
if seen < 18:
    faults.append("only %d tinted sprites found" % seen)
print("\n".join(faults) or "%d tinted sprites are white" % seen)
sys.exit(1 if faults else 0)
