"""Writes the sprites of the mold colouring scene under assets/Resources/ as SVG.

Same art direction and helpers as common.py and mixing.py: 100 image
pixels per world unit, sizes below in world units at scale 1, pivot at the
centre unless a note says otherwise. Split over this file and
colouring_machine.py; its main() writes both.

Loaded by the code (paths under assets/Resources/, without ".svg"):
  s2_MoldColors/Kits/Lipstick Kit/Moulds/shape1 .. shape9   1.4 x 1.4, the
      empty kit slot of mold n: a recess with a dashed rim in the outline of
      mold n. Same canvas and cavity as the lab's "color"n fill, so the
      coloured fill laid on the slot covers it exactly.

Scene art under s2_MoldColors/ (the scene lays out the 19.2-unit-wide room
with the colouring line on the left half and the machine on the right):
  Kits/slot_blank   1.4 x 1.4 a plain well for a slot whose mold has not
      come yet (the code gives a slot its shape when its mold comes).
  bg   19.2 x 6.4: the paint studio (left) and the machine room (right); the
      counter top runs at y -2.4, under the belt. Place at world (0, 0).
  UI/colour1 .. colour6   1.4 x 1.4 round paint buttons, each filled with its
      colour (the six colours of the colour table); a white drop shows paint.
  UI/shelf   9.3 x 1.8 the soft panel behind the six buttons.
  UI/pack    1.5 x 1.5 round mint button showing a present from above; it
      is flipped vertically once the kit has gone, which only moves its
      shine from the top to the bottom (a pressed-in look).
  UI/loading_bg   9.8 x 6.6 loading cover: six paint drops round a palette.
  Machine/line1 .. line3   20.0 x 0.8 belt frames ("Lines"), the top of the
      belt 0.32 above its centre; about 10 fps.
  Machine/gear_big 0.72, gear_small 0.5 across: the belt wheels ("gears").
  Machine/dispenser 1.3 x 1.4 paint tap; the paint leaves at local (0, -0.62).
  Machine parts, kits and the packing tunnel: see colouring_machine.py.
  Reused from the lab: ui/pointer (hints), s1_Lipstick/Lab/ui/next,
  s1_Lipstick/Lab/particles/* (white particle textures), lab pipe_v.
"""
import math

from .common import BUTTER, CAVITY, CORAL, LILAC, MINT, MOLD_PX, OUT, PINK, PLUM, SKY, darker, lighter, shape, svg, vgrad
from . import colouring_machine


# The colour table of the six buttons (red, green, blue, 0..1).
COLOURS = [(1, 0.7, 0.4), (1, 0.3, 0.7), (1, 0.2, 0.9), (1, 0.1, 0.1), (0.2, 0.3, 0.9), (0.9, 0.9, 0.3)]
SLOTS = "s2_MoldColors/Kits/Lipstick Kit/Moulds/"


def hex_of(rgb):
    return "#%02x%02x%02x" % tuple(int(round(c * 255)) for c in rgb)


def slot_shape(n):
    # An empty recess in the kit: a deep lilac-grey floor, a soft shadow at
    # the top edge and a dashed rim that says "something goes here".
    d = shape(n, CAVITY, CAVITY, MOLD_PX / 2, MOLD_PX / 2)
    inner = shape(n, CAVITY - 16, CAVITY - 16, MOLD_PX / 2, MOLD_PX / 2 + 2)
    body = ('<path d="%s" fill="url(#g)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round" opacity="0.25" '
            'transform="translate(0 3)"/>\n'
            '<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="9 7" '
            'stroke-linejoin="round" opacity="0.9"/>\n' % (d, PLUM, d, PLUM, inner))
    svg(SLOTS + "shape%d" % n, MOLD_PX, MOLD_PX, body, vgrad("g", "#cdbfdc", "#eee6f6"))


def blank_slot():
    # A slot whose mold has not come yet: a plain shallow well, no shape.
    body = ('<rect x="30" y="30" width="80" height="80" rx="26" fill="url(#g)" stroke="%s" stroke-width="3" '
            'stroke-opacity="0.4"/>\n'
            '<rect x="38" y="40" width="64" height="8" rx="4" fill="%s" opacity="0.12"/>\n' % (PLUM, PLUM))
    svg("s2_MoldColors/Kits/slot_blank", MOLD_PX, MOLD_PX, body, vgrad("g", "#ddd2e8", "#f3edf8"))


