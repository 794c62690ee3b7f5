"""The checkout's furniture: the register and its keys, the display, the price
tag, the bag, the belt, the wallet, the payment tray, the receipt and the
end buttons. Sizes are world units x 100.
"""
from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, svg, vgrad

def key(path, fill):
    # A sliced key (borders 40 px), the label is the button's text.
    body = ('<rect x="4" y="4" width="152" height="132" rx="34" fill="%s" %s/>\n'
            '<rect x="10" y="10" width="140" height="108" rx="28" fill="url(#g)"/>\n'
            '<rect x="30" y="18" width="70" height="14" rx="7" fill="#ffffff" opacity="0.75"/>\n'
            % (lighter(fill, -0.25) if False else fill, OUT))
    svg(path, 160, 140, body, vgrad("g", lighter(fill, 0.55), lighter(fill, 0.1)))


def register(path):
    # The body behind the keypad: 3.9 x 5.6 units.
    body = ('<rect x="5" y="5" width="380" height="550" rx="40" fill="url(#g)" %s/>\n'
            '<rect x="22" y="22" width="346" height="516" rx="28" fill="#ffffff" opacity="0.35"/>\n' % OUT)
    svg(path, 390, 560, body, vgrad("g", lighter(LILAC, 0.3), LILAC))


def screen(path):
    # The display the numbers show on: 4.0 x 1.5 units.
    body = ('<rect x="5" y="5" width="390" height="140" rx="30" fill="%s" %s/>\n'
            '<rect x="20" y="20" width="360" height="110" rx="20" fill="url(#g)" %s/>\n'
            '<rect x="36" y="28" width="140" height="10" rx="5" fill="#ffffff" opacity="0.7"/>\n'
            % (lighter(LILAC, 0.2), OUT, THIN))
    svg(path, 400, 150, body, vgrad("g", "#f2fff9", lighter(MINT, 0.5)))


def tag(path):
    # A hanging price tag, 1.4 x 0.9 units; the string goes up.
    body = ('<path d="M70 0 V22" stroke="%s" stroke-width="4"/>\n'
            '<path d="M26 24 H114 Q130 24 130 40 V74 Q130 88 114 88 H26 Q10 88 10 74 V40 Q10 24 26 24 Z" '
            'fill="url(#g)" %s/>\n'
            '<circle cx="70" cy="33" r="4" fill="#ffffff" %s/>\n' % (PLUM, OUT, THIN))
    svg(path, 140, 92, body, vgrad("g", "#ffffff", lighter(BUTTER, 0.3)))


def bag(path_back, path_front):
    # A paper shopping bag, 1.8 x 2.0 units; the back shows inside the
    # opening, the front hides what has gone in.
    back = ('<path d="M20 40 H160 L150 70 H30 Z" fill="%s" %s/>\n'
            '<path d="M56 48 Q56 0 90 0 Q124 0 124 48" fill="none" stroke="%s" stroke-width="10" '
            'stroke-linecap="round"/>\n' % (lighter(CORAL, 0.1), THIN, PLUM))
    svg(path_back, 180, 200, back)
    front = ('<path d="M16 60 H164 L152 196 H28 Z" fill="url(#g)" %s/>\n'
             '<path d="M16 60 H164" %s/>\n'
             '<path d="M60 110 Q90 140 120 110" fill="none" stroke="#ffffff" stroke-width="8" '
             'stroke-linecap="round" opacity="0.8"/>\n'
             '<circle cx="90" cy="150" r="14" fill="%s" %s/>\n' % (OUT, OUT, PINK, THIN))
    svg(path_front, 180, 200, front, vgrad("g", lighter(CORAL, 0.45), lighter(CORAL, 0.2)))


def belt(path, frame):
    # The counter belt, 2.4 x 0.3 units, its stripes move by frame.
    body = '<rect x="3" y="3" width="234" height="24" rx="12" fill="%s" %s/>\n' % (lighter(PLUM, 0.55), THIN)
    for x in range(-40 + frame * 10, 240, 30):
        body += '<path d="M%d 8 l10 14" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n' % x
    svg(path, 240, 30, body)


