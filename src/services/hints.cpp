#include "services/hints.h"

namespace qv::svc {

void Hints::reset_allhintfun() {
    host_.trace("reset_allhintfun");
}

} // namespace qv::svc
