"""Rewrites every generated sprite under assets/Resources/.

    python3 -m tools.art.make_all            # from the repository root
    python3 -m tools.art.make_all --out DIR  # the same files under DIR instead

The output is deterministic: a rerun on a clean tree leaves `git status`
clean, and tests/tools/art_up_to_date.sh checks the committed sprites against
a fresh run.
"""
import argparse

from . import bottling, checkout, colouring, common, fridge, menus, mixing, parent, shelf, shop, ui

# Order matters only where two generators write the same file: none do.
GENERATORS = [ui, menus, parent, mixing, colouring, fridge, bottling, shop, checkout, shelf]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", help="write under this folder instead of assets/Resources/")
    args = ap.parse_args()
    if args.out:
        common.ROOT = args.out
    for gen in GENERATORS:
        gen.main()


if __name__ == "__main__":
    main()
