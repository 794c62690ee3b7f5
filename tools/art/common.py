"""The drawing helpers every art generator shares: the palette, the outline,
gradients, the SVG writer, and the pieces more than one scene draws (stars,
panels, product signs, liquid blocks, the nine mold shapes).

Art direction: flat shapes with rounded corners, a dark plum outline, soft
fills, white highlights, gentle gradients. Sizes are in image pixels at 100
per world unit, so a 240 x 120 button is 2.4 x 1.2 world units on screen.
"""
import math
import os
import re

# Where svg() writes; make_all --out points it elsewhere.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")

PLUM = "#4a2c5a"
PINK, LILAC, MINT, BUTTER, SKY, CORAL = "#ff8fb8", "#c9a7ff", "#8fe3c8", "#ffe28a", "#8fd3ff", "#ff9f80"
OUT = 'stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' % PLUM
THIN = OUT.replace('stroke-width="6"', 'stroke-width="4"')


def lighter(hex_colour, k=0.45):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * k) for c in (r, g, b))


def svg(path, w, h, body, defs=""):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h))
        if defs:
            f.write("<defs>%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def vgrad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))




def rgrad(gid, inner, outer):
    return ('<radialGradient id="%s" cx="50%%" cy="40%%" r="60%%">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % (gid, inner, outer))


def star(cx, cy, r, fill, extra=OUT):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.5
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" %s/>\n' % (" ".join(pts), fill, extra)


def panel(path, w, h, fill):
    # Drawn at their own size (not sliced), so no seams show on big cards.
    body = ('<rect x="6" y="6" width="%d" height="%d" rx="56" fill="url(#g)" %s/>\n'
            '<rect x="56" y="22" width="%d" height="14" rx="7" fill="#ffffff" opacity="0.8"/>\n'
            % (w - 12, h - 12, OUT, w // 3))
    svg(path, w, h, body, vgrad("g", "#ffffff", fill))


def darker(hex_colour, k):
    """Mixes the colour towards the plum outline by k."""
    a = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(PLUM[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * k) for x, y in zip(a, b))


def shine(x, y, w, h, o=0.7):
    return '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#ffffff" opacity="%.2f"/>\n' % (
        x, y, w, h, min(w, h) // 2, o)


def liquid_rect(path, w, h, top, bottom, r=12):
    # A soft liquid block for sliced drawing with a bottom pivot: rounded
    # bottom corners, a light surface line on top, a shine on the left.
    body = ('<path d="M0 3 Q0 0 3 0 H%d Q%d 0 %d 3 V%d Q%d %d %d %d H%d Q0 %d 0 %d Z" fill="url(#g)"/>\n'
            '<rect x="0" y="0" width="%d" height="%d" rx="%d" fill="#ffffff" opacity="0.5"/>\n'
            % (w - 3, w, w, h - r, w, h, w - r, h, r, h, h - r, w, max(3, min(8, h // 6)), 2))
    if w >= 30 and h >= 30:
        body += shine(max(4, w // 12), min(14, h // 4), max(4, w // 16), h // 2, 0.45)
    svg(path, w, h, body, vgrad("g", top, bottom))


def motif(kind, x, y, r, colour, extra='opacity="0.35"'):
    """The small sign of a product: heart, dot, star or drop."""
    if kind == "heart":
        return ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" fill="%s" %s/>\n'
                % (x, y + r, x - 2 * r, y - 0.2 * r, x - 0.6 * r, y - 1.4 * r, x, y - 0.5 * r,
                   x + 0.6 * r, y - 1.4 * r, x + 2 * r, y - 0.2 * r, x, y + r, colour, extra))
    if kind == "star":
        pts = " ".join("%.1f,%.1f" % (x + (r if i % 2 == 0 else r / 2) * math.cos(-math.pi / 2 + i * math.pi / 5),
                                      y + (r if i % 2 == 0 else r / 2) * math.sin(-math.pi / 2 + i * math.pi / 5))
                       for i in range(10))
        return '<polygon points="%s" fill="%s" %s/>\n' % (pts, colour, extra)
    if kind == "drop":
        return ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f C%.1f %.1f %.1f %.1f '
                '%.1f %.1f Z" fill="%s" %s/>\n' % (
                    x, y - 1.6 * r, x + 0.3 * r, y - r, x + r, y - 0.4 * r, x + r, y + 0.2 * r, r, r,
                    x - r, y + 0.2 * r, x - r, y - 0.4 * r, x - 0.3 * r, y - r, x, y - 1.6 * r, colour, extra))
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>\n' % (x, y, r, colour, extra)


# ---- the nine mold shapes ---------------------------------------------------
# Every shape is one closed path in a 100 x 100 box around (0, 0), so the same
# outline can be scaled into a mold cavity, a kit slot, a bottle window or a
# fill and the pieces always match.

def _polar(fn, n=96):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = fn(a)
        pts.append("%.2f %.2f" % (r * math.cos(a), r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def _star_path():
    pts = []
    for i in range(10):
        r = 52 if i % 2 == 0 else 25
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.2f %.2f" % (r * math.cos(a), 5 + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


# 1 heart, 2 star, 3 circle, 4 flower, 5 square, 6 drop, 7 moon, 8 butterfly, 9 crown
SHAPES = [
    "M0 44 C-30 24 -50 6 -48 -16 C-46 -40 -14 -48 0 -24 C14 -48 46 -40 48 -16 C50 6 30 24 0 44 Z",
    _star_path(),
    "M-46 0 A46 46 0 1 1 46 0 A46 46 0 1 1 -46 0 Z",
    _polar(lambda a: 37 + 11 * math.cos(5 * a)),
    "M-26 -42 H26 Q42 -42 42 -26 V26 Q42 42 26 42 H-26 Q-42 42 -42 26 V-26 Q-42 -42 -26 -42 Z",
    "M0 -50 C12 -30 38 -8 38 14 C38 36 20 48 0 48 C-20 48 -38 36 -38 14 C-38 -8 -12 -30 0 -50 Z",
    "M16 -44 A46 46 0 1 0 16 44 A60 60 0 0 1 16 -44 Z",
    ("M0 -18 C-6 -44 -46 -50 -46 -20 C-46 -2 -26 4 -8 2 C-28 8 -42 34 -22 42 C-10 46 -2 30 0 16 "
     "C2 30 10 46 22 42 C42 34 28 8 8 2 C26 4 46 -2 46 -20 C46 -50 6 -44 0 -18 Z"),
    "M-44 36 L-46 -28 L-22 -2 L0 -40 L22 -2 L46 -28 L44 36 Z",
]
NAMES = ["heart", "star", "circle", "flower", "square", "drop", "moon", "butterfly", "crown"]


# Molds, their fills and the kit slots: 140 px canvases, the cavity 92 px.
MOLD_PX, CAVITY = 140, 92


def shape(n, sx, sy=None, tx=0.0, ty=0.0):
    """Path of shape n (1..9) scaled by sx, sy (in 1/100) and moved by tx, ty."""
    sy = sx if sy is None else sy
    out, tokens = [], re.findall(r"[MLCQAHVZ]|-?[\d.]+", SHAPES[n - 1])
    i, cmd = 0, None
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            if cmd == "Z":
                continue
        nums = lambda k: [float(v) for v in tokens[i:i + k]]
        if cmd in "MLCQ":
            k = {"M": 2, "L": 2, "C": 6, "Q": 4}[cmd]
            v = nums(k)
            out.append(" ".join("%.2f" % (v[j] * sx / 100 + tx if j % 2 == 0 else v[j] * sy / 100 + ty)
                                for j in range(k)))
            i += k
        elif cmd == "H":
            out.append("%.2f" % (float(tokens[i]) * sx / 100 + tx))
            i += 1
        elif cmd == "V":
            out.append("%.2f" % (float(tokens[i]) * sy / 100 + ty))
            i += 1
        elif cmd == "A":
            v = nums(7)
            out.append("%.2f %.2f %d %d %d %.2f %.2f" % (v[0] * sx / 100, v[1] * sy / 100, v[2], v[3], v[4],
                                                       v[5] * sx / 100 + tx, v[6] * sy / 100 + ty))
            i += 7
    return " ".join(out)
