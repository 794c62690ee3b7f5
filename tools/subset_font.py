#!/usr/bin/env python3
"""Cuts the bundled DejaVu Sans down to the glyphs the game's texts can show.

Kept: every character of the texts and button labels in assets/scenes/*.json,
of every language's grown-up texts in assets/texts/*.json, the texts the code
sets (counters and prices: digits), and all printable ASCII, so the Latin
letters, digits and punctuation of texts yet to come are there. Outlines, hinting and kerning are
kept as they are, so kept glyphs draw exactly as before.

Needs Debian's fonttools (apt-get install -y fonttools); installs it with
apt-get when it is missing. Reads the full font from fonts-dejavu-core
(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf) and writes
assets/fonts/DejaVuSans.ttf. Run it again after adding texts to a scene or a language.
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
TARGET = os.path.join(ROOT, "assets", "fonts", "DejaVuSans.ttf")
TEXT_FIELDS = ("text", "label")


def ensure_fonttools():
    if shutil.which("pyftsubset"):
        return
    print("installing fonttools")
    cmd = ["apt-get", "install", "-y", "fonttools"]
    subprocess.run(cmd if os.geteuid() == 0 else ["sudo"] + cmd, check=True)


def strip_comments(src):
    # Scene files allow // and /* */ comments outside strings.
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if c == '"':
            m = re.compile(r'"(?:\\.|[^"\\])*"').match(src, i)
            out.append(m.group(0))
            i = m.end()
        elif src.startswith("//", i):
            i = src.find("\n", i) if src.find("\n", i) >= 0 else n
        elif src.startswith("/*", i):
            i = src.find("*/", i) + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def texts_in(node):
    if isinstance(node, dict):
        for k, v in node.items():
            if k in TEXT_FIELDS and isinstance(v, str):
                yield v
            else:
                yield from texts_in(v)
    elif isinstance(node, list):
        for v in node:
            yield from texts_in(v)


def wanted_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for text in texts_in(json.loads(strip_comments(f.read()))):
                chars.update(text)
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "texts", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for key, text in json.load(f).items():
                if not key.startswith("_") and isinstance(text, str):
                    chars.update(text)
    return sorted(chars - {"\n", "\t"})


def main():
    ensure_fonttools()
    chars = wanted_characters()
    unicodes = ",".join("U+%04X" % ord(c) for c in chars)
    subprocess.run(["pyftsubset", SOURCE, "--unicodes=" + unicodes, "--output-file=" + TARGET,
                    "--layout-features=*", "--notdef-outline", "--name-IDs=*", "--name-languages=*"],
                   check=True)
    print("%d characters, %d bytes -> %s" % (len(chars), os.path.getsize(TARGET), os.path.relpath(TARGET, ROOT)))


if __name__ == "__main__":
    sys.exit(main())
