#include "services/wall_clock.h"

#include <chrono>
#include <cmath>

namespace qv::svc {

double WallClock::nowMs() const {
    // Whole milliseconds, as a device clock reads.
    if (loop_.manual()) return std::floor(kManualStart + loop_.now() + offset_);
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
           offset_;
}

} // namespace qv::svc
