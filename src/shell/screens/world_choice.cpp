#include "shell/screens/world_choice.h"

#include "shell/shell.h"

namespace qv::shell {

void WorldChoice::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
