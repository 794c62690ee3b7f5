"""The packing line: the kit boxes, the three packs, the closed box and the
room. Used by fridge.py, whose docstring lists the shared line
parts.

s3_Packing/:
  bg   9.6 x 6.4 warm packing room: shelves of parcels, the floor below
      y -2.0. Place at world (0, 0).
  box1 .. box4   4.0 x 3.2 the open kit box of product 1..4 (1 lipstick pink
      with hearts, 2 blush-on coral with dots, 3 eyeshadow lilac with stars,
      4 nail polish sky with drops, the colours of the colouring scene's
      kits): its inside and open flaps. The packs' pictures go between this
      and the front.
  front1 .. front4   4.0 x 3.2, the same canvas: the box's front panel, whose
      top edge is local y -0.1 (transparent above).
  pack1 .. pack3   1.3 x 1.3 the packs: little cartons (pink, mint, butter)
      with an empty round label 0.13 below the middle, where the scene shows
      the mold the child made.
s2_MoldColors/Kits/Placing in Boxes/closedbox   4.0 x 3.2, the canvas of the
  fronts: the whole box shut with a ribbon and bow, covering the box, its
  inside and the packs when it replaces a front.
"""

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, darker, lighter, motif, shine, svg, vgrad

PACKING = "s3_Packing/"
CLOSED = "s2_MoldColors/Kits/Placing in Boxes/closedbox"
W, H = 400, 320

# product: (light, deep, motif), the kit colours of the colouring scene.
KITS = {
    1: ("#ffb0cd", "#ec85ae", "heart"),
    2: ("#ffbba6", "#ec937c", "dot"),
    3: ("#d9c1ff", "#bc9aee", "star"),
    4: (lighter(SKY, 0.3), "#6fbff0", "drop"),
}
PACKS = [PINK, MINT, BUTTER]


def box_back(p):
    light, deep, _ = KITS[p]
    body = ['<polygon points="36,92 160,92 128,26 8,48" fill="url(#f)" %s/>\n' % OUT,
            '<polygon points="364,92 240,92 272,26 392,48" fill="url(#f)" %s/>\n' % OUT,
            '<rect x="30" y="84" width="340" height="222" rx="22" fill="url(#b)" %s/>\n' % OUT,
            '<rect x="48" y="100" width="304" height="30" rx="12" fill="%s" opacity="0.5"/>\n' % darker(deep, 0.35)]
    defs = vgrad("b", darker(deep, 0.25), deep) + vgrad("f", light, deep)
    svg(PACKING + "box%d" % p, W, H, "".join(body), defs)


def box_front(p):
    light, deep, kind = KITS[p]
    body = ['<rect x="20" y="170" width="360" height="140" rx="26" fill="url(#g)" %s/>\n' % OUT,
            shine(44, 180, 150, 10)]
    for i in range(6):
        body.append(motif(kind, 56 + i * 58, 290, 9, "#ffffff", 'opacity="0.7"'))
    # The kit's round label with its sign.
    body.append('<circle cx="200" cy="236" r="38" fill="#ffffff" %s/>\n' % THIN)
    body.append(motif(kind, 200, 238, 20, deep, THIN))
    svg(PACKING + "front%d" % p, W, H, "".join(body), vgrad("g", light, deep))


def closed_box():
    body = ['<rect x="26" y="104" width="348" height="206" rx="24" fill="url(#g)" %s/>\n' % OUT,
            '<rect x="12" y="66" width="376" height="64" rx="22" fill="url(#l)" %s/>\n' % OUT,
            shine(36, 74, 170, 10),
            # The ribbon round the box and the bow on top.
            '<rect x="178" y="66" width="44" height="244" fill="%s" %s/>\n' % (PINK, THIN),
            '<rect x="186" y="70" width="10" height="236" fill="#ffffff" opacity="0.5"/>\n',
            '<path d="M200 66 C170 20 120 30 140 60 C150 76 180 72 200 66 Z" fill="%s" %s/>\n' % (PINK, OUT),
            '<path d="M200 66 C230 20 280 30 260 60 C250 76 220 72 200 66 Z" fill="%s" %s/>\n' % (PINK, OUT),
            '<circle cx="200" cy="64" r="16" fill="%s" %s/>\n' % (lighter(PINK, 0.3), OUT)]
    for x, c in [(80, MINT), (300, SKY), (110, BUTTER), (280, LILAC)]:
        body.append(motif("star", x, 200 if c in (MINT, SKY) else 262, 16, c, THIN))
    defs = vgrad("g", "#fff8ee", "#ffe6c8") + vgrad("l", "#fffdf8", "#fff0dc")
    svg(CLOSED, W, H, "".join(body), defs)


def pack(k):
    colour = PACKS[k - 1]
    body = ['<rect x="10" y="14" width="110" height="106" rx="24" fill="url(#g)" %s/>\n' % OUT,
            '<rect x="10" y="14" width="110" height="28" rx="14" fill="%s" opacity="0.6"/>\n' % lighter(colour, 0.5),
            shine(22, 20, 54, 8, 0.8),
            # An empty label: the scene lays the child's mold on it, in its colour.
            '<circle cx="65" cy="78" r="34" fill="#ffffff" %s/>\n' % THIN]
    svg(PACKING + "pack%d" % k, 130, 130, "".join(body), vgrad("g", lighter(colour, 0.3), colour))


def background():
    w, h = 960, 640
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    # Shelves with parcels, soft and outline-free so they stay behind the play.
    for sy, x0 in [(170, 40), (330, 40)]:
        body.append('<rect x="%d" y="%d" width="250" height="14" rx="7" fill="%s" opacity="0.6"/>\n'
                    % (x0, sy, lighter(PLUM, 0.55)))
        for i, c in enumerate((PINK, MINT, SKY, LILAC)):
            bw, bh = 46, 40 + (i % 2) * 18
            bx = x0 + 10 + i * 58
            body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s" opacity="0.55"/>\n'
                        '<rect x="%d" y="%d" width="8" height="%d" fill="#ffffff" opacity="0.6"/>\n'
                        % (bx, sy - bh, bw, bh, c, bx + bw // 2 - 4, sy - bh, bh))
    # Bunting of hearts along the top, and the floor.
    body.append('<path d="M0 40 Q240 80 480 40 Q720 80 960 40" fill="none" stroke="%s" stroke-width="4" '
                'opacity="0.5"/>\n' % lighter(PLUM, 0.4))
    for i in range(16):
        x = 30 + i * 60
        y = 40 + 36 * (1 - ((x % 480) / 240.0 - 1) ** 2)
        body.append(motif("heart", x, y + 14, 12, CORAL if i % 2 == 0 else "#ffffff", 'opacity="0.8"'))
    body.append('<rect x="0" y="520" width="%d" height="120" fill="url(#f)"/>\n'
                '<rect x="0" y="512" width="%d" height="16" rx="6" fill="%s"/>\n' % (w, w, lighter(PLUM, 0.55)))
    for i in range(8):
        body.append('<rect x="%d" y="548" width="100" height="70" rx="18" fill="#ffffff" opacity="0.22"/>\n'
                    % (20 + i * 122))
    defs = vgrad("g", "#fffaf0", "#ffe9cf") + vgrad("f", lighter(CORAL, 0.45), lighter(CORAL, 0.15))
    svg(PACKING + "bg", w, h, "".join(body), defs)


def write_all():
    for p in KITS:
        box_back(p)
        box_front(p)
    for k in (1, 2, 3):
        pack(k)
    closed_box()
    background()
