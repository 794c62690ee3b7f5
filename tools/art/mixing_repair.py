"""The blush-on repair mini-game (cracked pipe panel, welder, pipe parts and
their outlines), the lab's buttons and its particle textures. Sizes are
listed in mixing.py's docstring.
"""

from .common import BUTTER, CORAL, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, rgrad, star, svg, vgrad
from .mixing_machine import LAB, metal

GAME = LAB + "minigame/"
PIPE = 44  # pipe thickness in px

# Panel 500 x 450 px. Crack centres and part slots, in units from the centre.
CRACKS = [(-1.15, 1.0), (-0.1, 1.0), (1.55, 1.0), (-1.875, 0.25)]
SLOTS = [(-1.875, -1.0), (-0.625, -1.0), (0.625, -1.0), (1.875, -1.0)]


def _px(p):
    return 250 + p[0] * 100, 225 - p[1] * 100


def _pipe_rect(x0, y0, x1, y1):
    # A straight pipe between two points on one axis.
    h = PIPE / 2
    x, y = min(x0, x1) - (h if x0 == x1 else 0), min(y0, y1) - (h if y0 == y1 else 0)
    w, hh = (PIPE, abs(y1 - y0)) if x0 == x1 else (abs(x1 - x0), PIPE)
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="url(#m)" %s/>\n' % (x, y, w, hh, OUT)


def panel():
    body = ('<rect x="6" y="6" width="488" height="438" rx="48" fill="url(#g)" %s/>\n'
            '<rect x="50" y="20" width="180" height="12" rx="6" fill="#ffffff" opacity="0.8"/>\n' % OUT)
    top = 225 - 100
    low = 225 + 100
    # Main pipe with the cracks, and the two risers down to the part row.
    body += _pipe_rect(_px(SLOTS[0])[0], top, _px(SLOTS[0])[0], low - 60)
    body += _pipe_rect(_px(SLOTS[2])[0], top, _px(SLOTS[2])[0], low - 60)
    body += _pipe_rect(28, top, 472, top)
    body += '<rect x="34" y="%d" width="430" height="7" rx="3.5" fill="#ffffff" opacity="0.7"/>\n' % (top - 14)
    for x in (28, 472):
        body += '<rect x="%d" y="%d" width="16" height="56" rx="5" fill="url(#m)" %s/>\n' % (x - 8, top - 28, OUT)
    # Soft wells where the four pipe parts go.
    for i, s in enumerate(SLOTS):
        x, y = _px(s)
        body += '<rect x="%.1f" y="%.1f" width="116" height="116" rx="24" fill="%s" opacity="0.3"/>\n' % (
            x - 58, y - 58, lighter(PLUM, 0.5))
    svg(GAME + "minigame", 500, 450, body, vgrad("g", "#f2fbff", lighter(SKY, 0.55)) + metal())


def _band(fill):
    # A 90 px piece of the panel's pipe (bore 44 px) with its outline edges.
    return ('<rect x="0" y="13" width="90" height="44" fill="%s"/>\n'
            '<path d="M0 13 H90 M0 57 H90" stroke="%s" stroke-width="6"/>\n' % (fill, PLUM))


def crack(k):
    # 90 x 70 px: a piece of pipe with a zigzag crack, laid over the panel's
    # pipe (rotate it 90 degrees on the riser). It fades out when welded and
    # uncovers the weld patch below it.
    rnd = [(0, 0, 0, 0), (4, -3, 2, -2), (-3, 5, -2, 3), (2, 2, 4, -4)][k - 1]
    d = "M10 %d L26 %d L38 %d L52 %d L64 %d L80 %d" % (34 + rnd[0], 24 + rnd[1], 44, 22 + rnd[2], 42, 30 + rnd[3])
    body = (_band("url(#m)") +
            '<rect x="8" y="20" width="74" height="7" rx="3.5" fill="#ffffff" opacity="0.7"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="M38 44 L34 64 M52 22 L58 6" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n'
            '<path d="%s" fill="none" stroke="#2a1634" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
            % (d, PLUM, PLUM, d))
    svg(GAME + "crack%d" % k, 90, 70, body, metal())


def crack_leak():
    # Child 0 of a crack: drops spraying out, hidden once it is welded. 90 x 80.
    body = ''
    for x, y, s in ((22, 30, 1.0), (46, 18, 1.2), (70, 34, 0.9)):
        body += ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f C%.1f %.1f %.1f %.1f '
                 '%.1f %.1f Z" fill="%s" %s/>\n' % (
                     x, y - 16 * s, x + 4 * s, y - 8 * s, x + 10 * s, y - 2 * s, x + 10 * s, y + 5 * s, 10 * s, 10 * s,
                     x - 10 * s, y + 5 * s, x - 10 * s, y - 2 * s, x - 4 * s, y - 8 * s, x, y - 16 * s,
                     lighter(SKY, 0.2), THIN))
    svg(GAME + "crack_leak", 90, 80, body)


