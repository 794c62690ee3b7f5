"""Writes the sprites of the mixing lab under assets/Resources/ as SVG.

Same art direction and helpers as common.py: 100 image pixels per world
unit, so a 260 x 260 px sprite is 2.6 x 2.6 units. Sizes below are in world
units at scale 1; the pivot is the centre unless a note says otherwise.
"sliced" means drawn in sliced mode with the given borders (px: left,
bottom, right, top); "bottom pivot" means pivot (0.5, 0), so a growing drawn
height rises. Split over mixing_molds.py, mixing_products.py,
mixing_containers.py, mixing_machine.py and mixing_repair.py; its main()
writes all of them. Only shapes the engine's SVG reader draws
(paths, rects, circles, ellipses, polygons, gradients, dashes).

Loaded by the code (paths under assets/Resources/, without ".svg"):
  backgrounds/bg1 .. bg4   19.2 x 6.4 (1920 x 640 px), one per product:
      1 lipstick pink with hearts, 2 blush-on coral with dots, 3 eyeshadow
      lilac with stars, 4 nail polish mint/sky with drops. Place the
      background at world (2.4, 0): it covers both camera views (camera at
      x 0 shows -4.8..4.8, at x 4.8 shows 0..9.6) with 2.4 to spare on each
      side for wider screens. At that place the lab (shelves, round window,
      x -6..0.5) is on the left, the machine room's tiled wall (x 4.3..10.7)
      on the right, and a counter top runs along y -1.5 with cupboards
      below it.
  s1_Lipstick/Lipstick Mixing/mold1 .. mold9   1.4 x 1.4 molds:
      1 heart, 2 star, 3 circle, 4 flower, 5 square, 6 drop, 7 moon,
      8 butterfly, 9 crown, each tray in its own colour.
  s1_Lipstick/Lipstick Mixing/fill1 .. fill9    1.4 x 1.4 uncoloured cream
  s1_Lipstick/Lipstick Mixing/color1 .. color9  1.4 x 1.4 white/light grey
      Fill n and colour fill n have the canvas and cavity of mold n: put
      them at the mold's position, drawn above the mold.
  s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold1 .. mold9
      bottles 1.2 x 1.7 (bottle 3: 1.5 x 1.7), pivot centre, each with a
      window shaped like mold n, open at the neck (the neck's top is 0.57
      above the centre; the bottling room brings the caps). LAYERING: the liquid goes BEHIND the
      bottle (lower sorting order). The glass is opaque around the window
      and the window is clear glass with a shine, so the liquid rectangle
      only shows through the window. Liquid box: bottom at local y -0.56,
      centre x -0.017 (0.1 for bottle 3), 0.66 (0.88) wide, full at 0.81.
  s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill1 .. fill9
  s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color1 .. color9
      0.66 x 0.81 (fill3, color3: 0.88 x 0.81) liquid rectangles, round at
      the bottom; sliced, borders 14 14 14 14, bottom pivot. Their natural
      size is the full level, so they fit in simple mode too; wider drawn
      widths (0.72, 0.89) stay hidden behind the glass.

Scene art under s1_Lipstick/Lab/ (P = lipstick, blush, eyeshadow, nailpolish):
  P/bowl_back, P/bowl_front   2.6 x 2.6 each, one canvas: back lowest, then
      the liquid layers, the stirring picture and the final mixture, then
      the front (clear glass, rim, foot, the product's sign). The rim is
      0.10 above the centre, the inner floor 1.04 below it; inside width
      2.0 at the floor, 2.3 at the rim. Bowl zone of the code: put the
      bowl so that containers held over its rim fall in it.
  P/mix1 .. mix4   2.6 x 2.6 stirring frames on the bowl's canvas (between
      back and front): the whisk (lipstick, eyeshadow) or spoon (blush-on,
      nail polish) goes round and the swirl turns; about 6 to 8 fps.
  P/finalmixture   2.6 x 2.6 smooth cream with a peak, same canvas and layer.
  liquids/cheminbowl, greeninbowl, oilinbowl   1.6 x 0.5 water blue, green,
      golden; sliced, borders 12 12 12 12, bottom pivot, any drawn width.
      Put them on the bowl's floor (bowl local y -1.04); a later layer may
      sit on the earlier one's final height.
  Containers (spouts and necks up, they tip clockwise to pour):
  lipstick: item1 water jug 1.5 x 1.6, item1_pour the same jug nearly empty
      (obj1), item2 green cone flask 1.4 x 1.6, item3 butter dish
      1.6 x 0.66, butter 1.12 x 0.8 (rests on the dish at local (0, 0.42)).
  blush: item1 round water bottle 1.3 x 1.6 drawn without its cap,
      item1_lid 0.6 x 0.4 (its child 0, at local (0, 0.6)), item2 square
      green bottle 1.4 x 1.6, item3 round oil bottle 1.3 x 1.6.
  eyeshadow: item1 measuring beaker 1.5 x 1.6, item2 glass bottle
      1.1 x 1.6 with an empty window and no cap, item2front green liquid
      0.69 x 0.8 (its child 0: sliced 10 10 10 10, bottom pivot, local
      (0, -0.66), start height up to 0.9), item2_lid 0.6 x 0.4 (child 1,
      local (0, 0.6)), item3 oil bottle with a pump 1.3 x 1.6.
  nailpolish: item1 slim bottle 1.0 x 1.6 with a window, item1front water
      0.34 x 0.7 (child 0: sliced 8 8 8 8, bottom pivot, local (0, -0.66),
      up to 0.8); item2 vial in a stand 1.0 x 1.6, item2front green
      0.27 x 0.6 (child 0: sliced 8 8 8 8, bottom pivot, local (0, -0.60),
      up to 0.8); item3 clear-chem bottle 1.3 x 1.6 with an open neck (the
      dropper rests in it at local (0, 0.28)); item3front dropper 0.7 x 1.5
      (give it a collider of at least 1.2 x 1.5), dropper_liquid 0.07 x 0.6
      its child 0 (sliced 3 3 3 3, bottom pivot, local (0, -0.62), up to
      0.7). The windows and the dropper tube are see-through, so these
      liquids show whether drawn above or below their container.
  machine/tank_back, tank_front   2.6 x 1.5: back, then "Lipstick mix",
      then front. The glass inside is 2.08 wide, floor 0.57 below the centre.
  machine/mix_liquid   2.08 x 0.79, the "Lipstick mix" sprite: sliced,
      borders 12 12 12 12, bottom pivot, at tank local (0, -0.57).
  machine/burner 2.6 x 0.8 (put it under the tank; fire particles at its
      local (0, 0.22)), machine/nozzle 1.4 x 1.7 filler (outlet at local
      (0, -0.8), "mixPar" there), machine/machine_body 4.4 x 4.6 cabinet
      behind tank, burner and gauges.
  machine/valve1 .. valve4   1.3 x 1.3 wheels (coral, sky, butter, mint);
      the white knob on the rim shows each turn.
  machine/gauge 1.3 x 1.3 dial (mint, butter, coral); machine/needle
      0.3 x 1.0 pointing up, its base at the canvas centre, so the default
      pivot turns it about its base; put it at the dial's centre.
  machine/pipe_h 2.0 x 0.52 (sliced, borders 30 0 30 0), pipe_v 0.52 x 2.0
      (sliced, borders 0 30 0 30), pipe_elbow 1.0 x 1.0 (from the left
      turning down; rotate it for other turns). Bore 0.4. "PipePar" inside.
  machine/belt1 .. belt3   9.0 x 0.8 filler belt frames ("Lines");
      machine/selbelt1 .. selbelt3   4.0 x 0.7 selection belt ("Lines2").
      Stripes run to the right; draw at natural size (simple mode), 8 fps.
      The top of the belt is 0.3 above its centre.
  machine/gear1 .. gear4   1.2, 0.92, 1.44, 0.76 across ("gears", "gears2").
  machine/rack1 4.2 x 1.5 mold shelf (shelf top 0.21 below its centre),
      machine/rack2 4.2 x 1.2 bottle stand (holes at x -1.3, 0, 1.3).
  machine/popup   9.2 x 5.8 "Popup": nine mold wells (1.28 across) at x
      -3.0, -1.55, -0.1 and y 1.45, 0.0, -1.45 (units from its centre), a
      belt bay on the right (x 1.0 .. 4.3, y 2.3 .. -2.5) with a dashed drop
      mark; molds ride at y -1.36, so put selbelt's centre near y -2.25 and
      the gears under it.
  minigame/minigame   5.0 x 4.5 panel with the pipe drawn on it. Cracks
      at panel local (-1.15, 1.0), (-0.1, 1.0), (1.55, 1.0) on the main pipe
      and (-1.875, 0.25) on the left riser (turn that one by 90 degrees).
      Part wells at (-1.875, -1.0), (-0.625, -1.0), (0.625, -1.0),
      (1.875, -1.0) for part1 elbow, part2 straight, part3 T, part4 cap:
      put the outlines part1a .. part4a exactly there.
  minigame/crack1 .. crack4   0.9 x 0.7, a piece of pipe with a crack; it
      fades out. minigame/weld_patch 0.9 x 0.7, the healed piece: put one
      under each crack (same place, lower order) so it shows as the crack
      fades. minigame/crack_leak 0.9 x 0.8 spraying drops, a crack's
      child 0 at local (0, -0.3), hidden when the crack is done.
  minigame/arrow   0.9 x 1.1 pointing down ("arrw1" .. "arrw4"; put each
      about 0.85 above its crack).
  minigame/weldmachine   1.7 x 1.3 gas torch, nozzle tip at local
      (-0.61, -0.56); minigame/weld_flame 0.6 x 0.9 its child 0 flame,
      root at the top: put it at local (-0.61, -1.0) with "Flame" (collider
      about 0.6 x 0.8) at the same place.
  minigame/pipe_piece1 .. pipe_piece4   1.2 x 1.2 pipe pieces; pipe_well1 ..
      pipe_well4 the same shapes as light dashed outlines on the same canvas.
  ui/start 1.6 x 1.6 round mint "Start" (play sign in a swirl), ui/next
      1.7 x 1.7 round butter arrow button.
  particles/drop 0.48 x 0.64, bubble 0.64, sparkle 0.64, star 0.64,
      flame 0.64 x 0.8, smoke 0.8, flare 0.64: white textures for the
      particle colour ("par", "hit", "MixingPar", "PipePar", "fire",
      "flare", "mixPar", "task", "endtask").
  Hints: reuse ui/pointer (1.32 x 1.42, a pointing hand, finger up).
"""

