"""Writes the checkout's sprites under assets/Resources/checkout/ as SVG.

Same art direction and helpers as common.py (100 image pixels per world
unit). The products themselves are the shop's (shop.py). Numbers are
the only thing a child reads here, so the notes carry their value as large
drawn digits (no font needed) and each value has its own colour and width.
"""
from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, SKY, THIN, lighter, svg, vgrad
from .checkout_money import write_notes
from .checkout_parts import write_parts

def backdrop(path):
    # 9.6 x 6.4 units: a striped wall, a shelf of boxes up high, the counter
    # along the bottom with its top at world y -2.55 (image y 575).
    body = ['<rect width="960" height="640" fill="url(#g)"/>\n']
    for i in range(0, 960, 80):
        body.append('<rect x="%d" y="0" width="40" height="575" fill="#ffffff" opacity="0.25"/>\n' % i)
    for i in range(12):  # bunting, decoration only (under the banner strip)
        x = 20 + i * 80
        c = [PINK, SKY, BUTTER, MINT][i % 4]
        body.append('<path d="M%d 10 L%d 10 L%d 54 Z" fill="%s" %s/>\n' % (x, x + 60, x + 30, c, THIN))
    body.append('<path d="M0 10 H960" %s/>\n' % THIN)
    # A little shelf with boxes behind the display, left of the register.
    body.append('<rect x="40" y="330" width="430" height="16" rx="6" fill="#f6c9a0" %s/>\n' % THIN)
    for k, (x, w, h, c) in enumerate(((60, 70, 60, PINK), (150, 54, 80, SKY), (222, 80, 50, BUTTER),
                                      (320, 60, 70, MINT), (398, 56, 56, LILAC))):
        body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s" %s/>\n'
                    % (x, 330 - h, w, h, lighter(c, 0.2), THIN))
        body.append('<rect x="%d" y="%d" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.6"/>\n'
                    % (x + 8, 338 - h, w - 16))
    # The counter: top board and front.
    body.append('<rect x="-10" y="575" width="980" height="80" fill="%s" %s/>\n' % (lighter(CORAL, 0.35), OUT))
    body.append('<rect x="-10" y="568" width="980" height="20" rx="8" fill="%s" %s/>\n' % (lighter(CORAL, 0.1), OUT))
    for x in range(30, 960, 120):
        body.append('<rect x="%d" y="600" width="70" height="24" rx="12" fill="#ffffff" opacity="0.35"/>\n' % x)
    svg(path, 960, 640, "".join(body), vgrad("g", "#fff3e8", "#ffe1ec"))


def main():
    backdrop("checkout/bg")
    write_parts()
    write_notes()


if __name__ == "__main__":
    main()
