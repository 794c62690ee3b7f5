"""The ingredient containers of the four product sets. Spouts are on the
right: a container tips clockwise to pour. Sizes and the places of the
separate liquid and lid sprites are listed in mixing.py's docstring.
"""
from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, liquid_rect, motif, svg, vgrad
from .mixing_machine import LAB
from .mixing_products import CLEAR, CLEAR_TOP, GREEN, GREEN_TOP, OIL, OIL_TOP, WATER, WATER_TOP

GLASS = "#f7fbff"
SHINE = 'stroke="#ffffff" stroke-linecap="round" opacity="0.75" fill="none"'


def jug(path, trim, level):
    # A water jug, handle left, spout right: 150 x 160 px. level: water top (px).
    outline = "M36 26 H112 L134 14 Q140 26 126 38 L122 132 Q120 150 102 150 H48 Q30 150 28 132 Z"
    body = ('<path d="M36 30 Q10 30 12 80 Q14 114 32 118" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>\n'
            '<path d="M36 30 Q10 30 12 80 Q14 114 32 118" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>\n'
            '<path d="%s" fill="%s"/>\n'
            '<path d="M34 %d H122 L120 132 Q118 144 102 144 H48 Q34 144 33 132 Z" fill="url(#q)"/>\n'
            '<path d="M34 %d H122" stroke="#ffffff" stroke-width="5" opacity="0.8"/>\n'
            '<path d="%s" fill="none" %s/>\n'
            '<path d="M36 26 H112 L134 14" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n'
            '<path d="M46 46 V122" stroke-width="9" %s/>\n<path d="M60 48 V64" stroke-width="6" %s/>\n'
            % (PLUM, trim, outline, GLASS, level, level, outline, OUT, trim, SHINE, SHINE))
    body += motif("heart" if trim == PINK else "star", 92, 104, 9, "#ffffff", 'opacity="0.9"')
    svg(path, 150, 160, body, vgrad("q", WATER_TOP, WATER))


def beaker(path, trim):
    # A measuring beaker with marks and a lip on the right: 150 x 160 px.
    outline = "M30 20 H124 L136 10 Q140 20 128 28 L124 138 Q123 150 110 150 H44 Q31 150 30 138 Z"
    body = ('<path d="%s" fill="%s"/>\n'
            '<path d="M33 70 H126 L124 138 Q123 144 110 144 H44 Q36 144 35 138 Z" fill="url(#q)"/>\n'
            '<path d="M33 70 H126" stroke="#ffffff" stroke-width="5" opacity="0.8"/>\n'
            '<path d="%s" fill="none" %s/>\n' % (outline, GLASS, outline, OUT))
    for i, y in enumerate((44, 68, 92, 116)):
        body += '<path d="M98 %d H%d" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % (y, 120 - (i % 2) * 10, trim)
    body += ('<path d="M44 36 V128" stroke-width="9" %s/>\n<rect x="26" y="14" width="104" height="10" rx="5" '
             'fill="%s" %s/>\n' % (SHINE, trim, THIN))
    svg(path, 150, 160, body, vgrad("q", WATER_TOP, WATER))


def flask(path, trim):
    # Green chemical in a cone flask with a cork: 140 x 160 px.
    outline = "M58 26 H82 V58 L124 128 Q132 150 108 150 H32 Q8 150 16 128 L58 58 Z"
    body = ('<rect x="55" y="4" width="30" height="24" rx="7" fill="#e6b67c" %s/>\n'
            '<path d="%s" fill="%s"/>\n'
            '<path d="M40 92 H100 L121 130 Q126 144 108 144 H32 Q14 144 19 130 Z" fill="url(#q)"/>\n'
            '<path d="%s" fill="none" %s/>\n'
            '<rect x="50" y="24" width="40" height="11" rx="5.5" fill="%s" %s/>\n'
            '<circle cx="60" cy="120" r="8" fill="#ffffff" opacity="0.75"/>\n'
            '<circle cx="86" cy="108" r="5" fill="#ffffff" opacity="0.75"/>\n<circle cx="76" cy="130" r="3.5" '
            'fill="#ffffff" opacity="0.75"/>\n<path d="M50 82 L32 114" stroke-width="8" %s/>\n'
            % (THIN, outline, GLASS, outline, OUT, trim, THIN, SHINE))
    svg(path, 140, 160, body, vgrad("q", GREEN_TOP, GREEN))


def square_bottle(path, trim):
    # Green chemical in a square bottle with a leaf sign: 140 x 160 px.
    body = ('<rect x="54" y="6" width="32" height="26" rx="7" fill="url(#k)" %s/>\n'
            '<rect x="58" y="28" width="24" height="22" rx="4" fill="%s" %s/>\n'
            '<rect x="18" y="46" width="104" height="106" rx="22" fill="url(#q)" %s/>\n'
            '<rect x="38" y="78" width="64" height="50" rx="14" fill="#ffffff" opacity="0.9" %s/>\n'
            '<path d="M54 118 Q50 88 86 86 Q90 116 54 118 Z M56 116 L76 98" fill="%s" %s/>\n'
            '<path d="M30 62 V136" stroke-width="9" %s/>\n'
            % (OUT, GLASS, THIN, OUT, THIN, GREEN, THIN, SHINE))
    svg(path, 140, 160, body, vgrad("q", GREEN_TOP, GREEN) + vgrad("k", lighter(trim, 0.4), trim))