from .common import BUTTER, CORAL, LILAC, MINT, PINK, PLUM, SKY, lighter, motif, svg, vgrad
from . import mixing_containers
from . import mixing_machine
from . import mixing_molds
from . import mixing_products
from . import mixing_repair


# Wall top/bottom, counter colour, motif colours per product.
THEMES = {
    1: ("#fff2f7", "#ffd6e6", PINK, "heart"),
    2: ("#fff4ee", "#ffdccc", CORAL, "dot"),
    3: ("#f6f0ff", "#e6d8ff", LILAC, "star"),
    4: ("#eefaff", "#d6f3ec", SKY, "drop"),
}


def _window(x, y, colour):
    # A round window with sky and clouds.
    return ('<circle cx="%d" cy="%d" r="118" fill="url(#s)"/>\n'
            '<ellipse cx="%d" cy="%d" rx="54" ry="20" fill="#ffffff" opacity="0.9"/>\n'
            '<ellipse cx="%d" cy="%d" rx="40" ry="16" fill="#ffffff" opacity="0.8"/>\n'
            '<path d="M%d %d H%d M%d %d V%d" stroke="%s" stroke-width="12" opacity="0.7"/>\n'
            '<circle cx="%d" cy="%d" r="118" fill="none" stroke="%s" stroke-width="18"/>\n'
            '<circle cx="%d" cy="%d" r="127" fill="none" stroke="%s" stroke-width="3" opacity="0.35"/>\n'
            '<rect x="%d" y="%d" width="280" height="20" rx="10" fill="%s"/>\n'
            % (x, y, x - 40, y - 40, x + 50, y + 30, x - 118, y, x + 118, x, y - 118, y + 118, lighter(colour, 0.3),
               x, y, lighter(colour, 0.2), x, y, PLUM, x - 140, y + 112, lighter(colour, 0.1)))


