#pragma once
// The five contact links to the game's makers (a mail and four social pages) and the contact page, a
// popup of the shell that carries the same five.

#include <string>

#include "runtime/display/clip.h"

namespace qv::shell {

class Shell;

// Who gets a copy of a contact mail: the settings page and the privacy popup share one list, the
// contact page has its own.
enum class MailCopies { SettingsPage, ContactPage };

// A new mail to the contact address in the system's mail client; every part is percent-encoded, so a
// subject or body can never add a recipient or a header of its own.
bool openContactMail(Shell& shell, MailCopies copies, const std::string& subject, const std::string& body);

enum class SocialPage { Facebook, Instagram, Twitter, WhatsApp };
bool openSocialPage(Shell& shell, SocialPage page);

class ContactPage {
  public:
    explicit ContactPage(Shell& shell) : shell_(shell) {}
    ContactPage(const ContactPage&) = delete;
    ContactPage& operator=(const ContactPage&) = delete;

    // Wires the page's buttons (with the shell's popups, so that they are renewed with its first frame).
    void install();
    // The opener's half: the text goes to the language's frame, the page shows.
    void open();

    void closeFun();
    // The page's links play no click sound (the settings page's do).
    void EmailDwk1();
    void FbDwk1();
    void InstaDwk1();
    void TweetDwk1();
    void WatsappDwk1();

  private:
    void firstFrame(rt::Clip& page);
    Shell& shell_;
};

} // namespace qv::shell