def wallet(path):
    # An open wallet standing up behind the notes: 2.0 x 3.9 units. Its
    # pocket is low, under the fifth row of notes.
    body = ('<rect x="5" y="5" width="190" height="380" rx="28" fill="url(#g)" %s/>\n'
            '<rect x="22" y="22" width="156" height="346" rx="18" fill="%s" %s/>\n'
            '<path d="M5 330 H195 V357 Q195 385 167 385 H33 Q5 385 5 357 Z" fill="%s" %s/>\n'
            '<circle cx="100" cy="357" r="12" fill="%s" %s/>\n'
            % (OUT, lighter(PINK, 0.6), THIN, PINK, OUT, BUTTER, THIN))
    svg(path, 200, 390, body, vgrad("g", lighter(PINK, 0.25), PINK))


def tray(path):
    # The payment tray: 3.6 x 3.1 units, two rows of slots for the notes.
    body = '<rect x="5" y="5" width="350" height="300" rx="30" fill="url(#g)" %s/>\n' % OUT
    for row, y in enumerate((22, 162)):
        n = 4 if row == 0 else 3
        for i in range(n):
            x = 28 + i * 80 + (40 if row else 0)
            body += ('<rect x="%d" y="%d" width="64" height="126" rx="12" fill="#ffffff" opacity="0.55" %s/>\n'
                     % (x, y, THIN))
    svg(path, 360, 310, body, vgrad("g", lighter(SKY, 0.35), SKY))


def slip(path):
    # The receipt, 3.2 x 5.0 units: a zigzag paper with a shop mark, five
    # lines (picture and price, filled in at run time) and the total under a
    # rule. Line centres at image y 110 + 56 i, the total at 432.
    zig = "".join("L%d %d " % (x, 498 if (x // 20) % 2 else 486) for x in range(300, -1, -20))
    body = '<path d="M0 6 H320 V492 %sZ" fill="url(#g)" %s/>\n' % (zig, OUT)
    body += ('<circle cx="160" cy="44" r="26" fill="%s" %s/>\n'
             '<path d="M146 44 L156 54 L176 34" fill="none" stroke="#ffffff" stroke-width="7" '
             'stroke-linecap="round" stroke-linejoin="round"/>\n' % (MINT, THIN))
    for i in range(5):
        body += '<path d="M24 %d H296" stroke="%s" stroke-width="3" stroke-dasharray="10 8" opacity="0.35"/>\n' % (
            138 + i * 56, PLUM)
    body += '<rect x="24" y="392" width="272" height="6" rx="3" fill="%s" opacity="0.6"/>\n' % PLUM
    svg(path, 320, 500, body, vgrad("g", "#ffffff", "#fff6e8"))


def round_button(path, fill, glyph):
    body = ('<circle cx="80" cy="80" r="74" fill="url(#g)" %s/>\n'
            '<path d="M40 44 Q60 22 96 24" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
            'opacity="0.7"/>\n%s' % (OUT, glyph))
    svg(path, 160, 160, body, vgrad("g", lighter(fill, 0.4), fill))


HOUSE = ('<path d="M40 84 L80 46 L120 84 V122 H40 Z" fill="#ffffff" %s/>\n'
         '<rect x="70" y="96" width="20" height="26" rx="4" fill="%s" %s/>\n' % (OUT, CORAL, OUT))
AGAIN = ('<path d="M112 92 A34 34 0 1 1 100 58" fill="none" stroke="#ffffff" stroke-width="14" '
         'stroke-linecap="round"/>\n'
         '<path d="M112 92 A34 34 0 1 1 100 58" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
         'opacity="0.6"/>\n'
         '<path d="M90 40 L122 50 L100 76 Z" fill="#ffffff" %s/>\n' % (PLUM, OUT))


def write_parts():
    key("checkout/key", SKY)
    key("checkout/key_plus", MINT)
    key("checkout/key_clear", CORAL)
    key("checkout/key_equal", BUTTER)
    register("checkout/register")
    screen("checkout/screen")
    tag("checkout/tag")
    bag("checkout/bag_back", "checkout/bag_front")
    for f in range(3):
        belt("checkout/belt%d" % (f + 1), f)
    wallet("checkout/wallet")
    tray("checkout/tray")
    slip("checkout/slip")
    round_button("checkout/home", BUTTER, HOUSE)
    round_button("checkout/replay", MINT, AGAIN)
