#!/usr/bin/env python3
"""Writes the sprites of the mixing lab under assets/Resources/ as SVG.

Same art direction and helpers as make_art.py: 100 image pixels per world
unit, so a 260 x 260 px sprite is 2.6 x 2.6 units. Pivot is the centre
unless a note says otherwise. "sliced" below means the sprite is meant to be
drawn in sliced mode with the given borders (px: left, bottom, right, top),
"bottom pivot" means pivot (0.5, 0) so a growing drawn height rises. Split
over lab_art_molds.py, lab_art_machine.py, lab_art_repair.py and
lab_art_products.py; run this file to rewrite all of them.

Loaded by the code (paths under assets/Resources/, without ".svg"):
  backgrounds/bg1 .. bg4        19.2 x 6.4 (1920 x 640 px), one per product:
      1 lipstick pink, 2 blush-on coral, 3 eyeshadow lilac, 4 nail polish
      sky/mint. Made for a background at world (2.4, 0): it then covers both
      camera views (x = 0 shows -4.8..4.8, x = 4.8 shows 0..9.6) with 2.4 to
      spare on each side for wider screens. The lab part (shelves, window)
      is on the left, the machine room (tiled wall) on the right, a counter
      runs along the bottom 1.6 units.
  s1_Lipstick/Lipstick Mixing/mold1 .. mold9    1.4 x 1.4 molds:
      1 heart, 2 star, 3 circle, 4 flower, 5 square, 6 drop, 7 moon,
      8 butterfly, 9 crown, each tray in its own colour.
  s1_Lipstick/Lipstick Mixing/fill1 .. fill9    1.4 x 1.4 uncoloured cream
  s1_Lipstick/Lipstick Mixing/color1 .. color9  1.4 x 1.4 white/light grey
      Fill and colour fill n have the canvas and cavity of mold n: put them
      on the mold's position, drawn above the mold.
  s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold1 .. mold9
      bottles 1.2 x 1.7 (bottle 3: 1.5 x 1.7), pivot centre, each with a
      window shaped like mold n. LAYERING: the liquid is drawn BEHIND the
      bottle (lower sorting order): the glass is opaque around the window
      and the window is clear glass with shine, so the liquid rectangle only
      shows through the window. Liquid box: bottom at local y -0.56, centre
      x -0.017 (0.1 for bottle 3), 0.66 (0.88) wide, full at 0.81 high.
  s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill1 .. fill9
  s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color1 .. color9
      0.66 x 0.81 (fill3/color3: 0.88 x 0.81) liquid rectangles, round at
      the bottom; sliced, borders 14 14 14 14, bottom pivot. Their natural
      size is the full level, so they also fit in simple mode.

Scene art under s1_Lipstick/Lab/ (P = lipstick, blush, eyeshadow, nailpolish):
  P/bowl_back, P/bowl_front   2.6 x 2.6, the same canvas: back lowest, then
      the liquid layers, the stirring picture and the final mixture, then
      the front (clear glass, rim, foot). The rim is 0.10 above the centre,
      the inner floor 1.04 below it, the inner width 2.0 at the floor and
      2.3 at the rim.
  P/mix1 .. mix4   2.6 x 2.6 stirring frames (same canvas as the bowl,
      between back and front), the tool goes round and the swirl turns.
  P/finalmixture   2.6 x 2.6 smooth cream, same canvas, between back and front.
  liquids/cheminbowl, greeninbowl, oilinbowl   1.6 x 0.5 water blue, green,
      golden; sliced, borders 12 12 12 12, bottom pivot, any drawn width.
      Put them on the bowl's floor (bowl local y -1.04), a later layer on
      top of the earlier one's final height.
  lipstick: item1 water jug 1.5 x 1.6 (spout on the right, containers tip
      clockwise), item1_pour the same jug nearly empty (obj1), item2 green
      flask 1.4 x 1.6, item3 butter dish 1.6 x 0.66, butter 1.12 x 0.8.
  blush: item1 water bottle 1.3 x 1.6 drawn without its cap, item1_lid
      0.6 x 0.4 (its child 0, at local (0, 0.6)), item2 green flask
      1.4 x 1.6, item3 oil bottle 1.3 x 1.6.
  eyeshadow: item1 water jug 1.5 x 1.6, item2 glass bottle 1.1 x 1.6 with an
      empty window, item2front green liquid 0.69 x 0.8 (sliced, borders
      10 10 10 10, bottom pivot, at local (0, -0.66), drawn above item2),
      item2_lid 0.6 x 0.4 (child 1, at local (0, 0.6)), item3 oil bottle.
  nailpolish: item1 slim water bottle 1.0 x 1.6 with a window, item1front
      water 0.34 x 0.7 (sliced 8 8 8 8, bottom pivot, local (0, -0.66),
      above item1); item2 vial 1.0 x 1.6, item2front green 0.27 x 0.6
      (sliced 8 8 8 8, bottom pivot, local (0, -0.60), above item2); item3
      clear-chem bottle 1.3 x 1.6 (no cap: the dropper sits in it);
      item3front dropper 0.7 x 1.5 (give it a collider of at least
      1.2 x 1.5), dropper_liquid 0.07 x 0.6 its child 0 (sliced 3 3 3 3,
      bottom pivot, local (0, -0.62)).
  machine/tank_back, tank_front  2.6 x 1.5: back, then "Lipstick mix", then
      front. The glass inside is 2.08 wide, floor 0.57 below the centre.
  machine/mix_liquid   2.08 x 0.79, the "Lipstick mix" sprite: sliced,
      borders 12 12 12 12, bottom pivot, at tank local (0, -0.57).
  machine/burner 2.6 x 0.8 (fire particles at its local (0, 0.22)),
      machine/nozzle 1.4 x 1.7 (outlet at local (0, -0.8)),
      machine/machine_body 4.4 x 4.6 cabinet behind tank, gauges and valves.
  machine/valve1 .. valve4   1.3 x 1.3 wheels (coral, sky, butter, mint),
      a white knob on the rim shows the turn.
  machine/gauge 1.3 x 1.3; machine/needle 0.3 x 1.0 whose base is the
      canvas centre (default pivot turns it about its base), pointing up.
  machine/pipe_h 2.0 x 0.52 (sliced, borders 30 0 30 0), pipe_v 0.52 x 2.0
      (sliced, borders 0 30 0 30), pipe_elbow 1.0 x 1.0 (left to down;
      rotate it for the other turns). Pipe bore 0.4.
  machine/belt1 .. belt3  9.0 x 0.8 filler belt frames ("Lines"),
      machine/selbelt1 .. selbelt3  4.0 x 0.7 selection belt ("Lines2"):
      stripes move right; draw at natural size (simple mode).
  machine/gear1 .. gear4  1.2, 0.92, 1.44, 0.76 across.
  machine/rack1 4.2 x 1.5 mold shelf, machine/rack2 4.2 x 1.2 bottle stand.
  machine/popup   9.2 x 5.8 "Popup": nine mold wells at x -3.0, -1.55,
      -0.1 and y 1.45, 0.0, -1.45 (units from its centre), a belt bay on
      the right (x 1.0 .. 4.3) with a dashed drop mark.
  minigame/minigame  5.0 x 4.5 panel with the pipe drawn on it: cracks go at
      (-1.15, 1.0), (-0.1, 1.0), (1.55, 1.0), (-1.875, 0.25) and the part
      wells at (-1.875, -1.0), (-0.625, -1.0), (0.625, -1.0), (1.875, -1.0)
      for part1 elbow, part2 straight, part3 T, part4 cap (panel local).
  minigame/crack1 .. crack4  0.9 x 0.7 (they fade out), minigame/crack_leak
      0.9 x 0.8 a crack's child 0 (hidden when welded), minigame/weld_patch
      0.9 x 0.7 a shiny patch to put under each crack (shows as it fades).
  minigame/arrow  0.9 x 1.1 pointing down ("arrw1" .. "arrw4").
  minigame/weldmachine  1.7 x 1.3 torch; nozzle tip at local (-0.61,
      -0.56); minigame/weld_flame 0.6 x 0.9, its child 0, root at its top
      centre (put it at local (-0.61, -1.0)); "Flame" collider there.
  minigame/part1 .. part4  1.2 x 1.2; part1a .. part4a the same shapes as
      light dashed outlines (same canvas, so a part placed on its outline
      covers it exactly).
  ui/start 1.6 x 1.6 round mint "Start", ui/next 1.7 x 1.7 round arrow.
  particles/drop, bubble, sparkle, star, flame, smoke, flare: white
      textures 0.48 .. 0.8 across, tinted by the particle colour.
  Hints: reuse ui/pointer (1.32 x 1.42, a pointing hand, finger up).
"""
import math

