"""The level files that ship with the program, one module each under levels/."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
import lang_captions  # noqa: F401  (adds the scene captions to lang.T)
from levels import level_1, level_76
from levels import level_2
from levels import level_8, level_9, level_10, level_11, level_12, level_13
from levels import level_14, level_15, level_16, level_17, level_18, level_19, level_20
from levels import level_77, level_78, level_79, level_80, level_81, level_82
from levels import level_3, level_4, level_5, level_6, level_7
from levels import level_83, level_84, level_85, level_86, level_87, level_88
from levels import level_94, level_95, level_92, level_90, level_91, level_89, level_93

LEVELS = [level_1, level_76]
LEVELS += [level_2]
LEVELS += [level_8, level_9, level_10, level_11, level_12, level_13]
LEVELS += [level_14, level_15, level_16, level_17, level_18, level_19, level_20]
LEVELS += [level_77, level_78, level_79, level_80, level_81, level_82]
LEVELS += [level_3, level_4, level_5, level_6, level_7]
LEVELS += [level_84, level_86, level_88, level_83, level_87, level_85]
LEVELS += [level_94, level_95, level_92, level_90, level_91, level_89, level_93]


def build(pkgs):
    for level in LEVELS:
        level.build(pkgs)
