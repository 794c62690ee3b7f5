"""Writes the sprites of the fridge and the packing line under assets/Resources/ as SVG.

Same art direction and helpers as common.py and mixing.py: 100 image
pixels per world unit, sizes below in world units at scale 1, pivot at the
centre unless a note says otherwise. Split over this file and
packing.py; its main() writes both.

Shared by both scenes (production_line/):
  belt1 .. belt3   6.0 x 0.7 belt frames ("Lines"), top of the belt 0.3 above
      its centre; about 10 fps.
  gear   0.8 across: the belt wheels ("gears").
  next   1.7 x 1.7 round mint button with an arrow to the right.
  snowflake, sparkle, heart   white particle textures (tinted by the effect).

The fridge (s4_Fridge/):
  bg   9.6 x 6.4 cold room: tiled wall, a frosty window, the floor below
      y -2.0. Place at world (0, 0).
  fridge_body   5.0 x 3.4 the freezer cabinet; its compartment (dark icy
      blue) spans local x -2.2..2.2, y -1.2..1.3, so at world (0, 0.55) it
      covers y -0.65..1.85 and the molds come along the belt under it.
  slot   1.3 x 1.3 an icy tray recess with a faint snowflake: where a mold goes.
  lid    4.5 x 2.5 glass shutter with a handle bar at its foot; PIVOT TOP
      (0.5, 1): squashed to 0.3 of its height it rolls up under the top of
      the compartment. Translucent, so the molds show through it closed.
  ice    4.4 x 2.5 frost laid over the compartment; see-through at alpha 1.
  mold_shine   1.4 x 1.4, the canvas of the lab's molds: a gloss that sits
      on any mold.
"""
import math

from .common import BUTTER, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, shine, svg, vgrad
from . import packing


LINE = "production_line/"
FRIDGE = "s4_Fridge/"
ICE_DEEP, ICE = "#5d7fb8", "#9fc6ef"
# Over a frozen mold: a white frost with a breath of blue, so its colour stays the one poured.
FROST = "#eef6fd"


def flake(x, y, r, colour="#ffffff", extra='opacity="0.9"', width=4):
    """Six arms with small side twigs."""
    out = []
    for i in range(6):
        a = i * math.pi / 3
        ex, ey = x + r * math.cos(a), y + r * math.sin(a)
        out.append("M%.1f %.1f L%.1f %.1f" % (x, y, ex, ey))
        for s in (-1, 1):
            mx, my = x + 0.6 * r * math.cos(a), y + 0.6 * r * math.sin(a)
            b = a + s * math.pi / 4
            out.append("M%.1f %.1f L%.1f %.1f" % (mx, my, mx + 0.3 * r * math.cos(b), my + 0.3 * r * math.sin(b)))
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" %s/>\n' % (
        " ".join(out), colour, width, extra)


# ---- the line ---------------------------------------------------------------

