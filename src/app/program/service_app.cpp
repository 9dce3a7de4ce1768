/*
 * Handles one setting: given exactly three arguments, it stores the version text as written.
 */
#include "app/program/service_app.h"

namespace qv::app {

std::string scriptApp(rt::Application& app, const std::vector<std::string>& a) {
    if (a.size() != 3 || a[1] != "version") return "usage: service app version V";
    app.descriptor.versionNumber = a[2];
    return "";
}

} // namespace qv::app
