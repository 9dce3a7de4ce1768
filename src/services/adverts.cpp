#include "services/adverts.h"

namespace qv::svc {

void Adverts::InitAdIronSource() {
    host_.trace("InitAdIronSource");
}
void Adverts::InitAdverts() {
    host_.trace("InitAdverts");
}
void Adverts::LoadRewarded() {
    host_.trace("LoadRewarded");
}

} // namespace qv::svc
