#include "services/network_push.h"

namespace qv::svc {

void NetworkPush::createCloudMonitor() {
    host_.trace("CloudMonitor2");
}
void NetworkPush::startMonitor() {
    host_.trace("monitor");
}
void NetworkPush::onConnection() {}
void NetworkPush::setupPush() {
    host_.trace("push set-up");
}

} // namespace qv::svc
