"""The game's art: every sprite under assets/Resources/ is written by these
generators (python3 -m tools.art.make_all)."""
