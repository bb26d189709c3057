// The makeup scene's category buttons, colour panels, setters and completion rule.
#include "studio/MakeupColourPanels.h"

#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "shell/ActivityFrame.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "studio/NumberedName.h"

// Drives six makeup categories through one set of methods, with each row supplying the member
// pointers, pictures and sounds that differ. clickOnObj opens a row's panel, touchOpenPanel turns
// a touch into a colour, stores it in the row's global and calls the row's setter, and applyColour
// then changes the face, closes the panel and sets the done mark that checkComplete polls. Row
// order matters: k must equal the row index plus one, because panels are indexed by k - 1 and the
// setters name their rows by fixed index.
const ColourCategory kColourCategoryTable[MakeupView::kColourCategories] = {
    {1,
     "eye colour",
     "it's time to choose the eye lense .mp3",
     &MakeupView::eyeColourPrompted,
     &var_eyeColor,
     &MakeupView::setEyeColor,
     &MakeupView::irisA,
     &MakeupView::irisB,
     "Makeup_eyecolor_%d.png",
     "Makeup_eye_color.png",
     "Makeup_Thumb_eyeClr%d.png",
     "Makeup_eye_color_thumb.png",
     &MakeupView::eyeColourThumbs,
     &MakeupView::eyeColourDone,
     2,
     {{273, 683}, {500, 683}},
     "2. sparkle for eye color.mp3",
     NoneFeedback::SparkleSoundAndPraise},
    {2,
     "lips",
     "select the lip stick .mp3",
     &MakeupView::lipsPrompted,
     &var_lipsColor,
     &MakeupView::setLipsColor,
     &MakeupView::lipsSprite,
     nullptr,
     "Makeup_lips_%d.png",
     "Makeup_lips.png",
     "Makeup_Thumb_lips%d.png",
     "ThumbNone.png",
     &MakeupView::lipsThumbs,
     &MakeupView::lipsDone,
     1,
     {{385, 504}, {0, 0}},
     "3. sparkle for lipstick.mp3",
     NoneFeedback::Nothing},
    {3,
     "blush",
     "select the blusher .mp3",
     &MakeupView::blushPrompted,
     &var_blush,
     &MakeupView::setBlushColor,
     &MakeupView::blushSprite,
     nullptr,
     "Makeup_blush_%d.png",
     "Makeup_blush.png",
     "Makeup_Thumb_blush%d.png",
     "ThumbNone.png",
     &MakeupView::blushThumbs,
     &MakeupView::blushDone,
     2,
     {{259, 539}, {531, 539}},
     "4. sparkle for blush.mp3",
     NoneFeedback::Nothing},
    {4,
     "eye shadow",
     "choose your favorite eye shadow .mp3",
     &MakeupView::eyeShadowPrompted,
     &var_eyeshadow,
     &MakeupView::setEyeShadowColor,
     &MakeupView::eyeShadowSprite,
     nullptr,
     "Makeup_eye_shadow_%d.png",
     "Makeup_eye_shadow.png",
     "Makeup_Thumb_eyeShadow%d.png",
     "ThumbNone.png",
     &MakeupView::eyeShadowThumbs,
     &MakeupView::eyeShadowDone,
     2,
     {{266, 734}, {518, 734}},
     "6. sparkle eye shadow.mp3",
     NoneFeedback::Nothing},
    {5,
     "eye lashes",
     "choose the eye lashes.mp3",
     &MakeupView::eyeLashPrompted,
     &var_eyeLash,
     &MakeupView::setEyeLashColor,
     &MakeupView::eyeLashSprite,
     nullptr,
     "Makeup_eye_lash_%d.png",
     "Makeup_character_eye_lash.png",
     "Makeup_Thumb_eyeLash%d.png",
     "Makeup_thumb_eye_lash_default.png",
     &MakeupView::eyeLashThumbs,
     &MakeupView::eyeLashDone,
     2,
     {{212, 694}, {566, 694}},
     "5.sparkle for eyelashes.mp3",
     NoneFeedback::SparkleAndSound},
    {6,
     "earrings",
     "select beautiful ear rings .mp3",
     &MakeupView::earringPrompted,
     &var_earing,
     &MakeupView::setEaring,
     &MakeupView::earringSprite,
     nullptr,
     "Makeup_earing%d.png",
     "Makeup_earing.png",
     "Makeup_Thumb_earing%d.png",
     "ThumbNone.png",
     &MakeupView::earringThumbs,
     &MakeupView::earringDone,
     2,
     {{197, 583}, {571, 583}},
     "7. sparkle for earring.mp3",
     NoneFeedback::Nothing},
};

namespace {

// A closed panel is moved far out of view instead of being hidden or removed, so opening and
// closing are just position changes.
const eng::Vec2 kParked(50000, 50000);
constexpr int kThumbTagBase = 1000;

} // namespace