def round_bottle(path, top, bottom, cap, mark, cap_kind="screw"):
    # A round bottle 130 x 160 px. cap_kind: "screw", "pump" or "none" (the
    # cap is a separate lid sprite, or the dropper stands in the neck).
    body = ('<rect x="48" y="24" width="34" height="32" rx="6" fill="%s" %s/>\n'
            '<path d="M48 50 H82 Q124 60 124 104 Q124 152 65 152 Q6 152 6 104 Q6 60 48 50 Z" fill="url(#q)" %s/>\n'
            '<path d="M26 80 Q16 100 24 124" stroke-width="9" %s/>\n'
            % (GLASS, OUT, OUT, SHINE))
    if cap_kind == "screw":
        body += ('<rect x="42" y="6" width="46" height="26" rx="9" fill="url(#k)" %s/>\n'
                 '<path d="M54 12 V26 M65 12 V26 M76 12 V26" stroke="%s" stroke-width="3" opacity="0.5"/>\n'
                 % (OUT, PLUM))
    elif cap_kind == "pump":
        body += ('<rect x="44" y="20" width="42" height="16" rx="6" fill="url(#k)" %s/>\n'
                 '<rect x="58" y="8" width="14" height="14" fill="url(#k)" %s/>\n'
                 '<path d="M52 8 H100 Q108 8 108 16" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>\n'
                 '<path d="M52 8 H100 Q108 8 108 16" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
                 % (OUT, THIN, PLUM, cap))
    if mark == "drop":
        body += motif("drop", 65, 110, 15, "#ffffff", THIN)
    elif mark == "wave":
        body += ('<path d="M30 112 Q47 98 65 112 T100 112" fill="none" stroke="#ffffff" stroke-width="9" '
                 'stroke-linecap="round"/>\n')
    else:
        body += motif(mark, 65, 108, 14, "#ffffff", THIN)
    svg(path, 130, 160, body, vgrad("q", top, bottom) + vgrad("k", lighter(cap, 0.4), cap))


def lid(path, colour):
    # A bottle lid 60 x 40 px, a separate child so it can fly off.
    body = ('<rect x="4" y="8" width="52" height="28" rx="9" fill="url(#k)" %s/>\n'
            '<path d="M18 14 V30 M30 14 V30 M42 14 V30" stroke="%s" stroke-width="3" opacity="0.45"/>\n'
            '<rect x="10" y="12" width="16" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n' % (OUT, PLUM))
    svg(path, 60, 40, body, vgrad("k", lighter(colour, 0.4), colour))


def window_bottle(path, w, h, wx0, wx1, wbot, wtop, cap):
    # A glass bottle whose window is empty: its liquid is a child sprite
    # drawn in front (sliced, bottom pivot) that sinks while it pours.
    # cap None: no cap drawn (the lid is a separate sprite).
    cx = w / 2
    l, r, t, b = wx0 - 12, wx1 + 12, wtop - 18, wbot + 10
    body = ('<rect x="%.1f" y="20" width="28" height="%d" rx="6" fill="%s" %s/>\n'
            '<path d="M%.1f %d H%.1f Q%d %d %d %d V%d Q%d %d %d %d H%d Q%d %d %d %d V%d Q%d %d %.1f %d Z '
            'M%d %d V%d H%d V%d Z" fill="%s" fill-rule="evenodd" %s/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="%s" fill-opacity="0.35" %s/>\n'
            % (cx - 14, t - 14, GLASS, OUT,
               cx - 14, t, cx + 14, r, t, r, t + 20, b - 16, r, b, r - 16, b, l + 16, l, b, l, b - 16, t + 20, l, t,
               cx - 14, t, wx0, wtop, wbot, wx1, wtop, GLASS, OUT, wx0, wtop, wx1 - wx0, wbot - wtop, lighter(LILAC, 0.6),
               THIN))
    body += '<path d="M%d %d V%d" stroke-width="6" %s/>\n' % (l + 6, t + 26, b - 16, SHINE)
    if cap:
        body += ('<rect x="%.1f" y="4" width="36" height="24" rx="8" fill="url(#k)" %s/>\n'
                 '<rect x="%.1f" y="9" width="10" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n'
                 % (cx - 18, OUT, cx - 12))
    svg(path, w, h, body, vgrad("k", lighter(cap or LILAC, 0.4), cap or LILAC))


