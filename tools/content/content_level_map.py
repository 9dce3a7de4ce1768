"""Symbols of one screen, added to the package that carries them."""


def build(pkgs):
    p = pkgs["S_LEVELS_panel"]
    p.add("levels_panel_mc", {"frames": 1})
