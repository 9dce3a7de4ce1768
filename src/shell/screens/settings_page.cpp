#include "shell/screens/settings_page.h"

#include "shell/shell.h"

namespace qv::shell {

void SettingsPage::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
