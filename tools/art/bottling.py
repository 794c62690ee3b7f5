"""Writes the sprites of the nail polish bottling room under
assets/Resources/s5_Nailpolish/ as SVG.

Same art direction and helpers as common.py: 100 image pixels per world
unit; sizes below are world units at scale 1, pivot at the centre. The
bottles themselves and their liquids are the lab's (mixing.py); the
conveyor belt, gears and the "next" arrow are the lab's too.

  bg          14.0 x 6.4 room, put at world (0, 0): a tiled wall, the
              capping arch over x -2.0 (its lamp at y 1.5), the belt's housing
              along the bottom left (x -4.8 .. -0.4, below y -2.05), the cap
              stand at x 0 (its cup at y -0.85), a small shelf at x 0.45 .. 2.05
              (clear of "next" above the box) and the packing table on the
              right (top at y -2.3, x 1.3 .. 4.7).
  cap1..cap3  0.62 x 0.64 nail polish caps (pink, lilac, coral); the cap's
              ring ends 0.16 below its centre, so a cap centred 0.56
              above a bottle's centre sits on the lab bottle's neck.
  brush       0.2 x 0.62 the brush under a cap (the cap's first child).
  glint       0.34 x 0.34 a glass shine, drawn in front of a bottle's window.
  box_back    3.3 x 1.7 the open gift box: inside and back wall.
  box_front   3.3 x 0.5 the box's low front lip (in front of the bottles,
              below their windows).
  lid         3.4 x 2.7 the closed box's front over the whole box, with a
              clear window onto the bottles, its ribbon and bow.
  ring        1.6 x 0.5 a soft glow on the belt under the capping place.
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, darker, lighter, svg, vgrad

D = "s5_Nailpolish/"
CAPS = [PINK, LILAC, CORAL]


def px(x, y):
    """World point (room at the origin) to background pixels."""
    return (x + 7.0) * 100, (3.2 - y) * 100


def _star(cx, cy, r, fill, opacity=1.0):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<path d="M%s Z" fill="%s" opacity="%.2f" %s/>\n' % (" L".join(pts), fill, opacity, OUT)


def _tiles():
    out = []
    for row in range(6):
        for col in range(14):
            x, y = col * 100 + (50 if row % 2 else 0) - 30, row * 90 + 10
            out.append('<rect x="%d" y="%d" width="86" height="76" rx="16" fill="#ffffff" opacity="0.22"/>\n' % (x, y))
    return "".join(out)


def _arch():
    # Two posts and a beam over the capping place, with a star lamp.
    l, _ = px(-3.05, 0)
    r, _ = px(-0.95, 0)
    _, top = px(0, 2.1)
    _, foot = px(0, -1.35)
    beam = ('<rect x="%.0f" y="%.0f" width="%.0f" height="56" rx="20" fill="url(#arch)" %s/>\n'
            % (l - 20, top, r - l + 40, OUT))
    posts = "".join('<rect x="%.0f" y="%.0f" width="34" height="%.0f" rx="14" fill="url(#arch)" %s/>\n'
                    % (x - 17, top + 40, foot - top - 40, OUT) for x in (l, r))
    cx, cy = px(-2.0, 1.55)
    lamp = ('<path d="M%.0f %.0f v26" stroke="%s" stroke-width="6"/>\n' % (cx, top + 56, PLUM) +
            '<circle cx="%.0f" cy="%.0f" r="30" fill="%s" opacity="0.35"/>\n' % (cx, cy + 6, BUTTER) +
            _star(cx, cy + 6, 24, BUTTER))
    return beam + posts + lamp


def _housing():
    l, t = px(-7.0, -2.05)
    r, b = px(-0.35, -3.3)
    body = ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="24" fill="url(#house)" %s/>\n'
            % (l, t, r - l, b - t, OUT))
    for x in (-4.4, -2.6, -0.9):
        cx, cy = px(x, -2.75)
        body += '<circle cx="%.0f" cy="%.0f" r="9" fill="%s"/>\n' % (cx, cy, lighter(SKY, 0.5))
    return body


def _stand():
    # A little pillar with a cup the cap's brush rests in.
    cx, cup = px(0, -0.85)
    _, foot = px(0, -3.3)
    return ('<rect x="%.0f" y="%.0f" width="44" height="%.0f" rx="14" fill="url(#arch)" %s/>\n'
            '<path d="M%.0f %.0f H%.0f L%.0f %.0f H%.0f Z" fill="%s" %s/>\n'
            '<ellipse cx="%.0f" cy="%.0f" rx="54" ry="12" fill="%s" %s/>\n'
            % (cx - 22, cup + 30, foot - cup - 30, OUT,
               cx - 54, cup, cx + 54, cx + 34, cup + 40, cx - 34, lighter(LILAC, 0.2), OUT,
               cx, cup, darker(LILAC, 0.35), OUT))


def _table():
    l, t = px(1.3, -2.3)
    r, _ = px(4.7, 0)
    _, b = px(0, -3.3)
    return ('<rect x="%.0f" y="%.0f" width="%.0f" height="34" rx="12" fill="%s" %s/>\n'
            '<rect x="%.0f" y="%.0f" width="30" height="%.0f" fill="%s" %s/>\n'
            '<rect x="%.0f" y="%.0f" width="30" height="%.0f" fill="%s" %s/>\n'
            % (l, t, r - l, lighter(SKY, 0.2), OUT,
               l + 30, t + 30, b - t, SKY, OUT, r - 60, t + 30, b - t, SKY, OUT))


def _shelf():
    # A high shelf of little polish bottles: decoration only, in the banner's
    # band, so nothing there invites a tap.
    l, t = px(0.45, 1.95)
    out = '<rect x="%.0f" y="%.0f" width="160" height="18" rx="8" fill="%s" %s/>\n' % (l, t, lighter(CORAL, 0.3), OUT)
    for i, c in enumerate([PINK, SKY, BUTTER]):
        x = l + 16 + i * 48
        out += ('<rect x="%.0f" y="%.0f" width="34" height="40" rx="10" fill="%s" %s/>\n'
                '<rect x="%.0f" y="%.0f" width="18" height="22" rx="5" fill="%s" %s/>\n'
                % (x, t - 42, c, OUT, x + 8, t - 62, darker(c, 0.3), OUT))
    return out


def background():
    w, h = 1400, 640
    body = ('<rect x="0" y="0" width="%d" height="%d" fill="url(#wall)"/>\n' % (w, h) + _tiles() +
            _shelf() + _arch() + _housing() + _stand() + _table() +
            # the floor
            '<rect x="0" y="%.0f" width="%d" height="%.0f" fill="%s"/>\n' % (px(0, -2.9)[1], w, 60, lighter(LILAC, 0.35)))
    defs = (vgrad("wall", "#e6fff6", lighter(SKY, 0.45)) +
            vgrad("arch", lighter(LILAC, 0.45), LILAC) + vgrad("house", lighter(SKY, 0.25), darker(SKY, 0.15)))
    svg(D + "bg", w, h, body, defs)


def cap(n):
    c = CAPS[n - 1]
    # Body 2..46, ring 40..46 wider: the ring sits 18 px above the canvas
    # bottom so that the lab bottle's neck top meets it.
    body = ('<rect x="11" y="3" width="40" height="40" rx="14" fill="url(#k)" %s/>\n'
            '<rect x="4" y="36" width="54" height="12" rx="6" fill="%s" %s/>\n'
            '<rect x="19" y="9" width="8" height="22" rx="4" fill="#ffffff" opacity="0.75"/>\n'
            '<circle cx="40" cy="13" r="3.5" fill="#ffffff" opacity="0.8"/>\n'
            % (OUT, darker(c, 0.25), OUT))
    svg(D + "cap%d" % n, 62, 64, body, vgrad("k", lighter(c, 0.45), c))


def brush():
    body = ('<rect x="6" y="0" width="8" height="44" rx="3" fill="#efe8f7" stroke="%s" stroke-width="4"/>\n'
            '<path d="M3 40 H17 Q18 54 10 60 Q2 54 3 40 Z" fill="%s" %s/>\n' % (PLUM, lighter(PLUM, 0.45), OUT))
    svg(D + "brush", 20, 62, body)


def glint():
    body = ('<path d="M17 2 Q19 15 32 17 Q19 19 17 32 Q15 19 2 17 Q15 15 17 2 Z" fill="#ffffff" opacity="0.95"/>\n'
            '<circle cx="28" cy="6" r="3" fill="#ffffff" opacity="0.9"/>\n')
    svg(D + "glint", 34, 34, body)


def box_back():
    # The open gift box: its inside and back wall (no flaps, so nothing of
    # it peeks out from under the lid).
    w, h = 330, 170
    inside, wall = darker(PINK, 0.3), lighter(PINK, 0.25)
    body = ('<rect x="22" y="34" width="286" height="130" rx="12" fill="%s" %s/>\n'
            '<rect x="40" y="50" width="250" height="110" rx="8" fill="%s"/>\n'
            '<path d="M110 56 V154 M165 56 V154 M220 56 V154" stroke="%s" stroke-width="5" '
            'stroke-linecap="round" opacity="0.5"/>\n'
            % (wall, OUT, inside, darker(PINK, 0.5)))
    svg(D + "box_back", w, h, body)


def box_front():
    w, h = 330, 50
    body = ('<rect x="4" y="4" width="322" height="42" rx="12" fill="url(#f)" %s/>\n'
            '<rect x="150" y="4" width="30" height="42" fill="%s" stroke="%s" stroke-width="4"/>\n'
            '<rect x="22" y="12" width="90" height="8" rx="4" fill="#ffffff" opacity="0.6"/>\n'
            % (OUT, BUTTER, PLUM))
    svg(D + "box_front", w, h, body, vgrad("f", lighter(PINK, 0.3), PINK))


def lid():
    # The closed box, seen from the front: one body from the lid's rim down
    # over the box's lip, a clear window in the middle through which the
    # three bottles show, the ribbon around the frame (never over the
    # window) and the bow on top. Image y 0 is world 0.3 above the scene's
    # pivot line; the body ends at image y 266, over the lip's bottom.
    w, h = 340, 270
    win = (32, 72, 276, 160)  # x, y, width, height of the window
    x, y, ww, wh = win
    glass = ('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#ffffff" fill-opacity="0.12" %s/>\n'
             '<path d="M%d %d L%d %d M%d %d L%d %d" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
             'opacity="0.55"/>\n'
             % (x, y, ww, wh, OUT, x + 24, y + 60, x + 70, y + 14, x + 30, y + 100, x + 110, y + 20))
    # The body is a frame: an outer rounded rectangle with the window cut
    # out (even-odd), so the window lets the bottles through.
    frame = ('<path fill-rule="evenodd" fill="url(#l)" %s d="M22 60 H318 Q336 60 336 78 V250 Q336 266 318 266 '
             'H22 Q4 266 4 250 V78 Q4 60 22 60 Z M%d %d H%d Q%d %d %d %d V%d Q%d %d %d %d H%d Q%d %d %d %d V%d '
             'Q%d %d %d %d Z"/>\n'
             % (OUT, x + 18, y, x + ww - 18, x + ww, y, x + ww, y + 18, y + wh - 18, x + ww, y + wh, x + ww - 18,
                y + wh, x + 18, x, y + wh, x, y + wh - 18, y + 18, x, y, x + 18, y))
    ribbon = ('<rect x="155" y="%d" width="30" height="%d" fill="%s" stroke="%s" stroke-width="4"/>\n'
              % (y + wh + 3, 266 - y - wh - 6, BUTTER, PLUM))
    rim = ('<rect x="2" y="26" width="336" height="42" rx="12" fill="%s" %s/>\n'
           '<rect x="155" y="26" width="30" height="42" fill="%s" stroke="%s" stroke-width="4"/>\n'
           '<rect x="22" y="34" width="110" height="8" rx="4" fill="#ffffff" opacity="0.6"/>\n'
           % (lighter(PINK, 0.15), OUT, BUTTER, PLUM))
    bow = ('<path d="M170 28 C130 -8 96 12 120 34 C140 50 160 38 170 28 Z" fill="%s" %s/>\n'
           '<path d="M170 28 C210 -8 244 12 220 34 C200 50 180 38 170 28 Z" fill="%s" %s/>\n'
           '<circle cx="170" cy="28" r="13" fill="%s" %s/>\n'
           % (BUTTER, OUT, BUTTER, OUT, darker(BUTTER, 0.15), OUT))
    body = frame + glass + ribbon + rim + bow
    svg(D + "lid", w, h, body, vgrad("l", lighter(PINK, 0.4), PINK))


def ring():
    body = '<ellipse cx="80" cy="25" rx="76" ry="20" fill="%s" opacity="0.55"/>\n' % BUTTER
    svg(D + "ring", 160, 50, body)


def main():
    background()
    for n in (1, 2, 3):
        cap(n)
    brush()
    glint()
    box_back()
    box_front()
    lid()
    ring()


if __name__ == "__main__":
    main()
