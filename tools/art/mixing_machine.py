"""The machine room of the lab (tank, valves, gauges, burner, filler, belts,
gears, racks, mold popup), the blush-on repair mini-game, the buttons and
the particle textures. Sizes are listed in mixing.py's docstring.
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, liquid_rect, shine, svg, vgrad

LAB = "s1_Lipstick/Lab/"
METAL_TOP, METAL = "#f1ecf8", "#b9aacb"  # soft lilac-grey pipes and metal


def metal(gid="m"):
    return vgrad(gid, METAL_TOP, METAL)


# ---- pipes ------------------------------------------------------------------

def pipes():
    # Straight pieces are meant to be drawn sliced (borders 30 px along the
    # pipe) so one sprite serves every length; the elbow turns right-down.
    body = ('<rect x="3" y="6" width="194" height="40" rx="8" fill="url(#m)" %s/>\n'
            '<rect x="3" y="2" width="22" height="48" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="175" y="2" width="22" height="48" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="30" y="14" width="140" height="7" rx="3.5" fill="#ffffff" opacity="0.7"/>\n' % (OUT, OUT, OUT))
    svg(LAB + "machine/pipe_h", 200, 52, body, metal())
    body = ('<rect x="6" y="3" width="40" height="194" rx="8" fill="url(#m)" %s/>\n'
            '<rect x="2" y="3" width="48" height="22" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="2" y="175" width="48" height="22" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="14" y="30" width="7" height="140" rx="3.5" fill="#ffffff" opacity="0.7"/>\n' % (OUT, OUT, OUT))
    svg(LAB + "machine/pipe_v", 52, 200, body, vgrad("m", METAL_TOP, METAL))
    body = ('<path d="M3 6 H40 Q94 6 94 60 V97 H54 V66 Q54 46 34 46 H3 Z" fill="url(#m)" %s/>\n'
            '<path d="M14 16 H40 Q80 16 82 56" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
            'opacity="0.7"/>\n' % OUT)
    svg(LAB + "machine/pipe_elbow", 100, 100, body, metal())


# ---- tank, liquid, burner, filler -------------------------------------------

def tank():
    # 260 x 150 px; the glass interior is 208 px wide (x 26..234) with its
    # floor at y 132 (0.57 below the centre) and its top at y 30.
    back = ('<rect x="14" y="18" width="232" height="126" rx="26" fill="url(#b)" %s/>\n'
            '<rect x="26" y="30" width="208" height="102" rx="14" fill="%s"/>\n' % (OUT, lighter(LILAC, 0.75)))
    svg(LAB + "machine/tank_back", 260, 150, back, vgrad("b", METAL_TOP, METAL))
    front = ('<path d="M14 44 Q14 18 40 18 H220 Q246 18 246 44 V118 Q246 144 220 144 H40 Q14 144 14 118 Z '
             'M26 132 H234 V30 H26 Z" fill="url(#b)" fill-rule="evenodd" %s/>\n'
             '<rect x="26" y="30" width="208" height="102" rx="10" fill="#ffffff" fill-opacity="0.12" %s/>\n'
             '<path d="M40 44 V110" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.65"/>\n'
             '<path d="M58 44 V70" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>\n'
             '<rect x="96" y="4" width="68" height="18" rx="8" fill="url(#b)" %s/>\n'
             % (OUT, THIN, OUT))
    for x in (20, 240):
        front += '<circle cx="%d" cy="81" r="5" fill="%s"/>\n' % (x, PLUM)
    svg(LAB + "machine/tank_front", 260, 150, front, vgrad("b", METAL_TOP, METAL))
    # "Lipstick mix": 208 x 79 px, drawn sliced from the bottom; white, as
    # the lab tints it with the product's colour.
    liquid_rect(LAB + "machine/mix_liquid", 208, 79, "#ffffff", "#ffffff")


def burner():
    # 260 x 80 px; fire particles sit on the ring, at (0, 0.22) from the centre.
    body = ('<rect x="10" y="30" width="240" height="44" rx="16" fill="url(#b)" %s/>\n'
            '<ellipse cx="130" cy="20" rx="90" ry="14" fill="%s" %s/>\n'
            '<ellipse cx="130" cy="20" rx="64" ry="8" fill="%s"/>\n'
            '<circle cx="46" cy="52" r="12" fill="%s" %s/>\n<circle cx="214" cy="52" r="12" fill="%s" %s/>\n'
            '%s' % (OUT, lighter(PLUM, 0.55), OUT, PLUM, CORAL, THIN, BUTTER, THIN, shine(70, 38, 120, 8)))
    svg(LAB + "machine/burner", 260, 80, body, vgrad("b", lighter(CORAL, 0.55), CORAL))


def nozzle():
    # 140 x 170 px, the mixture leaves at the bottom tip (0, -0.8).
    body = ('<rect x="52" y="2" width="36" height="60" rx="6" fill="url(#m)" %s/>\n'
            '<path d="M18 60 H122 Q126 60 124 66 L88 140 H52 L16 66 Q14 60 18 60 Z" fill="url(#p)" %s/>\n'
            '<rect x="50" y="136" width="40" height="28" rx="8" fill="url(#m)" %s/>\n'
            '<path d="M36 72 L60 120" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>\n'
            '<circle cx="70" cy="94" r="11" fill="%s" %s/>\n'
            % (OUT, OUT, OUT, BUTTER, THIN))
    svg(LAB + "machine/nozzle", 140, 170, body, metal() + vgrad("p", lighter(PINK, 0.4), PINK))


# ---- valves and gauges --------------------------------------------------------

VALVES = [CORAL, SKY, BUTTER, MINT]


def valve(k):
    # A round wheel 130 px across; the knob on the rim shows every turn.
    c, cx = VALVES[k - 1], 65
    body = ''
    for i in range(4):
        a = math.radians(45 + 90 * i)
        body += '<line x1="65" y1="65" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="22" stroke-linecap="round"/>\n' % (
            cx + 46 * math.cos(a), cx + 46 * math.sin(a), PLUM)
        body += '<line x1="65" y1="65" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="11" stroke-linecap="round"/>\n' % (
            cx + 46 * math.cos(a), cx + 46 * math.sin(a), lighter(c, 0.3))
    body += ('<circle cx="65" cy="65" r="48" fill="none" stroke="%s" stroke-width="24"/>\n'
             '<circle cx="65" cy="65" r="48" fill="none" stroke="url(#g)" stroke-width="13"/>\n'
             '<circle cx="65" cy="65" r="17" fill="url(#g)" %s/>\n'
             '<circle cx="65" cy="65" r="6" fill="%s"/>\n'
             '<circle cx="65" cy="12" r="13" fill="#ffffff" %s/>\n'
             '<path d="M30 34 A44 44 0 0 1 52 20" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
             'opacity="0.8"/>\n' % (PLUM, OUT, PLUM, OUT))
    svg(LAB + "machine/valve%d" % k, 130, 130, body, vgrad("g", lighter(c, 0.4), c))


def gauge():
    # 130 x 130 px dial: cool mint on the left, butter on top, coral on the right.
    body = '<circle cx="65" cy="65" r="58" fill="url(#m)" %s/>\n<circle cx="65" cy="65" r="46" fill="#ffffff" %s/>\n' % (OUT, THIN)
    for a0, a1, c in ((-130, -45, MINT), (-45, 20, BUTTER), (20, 130, CORAL)):
        p0 = (65 + 36 * math.sin(math.radians(a0)), 65 - 36 * math.cos(math.radians(a0)))
        p1 = (65 + 36 * math.sin(math.radians(a1)), 65 - 36 * math.cos(math.radians(a1)))
        body += '<path d="M%.1f %.1f A36 36 0 0 1 %.1f %.1f" fill="none" stroke="%s" stroke-width="12"/>\n' % (
            p0[0], p0[1], p1[0], p1[1], c)
    body += shine(36, 18, 30, 8, 0.8)
    svg(LAB + "machine/gauge", 130, 130, body, metal())
    # Needle: 30 x 100 px, its base at the canvas centre (default pivot), up = 0.
    body = ('<path d="M15 8 L21 50 H9 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
            '<circle cx="15" cy="50" r="10" fill="%s" %s/>\n<circle cx="15" cy="50" r="3.5" fill="#ffffff"/>\n'
            % (CORAL, PLUM, PLUM, THIN))
    svg(LAB + "machine/needle", 30, 100, body)


# ---- belts, gears, racks ----------------------------------------------------

def belt(path, w, h, frame, frames=3):
    # Stripes move right by a third of their spacing per frame. Draw at the
    # natural size (simple mode) so the stripes keep their spacing.
    step = 48
    body = ['<rect x="4" y="8" width="%d" height="%d" rx="%d" fill="%s" %s/>\n' % (
        w - 8, h - 16, (h - 16) // 2, lighter(PLUM, 0.35), OUT)]
    body.append('<rect x="16" y="16" width="%d" height="%d" rx="%d" fill="%s"/>\n' % (
        w - 32, h - 32, (h - 32) // 2, lighter(PLUM, 0.2)))
    off = frame * step // frames
    for x in range(-step + off, w, step):
        if 24 < x < w - 44:
            body.append('<path d="M%d %d L%d %d L%d %d" fill="none" stroke="%s" stroke-width="6" '
                        'stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>\n'
                        % (x, 20, x + 12, h // 2, x, h - 20, MINT))
    for x in (h // 2, w - h // 2):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="url(#m)" %s/>\n<circle cx="%d" cy="%d" r="5" fill="%s"/>\n'
                    % (x, h // 2, h // 2 - 10, THIN, x, h // 2, PLUM))
    svg(path, w, h, "".join(body), metal())


def gear(k, r, teeth, c):
    d = int(2 * r + 16)
    cx = d / 2
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r - 10
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cx + rr * math.sin(a)))
    body = ('<polygon points="%s" fill="url(#g)" %s/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.6"/>\n'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>\n'
            '<circle cx="%.1f" cy="%.1f" r="5" fill="#ffffff" opacity="0.8"/>\n'
            % (" ".join(pts), OUT, cx, cx, r * 0.55, "#ffffff", cx, cx, r * 0.22, lighter(PLUM, 0.3), THIN,
               cx - r * 0.45, cx - r * 0.45))
    svg(LAB + "machine/gear%d" % k, d, d, body, vgrad("g", lighter(c, 0.4), c))


def racks():
    # rack1: a shelf for three molds (420 x 150); rack2: a bottle stand (420 x 120).
    body = ('<rect x="6" y="96" width="408" height="30" rx="12" fill="url(#w)" %s/>\n'
            '<rect x="22" y="124" width="22" height="22" rx="6" fill="%s" %s/>\n'
            '<rect x="376" y="124" width="22" height="22" rx="6" fill="%s" %s/>\n%s'
            % (OUT, lighter(PLUM, 0.4), THIN, lighter(PLUM, 0.4), THIN, shine(24, 102, 200, 7)))
    for x in (70, 210, 350):
        body += '<ellipse cx="%d" cy="96" rx="52" ry="9" fill="%s" opacity="0.35"/>\n' % (x, PLUM)
    svg(LAB + "machine/rack1", 420, 150, body, vgrad("w", lighter(BUTTER, 0.4), "#f2c66d"))
    body = ('<rect x="6" y="50" width="408" height="40" rx="14" fill="url(#w)" %s/>\n' % OUT)
    for x in (80, 210, 340):
        body += '<ellipse cx="%d" cy="58" rx="50" ry="10" fill="%s" %s/>\n' % (x, lighter(PLUM, 0.5), THIN)
    body += shine(24, 70, 120, 7) + ('<rect x="30" y="88" width="20" height="26" rx="6" fill="%s" %s/>\n'
                                      '<rect x="370" y="88" width="20" height="26" rx="6" fill="%s" %s/>\n'
                                      % (lighter(PLUM, 0.4), THIN, lighter(PLUM, 0.4), THIN))
    svg(LAB + "machine/rack2", 420, 120, body, vgrad("w", lighter(SKY, 0.4), SKY))


def machine_body():
    # The cabinet behind the tank, burner and gauges: 440 x 460 px, with
    # three little lamps and rivets. No band across it: a pink stripe read as
    # the mixture whatever the product.
    body = ('<rect x="6" y="6" width="428" height="448" rx="40" fill="url(#g)" %s/>\n'
            '<rect x="28" y="22" width="200" height="12" rx="6" fill="#ffffff" opacity="0.7"/>\n'
            '<rect x="30" y="300" width="380" height="130" rx="26" fill="%s" opacity="0.3"/>\n'
            % (OUT, lighter(PLUM, 0.6)))
    for i, c in enumerate((MINT, BUTTER, CORAL)):
        body += ('<circle cx="%d" cy="46" r="11" fill="%s" %s/>\n<circle cx="%d" cy="42" r="3.5" fill="#ffffff"/>\n'
                 % (330 + i * 30, c, THIN, 327 + i * 30))
    for x, y in ((30, 440 - 10), (410, 430), (30, 76), (410, 76)):
        body += '<circle cx="%d" cy="%d" r="6" fill="%s"/>\n' % (x, y, lighter(PLUM, 0.3))
    svg(LAB + "machine/machine_body", 440, 460, body, vgrad("g", "#fbf7ff", lighter(LILAC, 0.35)))


def popup():
    # 920 x 580 px. Nine slots at x -3.0, -1.55, -0.1 and y 1.45, 0.0, -1.45
    # (units from the centre); the belt bay on the right, its floor at y -1.95,
    # the drop mark in it from y 1.2 down (the house button keeps the corner
    # above).
    body = ('<rect x="6" y="6" width="908" height="568" rx="56" fill="url(#g)" %s/>\n'
            '<rect x="60" y="22" width="300" height="14" rx="7" fill="#ffffff" opacity="0.8"/>\n' % OUT)
    for i in range(9):
        x, y = 460 - 300 + (i % 3) * 145, 290 - 145 + (i // 3) * 145
        body += '<circle cx="%d" cy="%d" r="64" fill="#ffffff" opacity="0.7" %s/>\n' % (x, y, THIN)
    body += ('<rect x="560" y="60" width="330" height="480" rx="40" fill="%s" opacity="0.45"/>\n'
             '<rect x="600" y="170" width="250" height="230" rx="30" fill="none" stroke="#ffffff" stroke-width="8" '
             'stroke-dasharray="22 16" stroke-linecap="round"/>\n'
             '<path d="M725 220 V330 M690 295 L725 332 L760 295" fill="none" stroke="#ffffff" stroke-width="18" '
             'stroke-linecap="round" stroke-linejoin="round"/>\n' % lighter(PLUM, 0.55))
    svg(LAB + "machine/popup", 920, 580, body, vgrad("g", "#ffffff", lighter(LILAC, 0.55)))


def bowl_stand():
    # 170 x 110 px: the stand that lifts the bowl off the counter: a round
    # plate the bowl's foot sits on, a short column the bowl's pipe leaves
    # from, a wide foot on the counter.
    body = ('<rect x="22" y="84" width="126" height="22" rx="10" fill="url(#m)" %s/>\n'
            '<rect x="58" y="20" width="54" height="70" rx="8" fill="url(#m)" %s/>\n'
            '<rect x="6" y="6" width="158" height="24" rx="12" fill="url(#m)" %s/>\n'
            '<rect x="24" y="11" width="90" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n'
            '<rect x="66" y="36" width="8" height="40" rx="4" fill="#ffffff" opacity="0.6"/>\n'
            '<circle cx="85" cy="56" r="9" fill="%s" %s/>\n' % (OUT, OUT, OUT, PINK, THIN))
    svg(LAB + "machine/bowl_stand", 170, 110, body, metal())


def write_all():
    bowl_stand()
    pipes()
    tank()
    burner()
    nozzle()
    for k in range(1, 5):
        valve(k)
    gauge()
    for f in range(3):
        belt(LAB + "machine/belt%d" % (f + 1), 900, 80, f)
        belt(LAB + "machine/selbelt%d" % (f + 1), 400, 70, f)
    for k, (r, t, c) in enumerate([(52, 10, MINT), (38, 8, BUTTER), (64, 12, SKY), (30, 7, CORAL)], start=1):
        gear(k, r, t, c)
    racks()
    machine_body()
    popup()