def weld_patch():
    # The healed piece: a bright band with a weld seam and a sparkle. 90 x 70,
    # put it under its crack (same place and turn).
    body = (_band("url(#g)") +
            '<path d="M24 13 Q32 24 24 35 Q16 46 24 57 M66 13 Q74 24 66 35 Q58 46 66 57" fill="none" stroke="%s" '
            'stroke-width="5" stroke-linecap="round"/>\n'
            '<rect x="8" y="20" width="74" height="7" rx="3.5" fill="#ffffff" opacity="0.9"/>\n%s'
            % (lighter(PLUM, 0.45), star(45, 40, 12, "#ffffff", 'stroke="none"')))
    svg(GAME + "weld_patch", 90, 70, body, vgrad("g", "#ffffff", lighter(MINT, 0.2)))


def arrow():
    # A bobbing arrow pointing down at a crack: 90 x 110 px.
    body = ('<path d="M30 6 H60 Q66 6 66 12 V52 H82 Q88 52 84 58 L49 102 Q45 106 41 102 L6 58 Q2 52 8 52 H24 V12 '
            'Q24 6 30 6 Z" fill="url(#g)" %s/>\n<rect x="33" y="14" width="8" height="34" rx="4" fill="#ffffff" '
            'opacity="0.8"/>\n' % OUT)
    svg(GAME + "arrow", 90, 110, body, vgrad("g", lighter(CORAL, 0.35), CORAL))


def welder():
    # Torch 170 x 130 px: a gas bottle grip on the right, a long nozzle bent
    # down on the left. The nozzle tip (flame and "Flame" collider) is at
    # local (-0.61, -0.56).
    body = ('<path d="M66 56 H40 Q24 56 24 72 V112" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round"/>\n'
            '<path d="M66 56 H40 Q24 56 24 72 V112" fill="none" stroke="url(#m)" stroke-width="13" '
            'stroke-linecap="round"/>\n'
            '<rect x="13" y="104" width="22" height="18" rx="5" fill="%s" %s/>\n'
            '<rect x="58" y="38" width="34" height="36" rx="10" fill="url(#m)" %s/>\n'
            '<rect x="86" y="22" width="78" height="68" rx="30" fill="url(#g)" %s/>\n'
            '<path d="M106 30 V82 M122 28 V84 M138 30 V82" stroke="%s" stroke-width="4" opacity="0.35"/>\n'
            '<circle cx="75" cy="30" r="12" fill="%s" %s/>\n<rect x="72" y="30" width="6" height="10" fill="%s"/>\n'
            '<rect x="96" y="32" width="50" height="9" rx="4.5" fill="#ffffff" opacity="0.7"/>\n'
            % (PLUM, lighter(PLUM, 0.4), THIN, OUT, OUT, PLUM, BUTTER, THIN, PLUM))
    svg(GAME + "weldmachine", 170, 130, body, vgrad("g", lighter(CORAL, 0.35), CORAL) + metal())
    # The flame picture: 60 x 90 px, its root at the top centre, burning down.
    body = ('<path d="M30 86 C40 70 56 52 54 32 C52 12 40 4 30 4 C20 4 8 12 6 32 C4 52 20 70 30 86 Z" fill="url(#f)" %s/>\n'
            '<path d="M30 62 C36 52 42 42 40 30 C38 20 34 16 30 16 C26 16 22 20 20 30 C18 42 24 52 30 62 Z" '
            'fill="#ffffff" opacity="0.9"/>\n' % THIN)
    svg(GAME + "weld_flame", 60, 90, body, vgrad("f", "#c9f1ff", "#5fb8ff"))


# ---- pipe parts: 120 x 120 px, the pipe runs through the canvas centre ------

def _part_d(k):
    h = PIPE / 2
    if k == 1:  # elbow: from the top to the right
        return "M%g 0 H%g V%g Q%g %g %g %g H120 V%g H%g Q%g %g %g %g Z" % (
            60 - h, 60 + h, 40, 60 + h, 60 - h, 80, 60 - h, 60 + h, 70, 60 - h, 60 + h, 60 - h, 80)
    if k == 2:  # straight
        return "M0 %g H120 V%g H0 Z" % (60 - h, 60 + h)
    if k == 3:  # T: left, right and up
        return "M0 %g H%g V0 H%g V%g H120 V%g H0 Z" % (60 - h, 60 - h, 60 + h, 60 - h, 60 + h)
    return "M0 %g H70 Q104 %g 104 60 Q104 %g 70 %g H0 Z" % (60 - h, 60 - h, 60 + h, 60 + h)  # cap


def _flanges(k):
    # Rings at the open ends, so each piece reads as a bit of pipe.
    h = PIPE / 2 + 5
    ends = {1: ("top", "right"), 2: ("left", "right"), 3: ("left", "right", "top"), 4: ("left",)}[k]
    out = []
    for e in ends:
        if e == "top":
            out.append("M%g 2 H%g V16 H%g Z" % (60 - h, 60 + h, 60 - h))
        elif e == "left":
            out.append("M2 %g H16 V%g H2 Z" % (60 - h, 60 + h))
        else:
            out.append("M104 %g H118 V%g H104 Z" % (60 - h, 60 + h))
    return out


