#pragma once
// The new-release promotion and the offers feed.

#include <string>

#include "services/service_host.h"

namespace qv::svc {

class Promotion {
  public:
    explicit Promotion(ServiceHost& host) : host_(host) {}
    void CheckPromoNum();
    void PromoteGame();
    void ReleasedGame();
    void LoadExternalOffers();
    // The leave-the-game prompt for a link waiting in `UrlSGet1`.
    void askFun1(const std::string& url);
    std::string UrlSGet1;

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
