"""Symbols of one screen, added to the package that carries them."""


def build(pkgs):
    p = pkgs["S_HSW_panel"]
    p.add("Story_mc", {"frames": 1})
    p.add("mainpanel_mc", {"frames": 1})
