#include "shell/screens/language_page.h"

#include "shell/shell.h"

namespace qv::shell {

void LanguagePage::enter() {
    shell_.document()->stop();
}

} // namespace qv::shell
