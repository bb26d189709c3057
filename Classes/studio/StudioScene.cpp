/*
 * Carries the behaviour that the derived scenes inherit: leaving the screen, the hair strips, the
 * stars and the idle face. Strip calls are passed on to hairStrips, which a scene must attach
 * before building or showing them. The face methods pass this scene and its irises to shared
 * expression helpers, with expressionReady as the flag they share.
 */
#include "studio/StudioScene.h"

#include <vector>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/CharacterFace.h"

void StudioScene::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

void StudioScene::method_level() { ActivityFrame::leaveByMenuButton(this, menuButton, POSAVG(), POSAVG()); }

// --- hair strips -------------------------------------------------------------------

void StudioScene::createScrlHairCut() { hairStrips.buildFront({10000.f, 190.f}); }
void StudioScene::effectSubScrl() { hairStrips.rebuildAndSlideIn(); }
void StudioScene::setsubScrlVisible(bool visible) { hairStrips.setMenusVisible(visible); }
void StudioScene::setsubScrlTouch(eng::Node*, bool on) { hairStrips.setMenusTouch(on); }
// openHairStrips schedules this 2.0 s ahead; until it runs, isPopupOpen stays true even if the
// strips were closed meanwhile.
void StudioScene::allowTouch(float) { isPopupOpen = false; }
void StudioScene::randomAppreciation() { playRandomPraise(); }

void StudioScene::showHairStrips(bool shown) {
    setsubScrlVisible(shown);
    if (hairSubPanel) hairSubPanel->setVisible(shown);
}

int StudioScene::chooseHair(eng::Ref* item, int& choice, const char* what) {
    const int n = HairStrips::itemNumber(item);
    if (n == 0) return 0;
    engLog("Click %s %d", what, n);
    choice = n;
    return n;
}

void StudioScene::cheerHairChoice() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect("tap button.mp3");
    audio->playEffect("1. sparkle for hair.mp3");
    randomAppreciation();
}

void StudioScene::addTwinklingStars(const eng::Vec2 (&at)[4], int z) {
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    const float wait[4] = {0.f, 1.5f, 2.5f, 0.5f};
    const float big[4] = {1.f, 1.f, 0.8f, 0.8f};
    const float small[4] = {0.2f, 0.2f, 0.1f, 0.1f};
    const float rest[4] = {3.0f, 3.0f, 3.5f, 2.0f};
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::Sprite* star = eng::Sprite::create("dressup_star.png");
        star->setScale(0.3f * sx, 0.3f * sy);
        star->setPosition(eng::Vec2(sx * at[i].x, sy * at[i].y));
        addChild(star, z);
        std::vector<eng::FiniteTimeAction*> steps;
        // The wait is part of the repeated sequence, so it returns in every round and keeps the
        // stars out of step. Star 0 takes 0.15 + 0.6 + 0.1 + 3.0 = 3.85 s per round, star 1 with
        // its 1.5 s wait 5.35 s.
        if (wait[i] > 0) steps.push_back(eng::DelayTime::create(wait[i]));
        steps.push_back(eng::ScaleTo::create(0.15f, big[i] * avg));
        steps.push_back(eng::DelayTime::create(0.6f));
        steps.push_back(eng::ScaleTo::create(0.1f, small[i] * avg));
        steps.push_back(eng::DelayTime::create(rest[i]));
        star->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
        stars[i] = star;
    }
}

// --- face ------------------------------------------------------------------------

void StudioScene::LiveExpression(float) { nextIdleExpression(*this); }

// The sign gives the direction: a glance distance of 9 moves the irises by -9 * POSX here and by
// +9 * POSX in the right-hand version.
void StudioScene::Happy_Expression_Left() { playIdleExpression(*this, irisA, irisB, -glanceDistance() * POSX()); }

void StudioScene::Happy_Expression_Right() { playIdleExpression(*this, irisA, irisB, glanceDistance() * POSX()); }

// Null irises and a zero shift give an expression without a glance.
void StudioScene::Normal_Expression() { playIdleExpression(*this, nullptr, nullptr, 0.f); }

void StudioScene::ResetToNormal(float) { expressionReady = true; }
