#pragma once
// Game services: availability, sign-in, the leaderboard; the cloud saved game builds on it.

#include "services/service_host.h"

namespace qv::svc {

class GameServices {
  public:
    explicit GameServices(ServiceHost& host) : host_(host) {}
    void CheckPlayGamesServices();
    void showLeaderBoard();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
