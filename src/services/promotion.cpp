#include "services/promotion.h"

namespace qv::svc {

void Promotion::CheckPromoNum() {
    host_.trace("CheckPromoNum");
}
void Promotion::PromoteGame() {
    host_.trace("PromoteGame");
}
void Promotion::ReleasedGame() {
    host_.trace("ReleasedGame");
}
void Promotion::LoadExternalOffers() {
    host_.trace("LoadExternalOffers");
}
void Promotion::askFun1(const std::string& url) {
    UrlSGet1 = url;
    host_.trace("askFun1");
}

} // namespace qv::svc