from make_art import BUTTER, CORAL, LILAC, MINT, PINK, PLUM, SKY, lighter, svg, vgrad

import lab_art_machine
import lab_art_molds
import lab_art_products
import lab_art_repair

# Wall top/bottom, counter colour, motif colours per product.
THEMES = {
    1: ("#fff2f7", "#ffd6e6", PINK, "heart"),
    2: ("#fff4ee", "#ffdccc", CORAL, "dot"),
    3: ("#f6f0ff", "#e6d8ff", LILAC, "star"),
    4: ("#eefaff", "#d6f3ec", SKY, "drop"),
}


def _motif(kind, x, y, r, colour):
    if kind == "heart":
        return ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" fill="%s" '
                'opacity="0.35"/>\n' % (x, y + r, x - 2 * r, y - 0.2 * r, x - 0.6 * r, y - 1.4 * r, x, y - 0.5 * r,
                                        x + 0.6 * r, y - 1.4 * r, x + 2 * r, y - 0.2 * r, x, y + r, colour))
    if kind == "star":
        pts = " ".join("%.1f,%.1f" % (x + (r if i % 2 == 0 else r / 2) * math.cos(-math.pi / 2 + i * math.pi / 5),
                                      y + (r if i % 2 == 0 else r / 2) * math.sin(-math.pi / 2 + i * math.pi / 5))
                       for i in range(10))
        return '<polygon points="%s" fill="%s" opacity="0.35"/>\n' % (pts, colour)
    if kind == "drop":
        return ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f C%.1f %.1f %.1f %.1f '
                '%.1f %.1f Z" fill="%s" opacity="0.35"/>\n' % (
                    x, y - 1.6 * r, x + 0.3 * r, y - r, x + r, y - 0.4 * r, x + r, y + 0.2 * r, r, r,
                    x - r, y + 0.2 * r, x - r, y - 0.4 * r, x - 0.3 * r, y - r, x, y - 1.6 * r, colour))
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.3"/>\n' % (x, y, r, colour)


