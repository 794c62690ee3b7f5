"""Writes the sprites of the logo, main menu and selection screen under
assets/Resources/menus/ and assets/Resources/selection/ as SVG, and the home
button and its "leave?" picture under assets/Resources/ui/.

Same art direction and helpers as common.py (100 image pixels per world
unit). Words and parents' texts are drawn by the game's text meshes, not here.
"""

from .common import BUTTER, CORAL, LILAC, MINT, OUT, PINK, PLUM, SKY, THIN, lighter, panel, rgrad, star, svg, vgrad

def backdrop(path, top, bottom, blobs):
    # Full-screen backgrounds (9.6 x 6.4 units) with soft round shapes.
    body = '<rect width="960" height="640" fill="url(#g)"/>\n'
    for cx, cy, r, c, o in blobs:
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="%.2f"/>\n' % (cx, cy, r, c, o)
    svg(path, 960, 640, body, vgrad("g", top, bottom))


def word_bubble(path, fill):
    # The pill behind each logo word.
    body = ('<rect x="6" y="6" width="288" height="108" rx="54" fill="url(#g)" %s/>\n'
            '<rect x="44" y="14" width="110" height="10" rx="5" fill="#ffffff" opacity="0.7"/>\n' % OUT)
    svg(path, 300, 120, body, vgrad("g", lighter(fill, 0.35), fill))


def hat(path, frame):
    # The maker's hat takes a bow: squash, rise, tip, land. A star rides on it.
    dy, sx, tilt, sy = [(24, 1.14, 0, 0.9), (-6, 0.94, -10, 1.06), (-18, 1.0, 12, 1.04), (14, 1.06, 0, 0.96)][frame]
    # Room on every side for the widest, most tipped frame.
    body = ('<g transform="translate(150 %d) rotate(%d) scale(%.2f %.2f) translate(-110 0)">\n'
            '<ellipse cx="110" cy="150" rx="96" ry="24" fill="%s" %s/>\n'
            '<path d="M52 148 V66 Q52 30 110 30 Q168 30 168 66 V148 Z" fill="url(#g)" %s/>\n'
            '<rect x="52" y="112" width="116" height="22" fill="%s" %s/>\n'
            '<rect x="70" y="44" width="16" height="54" rx="8" fill="#ffffff" opacity="0.7"/>\n'
            '%s</g>\n' % (dy + 30, tilt, sx, sy, LILAC, OUT, OUT, PINK, OUT, star(140, 30, 24, BUTTER)))
    svg(path, 300, 240, body, vgrad("g", lighter(LILAC, 0.3), LILAC))


def title(path):
    # The game's title banner: a ribbon with a lipstick, a bottle and a compact.
    body = ('<path d="M20 60 L70 40 L70 170 L20 150 L44 105 Z" fill="%s" %s/>\n'
            '<path d="M580 60 L530 40 L530 170 L580 150 L556 105 Z" fill="%s" %s/>\n'
            '<rect x="56" y="20" width="488" height="170" rx="60" fill="url(#g)" %s/>\n'
            '<rect x="96" y="34" width="300" height="20" rx="10" fill="#ffffff" opacity="0.6"/>\n'
            % (CORAL, OUT, CORAL, OUT, OUT))
    svg(path, 600, 210, body, vgrad("g", lighter(PINK, 0.35), PINK))


def play_button(path):
    body = ('<circle cx="120" cy="120" r="110" fill="url(#g)" %s/>\n'
            '<path d="M96 72 L170 120 L96 168 Z" fill="#ffffff" %s/>\n'
            '<ellipse cx="82" cy="60" rx="40" ry="18" fill="#ffffff" opacity="0.6"/>\n' % (OUT, OUT))
    svg(path, 240, 240, body, rgrad("g", lighter(MINT, 0.45), MINT))


def shield_button(path):
    # The parents' corner: a shield with a small lock.
    body = ('<circle cx="60" cy="60" r="54" fill="url(#g)" %s/>\n'
            '<path d="M60 24 L88 34 Q88 74 60 94 Q32 74 32 34 Z" fill="#ffffff" %s/>\n'
            '<rect x="48" y="54" width="24" height="20" rx="5" fill="%s" %s/>\n'
            '<path d="M52 54 V48 Q52 40 60 40 Q68 40 68 48 V54" fill="none" %s/>\n'
            % (OUT, THIN, LILAC, THIN, THIN))
    svg(path, 120, 120, body, rgrad("g", lighter(SKY, 0.45), SKY))


