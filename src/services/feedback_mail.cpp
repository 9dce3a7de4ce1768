/*
 * Builds the feedback mail in two steps that share the shell state: ContactDetails writes the
 * subject and body there, and mailtoLink reads them back, so ContactDetails has to run first.
 */
#include "services/feedback_mail.h"

#include "runtime/net/url_text.h"
#include "services/feedback_mail_texts.h"
#include "state/languages.h"

namespace qv::svc {

const MailTexts* mailTexts(std::string_view languageKey) {
    int index = state::languageIndex(languageKey);
    if (index == 0) return nullptr;
    // Index 0 means an unknown key, so the rows are shifted by one: index 1 takes row 0 and index
    // 25 the last row, 24.
    return &kMailTexts[static_cast<size_t>(index - 1)];
}

void FeedbackMail::ContactDetails() {
    auto& f = host_.state().f;
    const MailTexts* t = mailTexts(f.Language);
    if (!t) return;
    const std::string bit = host_.settings().build;
    f.GameName = kGameName;
    // Needs GameName from the line above, and MySpecs below takes in the finished MyMess.
    f.MyMess = std::string(t->greeting) + "\n" + "\n" + t->game + f.GameName + "\n" + t->version + f.version +
               bit + "\n" + "\n" + t->issue + "\n" + t->level + "\n" + t->comment;
    f.subj = t->subject;
    f.MySpecs = std::string(t->os) + f.MyOS + "\n" + t->manufacturer + f.MyManufacturer + "\n" + t->model +
                f.MyModel + "\n" + "\n" + f.MyMess;
}

std::string FeedbackMail::mailtoLink() const {
    const auto& s = host_.settings();
    std::string cc;
    for (const std::string& a : s.feedbackMailCc) {
        if (a.empty()) continue;
        if (!cc.empty()) cc += ",";
        cc += a;
    }
    return rt::mailtoUrl(s.feedbackMailTo, cc, host_.state().f.subj, host_.state().f.MySpecs);
}

} // namespace qv::svc