// Colours 1 to 9 fill a three-by-three grid from the top left: n = 5 gives column 1, row 1, so
// (395, 628). Colour 10 would land at (195, 328) by that formula, but gets its own place to share
// the bottom row with the none thumbnail at (534, 304). An n out of range gives (0, 0).
eng::Vec2 colourThumbPosition(int n) {
    if (n < 1 || n > MakeupView::kColours) return eng::Vec2(0, 0);
    if (n == 10) return eng::Vec2(294, 304);
    return eng::Vec2(195.f + 200.f * float((n - 1) % 3), 778.f - 150.f * float((n - 1) / 3));
}

// Builds all the panels up front and parks them. Positions are in design units and are scaled per
// axis, as are the sprites. The panels themselves stay unscaled, so at position (0, 0) their
// children's coordinates match the scene's.
void MakeupView::buildColourPanels() {
    const float sx = POSX(), sy = POSY();
    auto at = [sx, sy](eng::Vec2 p) { return eng::Vec2(sx * p.x, sy * p.y); };
    for (int i = 0; i < kColourCategories; ++i) {
        const ColourCategory& cat = kColourCategoryTable[i];
        eng::Layer* panel = eng::Layer::create();
        addChild(panel, 100);
        panel->setPosition(kParked);
        colourPanels[size_t(i)] = panel;
        auto sprite = [&](const std::string& pic, eng::Vec2 p, int z) {
            eng::Sprite* s = eng::Sprite::create(pic);
            s->setScale(sx, sy);
            s->setPosition(at(p));
            panel->addChild(s, z);
            return s;
        };
        // Back, front and close button share z 3, so the order of these three calls decides what
        // covers what; the thumbnails at z 5 lie above them all.
        panelBacks[size_t(i)] = sprite("makeup_thumb_panel_back.png", {392, 544}, 3);
        panelFronts[size_t(i)] = sprite("makeup_thumb_panel.png", {392, 544}, 3);
        panelCloseButtons[size_t(i)] = sprite("makeup_cancle-button.png", {681, 896}, 3);
        auto& thumbs = this->*cat.thumbs;
        for (int n = 1; n <= kColours; ++n) {
            eng::Sprite* thumb = sprite(numbered(cat.thumbPattern, n), colourThumbPosition(n), 5);
            // touchOpenPanel reads the colour back from this tag, so 1007 means colour 7.
            thumb->setTag(kThumbTagBase + n);
            thumbs[size_t(n - 1)] = thumb;
        }
        noneThumbs[size_t(i)] = sprite(cat.nonePicture, {534, 304}, 5);
    }
}

void MakeupView::setMenuTouch(bool on) {
    for (PassThroughMenu* m : categoryMenus)
        if (m) m->setTouchEnabled(on);
}

// Item tags start at 1001: 1001 gives k = 0, the hair strips, and 1002 gives k = 1, table row 0.
// Nothing happens while a popup is open, or for a sender that is not a node or has a tag outside
// the range.
void MakeupView::clickOnObj(eng::Ref* sender) {
    if (isPopupOpen) return;
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int k = item->getTag() - 1001;
    if (k < 0 || k >= kCategories) return;
    engLog("Click");
    engLog("%d", item->getTag() - 1000);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Silences earlier sounds before the prompt starts; stopping them any later would cut off the
    // prompt too.
    audio->stopAllEffects();
    if (k == 0) {
        if (!hairPrompted) {
            hairPrompted = true;
            audio->playEffect("choose the hair style .mp3");
        }
        audio->playEffect("tap button.mp3");
        openHairStrips();
        return;
    }
    const ColourCategory& cat = kColourCategoryTable[k - 1];
    // The spoken prompt plays on the first opening only, for as long as the row's flag stays set.
    if (!(this->*cat.prompted)) {
        this->*cat.prompted = true;
        audio->playEffect(cat.prompt);
    }
    audio->playEffect("tap button.mp3");
    isPopupOpen = true;
    setMenuTouch(false);
    dimmer->setVisible(true);
    colourPanels[size_t(k - 1)]->setPosition(0, 0);
    // panelOpen is indexed by k itself, unlike colourPanels, which has no entry for hair and so
    // uses k - 1.
    panelOpen[size_t(k)] = true;
}

// Undoes what clickOnObj did on opening. The dimmer, isPopupOpen and the menu touch are shared by
// all categories, so this frees the category buttons whichever k is passed, provided it is in
// range.
void MakeupView::closeColourPanel(int k) {
    if (k < 1 || k > kColourCategories) return;
    colourPanels[size_t(k - 1)]->setPosition(kParked);
    dimmer->setVisible(false);
    isPopupOpen = false;
    panelOpen[size_t(k)] = false;
    setMenuTouch(true);
}

