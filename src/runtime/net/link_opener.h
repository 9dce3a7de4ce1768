#pragma once
// Opening a link outside the game: a web page in the browser, a mail draft in the mail client, or a
// store page. Only those kinds leave the game; anything else (file:, javascript:, intent:, a bare
// path) is refused. Both openers write what they open to the activity log ("links").

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qv::rt {

// https:, http: (with a host), mailto:, and the store schemes the caller names (e.g. "market"); no
// blanks or control characters; at most 64 KiB.
bool isOpenableLink(std::string_view url, const std::vector<std::string>& storeSchemes = {});

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // False when the link is refused or could not be handed to the system.
    virtual bool open(const std::string& url) = 0;
};

// Opens nothing; remembers and logs what would have been opened (tests, the headless driver).
class RecordingLinkOpener : public LinkOpener {
  public:
    explicit RecordingLinkOpener(std::vector<std::string> storeSchemes = {})
        : storeSchemes_(std::move(storeSchemes)) {}
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> storeSchemes_;
    std::vector<std::string> opened_;
};

// Hands the link to the desktop's opener (xdg-open) as a single argument, with no shell in between.
// The opener runs on its own; the game does not wait for it.
class SystemLinkOpener : public LinkOpener {
  public:
    explicit SystemLinkOpener(std::vector<std::string> storeSchemes = {}, std::string program = "xdg-open");
    ~SystemLinkOpener() override;
    bool open(const std::string& url) override;
    // Collects openers that have ended; with `wait`, first waits for every one. Returns how many are
    // still running.
    size_t reap(bool wait = false);

  private:
    std::vector<std::string> storeSchemes_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace qv::rt