def belt(frame, frames=3, w=600, h=70):
    # Chevrons move right by a third of their spacing per frame; simple draw
    # mode so the spacing stays.
    step = 48
    body = ['<rect x="4" y="6" width="%d" height="%d" rx="%d" fill="%s" %s/>\n' % (
        w - 8, h - 12, (h - 12) // 2, lighter(PLUM, 0.35), OUT)]
    body.append('<rect x="16" y="14" width="%d" height="%d" rx="%d" fill="%s"/>\n' % (
        w - 32, h - 28, (h - 28) // 2, lighter(PLUM, 0.2)))
    off = frame * step // frames
    for x in range(-step + off, w, step):
        if 30 < x < w - 50:
            body.append('<path d="M%d 20 L%d %d L%d %d" fill="none" stroke="%s" stroke-width="6" '
                        'stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>\n'
                        % (x, x + 12, h // 2, x, h - 20, SKY))
    for x in (h // 2, w - h // 2):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="url(#m)" %s/>\n<circle cx="%d" cy="%d" r="5" fill="%s"/>\n'
                    % (x, h // 2, h // 2 - 10, THIN, x, h // 2, PLUM))
    svg(LINE + "belt%d" % (frame + 1), w, h, "".join(body), vgrad("m", "#f1ecf8", "#b9aacb"))


def gear(r=32, teeth=10):
    d = 2 * r + 16
    c = d / 2
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r - 9
        pts.append("%.1f,%.1f" % (c + rr * math.cos(a), c + rr * math.sin(a)))
    body = ('<polygon points="%s" fill="url(#g)" %s/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="0.55"/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>\n'
            % (" ".join(pts), OUT, c, c, r * 0.55, c, c, r * 0.22, lighter(PLUM, 0.3), THIN))
    svg(LINE + "gear", d, d, body, vgrad("g", lighter(BUTTER, 0.3), "#f0c04a"))


def next_button():
    body = ('<circle cx="85" cy="85" r="78" fill="url(#g)" %s/>\n'
            '<circle cx="85" cy="85" r="62" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.5"/>\n'
            '<path d="M50 72 H92 V46 L130 85 L92 124 V98 H50 Z" fill="#ffffff" %s/>\n'
            '<ellipse cx="60" cy="40" rx="26" ry="11" fill="#ffffff" opacity="0.7" transform="rotate(-30 60 40)"/>\n'
            % (OUT, THIN))
    svg(LINE + "next", 170, 170, body, vgrad("g", lighter(MINT, 0.35), "#5fcca8"))


def textures():
    svg(LINE + "snowflake", 64, 64, flake(32, 32, 26, width=6, extra=""))
    d = "M32 2 Q36 28 62 32 Q36 36 32 62 Q28 36 2 32 Q28 28 32 2 Z"
    svg(LINE + "sparkle", 64, 64, '<path d="%s" fill="#ffffff"/>\n' % d)
    h = "M32 56 C8 40 2 24 12 14 C20 6 30 10 32 20 C34 10 44 6 52 14 C62 24 56 40 32 56 Z"
    svg(LINE + "heart", 64, 64, '<path d="%s" fill="#ffffff"/>\n' % h)


# ---- the fridge ---------------------------------------------------------------

def fridge_background():
    w, h = 960, 640
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    for i in range(9):
        for j in range(5):
            body.append('<rect x="%d" y="%d" width="96" height="84" rx="20" fill="#ffffff" opacity="%.2f"/>\n'
                        % (18 + i * 106, 30 + j * 94, 0.28 if (i + j) % 2 else 0.16))
    # A frosty round window on the left and icicles along the top.
    body.append('<circle cx="118" cy="190" r="86" fill="url(#s)" stroke="%s" stroke-width="14"/>\n'
                % lighter(SKY, 0.1))
    for x, y, r in [(90, 160, 12), (150, 225, 9), (130, 140, 7), (80, 235, 8), (165, 175, 10)]:
        body.append(flake(x, y, r, extra='opacity="0.9"', width=3))
    body.append('<path d="M32 190 H204 M118 104 V276" stroke="%s" stroke-width="10" opacity="0.6"/>\n'
                % lighter(SKY, 0.2))
    for i in range(24):
        x = 20 + i * 40
        body.append('<path d="M%d 0 L%d 0 L%d %d Z" fill="#ffffff" opacity="0.75"/>\n'
                    % (x - 12, x + 12, x, 22 + (i * 7) % 20))
    for i, (x, y) in enumerate([(860, 200), (900, 330), (790, 120), (60, 420), (890, 460), (700, 60)]):
        body.append(flake(x, y, 14 + (i % 3) * 5, colour=lighter(SKY, 0.1), extra='opacity="0.7"'))
    # The floor, under the belt.
    body.append('<rect x="0" y="520" width="%d" height="120" fill="url(#f)"/>\n'
                '<rect x="0" y="512" width="%d" height="16" rx="6" fill="%s"/>\n' % (w, w, lighter(PLUM, 0.55)))
    for i in range(8):
        body.append('<rect x="%d" y="548" width="100" height="70" rx="18" fill="#ffffff" opacity="0.22"/>\n'
                    % (20 + i * 122))
    defs = (vgrad("g", "#f2f9ff", "#d4ebfb") + vgrad("s", "#cfeaff", "#ffffff") +
            vgrad("f", lighter(LILAC, 0.45), lighter(LILAC, 0.15)))
    svg(FRIDGE + "bg", w, h, "".join(body), defs)


def fridge_body():
    w, h = 500, 340
    body = ['<rect x="6" y="6" width="488" height="312" rx="38" fill="url(#g)" %s/>\n' % OUT]
    body.append(shine(36, 14, 180, 10))
    # The compartment.
    body.append('<rect x="30" y="35" width="440" height="250" rx="24" fill="url(#c)" %s/>\n' % THIN)
    body.append('<rect x="44" y="48" width="412" height="40" rx="18" fill="#ffffff" opacity="0.12"/>\n')
    for x, y, r in [(90, 230, 16), (410, 240, 12), (250, 250, 10), (330, 120, 9), (160, 120, 11)]:
        body.append(flake(x, y, r, extra='opacity="0.25"', width=3))
    # Vents and feet.
    for i in range(5):
        body.append('<rect x="%d" y="296" width="56" height="10" rx="5" fill="%s" opacity="0.5"/>\n'
                    % (120 + i * 56, lighter(PLUM, 0.3)))
    for x in (50, 410):
        body.append('<rect x="%d" y="312" width="40" height="24" rx="10" fill="%s" %s/>\n'
                    % (x, lighter(PLUM, 0.4), THIN))
    # A round snowflake badge at the top corner.
    body.append('<circle cx="462" cy="22" r="16" fill="%s" %s/>\n' % (SKY, THIN))
    body.append(flake(462, 22, 9, width=3, extra=""))
    defs = vgrad("g", lighter(SKY, 0.55), lighter(SKY, 0.1)) + vgrad("c", ICE_DEEP, lighter(ICE_DEEP, 0.35))
    svg(FRIDGE + "fridge_body", w, h, "".join(body), defs)


def slot():
    body = ('<rect x="8" y="8" width="114" height="114" rx="28" fill="url(#g)" stroke="%s" stroke-width="4" '
            'stroke-opacity="0.6"/>\n'
            '<rect x="20" y="20" width="90" height="90" rx="20" fill="none" stroke="#ffffff" stroke-width="4" '
            'stroke-dasharray="10 8" opacity="0.8"/>\n' % PLUM)
    body += flake(65, 65, 22, extra='opacity="0.45"', width=4)
    svg(FRIDGE + "slot", 130, 130, body, vgrad("g", lighter(ICE_DEEP, 0.2), lighter(ICE, 0.3)))


def lid():
    w, h = 450, 250
    body = ['<rect x="6" y="4" width="438" height="216" rx="26" fill="url(#glass)" stroke="%s" stroke-width="14"/>\n'
            % lighter(SKY, 0.2)]
    body.append('<rect x="6" y="4" width="438" height="216" rx="26" fill="none" %s/>\n' % OUT)
    for x in (70, 200, 330):
        body.append('<path d="M%d 30 L%d 190" stroke="#ffffff" stroke-width="16" stroke-linecap="round" '
                    'opacity="0.45"/>\n' % (x + 40, x))
        body.append('<path d="M%d 40 L%d 110" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
                    'opacity="0.5"/>\n' % (x + 70, x + 50))
    # The handle bar the child taps.
    body.append('<rect x="135" y="206" width="180" height="38" rx="19" fill="url(#h)" %s/>\n' % OUT)
    body.append(shine(160, 214, 110, 8, 0.8))
    defs = ('<linearGradient id="glass" x1="0%%" y1="0%%" x2="100%%" y2="100%%">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0.25"/></linearGradient>' % FROST)
    defs += vgrad("h", lighter(PINK, 0.35), PINK)
    svg(FRIDGE + "lid", w, h, "".join(body), defs)


def ice():
    w, h = 440, 250
    body = ['<rect x="2" y="2" width="436" height="246" rx="24" fill="url(#g)"/>\n']
    # Frost creeping in from the corners, and a few bright streaks.
    for cx, cy, sx, sy in [(0, 0, 1, 1), (440, 0, -1, 1), (0, 250, 1, -1), (440, 250, -1, -1)]:
        for k in range(4):
            r = 40 + k * 22
            body.append('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="#ffffff" stroke-width="%d" '
                        'stroke-linecap="round" opacity="%.2f"/>\n'
                        % (cx + sx * r, cy, cx + sx * r * 0.8, cy + sy * r * 0.8, cx, cy + sy * r,
                           8 - k * 1.5, 0.85 - k * 0.15))
    for x, y, r in [(60, 60, 18), (380, 70, 22), (70, 190, 20), (375, 185, 16), (220, 40, 12), (220, 215, 14)]:
        body.append(flake(x, y, r, extra='opacity="0.85"', width=4))
    for x in (120, 260):
        body.append('<path d="M%d 200 L%d 50" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
                    'opacity="0.35"/>\n' % (x, x + 60))
    defs = ('<linearGradient id="g" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0" stop-color="#f6faff" stop-opacity="0.4"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0.4"/></linearGradient>' % FROST)
    svg(FRIDGE + "ice", w, h, "".join(body), defs)


def mold_shine():
    body = ('<ellipse cx="48" cy="44" rx="14" ry="7" fill="#ffffff" opacity="0.8" transform="rotate(-35 48 44)"/>\n'
            '<circle cx="98" cy="40" r="4" fill="#ffffff" opacity="0.9"/>\n')
    body += flake(100, 96, 9, colour="#ffffff", extra='opacity="0.7"', width=3)
    svg(FRIDGE + "mold_shine", 140, 140, body)


def main():
    for f in range(3):
        belt(f)
    gear()
    next_button()
    textures()
    fridge_background()
    fridge_body()
    slot()
    lid()
    ice()
    mold_shine()
    packing.write_all()


if __name__ == "__main__":
    main()
