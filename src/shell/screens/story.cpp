#include "shell/screens/story.h"

#include "shell/shell.h"

namespace qv::shell {

void Story::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
