"""The four product sets of the lab: bowls with their liquid layers, the
stirring pictures, the final mixtures and the ingredient containers. Sizes
and pivots are listed in make_lab_art.py's docstring.
"""
import math

from make_art import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, lighter, svg, vgrad
from make_menu_art import THIN, rgrad, star
from lab_art_machine import LAB, liquid_rect, shine

WATER_TOP, WATER = "#d4f0ff", "#7fcdf7"
GREEN_TOP, GREEN = "#c8f5cf", "#5fcf7f"
OIL_TOP, OIL = "#fff2b8", "#f5c23e"
CLEAR_TOP, CLEAR = "#f4fbff", "#d8eefa"

# Product folders, their colour, and a deeper shade for the cream.
PRODUCTS = {
    "lipstick": (PINK, "#ff6fa3"),
    "blush": (CORAL, "#ff8866"),
    "eyeshadow": (LILAC, "#b48cff"),
    "nailpolish": (SKY, "#5fc0f5"),
}

# ---- bowl: 260 x 260 px, shared by its back, front, stir frames and cream ---
# Rim at y 120 (0.10 above the centre), inner floor at y 234 (1.04 below).
SILHOUETTE = "M14 120 A116 24 0 0 1 246 120 L234 222 Q231 244 208 244 H52 Q29 244 26 222 Z"
FRONT = "M14 120 A116 24 0 0 0 246 120 L234 222 Q231 244 208 244 H52 Q29 244 26 222 Z"
CREAM_BODY = "M22 150 L31 221 Q34 236 56 236 H204 Q226 236 229 221 L238 150 Z"


def bowl(p):
    c, deep = PRODUCTS[p]
    back = ('<path d="%s" fill="url(#g)" %s/>\n'
            '<ellipse cx="130" cy="120" rx="108" ry="19" fill="%s"/>\n' % (SILHOUETTE, OUT, lighter(c, 0.35)))
    svg(LAB + p + "/bowl_back", 260, 260, back, vgrad("g", lighter(c, 0.75), lighter(c, 0.45)))
    front = ('<rect x="78" y="238" width="104" height="18" rx="8" fill="url(#r)" %s/>\n'
             '<path d="%s" fill="#ffffff" fill-opacity="0.2" %s/>\n'
             '<path d="M14 120 A116 24 0 0 0 246 120" fill="none" stroke="%s" stroke-width="20"/>\n'
             '<path d="M14 120 A116 24 0 0 0 246 120" fill="none" stroke="url(#r)" stroke-width="10"/>\n'
             '<path d="M40 158 Q44 200 62 222" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" '
             'opacity="0.7"/>\n'
             '<path d="M60 150 Q62 166 68 178" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
             'opacity="0.55"/>\n' % (OUT, FRONT, OUT, PLUM))
    svg(LAB + p + "/bowl_front", 260, 260, front, vgrad("r", lighter(c, 0.3), deep))


def final_mixture(p):
    c, deep = PRODUCTS[p]
    body = ('<path d="%s" fill="url(#g)"/>\n'
            '<ellipse cx="130" cy="150" rx="108" ry="20" fill="%s"/>\n'
            '<path d="M96 150 C96 128 118 120 130 108 C134 124 166 128 164 150 C150 160 110 160 96 150 Z" '
            'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-opacity="0.35"/>\n'
            '<path d="M112 140 C116 130 124 126 130 120" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" opacity="0.8"/>\n'
            '<ellipse cx="70" cy="148" rx="20" ry="5" fill="#ffffff" opacity="0.6"/>\n'
            % (CREAM_BODY, lighter(c, 0.35), lighter(c, 0.2), deep))
    svg(LAB + p + "/finalmixture", 260, 260, body, vgrad("g", lighter(c, 0.2), deep))