def background(n):
    top, bottom, colour, kind = THEMES[n]
    w, h = 1920, 640
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    # The lab (left): a round window and two shelves of soft jars.
    body.append('<circle cx="560" cy="190" r="120" fill="#ffffff" opacity="0.75"/>\n'
                '<circle cx="560" cy="190" r="120" fill="none" stroke="%s" stroke-width="14" opacity="0.5"/>\n'
                '<path d="M440 190 H680 M560 70 V310" stroke="%s" stroke-width="10" opacity="0.4"/>\n'
                % (colour, colour))
    for sy in (170, 320):
        body.append('<rect x="200" y="%d" width="220" height="14" rx="7" fill="%s" opacity="0.45"/>\n' % (sy, colour))
        for i, c in enumerate((MINT, BUTTER, SKY, CORAL)):
            body.append('<rect x="%d" y="%d" width="34" height="%d" rx="12" fill="%s" opacity="0.45"/>\n'
                        % (214 + i * 52, sy - 40 - (i % 2) * 14, 40 + (i % 2) * 14, c))
    # The machine room (right): soft tiles behind the machine.
    body.append('<rect x="1140" y="30" width="620" height="420" rx="50" fill="#ffffff" opacity="0.35"/>\n')
    for i in range(5):
        for j in range(3):
            body.append('<rect x="%d" y="%d" width="100" height="100" rx="22" fill="%s" opacity="0.18"/>\n'
                        % (1170 + i * 118, 60 + j * 128, colour))
    # Motifs of the product scattered over the wall.
    for i, (x, y) in enumerate([(110, 80), (880, 70), (960, 300), (1030, 140), (1820, 90), (1840, 380),
                                (760, 400), (130, 420), (1100, 420)]):
        body.append(_motif(kind, x, y, 18 + (i % 3) * 6, colour))
    # The counter along the bottom.
    body.append('<rect x="0" y="476" width="%d" height="164" fill="url(#c)"/>\n'
                '<rect x="0" y="468" width="%d" height="22" rx="8" fill="%s"/>\n'
                '<rect x="0" y="470" width="%d" height="6" fill="#ffffff" opacity="0.6"/>\n'
                % (w, w, lighter(PLUM, 0.55), w))
    defs = vgrad("g", top, bottom) + vgrad("c", lighter(colour, 0.55), lighter(colour, 0.25))
    svg("backgrounds/bg%d" % n, w, h, "".join(body), defs)


def main():
    for n in range(1, 5):
        background(n)
    lab_art_molds.write_all()
    lab_art_products.write_product_sets()
    lab_art_machine.write_all()
    lab_art_repair.write_all()


if __name__ == "__main__":
    main()
