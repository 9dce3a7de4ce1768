#include "services/daily_gift.h"

namespace qv::svc {

void DailyGiftBox::InitDailyBonus() {
    host_.trace("InitDailyBonus");
}
void DailyGiftBox::DailyGift() {
    host_.trace("DailyGift");
}

} // namespace qv::svc
