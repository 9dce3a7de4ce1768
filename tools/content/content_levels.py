"""The level files that ship with the program, one module each under levels/."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
import lang_captions  # noqa: F401  (adds the scene captions to lang.T)
from levels import level_1, level_76
from levels import level_8, level_9, level_10, level_11, level_12, level_13

LEVELS = [level_1, level_76]
LEVELS += [level_8, level_9, level_10, level_11, level_12, level_13]


def build(pkgs):
    for level in LEVELS:
        level.build(pkgs)
