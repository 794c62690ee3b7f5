"""The lab's molds: lipstick molds with their fills and colour
fills, and the nail polish bottles with their liquid rectangles.

The shapes themselves (one closed path each, in common.py) scale into a
mold cavity, a bottle window or a fill, so the pieces always match.
"""

from .common import BUTTER, CAVITY, CORAL, LILAC, MINT, MOLD_PX, OUT, PINK, PLUM, SKY, darker, lighter, shape, svg, vgrad

MOLD = "s1_Lipstick/Lipstick Mixing/"
BOTTLE = "s1_Lipstick/Nail Polish Mixing/Empty Bottles/"
FILLS = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/"

CREAM_TOP, CREAM = "#fff3f6", "#ffd3e2"  # the uncoloured mixture
TRAY = [PINK, BUTTER, SKY, CORAL, MINT, LILAC, "#ffc46b", "#ffa8d8", "#a8b8ff"]
# Colour fills, tinted with the chosen colour at run time: a tint multiplies,
# so they are plain white where the colour shows and the fill is drawn in
# exactly the colour of the button (a grey here turns bright yellow olive and
# orange tan, even a light one a shade duller).
GREY_TOP, GREY = "#ffffff", "#ffffff"
# The glass over a bottle's window, kept faint: the polish behind it is seen
# through it and must stay the colour the child chose.
WINDOW_FILM = 0.05


# ---- lipstick molds ---------------------------------------------------------
# 140 x 140 px (1.4 x 1.4 units), the cavity shape n at CAVITY px; mold, fill
# and colour fill share canvas and cavity, so they overlay at one position.


def _cavity(n):
    return shape(n, CAVITY, CAVITY, MOLD_PX / 2, MOLD_PX / 2)


def _gloss(n, opacity):
    # A soft shine in the upper left of the cavity.
    x, y = MOLD_PX / 2 - CAVITY * 0.2, MOLD_PX / 2 - CAVITY * 0.16
    return ('<ellipse cx="%.1f" cy="%.1f" rx="13" ry="7" fill="#ffffff" opacity="%.2f" '
            'transform="rotate(-35 %.1f %.1f)"/>\n' % (x, y, opacity, x, y))


def mold(n):
    d, tray = _cavity(n), TRAY[n - 1]
    body = ('<path d="%s" fill="none" stroke="%s" stroke-width="40" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="url(#g)" stroke-width="28" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="url(#c)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" opacity="0.45" '
            'transform="translate(-2 -3)"/>\n'
            % (d, PLUM, d, d, PLUM, d))
    defs = vgrad("g", lighter(tray, 0.45), tray) + vgrad("c", darker(tray, 0.3), lighter(tray, 0.25))
    svg(MOLD + "mold%d" % n, MOLD_PX, MOLD_PX, body, defs)


def mold_fill(n, path, top, bottom, gloss):
    body = ('<path d="%s" fill="url(#g)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n%s'
            % (_cavity(n), PLUM, _gloss(n, gloss)))
    svg(path, MOLD_PX, MOLD_PX, body, vgrad("g", top, bottom))


# ---- nail polish bottles ----------------------------------------------------
# The liquid is a separate rectangle drawn BEHIND the bottle: the glass is
# opaque around a window in the bottle's shape, so the rectangle only shows
# through the window. Bottle n: 120 x 170 px, bottle 3: 150 x 170 px, pivot
# centre. The liquid box is 66 x 81 px (88 x 81) with its bottom 0.56 below
# the centre and its centre 0.017 left of it (0.1 right of it for bottle 3).
BOTTLE_H = 170


def bottle_box(n):
    """Canvas width and the liquid box (left, top, width, height) in px."""
    w = 150 if n == 3 else 120
    lw = 88 if n == 3 else 66
    cx = w / 2 + (10 if n == 3 else -1.7)
    bottom = BOTTLE_H / 2 + 56
    return w, (cx - lw / 2, bottom - 81, lw, 81)


