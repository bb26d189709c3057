// Scenes left behind are freed: going picker -> activity -> picker again and again keeps
// the number of live engine objects flat, also when the back key is pressed twice in one
// frame (the first picker it builds is dropped before it ever runs).
#include "ShellTestSupport.h"
#include "engine/Ref.h"
#include "shell/view_selection.h"

namespace {

const char* const kButtons[] = {
    "Dress_View_Button.png", "view_cake_decoration_.png", "Tree_View_Button.png",  "sap-view.png",
    "make-up.png",           "Music_View_Button.png",     "Paint_View_Button.png", "Find_The_Object_View_Button.png",
    "level_Hair_salon.png"};

class SceneLifetimeTest : public ShellTest {
public: // the tests name the rounds
    void expectFlat(void (SceneLifetimeTest::*oneRound)());
    // One round: the picker, each activity in turn for a few seconds, and back.
    void round() {
        for (const char* button : kButtons) {
            open(view_selection::scene());
            session->wait(0.6f);
            ASSERT_TRUE(session->tapNode(button)) << button;
            session->wait(3.0f);
        }
        open(view_selection::scene());
        session->wait(1.0f);
    }
    // Into each activity, then out with two back presses before the next frame.
    void doubleBackRound() {
        for (const char* button : kButtons) {
            open(view_selection::scene());
            session->wait(0.6f);
            ASSERT_TRUE(session->tapNode(button)) << button;
            session->wait(3.0f);
            session->back();
            session->back();
            session->wait(1.0f);
        }
    }
};

// Two rounds to settle (caches, pools), five more within 5 % of the settled count.
void SceneLifetimeTest::expectFlat(void (SceneLifetimeTest::*oneRound)()) {
    (this->*oneRound)();
    (this->*oneRound)();
    const size_t settled = eng::Ref::liveCount();
    for (int i = 0; i < 5; ++i)
        (this->*oneRound)();
    EXPECT_LE(eng::Ref::liveCount(), settled + settled / 20);
}

TEST_F(SceneLifetimeTest, RepeatedVisitsKeepLiveObjectsFlat) { expectFlat(&SceneLifetimeTest::round); }

TEST_F(SceneLifetimeTest, DoubleBackPressesKeepLiveObjectsFlat) { expectFlat(&SceneLifetimeTest::doubleBackRound); }

} // namespace
