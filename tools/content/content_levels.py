"""The level files that ship with the program, one module each under levels/."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
from levels import level_1, level_76
from levels import level_14, level_15, level_16, level_17, level_18, level_19, level_20

LEVELS = [level_1, level_76]
LEVELS += [level_14, level_15, level_16, level_17, level_18, level_19, level_20]


def build(pkgs):
    for level in LEVELS:
        level.build(pkgs)
