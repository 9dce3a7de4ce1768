// Entry points that screens share, kept minimal until the feature that owns each is built.

#include "shell/shell.h"

namespace qv::shell {

void Shell::AutoSave() {
    games.cloud.AutoSave();
}
void Shell::submitScore() {
    games.scoreAfterCompletion();
}

} // namespace qv::shell
