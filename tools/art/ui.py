"""The shared sprites: buttons, the hint hand, effects and the preview
scene's pieces, under assets/Resources/ui, effects, preview and backgrounds.
"""
import math

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, SKY, lighter, svg, vgrad


def button(path, fill):
    w, h = 240, 120
    body = ('<rect x="5" y="5" width="230" height="110" rx="50" fill="url(#g)" %s/>\n'
            '<rect x="30" y="18" width="150" height="22" rx="11" fill="#ffffff" opacity="0.7"/>\n' % OUT)
    svg(path, w, h, body, vgrad("g", lighter(fill, 0.3), fill))


def pointer(path):
    # The hint hand, finger up: the index finger rises at one side of the fist,
    # the other three fingers fold into the palm on the other side and the
    # thumb crosses in front of them, so it never reads as a raised middle
    # finger. The fingertip is at (54, 6), the cuff at the foot.
    skin, fold = "#ffe0cc", "#ffd2b8"
    thin = OUT.replace('stroke-width="6"', 'stroke-width="4"')
    body = ('<rect x="30" y="58" width="80" height="66" rx="24" fill="%s" %s/>\n' % (skin, OUT)
            + "".join('<rect x="62" y="%d" width="52" height="22" rx="11" fill="%s" %s/>\n' % (y, fold, thin)
                      for y in (58, 79, 100))
            + '<rect x="38" y="6" width="32" height="86" rx="16" fill="%s" %s/>\n' % (skin, OUT)
            + '<rect x="20" y="84" width="60" height="28" rx="14" fill="%s" transform="rotate(-30 50 98)" %s/>\n'
            % (skin, OUT)
            + '<rect x="32" y="118" width="80" height="20" rx="8" fill="%s" %s/>\n' % (SKY, OUT)
            + '<rect x="46" y="14" width="10" height="30" rx="5" fill="#ffffff" opacity="0.8"/>\n')
    svg(path, 132, 142, body)


def bowl(path):
    body = ('<path d="M14 62 H246 Q240 160 130 172 Q20 160 14 62 Z" fill="url(#g)" %s/>\n'
            '<ellipse cx="130" cy="62" rx="116" ry="24" fill="%s" %s/>\n'
            '<ellipse cx="130" cy="64" rx="96" ry="14" fill="%s"/>\n'
            '<path d="M44 96 Q60 140 110 150" stroke="#ffffff" stroke-width="12" stroke-linecap="round" '
            'fill="none" opacity="0.75"/>\n' % (OUT, lighter(LILAC, 0.6), OUT, lighter(LILAC, 0.2)))
    svg(path, 260, 180, body, vgrad("g", lighter(LILAC, 0.35), LILAC))


def mold(path, shape, fill):
    w = h = 140
    if shape == "heart":
        d = "M70 124 C20 92 8 60 22 38 C36 16 62 22 70 42 C78 22 104 16 118 38 C132 60 120 92 70 124 Z"
    elif shape == "star":
        pts = []
        for i in range(10):
            r = 62 if i % 2 == 0 else 30
            a = -math.pi / 2 + i * math.pi / 5
            pts.append("%.1f %.1f" % (70 + r * math.cos(a), 74 + r * math.sin(a)))
        d = "M" + " L".join(pts) + " Z"
    else:
        d = "M40 10 H100 Q130 10 130 40 V100 Q130 130 100 130 H40 Q10 130 10 100 V40 Q10 10 40 10 Z"
    body = ('<path d="%s" fill="url(#g)" %s/>\n'
            '<ellipse cx="50" cy="46" rx="16" ry="9" fill="#ffffff" opacity="0.75" transform="rotate(-30 50 46)"/>\n'
            % (d, OUT))
    svg(path, w, h, body, vgrad("g", lighter(fill, 0.35), fill))


def dot(path):
    body = ('<circle cx="32" cy="32" r="30" fill="url(#r)"/>\n')
    defs = ('<radialGradient id="r"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    svg(path, 64, 64, body, defs)


def sparkle(path):
    d = "M32 2 Q36 28 62 32 Q36 36 32 62 Q28 36 2 32 Q28 28 32 2 Z"
    svg(path, 64, 64, '<path d="%s" fill="#ffffff"/>\n' % d)


def background(path):
    w, h = 960, 640
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    for cx, cy, r, c in [(120, 110, 70, SKY), (840, 90, 50, BUTTER), (760, 520, 90, MINT), (90, 560, 60, PINK),
                         (480, 60, 36, LILAC)]:
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.35"/>\n' % (cx, cy, r, c))
    body.append('<rect x="0" y="470" width="%d" height="170" fill="%s" opacity="0.3"/>\n' % (w, lighter(PINK, 0.2)))
    svg(path, w, h, "".join(body), vgrad("g", "#fff4fa", "#ffd9ea"))


def liquid(path, fill):
    # Near white so a sprite tint gives the liquid its colour. Sliced: the
    # 24 px rounded ends stay, the middle stretches.
    body = ('<rect x="4" y="4" width="92" height="92" rx="22" fill="url(#g)" %s/>\n'
            '<rect x="16" y="14" width="12" height="40" rx="6" fill="#ffffff" opacity="0.7"/>\n' % OUT)
    svg(path, 100, 100, body, vgrad("g", lighter(fill, 0.3), fill))


def hat(path, frame):
    # The hat hops: squash, up, tilt, land.
    dy, sx, tilt = [(20, 1.12, 0), (0, 0.95, -8), (-10, 1.0, 8), (10, 1.05, 0)][frame]
    body = ('<g transform="translate(110 %d) rotate(%d) scale(%.2f 1) translate(-90 0)">\n'
            '<ellipse cx="90" cy="122" rx="80" ry="20" fill="%s" %s/>\n'
            '<path d="M40 120 V56 Q40 26 90 26 Q140 26 140 56 V120 Z" fill="url(#g)" %s/>\n'
            '<rect x="40" y="92" width="100" height="18" fill="%s" %s/>\n'
            '<rect x="56" y="38" width="14" height="44" rx="7" fill="#ffffff" opacity="0.7"/>\n'
            '</g>\n' % (dy, tilt, sx, LILAC, OUT, OUT, PINK, OUT))
    svg(path, 220, 170, body, vgrad("g", lighter(LILAC, 0.3), LILAC))


def belt(path, frame):
    w, h = 480, 60
    body = ['<rect x="4" y="8" width="472" height="44" rx="22" fill="%s" %s/>\n' % (lighter(SKY, 0.2), OUT)]
    for i in range(-1, 12):
        x = 20 + i * 40 + frame * 13
        if 10 < x < 462:
            body.append('<rect x="%d" y="20" width="18" height="20" rx="6" fill="#ffffff" opacity="0.8"/>\n' % x)
    svg(path, w, h, "".join(body))


def main():
    button("ui/button", PINK)
    button("ui/button_mint", MINT)
    pointer("ui/pointer")
    bowl("preview/bowl")
    for i, (shape, fill) in enumerate([("round", PINK), ("heart", CORAL), ("star", BUTTER)], start=1):
        mold("preview/mold%d" % i, shape, fill)
    dot("effects/dot")
    sparkle("effects/sparkle")
    background("backgrounds/preview")
    liquid("preview/liquid", "#e6e0ea")
    for f in range(4):
        hat("preview/hat%d" % (f + 1), f)
    for f in range(3):
        belt("preview/belt%d" % (f + 1), f)


if __name__ == "__main__":
    main()