def colour_button(i, rgb):
    c = hex_of(rgb)
    drop = ('<path d="M70 36 C78 50 90 62 90 76 C90 90 80 98 70 98 C60 98 50 90 50 76 C50 62 62 50 70 36 Z" '
            'fill="#ffffff" opacity="0.85" stroke="%s" stroke-width="3" stroke-opacity="0.35"/>\n' % darker(c, 0.4))
    body = ('<circle cx="70" cy="74" r="62" fill="%s" opacity="0.25"/>\n'
            '<circle cx="70" cy="68" r="62" fill="url(#g)" %s/>\n'
            '<circle cx="70" cy="68" r="48" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45"/>\n'
            '%s'
            '<ellipse cx="46" cy="34" rx="18" ry="9" fill="#ffffff" opacity="0.75" transform="rotate(-35 46 34)"/>\n'
            % (PLUM, OUT, drop))
    svg("s2_MoldColors/UI/colour%d" % i, 140, 140, body, vgrad("g", lighter(c, 0.35), c))


def shelf():
    w, h = 930, 180
    body = ('<rect x="6" y="10" width="%d" height="%d" rx="60" fill="#ffffff" opacity="0.55"/>\n'
            '<rect x="6" y="10" width="%d" height="%d" rx="60" fill="none" stroke="%s" stroke-width="5" '
            'stroke-dasharray="2 14" stroke-linecap="round" opacity="0.35"/>\n' % (w - 12, h - 20, w - 12, h - 20, PLUM))
    svg("s2_MoldColors/UI/shelf", w, h, body)


def pack_button():
    # A present seen from above, ribbons crossing under a bow: the same
    # picture upside down, so the flip the code makes only moves the shine.
    bow = ('<path d="M75 75 C52 50 30 58 34 75 C30 92 52 100 75 75 Z M75 75 C98 50 120 58 116 75 '
           'C120 92 98 100 75 75 Z" fill="%s" %s/>\n'
           '<circle cx="75" cy="75" r="10" fill="%s" %s/>\n' % (PINK, OUT, lighter(PINK, 0.3), OUT))
    body = ('<circle cx="75" cy="75" r="68" fill="url(#g)" %s/>\n'
            '<rect x="33" y="33" width="84" height="84" rx="14" fill="%s" %s/>\n'
            '<rect x="66" y="33" width="18" height="84" fill="%s"/>\n'
            '<rect x="33" y="66" width="84" height="18" fill="%s"/>\n'
            '<rect x="33" y="33" width="84" height="84" rx="14" fill="none" %s/>\n%s'
            '<ellipse cx="50" cy="30" rx="20" ry="8" fill="#ffffff" opacity="0.7" transform="rotate(-30 50 30)"/>\n'
            % (OUT, BUTTER, OUT, PINK, PINK, OUT, bow))
    svg("s2_MoldColors/UI/pack", 150, 150, body, vgrad("g", lighter(MINT, 0.4), darker(MINT, 0.15)))


def loading_cover():
    w, h = 980, 660
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    for i, (x, y, r) in enumerate([(120, 120, 80), (860, 110, 60), (820, 560, 90), (140, 540, 70), (490, 70, 40)]):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.25"/>\n'
                    % (x, y, r, [PINK, SKY, MINT, BUTTER, LILAC][i]))
    # A palette in the middle with the six paints on it.
    body.append('<path d="M490 150 C640 150 720 230 720 300 C720 360 660 360 630 350 C590 338 570 380 600 410 '
                'C630 440 600 470 530 470 C370 470 260 400 260 310 C260 220 360 150 490 150 Z" fill="url(#p)" %s/>\n'
                '<ellipse cx="560" cy="400" rx="26" ry="20" fill="#fff6ea" %s/>\n' % (OUT, OUT))
    for i, rgb in enumerate(COLOURS):
        a = math.radians(190 + i * 32)
        x, y = 490 + 150 * math.cos(a), 318 + 100 * math.sin(a)
        body.append('<circle cx="%.0f" cy="%.0f" r="30" fill="%s" %s/>\n'
                    '<circle cx="%.0f" cy="%.0f" r="8" fill="#ffffff" opacity="0.7"/>\n'
                    % (x, y, hex_of(rgb), OUT, x - 10, y - 10))
    defs = vgrad("g", "#fff4fa", "#f1e6ff") + vgrad("p", "#fff3e0", "#f4d9b8")
    svg("s2_MoldColors/UI/loading_bg", w, h, "".join(body), defs)


