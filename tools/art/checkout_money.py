"""The seven money notes of the checkout (checkout/note1 .. checkout/note100).

A note is drawn on a canvas 0.5 units tall at most (the wallet puts the
notes 0.5 apart), wider and darker the more it is worth; its value is
written large in drawn digits on both ends' medallions and in the middle.
"""
from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, lighter, svg, vgrad

# Rounded stroke glyphs on a 10 x 16 box, y down.
GLYPHS = {
    "0": "M5 1 C-1 1 -1 15 5 15 C11 15 11 1 5 1 Z",
    "1": "M2 4 L6 1 V15 M2 15 H9",
    "2": "M1 4 C2 0 9 0 9 5 C9 9 1 11 1 15 H9",
    "3": "M1 2 H9 L4 7 C10 7 10 15 5 15 C2 15 1 13 1 12",
    "4": "M7 15 V1 L1 11 H10",
    "5": "M9 1 H2 L1 7 C4 5.5 9 6 9 10.5 C9 15 3 16 1 13",
    "6": "M8 2 C4 0 1 4 1 10 C1 16 9 16 9 10.5 C9 6 3 6 1 10",
    "7": "M1 1 H9 L4 15",
    "8": "M5 8 C0 8 0 1 5 1 C10 1 10 8 5 8 C-0.5 8 -0.5 15 5 15 C10.5 15 10.5 8 5 8 Z",
    "9": "M9 6 C9 1 1 1 1 6 C1 10 7 11 9 6 C9 12 7 15 2 14",
}


def digits(text, cx, cy, height, colour, weight=2.6):
    """Drawn digits centred on (cx, cy), height image pixels tall."""
    s = height / 16.0
    adv = 12 * s
    x0 = cx - adv * len(text) / 2 + s
    out = []
    for i, ch in enumerate(text):
        out.append('<g transform="translate(%.1f %.1f) scale(%.3f)"><path d="%s" fill="none" stroke="%s" '
                   'stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"/></g>\n'
                   % (x0 + i * adv, cy - height / 2, s, GLYPHS[ch], colour, weight))
    return "".join(out)


# value: (fill, width in image pixels)
NOTES = {
    1: (lighter(MINT, 0.1), 92),
    2: (lighter(SKY, 0.1), 96),
    5: (lighter(BUTTER, 0.0), 100),
    10: (CORAL, 104),
    20: (PINK, 108),
    50: (LILAC, 112),
    100: ("#7fc7a0", 116),
}


def note(value):
    fill, w = NOTES[value]
    h = 50
    text = str(value)
    body = ('<rect x="3" y="3" width="%d" height="%d" rx="8" fill="url(#g)" %s/>\n'
            '<rect x="10" y="9" width="%d" height="%d" rx="5" fill="none" stroke="#ffffff" stroke-width="2.5" '
            'opacity="0.8"/>\n' % (w - 6, h - 6, OUT.replace('stroke-width="6"', 'stroke-width="3.5"'), w - 20,
                                   h - 18))
    # The value, large and dark in the middle; a white oval behind it.
    digit_w = 12 * 26 / 16.0 * len(text)
    body += '<ellipse cx="%d" cy="%d" rx="%d" ry="19" fill="#ffffff" opacity="0.85"/>\n' % (w // 2, h // 2,
                                                                                         digit_w / 2 + 8)
    body += digits(text, w / 2, h / 2, 26, PLUM, 2.8)
    # Small corner marks so the sides read as a note, not a button.
    for x in (14, w - 14):
        body += '<circle cx="%d" cy="%d" r="5" fill="%s" opacity="0.8"/>\n' % (x, h // 2, lighter(fill, -0.0))
    svg("checkout/note%d" % value, w, h, body, vgrad("g", lighter(fill, 0.45), fill))


def write_notes():
    for value in NOTES:
        note(value)
