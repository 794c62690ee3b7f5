#!/usr/bin/env python3
"""Writes the browser build's icons into tools/web/icons/: the home-screen
icons (192 and 512 px, and a maskable 512 px one whose picture keeps inside
the middle 80 % a launcher may crop to), the apple-touch icon (180 px, full bleed) and
favicon.ico (a 32 px PNG inside an ICO container).

The same look as the game's art: flat shapes, a dark plum outline, soft
fills, white highlights. Drawn as SVG and turned into PNG by rsvg-convert
(Debian's librsvg2-bin, among the browser build's packages).
"""
import os
import struct
import subprocess
import tempfile

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
PLUM = "#4a2c5a"
PINK, LILAC, ROSE, BLUSH = "#ff8fb8", "#c9a7ff", "#f0509a", "#ffe6f2"
LINE = 'stroke="%s" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"' % PLUM


def lighter(hex_colour, k=0.45):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * k) for c in (r, g, b))


def lipstick():
    # On a 512 box, centred on (256, 256), about 300 tall.
    return (
        # the bullet, cut on the slant
        '<path d="M214 196 L214 122 Q214 100 236 92 L298 70 L298 196 Z" fill="%s" %s/>'
        '<path d="M232 180 L232 126" stroke="%s" stroke-width="14" stroke-linecap="round" opacity="0.7"/>'
        # the collar
        '<rect x="196" y="196" width="120" height="52" rx="10" fill="%s" %s/>'
        # the case
        '<rect x="180" y="248" width="152" height="190" rx="24" fill="%s" %s/>'
        '<path d="M206 276 L206 400" stroke="#ffffff" stroke-width="16" stroke-linecap="round" opacity="0.55"/>'
        % (ROSE, LINE, lighter(ROSE, 0.6), lighter(LILAC, 0.5), LINE, LILAC, LINE))


def sparkle(x, y, r):
    return ('<path d="M{x} {a} Q{x} {y} {b} {y} Q{x} {y} {x} {c} Q{x} {y} {d} {y} Q{x} {y} {x} {a} Z" '
            'fill="#ffffff"/>').format(x=x, y=y, a=y - r, b=x + r, c=y + r, d=x - r)


def picture(full_bleed):
    grad = ('<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (lighter(PINK, 0.35), PINK))
    if full_bleed:
        # A launcher crops to its own shape: colour to every edge, the picture shrunk into the safe middle.
        back = '<rect width="512" height="512" fill="url(#bg)"/>'
        body = '<g transform="translate(256 256) scale(0.78) translate(-256 -256)">%s</g>'
    else:
        back = ('<rect x="16" y="16" width="480" height="480" rx="110" fill="url(#bg)" %s/>'
                '<path d="M92 70 L300 70" stroke="#ffffff" stroke-width="22" stroke-linecap="round" opacity="0.6"/>'
                % LINE)
        body = "%s"
    art = ('<circle cx="256" cy="270" r="170" fill="%s"/>' % BLUSH + lipstick() +
           sparkle(372, 150, 34) + sparkle(138, 330, 24))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            + grad + back + body % art + "</svg>\n")


def png(svg_text, size, path):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", path, f.name], check=True)
    finally:
        os.unlink(f.name)


def ico(png_path, size, path):
    # One image, stored as PNG (every current browser reads that inside an ICO).
    data = open(png_path, "rb").read()
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1))
        f.write(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), 6 + 16))
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    plain, maskable = picture(False), picture(True)
    for size in (512, 192):
        png(plain, size, os.path.join(OUT, "icon-%d.png" % size))
    # The home screen that asked for it rounds the corners itself and shows no transparency.
    png(maskable, 180, os.path.join(OUT, "apple-touch-icon.png"))
    png(maskable, 512, os.path.join(OUT, "icon-maskable-512.png"))
    small = os.path.join(OUT, "favicon-32.png")
    png(plain, 32, small)
    ico(small, 32, os.path.join(OUT, "favicon.ico"))
    os.unlink(small)


if __name__ == "__main__":
    main()
