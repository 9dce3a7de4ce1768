#include "services/coin_shop.h"

namespace qv::svc {

void CoinShop::earnCoins(int from) {
    host_.trace("earnCoins " + std::to_string(from));
    if (mcEarnCoins) mcEarnCoins->setVisible(true);
}

} // namespace qv::svc
