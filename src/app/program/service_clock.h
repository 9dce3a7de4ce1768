#pragma once
// The headless driver's `service clock advance SECONDS` and `service clock set EPOCH_MS`: the device
// clock that the daily gift measures its day by.

#include <string>
#include <vector>

namespace qv::svc {
class WallClock;
}

namespace qv::app {

std::string scriptClock(svc::WallClock& clock, const std::vector<std::string>& args);

} // namespace qv::app
