"""The twelve shop products, one recognisable cosmetic each, used on the
shelves and at the checkout (resource "8 Cosmetics Shop/AllItems/item"n).

Each is drawn on a 140 x 140 canvas (1.4 x 1.4 world units) standing on the
canvas bottom, so every product sits on its shelf board.
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, svg, vgrad

SHINE = '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#ffffff" opacity="0.7"/>\n'
GREY = "#b9a9c9"


def shine(x, y, w, h):
    return SHINE % (x, y, w, h, min(w, h) // 2)


def lipstick():
    return ('<rect x="44" y="78" width="52" height="58" rx="10" fill="url(#g)" %s/>\n'
            '<rect x="50" y="56" width="40" height="26" rx="6" fill="%s" %s/>\n'
            '<path d="M56 58 V22 Q56 10 70 6 L84 12 V58 Z" fill="%s" %s/>\n'
            '%s%s' % (OUT, lighter(LILAC, 0.5), OUT, "#ff4f8b", OUT, shine(52, 86, 10, 38), shine(62, 20, 7, 30)))


def nail_polish():
    return ('<rect x="56" y="6" width="28" height="44" rx="8" fill="%s" %s/>\n'
            '<rect x="50" y="46" width="40" height="12" rx="5" fill="%s" %s/>\n'
            '<rect x="26" y="56" width="88" height="80" rx="24" fill="url(#g)" %s/>\n'
            '%s' % (PLUM, OUT, GREY, OUT, OUT, shine(36, 66, 12, 50)))


def palette():
    dots = ""
    for i, c in enumerate([PINK, LILAC, SKY, MINT, BUTTER, CORAL]):
        cx, cy = 34 + (i % 3) * 36, 74 + (i // 3) * 34
        dots += '<circle cx="%d" cy="%d" r="13" fill="%s" %s/>\n' % (cx, cy, c, THIN)
    return ('<rect x="6" y="50" width="128" height="86" rx="18" fill="url(#g)" %s/>\n%s'
            '<rect x="18" y="56" width="46" height="7" rx="3" fill="#ffffff" opacity="0.7"/>\n' % (OUT, dots))


def blush():
    return ('<ellipse cx="70" cy="100" rx="62" ry="34" fill="url(#g)" %s/>\n'
            '<ellipse cx="70" cy="96" rx="44" ry="20" fill="%s" %s/>\n'
            '<ellipse cx="58" cy="90" rx="14" ry="5" fill="#ffffff" opacity="0.7"/>\n'
            '<rect x="92" y="14" width="14" height="70" rx="7" fill="%s" %s transform="rotate(28 99 49)"/>\n'
            '<ellipse cx="86" cy="24" rx="18" ry="20" fill="%s" %s/>\n'
            % (OUT, CORAL, THIN, lighter(PLUM, 0.45), THIN, lighter(PINK, 0.3), OUT))


def brush():
    return ('<g transform="rotate(-12 70 70)">\n'
            '<rect x="60" y="62" width="20" height="74" rx="10" fill="url(#g)" %s/>\n'
            '<rect x="56" y="48" width="28" height="20" rx="4" fill="%s" %s/>\n'
            '<path d="M56 50 Q40 20 58 4 Q70 -2 82 4 Q100 20 84 50 Z" fill="%s" %s/>\n'
            '<path d="M62 44 Q56 24 66 10" stroke="#ffffff" stroke-width="5" fill="none" opacity="0.7" '
            'stroke-linecap="round"/>\n%s</g>\n'
            % (OUT, GREY, OUT, lighter(PLUM, 0.55), OUT, shine(64, 76, 6, 40)))


def perfume():
    return ('<rect x="60" y="12" width="20" height="16" rx="4" fill="%s" %s/>\n'
            '<circle cx="96" cy="18" r="10" fill="%s" %s/>\n'
            '<path d="M80 20 H88" %s/>\n'
            '<rect x="54" y="26" width="32" height="18" rx="5" fill="%s" %s/>\n'
            '<path d="M26 80 Q26 44 70 44 Q114 44 114 80 V118 Q114 136 96 136 H44 Q26 136 26 118 Z" '
            'fill="url(#g)" %s/>\n%s'
            % (GREY, THIN, CORAL, THIN, THIN, BUTTER, OUT, OUT, shine(38, 62, 12, 44)))


def cream_jar():
    return ('<rect x="18" y="48" width="104" height="30" rx="12" fill="%s" %s/>\n'
            '<rect x="22" y="74" width="96" height="62" rx="18" fill="url(#g)" %s/>\n'
            '<circle cx="70" cy="106" r="14" fill="#ffffff" opacity="0.8"/>\n'
            '%s%s' % (lighter(MINT, 0.2), OUT, OUT, shine(32, 54, 44, 8), shine(32, 84, 10, 40)))


def mascara():
    return ('<g transform="rotate(8 70 70)">\n'
            '<rect x="52" y="4" width="36" height="56" rx="10" fill="%s" %s/>\n'
            '<rect x="50" y="56" width="40" height="8" rx="3" fill="%s" %s/>\n'
            '<rect x="52" y="62" width="36" height="74" rx="12" fill="url(#g)" %s/>\n'
            '%s%s</g>\n' % (PLUM, OUT, GREY, THIN, OUT, shine(58, 12, 7, 34), shine(58, 72, 7, 50)))


def pump_bottle():
    return ('<path d="M60 28 H100 V20 H68" fill="none" %s/>\n'
            '<rect x="62" y="26" width="16" height="24" rx="4" fill="%s" %s/>\n'
            '<rect x="54" y="46" width="32" height="14" rx="5" fill="%s" %s/>\n'
            '<rect x="32" y="58" width="76" height="78" rx="22" fill="url(#g)" %s/>\n'
            '<circle cx="70" cy="98" r="16" fill="%s" %s/>\n%s'
            % (OUT.replace('stroke-width="6"', 'stroke-width="10"'), "#ffffff", THIN, "#ffffff", THIN, OUT,
               lighter(CORAL, 0.3), THIN, shine(42, 66, 10, 44)))


def squeeze_tube():
    return ('<rect x="58" y="108" width="24" height="28" rx="6" fill="%s" %s/>\n'
            '<path d="M36 10 H104 L96 108 H44 Z" fill="url(#g)" %s/>\n'
            '<path d="M36 22 H104" %s/>\n'
            '<path d="M58 50 Q70 38 82 50 Q70 76 58 50 Z" fill="#ffffff" opacity="0.8"/>\n%s'
            % (GREY, OUT, OUT, THIN, shine(46, 30, 8, 60)))


def lip_gloss():
    return ('<rect x="56" y="6" width="28" height="48" rx="8" fill="%s" %s/>\n'
            '<rect x="50" y="52" width="40" height="84" rx="14" fill="url(#g)" %s/>\n'
            '<rect x="60" y="70" width="20" height="56" rx="8" fill="%s" opacity="0.8"/>\n%s'
            % (lighter(PLUM, 0.3), OUT, OUT, "#ff4f8b", shine(55, 60, 6, 40)))


def compact():
    rays = ""
    for i in range(8):
        a = i * math.pi / 4
        rays += '<path d="M%.0f %.0f L%.0f %.0f" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n' % (
            70 + 10 * math.cos(a), 60 + 10 * math.sin(a), 70 + 18 * math.cos(a), 60 + 18 * math.sin(a))
    return ('<ellipse cx="70" cy="118" rx="60" ry="18" fill="%s" %s/>\n'
            '<circle cx="70" cy="60" r="54" fill="url(#g)" %s/>\n'
            '<circle cx="70" cy="60" r="38" fill="#e9f7ff" %s/>\n%s'
            '<path d="M48 42 Q58 30 72 28" stroke="#ffffff" stroke-width="6" fill="none" stroke-linecap="round"/>\n'
            % (lighter(SKY, 0.2), OUT, OUT, THIN, rays))


# Number -> (drawing, main colour of its gradient).
PRODUCTS = {
    1: (lipstick, LILAC),
    2: (nail_polish, "#b088ff"),
    3: (palette, lighter(PLUM, 0.6)),
    4: (blush, PINK),
    5: (brush, BUTTER),
    6: (perfume, SKY),
    7: (cream_jar, MINT),
    8: (mascara, "#7a5a9a"),
    9: (pump_bottle, BUTTER),
    10: (squeeze_tube, CORAL),
    11: (lip_gloss, lighter(PINK, 0.5)),
    12: (compact, SKY),
}


def write_products():
    for n, (draw, fill) in PRODUCTS.items():
        svg("8 Cosmetics Shop/AllItems/item%d" % n, 140, 140, draw(), vgrad("g", lighter(fill, 0.45), fill))
