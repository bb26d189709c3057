// Play of the pairs game: the tap rule, the turn-over animations, the pair check, the
// voices and bursts of a turn, the end of a level and the ways out.
#include "minigames/Find_the_objects.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

namespace {

// A card or cover turning over: squashed flat while it spins half a turn, then popped to
// `endScale` with a little jump while it spins the other half. `first` runs before the
// turn (Show for an opening card), `last` after it (Hide or Show).
eng::Sequence* turnOver(float delay, float endScale, eng::FiniteTimeAction* first, eng::FiniteTimeAction* last) {
    const float sx = POSX(), sy = POSY();
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(delay)};
    if (first) steps.push_back(first);
    steps.push_back(eng::Spawn::create({eng::RotateBy::create(0.3f, 180), eng::ScaleTo::create(0.3f, sx, 0.05f * sy)}));
    // The jump is 10 window points high, not scaled.
    steps.push_back(
        eng::Spawn::create({eng::EaseBackInOut::create(eng::ScaleTo::create(0.2f, endScale)),
                            eng::JumpBy::create(0.2f, eng::Vec2(0, 0), 10, 3), eng::RotateBy::create(0.2f, 180)}));
    steps.push_back(eng::RotateTo::create(0, 0));
    if (last) steps.push_back(last);
    return eng::Sequence::create(steps);
}

const char* const kPraise[] = {"amazing .mp3", "clever sharp memory .mp3", "intelligent .mp3", "wo you found out .mp3"};
const char* const kWrong[] = {"a aw .mp3",       "it's incorrect .mp3", "no no no .mp3",
                              "not that 1 .mp3", "not this 1 .mp3",     "that's a wrong object.mp3"};

} // namespace

bool Find_the_objects::recordTouch(const eng::TouchSet& touches, const char* phaseLine) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return false;
    touch_point = convertTouchToNodeSpace(t);
    if (phaseLine) {
        eng::Log& log = eng::Log::instance();
        log.debug("%s", phaseLine);
        log.debug(" %3.0f, %3.0f ", double(touch_point.x), double(touch_point.y));
    }
    return true;
}

void Find_the_objects::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!recordTouch(touches, "Called touch Began")) return;

    const int built = builtLevel();
    if (built == 0) return;
    const int n = cardsOnLevel(built);
    // Every card under the finger is tested, so one touch over two covered cards opens both.
    for (int k = 0; k < n; ++k)
        if (cards[k]->boundingBox().containsPoint(touch_point) && revealed[k] == 0 && tap_count <= 1) openCard(k);
    if (open_count == 2 && tap_count == 2) checkPair(n);
}

void Find_the_objects::openCard(int k) {
    unschedule(&Find_the_objects::tapOnObjSnd);
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    if (open_count == 0)
        first_open_index = k;
    else
        second_open_index = k;
    ++open_count;
    ++tap_count;
    revealed[k] = 1;
    const float avg = POSAVG();
    cards[k]->runAction(turnOver(0.1f, 1.2f * avg, eng::Show::create(), nullptr));
    covers[k]->runAction(turnOver(0.1f, cover_scale * avg, nullptr, eng::Hide::create()));
    if (open_count == 1)
        first_open_tag = cards[k]->getTag();
    else
        second_open_tag = cards[k]->getTag();
    eng::Log::instance().debug("tag=%d", cards[k]->getTag());
}

// Runs in the touch that opens the second card, before either has finished turning.
void Find_the_objects::checkPair(int n) {
    const int half = n / 2;
    eng::Log& log = eng::Log::instance();
    if (first_open_tag == second_open_tag - half || second_open_tag == first_open_tag - half) {
        log.debug("Match");
        scheduleOnce(&Find_the_objects::task_complete_particle, 0.5f);
        scheduleOnce(&Find_the_objects::randomAppreciation, 1.5f);
        ++pairs_found;
        open_count = 0;
        tap_count = 0;
        if (pairs_found == half) {
            scheduleOnce(&Find_the_objects::level_complete_sound, 2.5f);
            fnd_obj_level += 1;
            scheduleOnce(&Find_the_objects::level_change, 5.0f);
        }
        return;
    }
    log.debug("Not Match");
    revealed[first_open_tag] = 0;
    revealed[second_open_tag] = 0;
    const float avg = POSAVG();
    // A closed card keeps its open scale while hidden, so its hit box stays the larger one.
    for (int tag : {first_open_tag, second_open_tag})
        cards[tag]->runAction(turnOver(2.0f, 1.2f * avg, nullptr, eng::Hide::create()));
    for (int index : {first_open_index, second_open_index})
        covers[index]->runAction(turnOver(2.0f, cover_scale * avg, nullptr, eng::Show::create()));
    // tap_count stays 2: no card opens until tap_count_reset.
    open_count = 0;
    scheduleOnce(&Find_the_objects::tap_count_reset, 3.0f);
    scheduleOnce(&Find_the_objects::randomWrongSnd, 1.5f);
}

void Find_the_objects::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    recordTouch(touches, "Called touch Moved");
}

void Find_the_objects::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches, nullptr); }

void Find_the_objects::touchesCancelled(const eng::TouchSet& touches, eng::Event* event) {
    touchesEnded(touches, event);
}

void Find_the_objects::tap_count_reset(float) { tap_count = 0; }

// The positions are read now, so two quick matches burst at the cards open at this time.
void Find_the_objects::task_complete_particle(float) {
    if (particle) particle->ResetParticle(false, cards[second_open_tag]->getPosition(), 0);
    if (particle1) particle1->ResetParticle(false, cards[first_open_tag]->getPosition(), 0);
}

void Find_the_objects::randomAppreciation(float) {
    eng::AudioEngine::getInstance()->playEffect(kPraise[arc4random() & 3]);
}

void Find_the_objects::randomWrongSnd(float) { eng::AudioEngine::getInstance()->playEffect(kWrong[arc4random() % 6]); }

void Find_the_objects::tapOnObjSnd(float) { eng::AudioEngine::getInstance()->playEffect("tap on the objects .mp3"); }

void Find_the_objects::level_complete_sound(float) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Cuts a praise line still playing.
    audio->stopAllEffects();
    audio->playEffect("o you found out great job .mp3");
    ActivityFrame::addCentreBlast(this, 0.2f, 100);
}

// Leaving within the 5 s before this skips it (and, after level 6, the completion key);
// fnd_obj_level was raised at the match, so the game still reopens at the next level.
void Find_the_objects::level_change(float) {
    if (fnd_obj_level != 7) {
        eng::Director::getInstance()->replaceScene(Find_the_objects::scene());
        return;
    }
    // All six done: the board stays open; the completion step runs on the parked panel.
    ActivityFrame::runCompletionStep(Find_setting);
    eng::UserDefault::getInstance()->setBoolForKey("level7_view", true);
    eng::UserDefault::getInstance()->flush();
}

void Find_the_objects::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menu_button_item, POSAVG(), POSAVG());
}

void Find_the_objects::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

StateValue Find_the_objects::describeState() const {
    const int n = cardsOnLevel(level);
    StateValue s = StateValue::object();
    s.set("level", level).set("level_flags", StateValue::listOf(level_flags));
    s.set("card_slots", StateValue::listOf(std::vector<int>(card_slots, card_slots + n)));
    s.set("revealed", StateValue::listOf(std::vector<int>(revealed, revealed + n)));
    s.set("open_count", open_count).set("tap_count", tap_count);
    s.set("first_open_tag", first_open_tag).set("second_open_tag", second_open_tag);
    s.set("pairs_found", pairs_found);
    return s;
}
