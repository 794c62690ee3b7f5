"""The child's shelf: the wall and boards of the shelf screen, its large-view
card, the selection's shelf button and the parent corner's two picture
answers (keep the shelf, clear it), under assets/Resources/shelf and parent.
"""
from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, darker, lighter, shine, star, svg, vgrad

WOOD = "#e8b27a"


def background():
    w, h = 960, 640
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#g)"/>\n' % (w, h)]
    # Soft wallpaper stripes and a few stars, kept pale so the products lead.
    for i, x in enumerate(range(0, w, 80)):
        body.append('<rect x="%d" y="0" width="40" height="%d" fill="#ffffff" opacity="%.2f"/>\n'
                    % (x, h, 0.18 if i % 2 else 0.28))
    for cx, cy, r, c in [(120, 70, 18, BUTTER), (420, 40, 14, PINK), (700, 80, 16, SKY), (880, 40, 12, MINT)]:
        body.append(star(cx, cy, r, c, 'opacity="0.6"'))
    # The skirting at the foot.
    body.append('<rect x="0" y="600" width="%d" height="40" fill="%s" opacity="0.5"/>\n' % (w, lighter(LILAC, 0.2)))
    svg("shelf/bg", w, h, "".join(body), vgrad("g", "#fff4ea", lighter(PINK, 0.55)))


def board():
    # One column's length of shelf; the columns sit side by side, edge to edge.
    w, h = 205, 30
    body = ('<rect x="0" y="3" width="%d" height="24" fill="url(#g)"/>\n'
            '<line x1="0" y1="3" x2="%d" y2="3" stroke="%s" stroke-width="6"/>\n'
            '<line x1="0" y1="27" x2="%d" y2="27" stroke="%s" stroke-width="6"/>\n'
            '<rect x="20" y="9" width="110" height="5" rx="2" fill="#ffffff" opacity="0.5"/>\n'
            % (w, w, PLUM, w, PLUM))
    svg("shelf/board", w, h, body, vgrad("g", lighter(WOOD, 0.3), darker(WOOD, 0.1)))


def big_card():
    # The large view: a round-cornered card with a glow and sparkles.
    w, h = 700, 460
    body = ['<rect x="6" y="6" width="%d" height="%d" rx="60" fill="url(#r)" %s/>\n' % (w - 12, h - 12, OUT)]
    for cx, cy, r, c in [(70, 70, 26, BUTTER), (630, 80, 22, PINK), (80, 390, 20, SKY), (620, 380, 26, MINT)]:
        body.append(star(cx, cy, r, c))
    defs = ('<radialGradient id="r" cx="50%%" cy="50%%" r="60%%"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % lighter(BUTTER, 0.3))
    svg("shelf/big_card", w, h, "".join(body), defs)


def _mini_shelf(x, y, full):
    """A little two-board shelf at (x, y), 120 x 100, with products or bare."""
    parts = ['<rect x="%d" y="%d" width="120" height="100" rx="10" fill="%s" %s/>\n' % (x, y, lighter(WOOD, 0.5), OUT)]
    for by in (y + 46, y + 92):
        parts.append('<rect x="%d" y="%d" width="120" height="10" fill="%s" %s/>\n' % (x, by - 6, WOOD, THIN))
    if full:
        # A kit on top, three bottles below.
        parts.append('<rect x="%d" y="%d" width="64" height="24" rx="8" fill="%s" %s/>\n' % (x + 28, y + 16, LILAC, THIN))
        for i, c in enumerate((PINK, BUTTER, SKY)):
            parts.append('<circle cx="%d" cy="%d" r="7" fill="%s" %s/>\n' % (x + 42 + 18 * i, y + 28, c, THIN))
        for i, c in enumerate((CORAL, MINT, PINK)):
            bx = x + 26 + 28 * i
            parts.append('<rect x="%d" y="%d" width="16" height="22" rx="5" fill="%s" %s/>\n' % (bx, y + 64, c, THIN))
            parts.append('<rect x="%d" y="%d" width="10" height="10" rx="3" fill="%s" %s/>\n' % (bx + 3, y + 55, PLUM, THIN))
    return "".join(parts)


def shelf_button():
    # The selection's way to the shelf: a round button holding a full shelf.
    body = ('<circle cx="75" cy="75" r="68" fill="url(#g)" %s/>\n' % OUT + _mini_shelf(15, 22, True)
            + '<ellipse cx="46" cy="30" rx="18" ry="7" fill="#ffffff" opacity="0.7" transform="rotate(-30 46 30)"/>\n')
    svg("shelf/button", 150, 150, body, vgrad("g", lighter(BUTTER, 0.4), BUTTER))


def answer(path, keep):
    # The parent corner's answers: the shelf kept full with a tick, or bare
    # with a cross.
    w, h = 220, 150
    mark = ('<path d="M150 96 L170 118 L206 70" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n' % darker(MINT, 0.35) if keep else
            '<path d="M156 74 L200 118 M200 74 L156 118" fill="none" stroke="%s" stroke-width="14" '
            'stroke-linecap="round"/>\n' % darker(CORAL, 0.2))
    body = ('<rect x="5" y="5" width="%d" height="%d" rx="30" fill="url(#g)" %s/>\n' % (w - 10, h - 10, OUT)
            + _mini_shelf(22, 24, keep) + mark + shine(24, 14, 80, 10))
    svg(path, w, h, body, vgrad("g", "#ffffff", lighter(MINT if keep else CORAL, 0.45)))


def main():
    background()
    board()
    big_card()
    shelf_button()
    answer("parent/shelf_keep", True)
    answer("parent/shelf_clear", False)


if __name__ == "__main__":
    main()
