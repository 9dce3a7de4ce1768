// The shell's side of the economy: its entry points forward to the services (coins, gift, hearts,
// hints), and what those services need of the shell and of the running level is answered here.

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

// Asks for the level document itself, whereas the calls below need the controller from level() and
// test that pointer separately.
bool Shell::levelLoaded() {
    return MainRefMc() != nullptr;
}

rt::ClipRef Shell::levelGameMc() {
    level_api::LevelAccess* l = level();
    return l ? l->gameMc() : nullptr;
}

// Calls arriving with no level are dropped, so services needn't check first. The switch has no
// default: a new LevelCall value needs its own case here, or it does nothing.
void Shell::levelCall(svc::LevelCall call) {
    level_api::LevelAccess* l = level();
    if (!l) return;
    switch (call) {
    case svc::LevelCall::Timestoped:
        l->Timestoped();
        break;
    case svc::LevelCall::TimeCalled:
        l->TimeCalled();
        break;
    case svc::LevelCall::UpdateCoins:
        l->updateCoins();
        break;
    case svc::LevelCall::BuyLifeSuccess:
        l->buy_lifeSuccess();
        break;
    case svc::LevelCall::ResetFun:
        l->ResetFun();
        break;
    }
}

int Shell::levelAttempt() {
    level_api::LevelAccess* l = level();
    // 0 stands for no level, so a service that kept an attempt number can compare it later and
    // notice that the level has changed or gone.
    return l ? l->attempt() : 0;
}

void Shell::mapFillLife() {
    // The map is redrawn only while its TGame1 exists; otherwise the request is dropped.
    if (levelMap.TGame1()) levelMap.fillLife_Fun();
}

// Refreshes the displays from the shell outwards: the shop's coins, the map's hearts if the map
// exists, then the running level's HUD. The two updateCoins calls differ: the first goes to the
// shop service, the second to the level.
void Shell::economyReplaced() {
    updateCoins();
    mapFillLife();
    if (level_api::LevelAccess* l = level()) {
        l->updateCoins();
        l->showHearts();
    }
}

void Shell::mapLevelCheck() {
    if (levelMap.TGame1()) levelMap.levelCheck_fun2();
}

// Ties dialog buttons, by panel and button name, to the hearts and gift services. The handlers
// capture this shell and reach its service members when pressed, so the shell must outlive them.
void Shell::wireEconomyDialogs() {
    using T = ShellPopups::Trigger;
    ShellPopups& p = popups;
    p.onButton("AskStore", "Btn", T::Press, [this] { hearts.askStoreYes(); });
    p.onButton("AskStore", "Cls_Btn", T::Press, [this] { hearts.askStoreClose(); });
    p.onButton("Store_ConfirmPanel", "storeBtn", T::Press, [this] { hearts.storeConfirmShop(); });
    p.onButton("Store_ConfirmPanel", "btnClose", T::Press, [this] { hearts.storeConfirmClose(); });
    p.onButton("Enter_lifePanel", "btnClose", T::Press, [this] { hearts.noLivesClose(); });
    p.onButton("Enter_lifePanel", "ResetBtn", T::Press, [this] { hearts.noLivesReset(); });
    p.onButton("Enter_lifePanel", "storeBtn", T::Press, [this] { hearts.noLivesStore(); });
    p.onButton("Enter_lifePanel", "adBtn", T::Press, [this] { hearts.noLivesVideo(); });
    p.onButton("ResetPanel", "Cls_Btn", T::Press, [this] { hearts.resetPanelClose(); });
    p.onButton("ResetPanel", "Btn", T::Press, [this] { hearts.resetPanelYes(); });
    // The one button here that answers to Tap; the others act on Press.
    p.onButton("mcGiftNotFound", "btnClose", T::Tap, [this] { gift.closeGiftNotFound(); });
}

void Shell::updateCoins() {
    shop.updateCoins();
}

void Shell::ResetTime() {
    hearts.ResetTime();
}

void Shell::saveVariale() {
    hearts.saveVariale();
}

void Shell::Refill_Life2() {
    hearts.Refill_Life2();
}

void Shell::ResetLevel() {
    hearts.ResetLevel();
}

void Shell::deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects, int from) {
    // The callback is moved on, so the service holds the only copy passed in here, and this method
    // never calls it itself.
    hints.deductHintPuzzleCoins(std::move(callback), level, objects, from);
}

void Shell::reduceHint(std::function<void(bool)> callback, int level, int objects, int from) {
    hints.reduceHint(std::move(callback), level, objects, from);
}

void Shell::rateusFun() {
    hints.rateusFun();
}

void Shell::doWatchVideoAction() {
    // The host's single reward entry ends in the shop, which does the routing.
    shop.doWatchVideoAction();
}

} // namespace qv::shell
