#include "shell/screens/loading_page.h"

#include "shell/shell.h"

namespace qv::shell {

void LoadingPage::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
