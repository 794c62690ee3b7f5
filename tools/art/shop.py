"""Writes the sprites of the shop under assets/Resources/shop/ and the twelve
products under assets/Resources/8 Cosmetics Shop/AllItems/ as SVG.

Same art direction and helpers as common.py (100 image pixels per world
unit). The background carries the shelf boards the products stand on: their
tops at world y 0.92 and -0.62 (image y 228 and 382).
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, svg, vgrad
from .shop_products import write_products

WOOD, WOOD_DARK = "#f6c9a0", "#e0a47a"


def backdrop(path):
    # 9.6 x 6.4 units: wall, the shelf unit, the floor.
    body = ['<rect width="960" height="640" fill="url(#g)"/>\n']
    for i in range(0, 960, 80):  # soft wall stripes
        body.append('<rect x="%d" y="0" width="40" height="420" fill="#ffffff" opacity="0.25"/>\n' % i)
    body.append('<rect x="0" y="410" width="960" height="230" fill="%s"/>\n' % lighter(LILAC, 0.45))
    for i in range(0, 960, 96):  # floor tiles
        for j, y in enumerate(range(420, 640, 60)):
            if (i // 96 + j) % 2 == 0:
                body.append('<rect x="%d" y="%d" width="96" height="60" fill="%s" opacity="0.5"/>\n'
                            % (i, y, lighter(LILAC, 0.25)))
    body.append('<rect x="0" y="406" width="960" height="8" fill="%s" opacity="0.5"/>\n' % PLUM)
    # The shelf unit: back panel, two boards, a plinth.
    body.append('<rect x="14" y="70" width="932" height="340" rx="22" fill="%s" %s/>\n' % (lighter(WOOD, 0.35), OUT))
    body.append('<rect x="30" y="86" width="900" height="138" rx="12" fill="%s"/>\n' % lighter(PINK, 0.75))
    body.append('<rect x="30" y="252" width="900" height="126" rx="12" fill="%s"/>\n' % lighter(PINK, 0.75))
    for y in (228, 382):
        body.append('<rect x="8" y="%d" width="944" height="22" rx="8" fill="%s" %s/>\n' % (y, WOOD, OUT))
        body.append('<rect x="24" y="%d" width="300" height="5" rx="2" fill="#ffffff" opacity="0.6"/>\n' % (y + 4))
    # Bunting over the shelves (it sits under the banner strip; nothing to touch).
    for i in range(12):
        x = 20 + i * 80
        c = [PINK, SKY, BUTTER, MINT][i % 4]
        body.append('<path d="M%d 10 L%d 10 L%d 54 Z" fill="%s" %s/>\n' % (x, x + 60, x + 30, c, THIN))
    body.append('<path d="M0 10 H960" %s/>\n' % THIN)
    svg(path, 960, 640, "".join(body), vgrad("g", "#fff3e8", "#ffe1ec"))


def customer(path, legs):
    # A child shopper seen from the side, pushing with both hands to the right.
    # legs: (front foot x, back foot x, lift of the front foot).
    fx, bx, lift = legs
    body = ""
    for x, y, shade in ((bx, 172, 0.35), (fx, 172 - lift, 0.2)):
        body += ('<path d="M80 118 L%d %d" stroke="%s" stroke-width="16" stroke-linecap="round"/>\n'
                 '<ellipse cx="%d" cy="%d" rx="16" ry="9" fill="%s" %s/>\n'
                 % (x, y, lighter(PLUM, shade), x, y + 4, CORAL, THIN))
    body += ('<path d="M54 70 Q80 56 106 70 L116 128 Q80 140 44 128 Z" fill="url(#g)" %s/>\n'
             '<path d="M90 80 Q120 88 146 92" stroke="#ffe0cc" stroke-width="14" fill="none" stroke-linecap="round"/>\n'
             '<path d="M90 80 Q120 88 146 92" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round" '
             'opacity="0.6"/>\n'
             '<circle cx="148" cy="92" r="9" fill="#ffe0cc" %s/>\n'
             '<circle cx="80" cy="38" r="32" fill="#ffe0cc" %s/>\n'
             '<path d="M48 36 Q50 4 82 6 Q112 8 112 34 Q96 22 76 24 Q60 26 48 36 Z" fill="%s" %s/>\n'
             '<circle cx="52" cy="18" r="14" fill="%s" %s/>\n'
             '<circle cx="94" cy="40" r="5" fill="%s"/>\n'
             '<circle cx="96" cy="38" r="1.8" fill="#ffffff"/>\n'
             '<ellipse cx="98" cy="52" rx="7" ry="4" fill="%s" opacity="0.6"/>\n'
             '<path d="M86 56 Q94 62 102 56" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>\n'
             '<rect x="62" y="78" width="10" height="34" rx="5" fill="#ffffff" opacity="0.6"/>\n'
             % (OUT, PLUM, THIN, OUT, "#a0683f", OUT, "#a0683f", THIN, PLUM, PINK, PLUM))
    svg(path, 160, 190, body, vgrad("g", lighter(MINT, 0.35), MINT))


def cart(path, layer):
    # 2.3 x 1.5 units. The back layer (handle, basket inside, wheels) is drawn
    # behind the products in the cart, the front grid in front of them.
    basket = "M40 20 H226 L206 110 H58 Z"
    if layer == "back":
        body = ('<path d="M8 44 H44" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
                '<path d="M8 44 H44" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
                '<path d="M44 44 L60 116 H200" fill="none" %s/>\n'
                '<path d="%s" fill="%s" %s/>\n'
                '<circle cx="80" cy="132" r="14" fill="%s" %s/>\n'
                '<circle cx="186" cy="132" r="14" fill="%s" %s/>\n'
                % (PLUM, PINK, OUT, basket, lighter(SKY, 0.55), OUT, PLUM, THIN, PLUM, THIN))
    else:
        bars = "".join('<path d="M%d 24 L%d 108" %s/>\n' % (x, x - 6 * (x - 130) // 90, THIN)
                       for x in range(70, 210, 28))
        # A light grid: the products low in the basket show through it.
        body = ('<path d="%s" fill="%s" fill-opacity="0.25" %s/>\n%s'
                '<path d="M46 54 H218 M52 82 H212" %s/>\n'
                '<rect x="40" y="14" width="188" height="12" rx="6" fill="%s" %s/>\n'
                % (basket.replace("M40 20", "M40 22"), lighter(SKY, 0.2), OUT, bars, THIN, SKY, THIN))
    svg(path, 234, 150, body)


def arrow_button(path, fill, pointing):
    # 1.4 units; the arrow points left or right.
    tip = "M98 70 L58 40 V100 Z" if pointing == "right" else "M42 70 L82 40 V100 Z"
    body = ('<circle cx="70" cy="70" r="64" fill="url(#g)" %s/>\n'
            '<path d="%s" fill="#ffffff" %s/>\n'
            '<ellipse cx="50" cy="32" rx="22" ry="10" fill="#ffffff" opacity="0.6"/>\n' % (OUT, tip, THIN))
    svg(path, 140, 140, body, vgrad("g", lighter(fill, 0.4), fill))


def next_button(path):
    body = ('<circle cx="75" cy="75" r="68" fill="url(#g)" %s/>\n'
            '<path d="M40 62 H80 V40 L116 75 L80 110 V88 H40 Z" fill="#ffffff" %s/>\n'
            '<ellipse cx="52" cy="34" rx="24" ry="10" fill="#ffffff" opacity="0.6"/>\n' % (OUT, THIN))
    svg(path, 150, 150, body, vgrad("g", lighter(MINT, 0.4), MINT))


def star_points(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return " ".join(pts)


def rate_card(path):
    # The rate box: five stars and a heart; the answers are the round yes/no.
    stars = "".join('<polygon points="%s" fill="%s" %s/>\n' % (star_points(110 + i * 70, 120, 30), BUTTER, THIN)
                    for i in range(5))
    body = ('<rect x="6" y="6" width="528" height="328" rx="48" fill="url(#g)" %s/>\n'
            '<rect x="50" y="22" width="180" height="12" rx="6" fill="#ffffff" opacity="0.8"/>\n'
            '%s<path d="M270 62 C256 40 226 44 228 70 C230 88 256 100 270 112 C284 100 310 88 312 70 '
            'C314 44 284 40 270 62 Z" fill="%s" %s transform="translate(0 -30)"/>\n'
            % (OUT, stars, PINK, THIN))
    svg(path, 540, 340, body, vgrad("g", "#ffffff", lighter(LILAC, 0.5)))


def main():
    write_products()
    backdrop("shop/bg")
    frames = {"customer_idle": (96, 66, 0), "customer_walk1": (112, 50, 0), "customer_walk2": (96, 66, 10),
              "customer_walk3": (52, 110, 0), "customer_walk4": (66, 96, 10)}
    for name, legs in frames.items():
        customer("shop/" + name, legs)
    cart("shop/cart_back", "back")
    cart("shop/cart_front", "front")
    arrow_button("shop/arrow_left", SKY, "left")
    arrow_button("shop/arrow_right", SKY, "right")
    next_button("shop/next")
    rate_card("shop/rate_card")


if __name__ == "__main__":
    main()
