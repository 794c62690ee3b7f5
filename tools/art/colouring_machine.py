"""The machine of the colouring scene, the three kits and the packing tunnel.
Used by colouring.py. World units at 100 px each.

The machine hangs from a rail: the carriage "Top" > the arm "machine1" >
the lever "LeverMach" > the gripper "Placer". Its poses are fixed by the
swings the code makes, so the lengths here are what the scene lays out:
  Machine/rail      6.2 x 1.1, the bar is the bottom 0.34 (two rods up)
  Machine/carriage  1.8 x 0.7, two wheels on top, the shoulder hub goes at
      its left end
  Machine/arm       3.63 x 0.44 bar, round ends 0.22 from each end: lay it
      between the shoulder and the elbow hubs (3.19 apart)
  Machine/hub       0.56 joint cap
  Machine/lever     1.7 x 0.3 slotted rail the gripper slides along
  Machine/gripper   1.2 x 1.3, pivot (0.5, 0.892): the slider block at the
      pivot, two claws whose grip is 0.75 below it, 0.74 apart
  Kits/kit1 .. kit3 3.0 x 1.18 cases: lipstick pink with hearts, blush-on
      coral with dots, eyeshadow lilac with stars; a tray inset for slots
      at x -0.855, 0.095, 0.855 (slot cavities 0.74 across at scale 0.8)
  Kits/packer       5.0 x 2.6 gift-wrap tunnel: the kit rides into its
      mouth on the left and never comes out on this side
"""
from .common import BUTTER, CORAL, LILAC, OUT, PINK, PLUM, SKY, darker, lighter, motif, svg, vgrad

MACHINE = "s2_MoldColors/Machine/"
KITS = "s2_MoldColors/Kits/"
METAL_TOP, METAL = "#f6f1fb", "#b9aacb"


def metal(gid="m"):
    return vgrad(gid, METAL_TOP, METAL)


def rail():
    body = ('<rect x="70" y="0" width="16" height="84" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="534" y="0" width="16" height="84" rx="6" fill="url(#m)" %s/>\n'
            '<rect x="4" y="74" width="612" height="32" rx="14" fill="url(#m)" %s/>\n'
            '<rect x="20" y="80" width="580" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n'
            % (OUT, OUT, OUT))
    for x in range(40, 600, 70):
        body += '<circle cx="%d" cy="96" r="4" fill="%s" opacity="0.6"/>\n' % (x, PLUM)
    svg(MACHINE + "rail", 620, 110, body, metal())


def carriage():
    body = ('<circle cx="40" cy="14" r="11" fill="%s" %s/>\n'
            '<circle cx="140" cy="14" r="11" fill="%s" %s/>\n'
            '<rect x="6" y="18" width="168" height="48" rx="20" fill="url(#g)" %s/>\n'
            '<rect x="20" y="26" width="90" height="8" rx="4" fill="#ffffff" opacity="0.7"/>\n'
            '<circle cx="148" cy="42" r="9" fill="%s" %s/>\n'
            '<circle cx="145" cy="39" r="3" fill="#ffffff"/>\n'
            % (lighter(PLUM, 0.4), OUT, lighter(PLUM, 0.4), OUT, OUT, BUTTER, OUT.replace('"6"', '"3"')))
    svg(MACHINE + "carriage", 180, 70, body, vgrad("g", lighter(SKY, 0.45), SKY))


def arm():
    body = ('<rect x="4" y="4" width="355" height="36" rx="18" fill="url(#g)" %s/>\n'
            '<rect x="30" y="11" width="300" height="7" rx="3.5" fill="#ffffff" opacity="0.7"/>\n'
            '<path d="M60 30 H300" stroke="%s" stroke-width="3" stroke-dasharray="10 12" opacity="0.35"/>\n'
            % (OUT, PLUM))
    svg(MACHINE + "arm", 363, 44, body, vgrad("g", lighter(PINK, 0.4), PINK))


def hub():
    body = ('<circle cx="28" cy="28" r="23" fill="url(#g)" %s/>\n'
            '<circle cx="28" cy="28" r="8" fill="%s"/>\n'
            '<circle cx="21" cy="20" r="5" fill="#ffffff" opacity="0.8"/>\n' % (OUT, lighter(PLUM, 0.3)))
    svg(MACHINE + "hub", 56, 56, body, vgrad("g", lighter(BUTTER, 0.3), BUTTER))


