#pragma once
// The daily gift box and its countdown.

#include "services/service_host.h"

namespace qv::svc {

class DailyGiftBox {
  public:
    explicit DailyGiftBox(ServiceHost& host) : host_(host) {}
    void InitDailyBonus();
    void DailyGift();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
