"""Writes the sprites of the parental gate and the parent corner under
assets/Resources/parent/, and the stand-in ads' banner, screens and "learn
more" area under assets/Resources/ads/.

Same art direction and helpers as common.py. The parents' words are drawn
by the game's text meshes. The corner is small and calm (muted, no glow) so it
never competes with "Play"; the ad's art has no round or pill button of the
game's colours, so it never looks like one of the game's own buttons.
"""
from .common import OUT, PLUM, SKY, THIN, lighter, panel, svg, vgrad

MUTED = "#d9d2e3"


def corner(path):
    # A grown-up and a child side by side, in quiet greys.
    body = ('<rect x="4" y="4" width="92" height="92" rx="26" fill="url(#g)" %s/>\n'
            '<circle cx="40" cy="36" r="12" fill="#ffffff" %s/>\n'
            '<path d="M20 80 Q20 54 40 54 Q60 54 60 80 Z" fill="#ffffff" %s/>\n'
            '<circle cx="68" cy="50" r="8" fill="#ffffff" %s/>\n'
            '<path d="M55 80 Q55 64 68 64 Q81 64 81 80 Z" fill="#ffffff" %s/>\n'
            % (THIN, THIN, THIN, THIN, THIN))
    svg(path, 100, 100, body, vgrad("g", "#ece7f2", MUTED))


def gate_key(path):
    body = ('<rect x="5" y="5" width="80" height="80" rx="22" fill="url(#g)" %s/>\n'
            '<rect x="18" y="14" width="40" height="10" rx="5" fill="#ffffff" opacity="0.7"/>\n' % THIN)
    svg(path, 90, 90, body, vgrad("g", "#ffffff", "#e6f5ff"))


def switch(path, on):
    track = "#5fcf8f" if on else "#cfc6da"
    knob = 115 if on else 45
    body = ('<rect x="5" y="5" width="150" height="70" rx="35" fill="%s" %s/>\n'
            '<circle cx="%d" cy="40" r="27" fill="#ffffff" %s/>\n' % (track, OUT, knob, THIN))
    svg(path, 160, 80, body)


def choice(path, fill, w=300, h=100):
    # One shape for every answer of the corner and the consent question, so
    # that no answer looks like the default.
    r = h // 2 - 5
    body = ('<rect x="5" y="5" width="%d" height="%d" rx="%d" fill="url(#g)" %s/>\n' % (w - 10, h - 10, r, OUT))
    svg(path, w, h, body, vgrad("g", lighter(fill, 0.5), lighter(fill, 0.15)))


def chosen_ring(path, w=320, h=120):
    # Drawn around the answer on record: a dashed stadium, written as one path
    # of two straight runs and two half circles (a rect whose corner radius is
    # half its height leaves zero-length sides that some rasterisers draw as a
    # bar across the ring).
    r, x0, x1, y0, y1 = h // 2 - 8, 8, w - 8, 8, h - 8
    d = "M%d %d H%d A%d %d 0 0 1 %d %d H%d A%d %d 0 0 1 %d %d Z" % (
        x0 + r, y0, x1 - r, r, r, x1 - r, y1, x0 + r, r, r, x0 + r, y0)
    body = ('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" '
            'stroke-dasharray="18 12"/>\n' % (d, PLUM))
    svg(path, w, h, body)


def ad_screen(path):
    # A plain advertiser's card: a picture and two lines of copy. The "Ad"
    # mark is drawn by the game over ads/tag, as wide as its word.
    body = ('<rect width="1000" height="700" fill="url(#g)"/>\n'
            '<rect x="230" y="110" width="540" height="380" rx="12" fill="#ffffff" stroke="#5b6770" stroke-width="4"/>\n'
            '<rect x="270" y="150" width="200" height="200" rx="8" fill="#c7d3dc"/>\n'
            '<path d="M290 330 L350 250 L400 310 L430 280 L450 330 Z" fill="#8d9ba6"/>\n'
            '<circle cx="420" cy="200" r="22" fill="#eef2f5"/>\n'
            '<rect x="500" y="170" width="230" height="26" rx="4" fill="#5b6770"/>\n'
            '<rect x="500" y="220" width="200" height="18" rx="4" fill="#a9b5be"/>\n'
            '<rect x="500" y="254" width="170" height="18" rx="4" fill="#a9b5be"/>\n'
            '<rect x="270" y="390" width="460" height="16" rx="4" fill="#d5dde3"/>\n'
            '<rect x="270" y="424" width="380" height="16" rx="4" fill="#d5dde3"/>\n')
    svg(path, 1000, 700, body, vgrad("g", "#eef2f5", "#d5dde3"))