def _body(n, x, y, w, h):
    """Outer glass silhouette around the liquid box, one per bottle."""
    g = 14
    l, t, r, b = x - g, y - g, x + w + g, y + h + g
    cx = (l + r) / 2
    kind = ["round_square", "ball", "wide", "shield", "square", "bulb", "tall", "hex", "tower"][n - 1]
    if kind in ("ball", "bulb"):
        ry = (b - t) / 2 + (4 if kind == "ball" else 8)
        rx = (r - l) / 2 + (6 if kind == "ball" else 2)
        cy = (t + b) / 2
        return "M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z" % (
            cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)
    if kind == "hex":
        m = 16
        return "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx, t - 6, r + 2, t + m, r + 2, b - m, cx, b + 6, l - 2, b - m, l - 2, t + m)
    if kind == "shield":
        return "M%.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f Z" % (
            l + 14, t, r - 14, r, t, r, t + 14, b - 30, r, b - 4, cx, b + 8, l, b - 4, l, b - 30, t + 14, l, t, l + 14, t)
    rad = {"round_square": 22, "wide": 26, "square": 8, "tall": 30, "tower": 14}[kind]
    if kind == "tower":
        return ("M%.1f %.1f H%.1f L%.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f V%.1f Z" % (
            l + 16, t, r - 16, r, t + 18, b - rad, r, b, r - rad, b, l + rad, l, b, l, b - rad, t + 18))
    return "M%.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f Z" % (
        l + rad, t, r - rad, r, t, r, t + rad, b - rad, r, b, r - rad, b, l + rad, l, b, l, b - rad, t + rad, l, t,
        l + rad, t)


CAPS = [PINK, BUTTER, SKY, CORAL, MINT, LILAC, "#ffc46b", "#ffa8d8", "#a8b8ff"]


def _neck(cx, top):
    """The open neck above the body (top is the body's top edge). The bottles
    are filled open and get their caps in the bottling room, so no cap here."""
    return ('<rect x="%.1f" y="%.1f" width="36" height="20" rx="5" fill="#efe8f7" %s/>\n'
            '<rect x="%.1f" y="%.1f" width="44" height="8" rx="4" fill="#ffffff" %s/>\n'
            % (cx - 18, top - 18, OUT, cx - 22, top - 22, OUT))


def bottle(n):
    w, (x, y, lw, lh) = bottle_box(n)
    cx = x + lw / 2
    window = shape(n, lw - 4, lh - 4, cx, y + lh / 2)
    body_d = _body(n, x, y, lw, lh)
    body = (_neck(cx, y - 14) +
            '<path d="%s %s" fill="url(#gl)" fill-rule="evenodd" %s/>\n'
            '<path d="%s" fill="#ffffff" fill-opacity="%.2f" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="#ffffff" stroke-width="7" '
            'stroke-linecap="round" opacity="0.75"/>\n'
            '<circle cx="%.1f" cy="%.1f" r="4" fill="#ffffff" opacity="0.8"/>\n'
            % (body_d, window, OUT, window, WINDOW_FILM, PLUM, x - 4, y + 12, x - 6, y + lh / 2, x - 2, y + lh - 14,
               x + lw + 4, y + 8))
    if n == 3:  # a little heart charm on the wide bottle's free side
        body += ('<path d="M%.1f 34 Q%.1f 48 %.1f 60" fill="none" stroke="%s" stroke-width="3"/>\n'
                 '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
                 % (cx - 22, cx - 44, cx - 56, PLUM, shape(1, 24, 24, cx - 58, 68), PINK, PLUM))
    svg(BOTTLE + "mold%d" % n, w, BOTTLE_H, body, vgrad("gl", "#fdfbff", lighter(CAPS[n - 1], 0.62)))


def bottle_fill(n, path, top, bottom):
    # A plain liquid rectangle, round at the bottom, lighter surface on top.
    # Drawn sliced with borders of 14 px it keeps its corners at any height.
    lw = 88 if n == 3 else 66
    body = ('<path d="M0 0 H%d V67 Q%d 81 %d 81 H14 Q0 81 0 67 Z" fill="url(#g)"/>\n'
            '<rect x="0" y="0" width="%d" height="7" fill="#ffffff" opacity="0.55"/>\n'
            '<rect x="8" y="14" width="7" height="44" rx="3.5" fill="#ffffff" opacity="0.5"/>\n'
            % (lw, lw, lw - 14, lw))
    svg(path, lw, 81, body, vgrad("g", top, bottom))


def write_all():
    for n in range(1, 10):
        mold(n)
        mold_fill(n, MOLD + "fill%d" % n, CREAM_TOP, CREAM, 0.7)
        mold_fill(n, MOLD + "color%d" % n, GREY_TOP, GREY, 0.9)
        bottle(n)
        bottle_fill(n, FILLS + "fill%d" % n, CREAM_TOP, CREAM)
        bottle_fill(n, FILLS + "color%d" % n, GREY_TOP, GREY)
