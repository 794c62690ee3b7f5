"""The four product sets of the lab: bowls with their liquid layers, the
stirring pictures, the final mixtures and the ingredient containers. Sizes
and pivots are listed in mixing.py's docstring.
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, liquid_rect, motif, svg, vgrad
from .mixing_machine import LAB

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
SILHOUETTE = "M14 120 A116 26 0 0 1 246 120 L234 222 Q231 244 208 244 H52 Q29 244 26 222 Z"
FRONT = "M14 120 A116 26 0 0 0 246 120 L234 222 Q231 244 208 244 H52 Q29 244 26 222 Z"
SURFACE_Y = 166
CREAM_BODY = "M26 166 L31 221 Q34 236 56 236 H204 Q226 236 229 221 L234 166 Z"
MOTIFS = {"lipstick": "heart", "blush": "dot", "eyeshadow": "star", "nailpolish": "drop"}


def bowl(p):
    # Clear glass: a pale back, the contents, then a see-through front with
    # the rim, foot, shine and the product's sign.
    c, deep = PRODUCTS[p]
    back = ('<path d="%s" fill="url(#g)" %s/>\n'
            '<ellipse cx="130" cy="120" rx="108" ry="20" fill="%s"/>\n' % (SILHOUETTE, OUT, lighter(c, 0.62)))
    svg(LAB + p + "/bowl_back", 260, 260, back, vgrad("g", "#ffffff", lighter(c, 0.8)))
    front = ('<rect x="78" y="238" width="104" height="18" rx="8" fill="url(#r)" %s/>\n'
             '<path d="%s" fill="#ffffff" fill-opacity="0.18" %s/>\n'
             '<path d="M14 120 A116 26 0 0 0 246 120" fill="none" stroke="%s" stroke-width="16"/>\n'
             '<path d="M14 120 A116 26 0 0 0 246 120" fill="none" stroke="url(#r)" stroke-width="7"/>\n'
             '<path d="M38 162 Q42 200 60 224" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" '
             'opacity="0.75"/>\n'
             '<path d="M58 160 Q60 172 64 182" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
             'opacity="0.6"/>\n' % (OUT, FRONT, OUT, PLUM))
    for x, y, r in ((176, 200, 10), (204, 182, 7), (150, 220, 6)):
        front += motif(MOTIFS[p], x, y, r, deep, 'opacity="0.8" %s' % THIN.replace('"4"', '"3"'))
    svg(LAB + p + "/bowl_front", 260, 260, front, vgrad("r", lighter(c, 0.3), deep))


def final_mixture(p):
    # Smooth cream with a soft peak in the middle.
    c, deep = PRODUCTS[p]
    y = SURFACE_Y
    body = ('<path d="%s" fill="url(#g)"/>\n'
            '<ellipse cx="130" cy="%d" rx="104" ry="16" fill="%s"/>\n'
            '<path d="M92 %d C92 %d 118 %d 130 %d C136 %d 168 %d 168 %d C152 %d 108 %d 92 %d Z" '
            'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-opacity="0.6"/>\n'
            '<path d="M110 %d C114 %d 122 %d 128 %d" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" opacity="0.85"/>\n'
            '<ellipse cx="70" cy="%d" rx="20" ry="5" fill="#ffffff" opacity="0.7"/>\n'
            '<ellipse cx="190" cy="%d" rx="10" ry="3" fill="#ffffff" opacity="0.6"/>\n'
            % (CREAM_BODY, y, lighter(c, 0.4), y, y - 22, y - 30, y - 44, y - 28, y - 22, y, y + 10, y + 10, y,
               lighter(c, 0.05), deep, y - 8, y - 20, y - 26, y - 34, y, y + 6))
    svg(LAB + p + "/finalmixture", 260, 260, body, vgrad("g", lighter(c, 0.2), deep))


def whisk(x, y, angle, handle, wire=PLUM, scale=1.0):
    """A balloon whisk with its tip at (x, y), leaning by angle degrees."""
    loops = ''.join('<ellipse cx="0" cy="-34" rx="%d" ry="34" fill="none" stroke="%s" stroke-width="%.1f"/>\n'
                    % (rx, wire, 5 / scale) for rx in (8, 17, 25))
    return ('<g transform="translate(%.1f %.1f) rotate(%.1f) scale(%.2f)">\n%s'
            '<rect x="-9" y="-126" width="18" height="62" rx="9" fill="%s" %s/>\n'
            '<rect x="-11" y="-72" width="22" height="12" rx="5" fill="%s" %s/>\n'
            '<rect x="-4" y="-118" width="5" height="34" rx="2.5" fill="#ffffff" opacity="0.7"/>\n</g>\n'
            % (x, y, angle, scale, loops, handle, THIN, lighter(PLUM, 0.5), THIN))


def spoon(x, y, angle, wood):
    """A stirring spoon with its bowl at (x, y)."""
    return ('<g transform="translate(%.1f %.1f) rotate(%.1f)">\n'
            '<rect x="-7" y="-128" width="14" height="112" rx="7" fill="%s" %s/>\n'
            '<ellipse cx="0" cy="-6" rx="17" ry="22" fill="%s" %s/>\n'
            '<rect x="-3" y="-120" width="4" height="60" rx="2" fill="#ffffff" opacity="0.6"/>\n</g>\n'
            % (x, y, angle, wood, THIN, wood, THIN))


def _tool(p, tip_x, tip_y, angle):
    """The stirring tool of product p with its tip in the cream."""
    if p == "lipstick":
        return whisk(tip_x, tip_y, angle, BUTTER)
    if p == "eyeshadow":
        return whisk(tip_x, tip_y, angle, MINT)
    return spoon(tip_x, tip_y, angle, "#f2c48a" if p == "blush" else lighter(PINK, 0.3))


def stir_frames(p):
    # Four frames: the swirl turns a quarter and the tool goes round.
    c, deep = PRODUCTS[p]
    third = {"lipstick": BUTTER, "blush": OIL, "eyeshadow": OIL, "nailpolish": CLEAR}[p]
    for f in range(4):
        a = math.radians(90 * f)
        tip_x, tip_y = 130 + 50 * math.cos(a), SURFACE_Y + 2 + 8 * math.sin(a)
        spiral = ''
        for colour, ph in ((WATER, 0), (GREEN, 120), (third, 240)):
            pts = []
            for i in range(30):
                t = i / 29
                ang = math.radians(ph + 90 * f) + t * 4.2
                r = 8 + 84 * t
                pts.append("%.1f %.1f" % (130 + r * math.cos(ang), SURFACE_Y + 0.15 * r * math.sin(ang)))
            spiral += '<path d="M%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % (
                " L".join(pts), colour)
        body = ('<path d="%s" fill="url(#g)"/>\n<ellipse cx="130" cy="%d" rx="104" ry="16" fill="%s"/>\n%s%s'
                % (CREAM_BODY, SURFACE_Y, lighter(c, 0.55), spiral, _tool(p, tip_x, tip_y, 14 - 16 * math.cos(a))))
        # The tool dips into the cream; drops fly round it.
        body += ('<ellipse cx="%.1f" cy="%.1f" rx="30" ry="8" fill="%s" stroke="%s" stroke-width="4" '
                 'stroke-opacity="0.6"/>\n' % (tip_x, tip_y - 4, lighter(c, 0.5), deep))
        for i in range(3):
            sx = tip_x + 34 * math.cos(a * 1.5 + i * 2.1)
            body += '<circle cx="%.1f" cy="%.1f" r="%d" fill="#ffffff" opacity="0.9"/>\n' % (
                sx, tip_y - 22 - 9 * i, 6 - i)
        svg(LAB + p + "/mix%d" % (f + 1), 260, 260, body, vgrad("g", lighter(c, 0.5), lighter(c, 0.15)))


def write_product_sets():
    for p in PRODUCTS:
        bowl(p)
        final_mixture(p)
        stir_frames(p)
    liquid_rect(LAB + "liquids/cheminbowl", 160, 50, WATER_TOP, WATER)
    liquid_rect(LAB + "liquids/greeninbowl", 160, 50, GREEN_TOP, GREEN)
    liquid_rect(LAB + "liquids/oilinbowl", 160, 50, OIL_TOP, OIL)