def background():
    w, h = 1920, 640
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    # Left half: the paint studio, soft paint blots in the six colours and a
    # faint rainbow over the colour shelf.
    for i, rgb in enumerate(COLOURS):
        body.append('<path d="M%d 260 A%d %d 0 0 1 %d 260" fill="none" stroke="%s" stroke-width="22" opacity="0.16"/>\n'
                    % (120 + i * 24, 360 - i * 24, 230 - i * 20, 840 - i * 24, hex_of(rgb)))
    for i, (x, y, r) in enumerate([(70, 330, 34), (905, 330, 30), (300, 470, 22), (680, 480, 26), (480, 380, 18),
                                   (40, 90, 20), (930, 70, 24)]):
        c = hex_of(COLOURS[i % 6])
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.22"/>\n'
                    '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.18"/>\n'
                    % (x, y, r, c, x + r, y + r // 2, r // 3, c))
    # Right half: a tiled wall behind the machine, rails from the ceiling.
    body.append('<rect x="990" y="60" width="900" height="440" rx="50" fill="#ffffff" opacity="0.4"/>\n')
    for i in range(7):
        for j in range(4):
            body.append('<rect x="%d" y="%d" width="108" height="92" rx="22" fill="%s" opacity="0.18"/>\n'
                        % (1010 + i * 124, 80 + j * 104, SKY if (i + j) % 2 else LILAC))
    # The counter along the bottom, under the belt.
    body.append('<rect x="0" y="548" width="%d" height="92" fill="url(#c)"/>\n'
                '<rect x="0" y="540" width="%d" height="18" rx="8" fill="%s"/>\n'
                '<rect x="0" y="542" width="%d" height="5" fill="#ffffff" opacity="0.6"/>\n'
                % (w, w, lighter(PLUM, 0.5), w))
    defs = vgrad("g", "#fff6fb", "#f2e8ff") + vgrad("c", lighter(LILAC, 0.5), lighter(LILAC, 0.2))
    svg("s2_MoldColors/bg", w, h, "".join(body), defs)


def belt(frame):
    w, h = 2000, 80
    body = ['<rect x="4" y="8" width="%d" height="64" rx="30" fill="url(#b)" %s/>\n' % (w - 8, OUT),
            '<rect x="24" y="14" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.6"/>\n' % (w - 48)]
    for i in range(-1, 52):
        x = 26 + i * 40 + frame * 13
        if 20 < x < w - 40:
            body.append('<rect x="%d" y="30" width="18" height="26" rx="7" fill="#ffffff" opacity="0.75"/>\n' % x)
    svg("s2_MoldColors/Machine/line%d" % (frame + 1), w, h, "".join(body), vgrad("b", lighter(SKY, 0.35), SKY))


def gear(name, r, teeth, c):
    d = int(2 * r + 12)
    cx = d / 2
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r - 7
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cx + rr * math.sin(a)))
    body = ('<polygon points="%s" fill="url(#g)" %s/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="0.55"/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>\n'
            % (" ".join(pts), OUT.replace('"6"', '"4"'), cx, cx, r * 0.5, cx, cx, r * 0.2, lighter(PLUM, 0.3), PLUM))
    svg("s2_MoldColors/Machine/" + name, d, d, body, vgrad("g", lighter(c, 0.4), c))


def dispenser():
    # A paint tap: a round tank with rainbow bands and a nozzle at the bottom.
    body = ['<rect x="53" y="104" width="24" height="30" rx="6" fill="#efe8f7" %s/>\n' % OUT,
            '<rect x="12" y="8" width="106" height="100" rx="36" fill="url(#g)" %s/>\n' % OUT]
    for i, rgb in enumerate(COLOURS):
        body.append('<rect x="%d" y="50" width="12" height="30" rx="6" fill="%s"/>\n' % (29 + i * 13, hex_of(rgb)))
    body.append('<rect x="28" y="20" width="40" height="10" rx="5" fill="#ffffff" opacity="0.75"/>\n')
    svg("s2_MoldColors/Machine/dispenser", 130, 140, "".join(body), vgrad("g", "#fbf8ff", "#d9cce8"))


def main():
    background()
    for n in range(1, 10):
        slot_shape(n)
    blank_slot()
    for i, rgb in enumerate(COLOURS, start=1):
        colour_button(i, rgb)
    shelf()
    pack_button()
    loading_cover()
    for f in range(3):
        belt(f)
    gear("gear_big", 30, 10, BUTTER)
    gear("gear_small", 19, 8, CORAL)
    dispenser()
    colouring_machine.write_all()


if __name__ == "__main__":
    main()
