#include "services/analytics.h"

namespace qv::svc {

bool Analytics::init() {
    host_.trace("analytics init");
    return true;
}

} // namespace qv::svc