def _tool(p, tip_x, tip_y, lean):
    """The stirring tool of product p with its tip in the cream."""
    c, deep = PRODUCTS[p]
    hx, hy = tip_x + lean, 14
    if p in ("lipstick", "eyeshadow"):  # a whisk
        wires = ''
        for dx in (-16, -6, 6, 16):
            wires += ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="%s" '
                      'stroke-width="5" stroke-linecap="round"/>\n' % (
                          tip_x + lean * 0.45 - dx * 0.3, 96, tip_x + dx * 1.6, tip_y - 30, tip_x, tip_y,
                          tip_x - dx * 0.2, tip_y - 20, tip_x + lean * 0.45 + dx * 0.3, 96, PLUM))
        handle = ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="96" stroke="%s" stroke-width="20" stroke-linecap="round"/>\n'
                  '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="96" stroke="%s" stroke-width="11" stroke-linecap="round"/>\n'
                  % (hx, hy, tip_x + lean * 0.45, PLUM, hx, hy, tip_x + lean * 0.45, lighter(BUTTER if p == "lipstick"
                                                                                              else MINT, 0.1)))
        return wires + handle
    # a spoon (blush-on wooden spoon, nail polish glass rod with a ball)
    wood = "#f2c48a" if p == "blush" else "#e8f6ff"
    return ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="18" stroke-linecap="round"/>\n'
            '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n'
            '<ellipse cx="%.1f" cy="%.1f" rx="16" ry="11" fill="%s" %s/>\n'
            % (hx, hy, tip_x, tip_y - 6, PLUM, hx, hy, tip_x, tip_y - 6, wood, tip_x, tip_y, wood, THIN))


def stir_frames(p):
    # Four frames: the swirl turns a quarter and the tool goes round.
    c, deep = PRODUCTS[p]
    third = {"lipstick": BUTTER, "blush": OIL, "eyeshadow": OIL, "nailpolish": CLEAR}[p]
    for f in range(4):
        a = math.radians(90 * f)
        tip_x, tip_y = 130 + 52 * math.cos(a), 152 + 10 * math.sin(a)
        spiral = ''
        for colour, ph in ((WATER, 0), (GREEN, 120), (third, 240)):
            pts = []
            for i in range(30):
                t = i / 29
                ang = math.radians(ph + 90 * f) + t * 4.2
                r = 10 + 86 * t
                pts.append("%.1f %.1f" % (130 + r * math.cos(ang), 150 + 0.2 * r * math.sin(ang)))
            spiral += '<path d="M%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % (
                " L".join(pts), colour)
        body = ('<path d="%s" fill="url(#g)"/>\n<ellipse cx="130" cy="150" rx="108" ry="20" fill="%s"/>\n%s%s'
                % (CREAM_BODY, lighter(c, 0.55), spiral, _tool(p, tip_x, tip_y, 40 - 26 * math.cos(a))))
        for i in range(3):  # little splashes round the tool
            sx = tip_x + 20 * math.cos(a + i * 2.1)
            body += '<circle cx="%.1f" cy="%.1f" r="5" fill="#ffffff" opacity="0.85"/>\n' % (sx, 136 - 6 * i)
        svg(LAB + p + "/mix%d" % (f + 1), 260, 260, body, vgrad("g", lighter(c, 0.5), lighter(c, 0.15)))


# ---- containers -------------------------------------------------------------

def jug(path, trim, level):
    # A water jug with the spout on the right (containers tip clockwise).
    # 150 x 160 px; level is the water's top (px).
    body = ('<path d="M36 26 H112 L132 14 Q138 24 126 36 L122 132 Q120 150 102 150 H48 Q30 150 28 132 Z" '
            'fill="url(#w)" %s/>\n'
            '<path d="M34 %d H122 L120 132 Q118 144 102 144 H48 Q34 144 33 132 Z" fill="url(#q)"/>\n'
            '<path d="M36 26 Q2 30 4 80 Q6 112 30 116" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>\n'
            '<path d="M36 26 Q2 30 4 80 Q6 112 30 116" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n'
            '<path d="M36 26 H112 L132 14" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n'
            '<path d="M36 26 H112 L132 14 Q138 24 126 36 L122 132 Q120 150 102 150 H48 Q30 150 28 132 Z" '
            'fill="none" %s/>\n'
            '<path d="M46 44 V120" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.75"/>\n'
            % (OUT, level, PLUM, trim, trim, OUT))
    body += '<path d="M34 %d H122" stroke="#ffffff" stroke-width="4" opacity="0.8"/>\n' % level
    svg(path, 150, 160, body, vgrad("w", "#ffffff", "#eef6ff") + vgrad("q", WATER_TOP, WATER))


