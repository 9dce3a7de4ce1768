/*
 * Checks that captions and popups follow the language, whether it comes from the stored record at
 * start-up or from a change while the shell runs. Both tests use the whole shell and look up clips
 * on its document by name.
 */
#include <gtest/gtest.h>

#include "shell_rig.h"

namespace qv::shell {
namespace {

using testing::ShellRig;

// The clips placed on the shell document are made before the save record is read: they take the
// stored language once it is known.
TEST(PlacedCaptions, TakeTheStoredLanguageOnceTheRecordIsRead) {
    ShellRig rig;
    state::ShellState& st = rig.shell().st;
    // The record needs tcoin: a start-up read sets aside a main save without it, and the language
    // would go with it.
    st.sharedobj3.set("tcoin", rt::Value(10));
    st.sharedobj3.set("Language", rt::Value(std::string("french")));
    st.MainStorage();
    ASSERT_TRUE(rig.reach("purchase"));
    EXPECT_EQ(rig.doc("popupMc")->child("title")->currentLabel(), "french");
    EXPECT_EQ(rig.doc("exit_panel")->child("q")->currentLabel(), "french");
    EXPECT_EQ(rig.doc("contactPage")->child("btnClose")->child("label")->currentLabel(), "french");
}

TEST(LanguageChange, PopupsComeBackHiddenOnTheirFirstFrameInTheNewLanguage) {
    ShellRig rig;
    ASSERT_TRUE(rig.reach("LangBg"));
    Shell& s = rig.shell();
    rt::ClipRef askStore = rig.doc("AskStore");
    ASSERT_TRUE(askStore);
    // Shown first, so that finding it hidden afterwards proves the change did it.
    askStore->setVisible(true);
    s.f.Language = "dutch";
    s.f.Langstr = "20";
    // Takes the language from the two fields set above and stores both in the record, so they must
    // be set before the call.
    s.LangChangeFor_DefaultPanel();

    EXPECT_FALSE(askStore->visible());
    EXPECT_EQ(askStore->currentFrame(), 1);
    for (const char* name : {"AskStore", "Store_ConfirmPanel", "AlreadyFilled", "Enter_lifePanel",
                             "ResetPanel", "mcGiftNotFound"}) {
        rt::ClipRef p = rig.doc(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->currentFrame(), 1) << name;
        EXPECT_FALSE(p->visible()) << name;
    }
    EXPECT_EQ(rig.doc("exit_panel")->child("q")->currentLabel(), "dutch");
    EXPECT_EQ(s.st.sharedobj3.get("Language").toString(), "dutch");
    EXPECT_EQ(s.st.sharedobj3.get("Langstr").toString(), "20");
}

} // namespace
} // namespace qv::shell
