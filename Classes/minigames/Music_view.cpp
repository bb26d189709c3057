/*
 * Runs a catching game on one layer: a repeating timer spawns numbered notes that fall by their
 * own move actions, while the per-frame update tests the uncaught ones against an invisible
 * catcher that a drag moves along with the microphone. A note's number is both its child tag and
 * its index into caughtFlags, which ties spawning, scanning and the state dump together. A catch
 * flies the note to the catcher, then a callback raises the bar, whose level decides when the
 * closing steps run.
 */
#include "minigames/Music_view.h"
#include "minigames/MinigamesEntry.h"

#include <cstdio>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace {
const char* const kPraise[] = {"good .mp3", "melodious .mp3", "wow.mp3", "you got it .mp3"};

// Takes x and y in design units and scales both the position and the picture by the screen
// factors, so callers pass unscaled numbers. The layer holds the sprite from here on.
eng::Sprite* addSprite(eng::Layer* layer, const char* file, float x, float y, int z) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(x * POSX(), y * POSY());
    s->setScaleX(POSX());
    s->setScaleY(POSY());
    layer->addChild(s, z);
    return s;
}
} // namespace

Music_view* Music_view::create() { return eng::createZeroFilled<Music_view>(); }

eng::Scene* Music_view::scene() { return eng::Scene::createWithLayer<Music_view>(); }

bool Music_view::init() {
    if (!eng::Layer::init()) return false;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    noteCount = 0;
    caughtFlags.assign(1, 0);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    particle_music = ParticleSetup::create();
    addChild(particle_music, 500);
    Music_setting = SettingPanel::create();
    addChild(Music_setting, 500);
    Music_setting->Hide_Buttons();

    background = addSprite(this, "Image_musicview_bg.png", 384, 512, 0);
    // The extra 1.2 makes up for the layer scale set at the end of init: 1.2 x 0.85 gives 1.02 of
    // the plain height, where 1.0 would leave 0.85.
    background->setScaleX(1.2f * sx);
    background->setScaleY(1.2f * sy);
    mixer = addSprite(this, "image_Mixer.png", 384, 200, 0);
    microphone = addSprite(this, "image_MIC.png", 512, kMicY, 202);
    speaker1 = addSprite(this, "image_Speaker_1.png", 567, kSpeakerY, 0);
    speaker2 = addSprite(this, "image_Speaker_2.png", 226, kSpeakerY, 0);

    // Hidden, yet its bounding box is what update tests. It must start at the microphone's x, 512,
    // because only a drag sets the two to a common x again.
    catcher = eng::Sprite::create("hidden.png");
    catcher->setScale(avg);
    catcher->setPosition(512 * sx, kCatcherY * sy);
    catcher->setVisible(false);
    addChild(catcher, 1000);

    progressBack = addSprite(this, "image_progressBar_back.png", 696, 677, 200);
    progressBar = eng::ProgressTimer::create(eng::Sprite::create("image_progressBar_front.png"));
    progressBar->setType(eng::ProgressTimerType::Bar);
    progressBar->setPosition(698 * sx, 725 * sy);
    progressBar->setMidpoint(eng::Vec2(1, 0));
    progressBar->setScaleX(sx);
    progressBar->setScaleY(sy);
    // Fills upwards from the bottom.
    progressBar->setBarChangeRate(eng::Vec2(0, 1));
    addChild(progressBar, 200);
    progressBar->setPercentage(0);

    scheduleOnce(&Music_view::Start_up_Vocal, 0.5f);
    // This scales every child too. Touches are converted to this layer's space before use, so hit
    // tests and drags still agree with the sprites.
    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Music_view");
    setKeypadEnabled(true);
    menuButton = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void Music_view::Start_up_Vocal(float) {
    const uint32_t r = arc4random();
    eng::AudioEngine::getInstance()->playEffect((r & 1) ? "let's have fun with the music .mp3"
                                                        : "here is the mic you need to catch he notes.mp3");
    continuous_move();
    // The direct call above makes note 1; the timer then brings note 2 after its 1 s delay and
    // another every 2 s.
    schedule(&Music_view::continuous_move, 2.0f, eng::kRepeatForever, 1.0f);
    scheduleUpdate();
}

void Music_view::continuous_move(float) {
    const float sx = POSX(), sy = POSY();
    const uint32_t r = arc4random();
    noteCount += 1;
    // Room for the new number must exist before the note joins the layer, as catchNote writes its
    // flag without a bounds check.
    caughtFlags.resize(size_t(noteCount) + 1, 0);
    char file[32];
    std::snprintf(file, sizeof file, "image_Shape_ %d.png", int(r % 10) + 1);
    currentNote = eng::Sprite::create(file);
    currentNote->setScaleX(sx);
    currentNote->setScaleY(sy);
    currentNote->setTag(noteCount);
    addChild(currentNote, 0);
    // Note 1 comes with the opening line and is parked for good: it never falls.
    if (noteCount == 1) {
        currentNote->setPosition(kParked, kParked);
        return;
    }
    // A uniform x between the two speakers (567 and 226).
    const double x = 567.0 + (226.0 - 567.0) * double(arc4random()) / 4294967296.0;
    const uint32_t s = arc4random();
    const float startY = (s % 2 == 0 ? speaker1 : speaker2)->getPosition().y;
    currentNote->setPosition(float(x) * sx, startY);
    // The fall covers 1216 design units in 10 s, about 122 a second, so a note's centre passes the
    // catcher's height of 570 after some 3.7 s. A missed note stops at -200 and remains a child
    // that update keeps testing.
    currentNote->runAction(eng::MoveTo::create(10.f, eng::Vec2(float(x) * sx, -200.f * sy)));
}

bool Music_view::isCaught(int number) const {
    return number >= 0 && size_t(number) < caughtFlags.size() && caughtFlags[size_t(number)] != 0;
}

void Music_view::update(float) {
    if (!catcher) return;
    const eng::Rect box = catcher->boundingBox();
    for (scanIndex = 1; scanIndex <= noteCount; ++scanIndex) {
        eng::Node* note = getChildByTag(scanIndex);
        if (!note || isCaught(scanIndex)) continue;
        if (note->boundingBox().intersectsRect(box)) catchNote(note, scanIndex);
    }
}

void Music_view::catchNote(eng::Node* note, int number) {
    // Set first: the note flies on for 0.3 s close to the catcher, and without the flag the next
    // frames would catch it again.
    caughtFlags[size_t(number)] = 1;
    const eng::Vec2 at = catcher->getPosition();
    if (particle_music) particle_music->ResetParticle(false, at, 0.2f);
    // Counts notes spawned, not catches: two catches in a row can both be silent.
    if (noteCount % 2 == 0) Apprication();
    // Ends the 10 s fall, which would otherwise pull against the move to the catcher.
    note->stopAllActions();
    note->runAction(eng::Sequence::create(
        {eng::Spawn::create(
             {eng::ScaleTo::create(0.3f, POSX(), 0), eng::MoveTo::create(0.3f, at), eng::FadeOut::create(0.3f)}),
         eng::CallFunc::create([this] { show_progess(); }), eng::Place::create(eng::Vec2(kParked, kParked))}));
}

// Reads the level before the rise it starts. With each rise finished before the next catch, the
// bar goes 0, 8, 16 up to 96 after twelve catches, and the thirteenth finds 96 and ends the game.
void Music_view::show_progess() {
    const float p = progressBar->getPercentage();
    // The timer caps the percentage at 100, so the last step shows a full bar.
    progressBar->runAction(
        eng::Sequence::create({eng::DelayTime::create(0), eng::ProgressFromTo::create(0.4f, p, p + 8)}));
    if (p >= 95) {
        // Notes already falling keep falling; no new ones come and touches are ignored.
        setTouchEnabled(false);
        // This stops the spawning timer and update, and would drop a pending one-shot too, so it
        // has to come before Game_Complete is scheduled.
        unscheduleAllSelectors();
        scheduleOnce(&Music_view::Game_Complete, 1.0f);
    }
}

void Music_view::Apprication() { eng::AudioEngine::getInstance()->playEffect(kPraise[arc4random() & 3]); }

void Music_view::Game_Complete(float) {
    ActivityFrame::addCentreBlast(this, 0.2f, 500);
    scheduleOnce(&Music_view::changeScene, 0.7f);
}

void Music_view::changeScene(float) {
    eng::UserDefault::getInstance()->setBoolForKey("level6_view", true);
    eng::UserDefault::getInstance()->flush();
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void Music_view::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}

void Music_view::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!eng::anyTouch(touches)) return;
    recordTouch(touches);
    eng::Log::instance().debug(" %3.0f, %3.0f ", double(touchPoint.x), double(touchPoint.y));
    // Only a touch that begins on the microphone takes hold of it; a finger that slides onto it
    // later does not.
    if (microphone->boundingBox().containsPoint(touchPoint) && !micHeld) micHeld = true;
}