def lever():
    body = ('<rect x="4" y="4" width="162" height="22" rx="11" fill="url(#m)" %s/>\n'
            '<rect x="22" y="12" width="126" height="6" rx="3" fill="%s" opacity="0.55"/>\n' % (OUT, PLUM))
    svg(MACHINE + "lever", 170, 30, body, metal())


def gripper():
    # The pivot (slider block) sits at (60, 14); the held fill's centre at
    # (60, 89), 0.37 to each side, so the claws hug x 18 and 102.
    claw = ('<path d="M%d 22 Q%d 60 %d 96 Q%d 112 %d 118 L%d 124 Q%d 110 %d 94 Q%d 60 %d 30 Z" '
            'fill="url(#g)" %s/>\n')
    body = (claw % (30, 6, 10, 12, 24, 28, 6, 4, 0, 20, OUT) +
            claw % (90, 114, 110, 108, 96, 92, 114, 116, 120, 100, OUT) +
            '<rect x="34" y="2" width="52" height="26" rx="9" fill="url(#m)" %s/>\n'
            '<circle cx="60" cy="15" r="6" fill="%s"/>\n'
            '<rect x="42" y="7" width="20" height="5" rx="2.5" fill="#ffffff" opacity="0.8"/>\n'
            % (OUT, lighter(PLUM, 0.3)))
    svg(MACHINE + "gripper", 120, 130, body, vgrad("g", lighter(CORAL, 0.35), CORAL) + metal())


KIT_STYLE = {1: (PINK, "heart"), 2: (CORAL, "dot"), 3: (LILAC, "star")}


def kit(p):
    c, sign = KIT_STYLE[p]
    body = ('<rect x="4" y="8" width="292" height="106" rx="30" fill="url(#g)" %s/>\n'
            '<rect x="18" y="20" width="264" height="82" rx="22" fill="%s" stroke="%s" stroke-width="3" '
            'stroke-opacity="0.35"/>\n'
            '<rect x="26" y="12" width="120" height="6" rx="3" fill="#ffffff" opacity="0.7"/>\n'
            % (OUT, lighter(c, 0.7), PLUM))
    for x, y in ((14, 14), (286, 14), (14, 108), (286, 108)):
        body += motif(sign, x, y, 6, "#ffffff", 'opacity="0.9"')
    svg(KITS + "kit%d" % p, 300, 118, body, vgrad("g", lighter(c, 0.3), darker(c, 0.1)))


def packer():
    # A gift box on its side: the mouth on the left (dark, with a fringe),
    # ribbons crossing the front and a bow on top.
    w, h = 500, 260
    body = ['<rect x="6" y="44" width="%d" height="%d" rx="28" fill="url(#g)" %s/>\n' % (w - 12, h - 50, OUT),
            '<rect x="6" y="44" width="%d" height="26" rx="13" fill="%s" opacity="0.5"/>\n' % (w - 12, "#ffffff"),
            '<rect x="10" y="82" width="56" height="160" rx="18" fill="%s" opacity="0.85"/>\n' % lighter(PLUM, 0.1)]
    for i in range(5):
        body.append('<rect x="%d" y="82" width="10" height="%d" rx="5" fill="%s"/>\n'
                    % (14 + i * 11, 60 + (i % 2) * 16, lighter(LILAC, 0.3)))
    body.append('<rect x="232" y="44" width="40" height="%d" fill="%s" %s/>\n' % (h - 50, BUTTER, OUT))
    body.append('<rect x="70" y="140" width="%d" height="32" fill="%s" %s/>\n' % (w - 76, BUTTER, OUT))
    body.append('<path d="M252 44 C200 -4 176 30 212 44 Z M252 44 C304 -4 328 30 292 44 Z" fill="%s" %s/>\n'
                '<circle cx="252" cy="42" r="14" fill="%s" %s/>\n' % (BUTTER, OUT, lighter(BUTTER, 0.3), OUT))
    for x, y in ((130, 100), (380, 100), (130, 210), (380, 212)):
        body.append(motif("heart", x, y, 16, "#ffffff", 'opacity="0.6"'))
    svg(KITS + "packer", w, h, "".join(body), vgrad("g", lighter(SKY, 0.35), SKY))


def write_all():
    rail()
    carriage()
    arm()
    hub()
    lever()
    gripper()
    for p in (1, 2, 3):
        kit(p)
    packer()
