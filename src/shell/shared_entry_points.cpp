// The level road's calls into the game services: the background cloud save and the leaderboard.

#include "shell/shell.h"

namespace qv::shell {

void Shell::AutoSave() {
    games.cloud.AutoSave();
}
void Shell::submitScore() {
    games.scoreAfterCompletion();
}

} // namespace qv::shell