// Starts one burst per point of the row: lips use one, so their second point is never read. The
// bursts sit at z 22, below the panels at z 100, which is why callers close the panel first.
void MakeupView::colourSparkle(const ColourCategory& cat) {
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    for (int i = 0; i < cat.pointCount; ++i) {
        eng::ParticleSystem* p = eng::ParticleSystem::create("Level_select_Particle.plist");
        (i == 0 ? sparkle1 : sparkle2) = p;
        p->resetSystem();
        addChild(p, 22);
        p->setPosition(sx * cat.points[i].x, sy * cat.points[i].y);
        p->setScale(avg);
    }
}

// Expects k from 1 to kColourCategories; it is not checked here. The boxes tested are relative to
// the panel, so parking a panel does not stop them matching: the caller has to pass the open one.
void MakeupView::touchOpenPanel(int k) {
    const ColourCategory& cat = kColourCategoryTable[k - 1];
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // The category's sparkle, and its sound after the tap over whatever still plays.
    auto sparkleFeedback = [&] {
        colourSparkle(cat);
        audio->stopAllEffects();
        audio->playEffect("tap button.mp3");
        audio->playEffect(cat.sparkleSound);
    };

    // A touch on the close button is still tested against the thumbnails (intended).
    if (panelCloseButtons[size_t(k - 1)]->boundingBox().containsPoint(touchPoint)) {
        audio->playEffect("tap button.mp3");
        closeColourPanel(k);
    }
    const auto& thumbs = this->*cat.thumbs;
    // The loop does not stop at a hit, so if two boxes contained the point, both colours would be
    // applied and the higher number would remain.
    for (int n = 1; n <= kColours; ++n) {
        eng::Sprite* thumb = thumbs[size_t(n - 1)];
        if (!thumb || !thumb->boundingBox().containsPoint(touchPoint)) continue;
        const int colour = thumb->getTag() - kThumbTagBase;
        if (colour < 1 || colour > kColours) continue;
        *cat.choice = colour;
        (this->*cat.setter)(colour);
        // Must come before the praise, because it stops all effects and would cut the voice off.
        sparkleFeedback();
        randomAppreciation();
    }

    if (!noneThumbs[size_t(k - 1)]->boundingBox().containsPoint(touchPoint)) return;
    // The none thumbnail changes the face only: the global keeps the last colour, so a
    // later visit and the dress-up scene show it again (intended).
    (this->*cat.layer)->setTexture(cat.firstPicture);
    if (cat.secondLayer) (this->*cat.secondLayer)->setTexture(cat.firstPicture);
    audio->playEffect("tap button.mp3");
    // The done mark is left alone here, so choosing none does not count towards completion.
    closeColourPanel(k);
    if (cat.noneFeedback == NoneFeedback::Nothing) return;
    // This stops the tap sound started just above, which is why the feedback plays the tap again
    // itself.
    sparkleFeedback();
    if (cat.noneFeedback == NoneFeedback::SparkleSoundAndPraise) randomAppreciation();
}

// Out-of-range numbers, including 0, leave the picture, the panel and the done mark untouched. For
// eye colour 7, both irises get Makeup_eyecolor_7.png; rows without a second layer change one
// sprite.
void MakeupView::applyColour(const ColourCategory& cat, int n) {
    if (n < 1 || n > kColours) return;
    engLog("%s colour %d", cat.name, n);
    const std::string pic = numbered(cat.wornPattern, n);
    (this->*cat.layer)->setTexture(pic);
    if (cat.secondLayer) (this->*cat.secondLayer)->setTexture(pic);
    closeColourPanel(cat.k);
    this->*cat.done = true;
}

void MakeupView::setEyeColor(int n) { applyColour(kColourCategoryTable[0], n); }
void MakeupView::setLipsColor(int n) { applyColour(kColourCategoryTable[1], n); }
void MakeupView::setBlushColor(int n) { applyColour(kColourCategoryTable[2], n); }
void MakeupView::setEyeShadowColor(int n) { applyColour(kColourCategoryTable[3], n); }
void MakeupView::setEyeLashColor(int n) { applyColour(kColourCategoryTable[4], n); }
void MakeupView::setEaring(int n) { applyColour(kColourCategoryTable[5], n); }

// Passes only once hair and all six colour categories are marked done, in whatever order they were
// chosen.
void MakeupView::checkComplete(float) {
    if (!(hairDone && eyeLashDone && lipsDone && blushDone && eyeShadowDone && earringDone && eyeColourDone)) return;
    // Only the hair mark is cleared, so a new back hair completes the scene again.
    hairDone = false;
    ActivityFrame::runCompletionStep(Makeup_setting);
    eng::UserDefault::getInstance()->setBoolForKey("level3_view", true);
    eng::UserDefault::getInstance()->flush();
    // Ends the polling, so the method has to be scheduled again before a later completion can be
    // noticed.
    unschedule(&MakeupView::checkComplete);
}