def ad_rewarded(path):
    # The rewarded ad: the same plain card, with a gift box for the reward.
    body = ('<rect width="1000" height="700" fill="url(#g)"/>\n'
            '<rect x="250" y="130" width="500" height="340" rx="12" fill="#ffffff" stroke="#5b6770" stroke-width="4"/>\n'
            '<rect x="420" y="220" width="160" height="130" rx="6" fill="#c7d3dc" stroke="#5b6770" stroke-width="4"/>\n'
            '<rect x="405" y="190" width="190" height="40" rx="6" fill="#a9b5be" stroke="#5b6770" stroke-width="4"/>\n'
            '<rect x="488" y="190" width="24" height="160" fill="#5b6770"/>\n'
            '<rect x="330" y="400" width="340" height="18" rx="4" fill="#d5dde3"/>\n')
    svg(path, 1000, 700, body, vgrad("g", "#eef2f5", "#d5dde3"))


def ad_tag(path):
    # The ad mark's plate, drawn sliced to the width of its word.
    svg(path, 90, 44, '<rect width="90" height="44" rx="4" fill="#5b6770"/>\n')


def learn_more(path, w=420):
    # A square-cornered grey box with an arrow leaving it: "this leaves".
    # Wide enough for the longer languages' words left of the arrow.
    x = w - 78
    body = ('<rect x="4" y="4" width="%d" height="82" rx="6" fill="#ffffff" stroke="#5b6770" stroke-width="5"/>\n'
            '<rect x="%d" y="26" width="40" height="40" rx="3" fill="none" stroke="#5b6770" stroke-width="5"/>\n'
            '<path d="M%d 46 L%d 18 M%d 18 H%d V34" fill="none" stroke="#5b6770" stroke-width="5" '
            'stroke-linecap="round"/>\n') % (w - 8, x, x + 20, x + 48, x + 32, x + 48)
    svg(path, w, 90, body)


def ad_banner(path):
    # A plain strip: a logo dot and two lines of copy, nothing that looks
    # like a button of the game.
    body = ('<rect x="2" y="2" width="956" height="46" rx="4" fill="#eef2f5" stroke="#5b6770" stroke-width="3"/>\n'
            '<rect x="16" y="11" width="28" height="28" rx="4" fill="#a9b5be"/>\n'
            '<rect x="60" y="14" width="300" height="10" rx="3" fill="#5b6770"/>\n'
            '<rect x="60" y="30" width="220" height="8" rx="3" fill="#a9b5be"/>\n'
            '<rect x="890" y="12" width="52" height="24" rx="3" fill="#ffffff" stroke="#5b6770" stroke-width="2"/>\n')
    svg(path, 960, 50, body)


def main():
    corner("parent/corner")
    gate_key("parent/gate_key")
    panel("parent/gate_card", 680, 540, "#f1ecf7")
    panel("parent/panel_card", 880, 560, "#f1ecf7")
    switch("parent/switch_on", True)
    switch("parent/switch_off", False)
    choice("parent/choice", SKY)
    choice("menus/btn_choice", SKY, 340, 120)
    chosen_ring("parent/chosen")
    ad_screen("ads/screen")
    ad_banner("ads/banner")
    ad_rewarded("ads/rewarded")
    learn_more("ads/learn_more")
    ad_tag("ads/tag")


if __name__ == "__main__":
    main()