def test_tube(path):
    # A vial in a little wooden stand: 100 x 160 px; window x 36..65, y 60..140.
    body = ('<rect x="10" y="70" width="80" height="46" rx="12" fill="url(#w)" %s/>\n'
            '<rect x="4" y="142" width="92" height="14" rx="6" fill="url(#w)" %s/>\n'
            '<rect x="16" y="114" width="10" height="30" fill="#e6b67c" %s/>\n'
            '<rect x="74" y="114" width="10" height="30" fill="#e6b67c" %s/>\n'
            '<path d="M30 46 Q30 26 50 26 Q71 26 71 46 V130 Q71 150 50.5 150 Q30 150 30 130 Z '
            'M36 60 V126 Q36 140 50.5 140 Q65 140 65 126 V60 Z" fill="%s" fill-rule="evenodd" %s/>\n'
            '<path d="M36 60 H65 V126 Q65 140 50.5 140 Q36 140 36 126 Z" fill="%s" fill-opacity="0.9" %s/>\n'
            '<rect x="24" y="12" width="53" height="20" rx="8" fill="url(#k)" %s/>\n'
            '<path d="M40 36 V54" stroke-width="5" %s/>\n'
            % (OUT, OUT, THIN, THIN, GLASS, OUT, lighter(LILAC, 0.6), THIN, OUT, SHINE))
    svg(path, 100, 160, body, vgrad("w", "#f8d9a8", "#e6b67c") + vgrad("k", lighter(MINT, 0.4), MINT))


def dropper(path):
    # The dropper 70 x 150 px: a big soft bulb, a collar and a glass tube.
    # Its liquid (child 0) stands in the tube from y 137 upwards.
    body = ('<path d="M8 52 Q4 4 35 4 Q66 4 62 52 Z" fill="url(#k)" %s/>\n'
            '<rect x="12" y="18" width="10" height="26" rx="5" fill="#ffffff" opacity="0.7"/>\n'
            '<rect x="6" y="48" width="58" height="16" rx="7" fill="%s" %s/>\n'
            '<path d="M26 62 H44 V132 L35 146 L26 132 Z" fill="%s" fill-opacity="0.3" %s/>\n'
            % (OUT, lighter(PLUM, 0.5), OUT, GLASS, OUT))
    svg(path, 70, 150, body, vgrad("k", lighter(CORAL, 0.4), CORAL))


def butter_dish(path):
    # A round dish for the butter block: 160 x 66 px.
    body = ('<path d="M8 30 Q14 58 80 60 Q146 58 152 30 Z" fill="url(#g)" %s/>\n'
            '<ellipse cx="80" cy="30" rx="72" ry="18" fill="%s" %s/>\n'
            '<ellipse cx="80" cy="30" rx="52" ry="10" fill="#ffffff" opacity="0.6"/>\n'
            % (OUT, lighter(PINK, 0.6), OUT))
    for x in (30, 80, 130):
        body += motif("heart", x, 47, 5, "#ffffff", 'opacity="0.9"')
    svg(path, 160, 66, body, vgrad("g", lighter(PINK, 0.3), PINK))


def butter(path):
    # A butter block 112 x 80 px.
    body = ('<path d="M10 30 L30 10 H104 L84 30 Z" fill="%s" %s/>\n'
            '<rect x="10" y="30" width="74" height="42" rx="8" fill="url(#b)" %s/>\n'
            '<path d="M84 30 L104 10 V52 L84 72 Z" fill="#f2c44e" %s/>\n'
            '<rect x="18" y="38" width="30" height="8" rx="4" fill="#ffffff" opacity="0.7"/>\n'
            '<path d="M40 20 H76" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>\n'
            % (lighter(BUTTER, 0.5), OUT, OUT, OUT))
    svg(path, 112, 80, body, vgrad("b", lighter(BUTTER, 0.3), "#ffd25a"))


def write_containers():
    lab = LAB
    jug(lab + "lipstick/item1", PINK, 60)
    jug(lab + "lipstick/item1_pour", PINK, 116)
    flask(lab + "lipstick/item2", PINK)
    butter_dish(lab + "lipstick/item3")
    butter(lab + "lipstick/butter")
    round_bottle(lab + "blush/item1", WATER_TOP, WATER, CORAL, "wave", "none")
    lid(lab + "blush/item1_lid", CORAL)
    square_bottle(lab + "blush/item2", CORAL)
    round_bottle(lab + "blush/item3", OIL_TOP, OIL, CORAL, "drop")
    beaker(lab + "eyeshadow/item1", LILAC)
    window_bottle(lab + "eyeshadow/item2", 110, 160, 20, 90, 146, 56, None)
    lid(lab + "eyeshadow/item2_lid", LILAC)
    liquid_rect(lab + "eyeshadow/item2front", 69, 80, GREEN_TOP, GREEN, 10)
    round_bottle(lab + "eyeshadow/item3", OIL_TOP, OIL, LILAC, "drop", "pump")
    window_bottle(lab + "nailpolish/item1", 100, 160, 32, 68, 146, 66, SKY)
    liquid_rect(lab + "nailpolish/item1front", 34, 70, WATER_TOP, WATER, 8)
    test_tube(lab + "nailpolish/item2")
    liquid_rect(lab + "nailpolish/item2front", 27, 60, GREEN_TOP, GREEN, 8)
    round_bottle(lab + "nailpolish/item3", CLEAR_TOP, CLEAR, MINT, "drop", "none")
    dropper(lab + "nailpolish/item3front")
    liquid_rect(lab + "nailpolish/dropper_liquid", 7, 60, CLEAR_TOP, "#a9dcf5", 3)