def flask(path, trim):
    # Green chemical in a round-shouldered flask with a cork: 140 x 160 px.
    body = ('<rect x="56" y="6" width="28" height="22" rx="6" fill="#e0b27a" %s/>\n'
            '<path d="M58 26 H82 V58 L124 128 Q132 150 108 150 H32 Q8 150 16 128 L58 58 Z" fill="#f4fff6" %s/>\n'
            '<path d="M40 96 H100 L121 130 Q126 144 108 144 H32 Q14 144 19 130 Z" fill="url(#q)"/>\n'
            '<path d="M58 26 H82 V58 L124 128 Q132 150 108 150 H32 Q8 150 16 128 L58 58 Z" fill="none" %s/>\n'
            '<rect x="52" y="24" width="36" height="10" rx="5" fill="%s" %s/>\n'
            '<circle cx="62" cy="120" r="7" fill="#ffffff" opacity="0.7"/>\n'
            '<circle cx="84" cy="110" r="4" fill="#ffffff" opacity="0.7"/>\n'
            '<path d="M50 84 L34 112" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>\n'
            % (THIN, OUT, OUT, trim, THIN))
    svg(path, 140, 160, body, vgrad("q", GREEN_TOP, GREEN))


def round_bottle(path, top, bottom, cap, mark, lid_apart=False):
    # A round bottle 130 x 160 px with a coloured cap (left off when the cap
    # is a separate lid sprite) and a mark: "drop", "leaf" or "wave".
    body = ('<rect x="50" y="24" width="30" height="30" rx="6" fill="#f6f9ff" %s/>\n'
            '<path d="M50 50 H80 Q122 60 122 104 Q122 152 65 152 Q8 152 8 104 Q8 60 50 50 Z" fill="url(#q)" %s/>\n'
            '<path d="M28 78 Q20 96 26 120" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.7"/>\n'
            % (OUT, OUT))
    if not lid_apart:
        body += '<rect x="44" y="6" width="42" height="24" rx="8" fill="%s" %s/>\n' % (cap, OUT)
    body += _mark(mark, 65, 108)
    svg(path, 130, 160, body, vgrad("q", top, bottom))


def _mark(mark, x, y):
    if mark == "drop":
        return ('<path d="M%d %d C%d %d %d %d %d %d A14 14 0 0 1 %d %d C%d %d %d %d %d %d Z" fill="#ffffff" %s/>\n'
                % (x, y - 22, x + 4, y - 14, x + 14, y - 6, x + 14, y + 4, x - 14, y + 4, x - 14, y - 6, x - 4, y - 14,
                   x, y - 22, THIN))
    if mark == "leaf":
        return ('<path d="M%d %d Q%d %d %d %d Q%d %d %d %d Z M%d %d L%d %d" fill="#ffffff" %s/>\n'
                % (x - 18, y + 12, x - 18, y - 20, x + 18, y - 18, x + 18, y + 14, x - 18, y + 12, x - 18, y + 12, x + 6,
                   y - 6, THIN))
    return '<circle cx="%d" cy="%d" r="14" fill="#ffffff" %s/>\n' % (x, y, THIN)


def lid(path, colour):
    # A bottle lid 60 x 40 px, a separate child so it can fly off.
    body = ('<rect x="4" y="8" width="52" height="28" rx="9" fill="url(#k)" %s/>\n'
            '<rect x="12" y="13" width="20" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n' % OUT)
    svg(path, 60, 40, body, vgrad("k", lighter(colour, 0.4), colour))


def window_bottle(path, w, h, wx0, wx1, wbot, wtop, cap):
    # A glass bottle with an empty window; its liquid is a separate child
    # sprite drawn in front (sliced, bottom pivot).
    body = ('<rect x="%d" y="4" width="%d" height="20" rx="7" fill="%s" %s/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="#f7fbff" %s/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s"/>\n'
            % (w / 2 - 18, 36, cap, OUT, wx0 - 10, wtop - 14, wx1 - wx0 + 20, wbot - wtop + 22, OUT,
               wx0, wtop, wx1 - wx0, wbot - wtop, lighter(LILAC, 0.8)))
    body += '<rect x="%d" y="20" width="%d" height="%d" rx="6" fill="#f7fbff" %s/>\n' % (
        w / 2 - 14, 28, wtop - 30, OUT)
    svg(path, w, h, body)