void Music_view::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!eng::anyTouch(touches)) return;
    recordTouch(touches);
    eng::Log& log = eng::Log::instance();
    log.debug("Called touch Moved");
    log.debug(" %3.0f, %3.0f ", double(touchPoint.x), double(touchPoint.y));
    // Only x follows the finger, past the screen edges too.
    if (micHeld) {
        microphone->setPosition(touchPoint.x, kMicY * POSY());
        catcher->setPosition(touchPoint.x, kCatcherY * POSY());
    }
}

void Music_view::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (eng::anyTouch(touches)) {
        recordTouch(touches);
        eng::Log& log = eng::Log::instance();
        log.debug("Called touch Ended");
        log.debug("POSX*%3.0f, POSY*%3.0f", double(touchPoint.x), double(touchPoint.y));
    }
    // Released even when the touch set is empty, so the microphone can't stay held after a lift.
    micHeld = false;
}

void Music_view::touchesCancelled(const eng::TouchSet& touches, eng::Event* event) { touchesEnded(touches, event); }

void Music_view::method_level(eng::Ref*) { ActivityFrame::leaveByMenuButton(this, menuButton, POSAVG(), POSAVG()); }

void Music_view::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

StateValue Music_view::describeState() const {
    StateValue caught = StateValue::listOf({});
    for (int i = 1; i <= noteCount; ++i)
        if (isCaught(i)) caught.add(i);
    StateValue s = StateValue::object();
    s.set("noteCount", noteCount).set("micHeld", micHeld).set("caught", std::move(caught));
    return s;
}

eng::Scene* musicScene() { return Music_view::scene(); }