def round_answer(path, fill, mark):
    if mark == "yes":
        sign = '<path d="M62 122 L100 158 L176 80" fill="none" stroke="#ffffff" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>\n'
    else:
        sign = ('<path d="M76 76 L164 164 M164 76 L76 164" fill="none" stroke="#ffffff" stroke-width="26" '
                'stroke-linecap="round"/>\n')
    body = ('<circle cx="120" cy="120" r="110" fill="url(#g)" %s/>\n%s'
            '<ellipse cx="84" cy="58" rx="38" ry="16" fill="#ffffff" opacity="0.55"/>\n' % (OUT, sign))
    svg(path, 240, 240, body, rgrad("g", lighter(fill, 0.4), fill))


def pill(path, w, h, fill):
    r = h // 2 - 5
    body = ('<rect x="5" y="5" width="%d" height="%d" rx="%d" fill="url(#g)" %s/>\n'
            '<rect x="%d" y="16" width="%d" height="%d" rx="%d" fill="#ffffff" opacity="0.7"/>\n'
            % (w - 10, h - 10, r, OUT, r, w // 2, h // 6, h // 12))
    svg(path, w, h, body, vgrad("g", lighter(fill, 0.3), fill))


def cover(path):
    # Tinted by the scene; a little larger than the view.
    svg(path, 980, 660, '<rect width="980" height="660" fill="#ffffff"/>\n')


def exit_picture(path):
    # "Leave?": an open door with an arrow stepping out.
    body = ('<rect x="40" y="20" width="120" height="200" rx="16" fill="%s" %s/>\n'
            '<path d="M60 40 L130 54 L130 214 L60 200 Z" fill="url(#g)" %s/>\n'
            '<circle cx="116" cy="130" r="9" fill="%s" %s/>\n'
            '<path d="M170 120 H250 M222 90 L254 120 L222 150" fill="none" stroke="%s" stroke-width="22" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n'
            % (lighter(PLUM, 0.7), OUT, OUT, BUTTER, THIN, CORAL))
    svg(path, 270, 240, body, vgrad("g", lighter(SKY, 0.3), SKY))


def people_picture(path):
    # The consent question's picture: a grown-up's hand and a question mark.
    body = ('<circle cx="120" cy="110" r="96" fill="url(#g)" %s/>\n'
            '<path d="M86 80 Q86 44 122 44 Q158 44 158 78 Q158 102 130 112 V134" fill="none" stroke="#ffffff" '
            'stroke-width="24" stroke-linecap="round"/>\n'
            '<circle cx="130" cy="170" r="14" fill="#ffffff"/>\n' % OUT)
    svg(path, 240, 220, body, rgrad("g", lighter(LILAC, 0.35), LILAC))


def house(x, y, k, door):
    # A little house: roof, walls and a round door; (x, y) its top-left, k its scale.
    return ('<g transform="translate(%d %d) scale(%.2f)">\n'
            '<path d="M8 58 L60 12 L112 58 Z" fill="%s" stroke="#4a2c5a" stroke-width="8" stroke-linejoin="round"/>\n'
            '<rect x="22" y="52" width="76" height="60" rx="8" fill="#ffffff" stroke="#4a2c5a" stroke-width="8"/>\n'
            '<path d="M48 112 V86 Q48 72 60 72 Q72 72 72 86 V112 Z" fill="%s" stroke="#4a2c5a" stroke-width="6"/>\n'
            '</g>\n' % (x, y, k, CORAL, door))


def home_button(path):
    # Round like the other buttons, 1.3 units across: a child's fingertip.
    body = ('<circle cx="65" cy="65" r="59" fill="url(#g)" %s/>\n%s'
            '<ellipse cx="44" cy="30" rx="20" ry="9" fill="#ffffff" opacity="0.6"/>\n'
            % (OUT, house(18, 17, 0.78, SKY)))
    svg(path, 130, 130, body, rgrad("g", lighter(BUTTER, 0.45), BUTTER))


def home_question(path):
    # "Go home?": the house with a question bubble beside it; no words.
    body = ('<ellipse cx="130" cy="214" rx="110" ry="14" fill="%s" opacity="0.5"/>\n%s'
            '<circle cx="236" cy="66" r="50" fill="url(#g)" %s/>\n'
            '<path d="M218 52 Q218 32 237 32 Q256 32 256 50 Q256 64 241 70 V80" fill="none" stroke="#ffffff" '
            'stroke-width="13" stroke-linecap="round"/>\n'
            '<circle cx="241" cy="100" r="8" fill="#ffffff"/>\n' % (MINT, house(30, 40, 1.6, SKY), OUT))
    svg(path, 300, 240, body, rgrad("g", lighter(LILAC, 0.35), LILAC))


# ---- selection screen ------------------------------------------------------

def card(path, fill):
    body = ('<rect x="6" y="6" width="208" height="288" rx="40" fill="url(#g)" %s/>\n'
            '<rect x="22" y="210" width="176" height="70" rx="30" fill="#ffffff" opacity="0.55"/>\n'
            '<rect x="30" y="18" width="110" height="16" rx="8" fill="#ffffff" opacity="0.8"/>\n' % OUT)
    svg(path, 220, 300, body, vgrad("g", lighter(fill, 0.55), fill))


def lipstick(path):
    body = ('<rect x="60" y="150" width="80" height="90" rx="14" fill="%s" %s/>\n'
            '<rect x="70" y="110" width="60" height="46" rx="8" fill="#e0d4ee" %s/>\n'
            '<path d="M78 112 V56 Q78 30 122 18 V112 Z" fill="url(#g)" %s/>\n'
            '<rect x="88" y="50" width="10" height="50" rx="5" fill="#ffffff" opacity="0.7"/>\n'
            '<rect x="72" y="160" width="14" height="64" rx="7" fill="#ffffff" opacity="0.6"/>\n'
            % (LILAC, OUT, OUT, OUT))
    svg(path, 200, 250, body, vgrad("g", lighter("#ff4f8b", 0.3), "#ff4f8b"))


def blush(path):
    body = ('<ellipse cx="100" cy="150" rx="86" ry="70" fill="%s" %s/>\n'
            '<ellipse cx="100" cy="146" rx="62" ry="48" fill="url(#g)" %s/>\n'
            '<ellipse cx="82" cy="130" rx="24" ry="10" fill="#ffffff" opacity="0.6"/>\n'
            '<rect x="132" y="20" width="22" height="100" rx="11" fill="%s" %s transform="rotate(25 143 70)"/>\n'
            '<ellipse cx="128" cy="42" rx="26" ry="30" fill="%s" %s transform="rotate(25 128 42)"/>\n'
            % (BUTTER, OUT, OUT, lighter(PLUM, 0.6), OUT, lighter(PINK, 0.5), OUT))
    svg(path, 200, 240, body, rgrad("g", lighter(CORAL, 0.4), CORAL))


def eyeshadow(path):
    body = '<rect x="14" y="60" width="172" height="150" rx="28" fill="%s" %s/>\n' % (lighter(PLUM, 0.55), OUT)
    for i, c in enumerate([PINK, LILAC, SKY, MINT, BUTTER, CORAL]):
        x, y = 56 + (i % 3) * 44, 104 + (i // 3) * 62
        body += '<circle cx="%d" cy="%d" r="19" fill="%s" %s/>\n' % (x, y, c, THIN)
        body += '<circle cx="%d" cy="%d" r="6" fill="#ffffff" opacity="0.7"/>\n' % (x - 6, y - 7)
    body += '<rect x="30" y="70" width="80" height="10" rx="5" fill="#ffffff" opacity="0.6"/>\n'
    svg(path, 200, 240, body)


def nailpolish(path):
    body = ('<rect x="76" y="20" width="48" height="80" rx="12" fill="%s" %s/>\n'
            '<rect x="64" y="92" width="72" height="22" rx="8" fill="%s" %s/>\n'
            '<path d="M56 114 H144 Q170 114 170 150 V204 Q170 232 142 232 H58 Q30 232 30 204 V150 Q30 114 56 114 Z" '
            'fill="url(#g)" %s/>\n'
            '<rect x="46" y="132" width="16" height="70" rx="8" fill="#ffffff" opacity="0.6"/>\n'
            % (lighter(PLUM, 0.4), OUT, lighter(PLUM, 0.6), OUT, OUT))
    svg(path, 200, 250, body, vgrad("g", lighter(LILAC, 0.2), "#a77bf0"))


def padlock(path):
    body = ('<path d="M50 100 V66 Q50 22 100 22 Q150 22 150 66 V100" fill="none" stroke="%s" stroke-width="30" '
            'stroke-linecap="round"/>\n'
            '<path d="M50 100 V66 Q50 22 100 22 Q150 22 150 66 V100" fill="none" stroke="#d9d2e3" stroke-width="16" '
            'stroke-linecap="round"/>\n'
            '<rect x="26" y="92" width="148" height="120" rx="28" fill="url(#g)" %s/>\n'
            '<circle cx="100" cy="142" r="16" fill="%s"/>\n'
            '<rect x="92" y="146" width="16" height="36" rx="8" fill="%s"/>\n'
            '<rect x="44" y="104" width="70" height="14" rx="7" fill="#ffffff" opacity="0.7"/>\n'
            % (PLUM, OUT, PLUM, PLUM))
    svg(path, 200, 230, body, vgrad("g", lighter(BUTTER, 0.3), "#f5c94a"))


def page_arrow(path):
    """The round arrow that turns a long card's text to its next page."""
    body = ('<circle cx="50" cy="50" r="44" fill="url(#g)" stroke="%s" stroke-width="6"/>\n'
            '<path d="M40 28 L63 50 L40 72" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round" '
            'stroke-linecap="round"/>\n'
            '<rect x="28" y="14" width="30" height="8" rx="4" fill="#ffffff" opacity="0.7"/>\n' % (PLUM, PLUM))
    svg(path, 100, 100, body, vgrad("g", "#b5e2ff", "#8fd3ff"))


def bar_track(path):
    # Holds the full bar (1.8 units) with a margin.
    body = '<rect x="4" y="4" width="212" height="46" rx="23" fill="#ffffff" %s/>\n' % OUT
    svg(path, 220, 54, body)


def bar_fill(path):
    # Sliced with 14 px borders: the round ends stay round while the bar grows.
    # One flat colour, so the slices join without a visible seam.
    svg(path, 120, 28, '<rect x="0" y="0" width="120" height="28" rx="14" fill="#ff7fae"/>\n')


def main():
    backdrop("menus/logo_bg", "#fff7fb", "#ffe3ef",
             [(120, 90, 70, BUTTER, 0.35), (860, 540, 110, LILAC, 0.3), (820, 110, 50, SKY, 0.35),
              (140, 560, 90, "#ffffff", 0.5)])
    backdrop("menus/menu_bg", "#e9f7ff", "#ffe8f3",
             [(90, 540, 140, PINK, 0.25), (900, 120, 120, BUTTER, 0.3), (480, 700, 260, "#ffffff", 0.4),
              (760, 560, 80, LILAC, 0.3), (220, 90, 60, SKY, 0.35)])
    backdrop("selection/bg", "#fff4e6", "#ffe0ee",
             [(100, 100, 90, SKY, 0.25), (880, 560, 130, "#ffffff", 0.45), (860, 80, 60, LILAC, 0.3),
              (160, 600, 100, BUTTER, 0.35)])
    backdrop("selection/loading_bg", "#f3ecff", "#ffe3ef",
             [(480, 300, 200, "#ffffff", 0.5), (120, 520, 90, PINK, 0.25), (850, 140, 80, BUTTER, 0.35)])
    for name, fill in (("wimble", PINK), ("zorp", SKY), ("tamsel", MINT)):
        word_bubble("menus/word_" + name, fill)
    for f in range(4):
        hat("menus/hat%d" % (f + 1), f)
    title("menus/title")
    play_button("menus/play")
    shield_button("menus/privacy")
    round_answer("menus/yes", "#5fcf8f", "yes")
    round_answer("menus/no", CORAL, "no")
    panel("menus/notice_card", 860, 540, "#fff1f7")
    panel("menus/details_card", 900, 580, "#fff1f7")
    panel("menus/consent_card", 900, 580, "#e6f5ff")
    panel("menus/exit_card", 560, 440, "#e6f5ff")
    pill("menus/btn_ok", 260, 100, MINT)
    pill("menus/btn_accept", 340, 120, MINT)
    pill("menus/btn_decline", 340, 120, PINK)
    pill("menus/btn_details", 200, 80, SKY)
    pill("menus/btn_small", 150, 60, BUTTER)
    cover("menus/cover")
    page_arrow("menus/page_next")
    exit_picture("menus/exit")
    people_picture("menus/question")
    for name, fill in (("card_pink", PINK), ("card_coral", CORAL), ("card_sky", SKY), ("card_lilac", LILAC)):
        card("selection/" + name, fill)
    lipstick("selection/lipstick")
    blush("selection/blush")
    eyeshadow("selection/eyeshadow")
    nailpolish("selection/nailpolish")
    padlock("selection/lock")
    bar_track("selection/bar_track")
    bar_fill("selection/bar")
    home_button("ui/home")
    home_question("ui/home_question")


if __name__ == "__main__":
    main()
