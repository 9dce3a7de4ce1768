"""The level files that ship with the program, one module each under levels/."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
from levels import level_1, level_76
from levels import level_2, level_3, level_4, level_5, level_6, level_7

LEVELS = [level_1, level_76]
LEVELS += [level_2, level_3, level_4, level_5, level_6, level_7]


def build(pkgs):
    for level in LEVELS:
        level.build(pkgs)
