#pragma once
// The feedback mail: its subject and prefilled body in the player's language, and the mail link the
// contact buttons open. The body is three device lines, an empty line and the message, lines joined
// by a single line feed and no line break at the end; the labels keep their trailing blanks so that
// the player writes right after them.

#include <string>
#include <string_view>

#include "services/service_host.h"

namespace qv::svc {

// The texts of one language.
struct MailTexts {
    const char* greeting;
    const char* subject;
    const char* game;         // "Game: "
    const char* version;      // "For Version: "
    const char* issue;        // "Write Your Issue : "
    const char* level;        // "For Level: "
    const char* comment;      // "Comment : "
    const char* os;           // "Device OS : "
    const char* manufacturer; // "Device Manufacturer : "
    const char* model;        // "Device Model : "
};

// The texts of a language key, null for a key that is none of the 25.
const MailTexts* mailTexts(std::string_view languageKey);

class FeedbackMail {
  public:
    // The game's title as the mail names it, the same in every language.
    static constexpr const char* kGameName = "QUORVANE";

    explicit FeedbackMail(ServiceHost& host) : host_(host) {}

    // Fills GameName, MyMess, subj and MySpecs for the current Language; an unknown language leaves
    // them as they are.
    void ContactDetails();
    // The mailto: link of the feedback mail: recipient and copies from the settings, the subject and
    // the body as ContactDetails left them, every part percent-encoded as UTF-8.
    std::string mailtoLink() const;

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