def write_product_sets():
    for p in PRODUCTS:
        bowl(p)
        final_mixture(p)
        stir_frames(p)
    liquid_rect(LAB + "liquids/cheminbowl", 160, 50, WATER_TOP, WATER)
    liquid_rect(LAB + "liquids/greeninbowl", 160, 50, GREEN_TOP, GREEN)
    liquid_rect(LAB + "liquids/oilinbowl", 160, 50, OIL_TOP, OIL)
    # lipstick
    jug(LAB + "lipstick/item1", PINK, 60)
    jug(LAB + "lipstick/item1_pour", PINK, 110)
    flask(LAB + "lipstick/item2", PINK)
    body = ('<ellipse cx="80" cy="40" rx="74" ry="20" fill="url(#g)" %s/>\n'
            '<ellipse cx="80" cy="34" rx="56" ry="12" fill="#ffffff" opacity="0.6"/>\n' % OUT)
    svg(LAB + "lipstick/item3", 160, 66, body, vgrad("g", lighter(PINK, 0.6), PINK))
    body = ('<path d="M10 30 L30 10 H104 L84 30 Z" fill="%s" %s/>\n'
            '<rect x="10" y="30" width="74" height="42" rx="8" fill="url(#b)" %s/>\n'
            '<path d="M84 30 L104 10 V52 L84 72 Z" fill="#f2c44e" %s/>\n'
            '<rect x="18" y="38" width="30" height="8" rx="4" fill="#ffffff" opacity="0.7"/>\n'
            % (lighter(BUTTER, 0.5), OUT, OUT, OUT))
    svg(LAB + "lipstick/butter", 112, 80, body, vgrad("b", lighter(BUTTER, 0.3), "#ffd25a"))
    # blush-on
    round_bottle(LAB + "blush/item1", WATER_TOP, WATER, CORAL, "wave", lid_apart=True)
    lid(LAB + "blush/item1_lid", CORAL)
    flask(LAB + "blush/item2", CORAL)
    round_bottle(LAB + "blush/item3", OIL_TOP, OIL, CORAL, "drop")
    # eyeshadow
    jug(LAB + "eyeshadow/item1", LILAC, 70)
    window_bottle(LAB + "eyeshadow/item2", 110, 160, 20, 90, 146, 56, LILAC)
    lid(LAB + "eyeshadow/item2_lid", LILAC)
    liquid_rect(LAB + "eyeshadow/item2front", 69, 80, GREEN_TOP, GREEN, 10)
    round_bottle(LAB + "eyeshadow/item3", OIL_TOP, OIL, LILAC, "drop")
    # nail polish
    window_bottle(LAB + "nailpolish/item1", 100, 160, 32, 68, 146, 66, SKY)
    liquid_rect(LAB + "nailpolish/item1front", 34, 70, WATER_TOP, WATER, 8)
    window_bottle(LAB + "nailpolish/item2", 100, 160, 36, 65, 140, 60, MINT)
    liquid_rect(LAB + "nailpolish/item2front", 27, 60, GREEN_TOP, GREEN, 8)
    round_bottle(LAB + "nailpolish/item3", CLEAR_TOP, CLEAR, MINT, "wave", lid_apart=True)
    body = ('<path d="M20 44 Q20 6 35 6 Q50 6 50 44 Z" fill="url(#k)" %s/>\n'
            '<rect x="14" y="42" width="42" height="16" rx="6" fill="%s" %s/>\n'
            '<path d="M27 58 H43 V134 L35 146 L27 134 Z" fill="#f4fbff" fill-opacity="0.6" %s/>\n'
            '<rect x="26" y="14" width="6" height="18" rx="3" fill="#ffffff" opacity="0.7"/>\n'
            % (OUT, lighter(PLUM, 0.5), OUT, OUT))
    svg(LAB + "nailpolish/item3front", 70, 150, body, vgrad("k", lighter(CORAL, 0.4), CORAL))
    liquid_rect(LAB + "nailpolish/dropper_liquid", 7, 60, CLEAR_TOP, "#a9dcf5", 3)
