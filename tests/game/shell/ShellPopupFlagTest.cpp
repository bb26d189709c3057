// A language popup that leaves with its screen (a play tap's picker takes over while
// it is open) must not leave its "popup open" flag behind for the next screens.
#include "ShellTestSupport.h"
#include "core/LanguageSelection.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "shell/view_selection.h"

namespace {

using Home = Quenlit_Vistra_Brundo_Main_Screen;

class PopupFlagTest : public ShellTest {};

TEST_F(PopupFlagTest, LanguageTapBeforeThePickerLeavesNoFlagBehind) {
    struct LeavePicker {
        const char* name;
        void (*leave)(host::HostSession&);
    };
    const LeavePicker paths[] = {
        {"back control", [](host::HostSession& s) { ASSERT_TRUE(s.tapNode("Phse_5_previous_button.png")); }},
        {"back key", [](host::HostSession& s) { s.back(); }},
    };
    for (const LeavePicker& path : paths) {
        SCOPED_TRACE(path.name);
        open(Home::scene());
        // The language button works once it has landed (1.5 s).
        session->wait(1.6f);
        ASSERT_TRUE(session->tapNode("image_play_button.png"));
        session->tick(6);
        // The picker follows 0.6 s after the play tap; the popup opens in between.
        ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
        ASSERT_NE(LanguageSelection::findOpen(running<Home>()), nullptr);
        EXPECT_TRUE(isMinigameOpen);
        session->wait(1.0f);
        ASSERT_NE(running<view_selection>(), nullptr);
        EXPECT_FALSE(isMinigameOpen) << "the popup left with the home screen";

        session->wait(1.5f);
        path.leave(*session);
        session->wait(1.0f);
        Home* home = running<Home>();
        ASSERT_NE(home, nullptr) << "the picker's " << path.name << " goes home at once";
        // The new home's strip takes taps again.
        session->wait(1.6f);
        ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
        session->wait(1.05f);
        EXPECT_EQ(home->stripState, 1);
        EXPECT_TRUE(home->soundItem->isEnabled());
    }
}

// Closing the popup, choosing a language and the back key each clear the flag too.
TEST_F(PopupFlagTest, EveryWayThePopupLeavesClearsTheFlag) {
    struct Way {
        const char* name;
        void (*close)(host::HostSession&);
    };
    const Way ways[] = {
        {"close button", [](host::HostSession& s) { ASSERT_TRUE(s.tapNode("PopUp_Close.png")); }},
        {"a language", [](host::HostSession& s) { ASSERT_TRUE(s.tapNode("Language_2.png")); }},
        {"back key", [](host::HostSession& s) { s.back(); }},
        {"scene replaced",
         [](host::HostSession& s) {
             eng::Director::getInstance()->replaceScene(view_selection::scene());
             s.tick();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        open(Home::scene());
        session->wait(1.6f);
        ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
        ASSERT_TRUE(isMinigameOpen);
        way.close(*session);
        session->wait(0.5f);
        EXPECT_FALSE(isMinigameOpen);
    }
}

} // namespace
