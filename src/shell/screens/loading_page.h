#pragma once
// The "game page" screen: the loading page of a chosen level, its timed or real progress bar, the
// failure notice with retry, home, and the hand-over of the loaded level document.

#include <memory>
#include <string>

#include "runtime/content/content_loader.h"
#include "runtime/value/value.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class LoadingPage final : public Screen {
  public:
    explicit LoadingPage(Shell& shell);
    ~LoadingPage() override;
    void enter() override;

    // The level file of a level: its bare name, and whether it ships with the program.
    static std::string levelFileName(int level);
    bool ships(int level) const;

    void gameload();
    void refFun();
    void homefun();
    // Drops the load in progress and its handlers (leaving the page, unloading the level).
    void abandon();
    // Hands over a level whose load completed while the pause popup showed; false when none waits.
    bool handOverIfWaiting();

    std::string strUrl;
    rt::ClipRef loadMc;
    rt::Value obj;

  private:
    void progressListener(uint64_t loaded, uint64_t total);
    void ErrorOnLoading(const std::string& message);
    void loadComple(const rt::LoadedPackage& p);
    void handOver();
    void responseFun();
    void stopGod();
    void wireLoader();
    rt::Fetcher fetcherFor(const std::string& url);
    std::string bareName() const;
    int fileLevel() const;

    std::unique_ptr<rt::ContentLoader> loader_;
    std::shared_ptr<rt::ClassDomain> levelDomain_;
    // A load that completed while the pause popup showed waits for the continue button.
    std::unique_ptr<rt::LoadedPackage> waiting_;
    rt::ClipRef pendingDoc_;
};

} // namespace qv::shell