def _shelf(x, y, colours):
    # A shelf with soft jars, no outlines, so it stays behind the play.
    out = '<rect x="%d" y="%d" width="240" height="14" rx="7" fill="%s" opacity="0.6"/>\n' % (x, y, lighter(PLUM, 0.6))
    for i, c in enumerate(colours):
        jx, hgt = x + 16 + i * 56, 44 + (i % 2) * 16
        out += ('<rect x="%d" y="%d" width="40" height="%d" rx="14" fill="%s" opacity="0.6"/>\n'
                '<rect x="%d" y="%d" width="24" height="10" rx="4" fill="%s" opacity="0.6"/>\n'
                '<rect x="%d" y="%d" width="7" height="%d" rx="3.5" fill="#ffffff" opacity="0.7"/>\n'
                % (jx, y - hgt, hgt, c, jx + 8, y - hgt - 8, lighter(PLUM, 0.5), jx + 7, y - hgt + 8, hgt - 20))
    return out


def background(n):
    top, bottom, colour, kind = THEMES[n]
    w, h = 1920, 640
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    # Bunting along the top of the lab, in the product's colour and white.
    body.append('<path d="M0 50 Q300 96 600 50 Q900 96 1200 50" fill="none" stroke="%s" stroke-width="4" '
                'opacity="0.5"/>\n' % lighter(PLUM, 0.4))
    for i in range(20):
        x = 30 + i * 60
        y = 50 + 46 * (1 - ((x % 600) / 300.0 - 1) ** 2) - 4
        body.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s" opacity="0.8"/>\n'
                    % (x - 20, y, x + 20, y, x, y + 42, colour if i % 2 == 0 else "#ffffff"))
    body.append(_window(600, 230, colour))
    body.append(_shelf(180, 220, (MINT, BUTTER, SKY, CORAL)))
    body.append(_shelf(180, 370, (LILAC, PINK, MINT, BUTTER)))
    body.append(_shelf(850, 300, (SKY, CORAL, BUTTER, LILAC)))
    # The machine room (right): a soft tiled wall behind the machine.
    body.append('<rect x="1150" y="110" width="640" height="350" rx="50" fill="#ffffff" opacity="0.4"/>\n')
    for i in range(5):
        for j in range(3):
            body.append('<rect x="%d" y="%d" width="104" height="92" rx="22" fill="%s" opacity="0.22"/>\n'
                        % (1180 + i * 118, 130 + j * 108, colour))
    for i, (x, y) in enumerate([(90, 110), (1050, 120), (1130, 70), (1860, 120), (1860, 400), (760, 440),
                                (90, 430), (1100, 420), (1500, 70)]):
        body.append(motif(kind, x, y, 16 + (i % 3) * 6, colour))
    # The counter along the bottom, with cupboard doors.
    body.append('<rect x="0" y="476" width="%d" height="164" fill="url(#c)"/>\n'
                '<rect x="0" y="466" width="%d" height="24" rx="8" fill="%s"/>\n'
                '<rect x="0" y="468" width="%d" height="7" fill="#ffffff" opacity="0.6"/>\n'
                % (w, w, lighter(PLUM, 0.5), w))
    for i in range(10):
        x = 20 + i * 190
        body.append('<rect x="%d" y="508" width="170" height="110" rx="22" fill="#ffffff" opacity="0.3"/>\n'
                    '<circle cx="%d" cy="530" r="8" fill="%s" opacity="0.6"/>\n' % (x, x + 85, lighter(PLUM, 0.3)))
    defs = (vgrad("g", top, bottom) + vgrad("c", lighter(colour, 0.5), lighter(colour, 0.2)) +
            vgrad("s", "#bfe8ff", "#f2fbff"))
    svg("backgrounds/bg%d" % n, w, h, "".join(body), defs)


def main():
    for n in range(1, 5):
        background(n)
    mixing_molds.write_all()
    mixing_products.write_product_sets()
    mixing_containers.write_containers()
    mixing_machine.write_all()
    mixing_repair.write_all()


if __name__ == "__main__":
    main()
