#include "shell/screens/level_map.h"

#include "shell/shell.h"

namespace qv::shell {

void LevelMap::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