def part(k):
    # 120 x 120 px pipe pieces; the well k is the same shape as a light
    # dashed silhouette on the same canvas.
    c = [CORAL, MINT, BUTTER, PINK][k - 1]
    body = '<path d="%s" fill="url(#g)" %s/>\n' % (_part_d(k), OUT)
    body += ''.join('<path d="%s" fill="url(#g)" %s/>\n' % (d, OUT) for d in _flanges(k))
    body += '<path d="M24 %g H96" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n' % (
        60 - PIPE / 2 + 9) if k != 1 else \
        '<path d="M%g 24 V60" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n' % (
            60 - PIPE / 2 + 9)
    svg(GAME + "pipe_piece%d" % k, 120, 120, body, vgrad("g", lighter(c, 0.45), c))
    dash = ('fill="#ffffff" fill-opacity="0.45" stroke="#ffffff" stroke-width="6" stroke-dasharray="14 10" '
            'stroke-linecap="round" stroke-linejoin="round"')
    body = '<path d="%s" %s/>\n' % (_part_d(k), dash)
    body += ''.join('<path d="%s" fill="#ffffff" fill-opacity="0.45"/>\n' % d for d in _flanges(k))
    svg(GAME + "pipe_well%d" % k, 120, 120, body)


# ---- buttons ----------------------------------------------------------------

def start_button():
    # 160 x 160 px round mint button: a big play sign in a stirring swirl.
    body = ('<circle cx="80" cy="80" r="72" fill="url(#g)" %s/>\n'
            '<path d="M34 96 A48 48 0 0 1 112 36" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
            'opacity="0.8"/>\n'
            '<path d="M104 28 L118 38 L102 46" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="0.8"/>\n'
            '<path d="M66 52 L112 80 L66 108 Z" fill="#ffffff" %s/>\n'
            '<ellipse cx="54" cy="40" rx="22" ry="10" fill="#ffffff" opacity="0.5"/>\n' % (OUT, OUT))
    svg(LAB + "ui/start", 160, 160, body, rgrad("g", lighter(MINT, 0.45), MINT))


def next_button():
    # 170 x 170 px round butter button with a big arrow to the right.
    body = ('<circle cx="85" cy="85" r="76" fill="url(#g)" %s/>\n'
            '<path d="M44 72 H92 V48 L132 85 L92 122 V98 H44 Z" fill="#ffffff" %s/>\n'
            '<ellipse cx="60" cy="42" rx="28" ry="12" fill="#ffffff" opacity="0.55"/>\n' % (OUT, OUT))
    svg(LAB + "ui/next", 170, 170, body, rgrad("g", lighter(BUTTER, 0.4), "#ffcf4a"))


# ---- particle textures (white, tinted by the particle colour) --------------

def particles():
    p = LAB + "particles/"
    svg(p + "drop", 48, 64, '<path d="M24 4 C34 20 44 32 44 44 A20 20 0 0 1 4 44 C4 32 14 20 24 4 Z" fill="#ffffff"/>\n'
        '<ellipse cx="16" cy="42" rx="4" ry="7" fill="#e8e8f0"/>\n')
    svg(p + "bubble", 64, 64, '<circle cx="32" cy="32" r="27" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" '
        'stroke-width="5"/>\n<ellipse cx="22" cy="21" rx="7" ry="4" fill="#ffffff" transform="rotate(-35 22 21)"/>\n')
    svg(p + "sparkle", 64, 64, '<path d="M32 2 Q36 28 62 32 Q36 36 32 62 Q28 36 2 32 Q28 28 32 2 Z" fill="#ffffff"/>\n')
    svg(p + "star", 64, 64, star(32, 34, 29, "#ffffff", 'stroke="none"'))
    svg(p + "flame", 64, 80, '<path d="M32 4 C46 22 58 40 56 56 A24 22 0 0 1 8 56 C6 40 18 22 32 4 Z" fill="#ffffff" '
        'fill-opacity="0.95"/>\n', "")
    svg(p + "smoke", 80, 80, '<circle cx="40" cy="40" r="36" fill="url(#r)"/>\n',
        '<radialGradient id="r"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
        '<stop offset="0.6" stop-color="#ffffff" stop-opacity="0.5"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    svg(p + "flare", 64, 64, '<path d="M32 0 L36 28 L64 32 L36 36 L32 64 L28 36 L0 32 L28 28 Z" fill="#ffffff"/>\n'
        '<circle cx="32" cy="32" r="8" fill="#ffffff"/>\n')


def write_all():
    panel()
    for k in range(1, 5):
        crack(k)
        part(k)
    crack_leak()
    weld_patch()
    arrow()
    welder()
    start_button()
    next_button()
    particles()
