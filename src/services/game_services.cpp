#include "services/game_services.h"

namespace qv::svc {

void GameServices::CheckPlayGamesServices() {
    host_.trace("CheckPlayGamesServices");
}
void GameServices::showLeaderBoard() {
    host_.trace("showLeaderBoard");
}

} // namespace qv::svc
