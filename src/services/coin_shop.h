#pragma once
// Coins and the coin shop.

#include "services/service_host.h"

namespace qv::svc {

class CoinShop {
  public:
    explicit CoinShop(ServiceHost& host) : host_(host) {}
    void earnCoins(int from);
    // The shop clip of the current title entry.
    rt::ClipRef mcEarnCoins;

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
