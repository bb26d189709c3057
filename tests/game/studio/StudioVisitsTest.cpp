// The studio reached the way the player reaches it (splash, home, picker), and the
// choices kept across visits until the home screen resets them.
#include "DressUpTestSupport.h"
#include "MakeupTestSupport.h"
#include "engine/JavaGlue.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "shell/view_selection.h"

#include <functional>

// Walks from the splash through home and picker into the studio scenes, as a player does, and
// follows the choices from one visit to the next. The helpers must run in that order, since each
// taps a button of the screen the one before it reached. They return void because ASSERT macros
// need it, and a failed ASSERT leaves only the helper, not the test that called it. The last test
// skips this path and opens scenes directly to read their calls to Java.
class StudioVisitsTest : public StudioTest {
protected:
    void toHome() {
        session->wait(2.2f);
        ASSERT_NE(running<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
    }
    void homeToPicker() {
        session->wait(1.0f);
        ASSERT_TRUE(session->tapNode("image_play_button.png"));
        session->wait(1.0f);
        ASSERT_NE(running<view_selection>(), nullptr);
    }
    // The waits on both sides of the tap give the picker time to become ready and the next scene
    // time to take over.
    void pickerTo(const char* button) {
        session->wait(0.8f);
        ASSERT_TRUE(session->tapNode(button));
        session->wait(1.2f);
    }
    void pickerToDressUp() {
        pickerTo("Dress_View_Button.png");
        // Looked up again on every visit, because leaving replaces the scene and an earlier
        // pointer must not be used.
        dress = running<DressUp>();
        ASSERT_NE(dress, nullptr);
    }
    void pickerToMakeup() {
        pickerTo("make-up.png");
        makeup = running<MakeupView>();
        ASSERT_NE(makeup, nullptr);
    }
    void leaveByMenuButton(const eng::Node* layer) {
        tap(layer, {80, 960});
        session->tick();
        ASSERT_NE(running<view_selection>(), nullptr);
    }
};

TEST_F(StudioVisitsTest, ChoicesStayUntilTheHomeScreenResetsThem) {
    toHome();
    homeToPicker();
    pickerToDressUp();
    EXPECT_EQ(Running_View, 1);
    // Right after the home reset: default outfit, no wings, makeup picture 1.
    EXPECT_EQ(image(dress->backHairSprite), "Hair_1.png");
    EXPECT_FALSE(dress->wingsSprite->isVisible());

    tap(dress, dressup::kTopButton);
    tap(dress, garmentThumbPosition(10, 7));
    session->wait(1.3f);
    tap(dress, dressup::kHairButton);
    session->wait(1.8f);
    tap(dress, dressup::backThumb(3));
    tap(dress, dressup::kStripClose);
    leaveByMenuButton(dress);

    pickerToMakeup();
    // Both scenes read the same hair_no, so back hair 3 chosen in dress-up appears here as makeup
    // picture 3.
    EXPECT_EQ(image(makeup->backHairSprite), "makeup_hair_3.png");
    session->wait(1.0f);
    tapCentre(makeup->categoryItems[2]);
    tap(makeup, colourThumbPosition(5));
    EXPECT_EQ(var_lipsColor, 5);
    leaveByMenuButton(makeup);

    pickerToDressUp();
    EXPECT_TRUE(dress->topSprite->isVisible());
    EXPECT_EQ(image(dress->topSprite), "DressUp_top_ (7).png");
    EXPECT_EQ(image(dress->backHairSprite), "Hair_3.png");
    // The lip colour travels the other way: 5 was chosen in makeup and is worn in dress-up.
    EXPECT_EQ(image(dress->lipsSprite), "DressUp_lips_ (5).png");
    // Every visit starts with nothing counted.
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(complete_dressup[i]);

    // The picker's back key returns home, which resets the choices.
    leaveByMenuButton(dress);
    session->back();
    session->tick();
    ASSERT_NE(running<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
    homeToPicker();
    pickerToDressUp();
    EXPECT_FALSE(dress->topSprite->isVisible());
    EXPECT_EQ(image(dress->backHairSprite), "Hair_1.png");
    EXPECT_EQ(image(dress->lipsSprite), "DressUp_lips_ (1).png");
    // preValue is not part of the reset: the top remembered from before is taken off
    // by the first tap on it (intended).
    EXPECT_EQ(preValue[2], 7);
    tap(dress, dressup::kTopButton);
    tap(dress, garmentThumbPosition(10, 7));
    // The remembered 7 equals the tapped 7, so the tap counts as taking the top off: the choice
    // drops to 0 and the sprite returns to picture 1.
    EXPECT_EQ(Top_var, 0);
    EXPECT_EQ(image(dress->topSprite), "DressUp_top_ (1).png");
}

TEST_F(StudioTest, EachStudioScreenReportsItselfAndHidesThePromotion) {
    struct Screen {
        const char* name;
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"ZorabelQuenlitVistraBrundo_DressUp", [this] { openDressUp(); }},
        {"ZorabelQuenlitVistraBrundo_MakeupView", [this] { openMakeup(); }},
        {"ZorabelQuenlitVistraBrundo_Dressup_paging",
         [this] {
             openDressUp();
             // The popup needs the dress-up scene beneath it, and opening that reports a screen of
             // its own. Clearing here leaves only the popup's calls.
             session->javaGlue().clearCalls();
             tap(dress, dressup::kWingsButton);
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        session->javaGlue().clearCalls();
        s.open();
        // methods keeps every call in order for the sequence check; screensSent keeps only the
        // names passed to sendScreen.
        std::vector<std::string> methods, screensSent;
        for (const eng::JavaCall& c : session->javaGlue().calls()) {
            methods.push_back(c.method);
            if (c.method == "sendScreen" && !c.args.empty()) screensSent.push_back(c.args.front());
        }
        // Comparing the whole list also fails when a screen reports itself twice or reports
        // another name as well.
        EXPECT_EQ(screensSent, std::vector<std::string>{s.name});
        const auto popup = std::find(methods.begin(), methods.end(), "mainScreenFalse");
        const auto more = std::find(methods.begin(), methods.end(), "hideMore");
        EXPECT_NE(popup, methods.end());
        EXPECT_NE(more, methods.end());
        // std::find gives the first occurrence of each, so the first mainScreenFalse must come
        // before the first hideMore.
        EXPECT_LT(popup - methods.begin(), more - methods.begin());
    }
}
