// The spa's three touch phases: what a touch takes in hand, where each move goes, what
// a lift puts down, and the step-complete feedback every tool shares.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/FollowedTouch.h"

namespace {
void playEffect(const char* file) { eng::AudioEngine::getInstance()->playEffect(file); }
// The mask kit of page 1, 2 or 4.
int kitOfPage(int page) { return page == 4 ? 2 : page - 1; }
} // namespace

eng::Touch* phase7_SpaView::followedTouch(const eng::TouchSet& touches) const {
    return FollowedTouch::find(touches, m_touchDown, m_touchId);
}

bool phase7_SpaView::followedTouchIsGone(const eng::TouchSet& touches) const {
    return FollowedTouch::isGone(touches, m_touchId);
}

bool phase7_SpaView::storeTouch(eng::Touch* t) {
    if (!t) return false;
    touchPoint = convertTouchToNodeSpace(t);
    return true;
}

void phase7_SpaView::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    // With multi-touch on, a second finger neither starts a drag nor takes one over.
    if (m_touchDown && !followedTouchIsGone(touches)) return;
    eng::Touch* t = eng::anyTouch(touches);
    if (!storeTouch(t)) return;
    m_touchDown = true;
    m_touchId = t->getID();

    // The towel can be taken on any page, and the page's own pick still follows.
    if (towelIcon->boundingBox().containsPoint(touchPoint)) pickTowel();
    engLog("pageno=%d", pageno);
    pickOnPage(pageno);
}

void phase7_SpaView::pickOnPage(int page) {
    const eng::Vec2 p = touchPoint;
    auto hit = [&p](eng::Sprite* s) { return s->boundingBox().containsPoint(p); };
    // The plate slices answer only at full opacity.
    auto usable = [&hit](eng::Sprite* s) { return s->getOpacity() == 255 && hit(s); };
    switch (page) {
    case 1:
    case 2:
        pickKitTool(kitOfPage(page));
        break;
    case 3:
        if (hit(pimpleRemoverIcon))
            pickTool(pimpleRemoverIcon, pimpleRemoverTool, pimpleState, 300, &voicePimpleDone,
                     "remove the pimple .mp3");
        else if (hit(tweezerIcon))
            pickTool(tweezerIcon, tweezerTool, tweezerState, 301, &voiceTweezerDone, "let's pluck the hair.mp3");
        else if (hit(steamerIcon))
            pickTool(steamerIcon, steamerTool, steamerState, 302, &voiceSteamDone, "it's steam time .mp3");
        break;
    case 4:
        if (pickKitTool(kitOfPage(page))) break;
        if (usable(plateSliceA))
            pickSlice(cucumberAState, 402);
        else if (usable(plateSliceB))
            pickSlice(cucumberBState, 403);
        break;
    case 5:
        if (hit(darkCircleIcon)) pickTool(darkCircleIcon, darkCircleTool, darkCircleState, 500, nullptr, nullptr);
        break;
    default:
        // A page counter outside the five pages picks nothing.
        break;
    }
}

void phase7_SpaView::pickTool(eng::Sprite* icon, eng::Sprite* tool, int& state, int code, bool* voiceDone,
                              const char* voice) {
    playEffect("tap button.mp3");
    // These voices take no sound lock.
    if (voiceDone && !*voiceDone) {
        *voiceDone = true;
        playEffect(voice);
    }
    state = code;
    icon->setScale(0);
    tool->setPosition(touchPoint);
}

void phase7_SpaView::pickSlice(int& state, int code) {
    playEffect("Cucumber pick out.mp3");
    state = code;
}

void phase7_SpaView::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!storeTouch(followedTouch(touches))) return;
    // The towel follows only a finger that holds nothing else on a kit's page.
    if (!driveHeldTool(false) && towelState == 800) towel_action();
}

void phase7_SpaView::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (!storeTouch(followedTouch(touches))) return;
    m_touchDown = false;
    endTouch();
}

void phase7_SpaView::touchesCancelled(const eng::TouchSet& touches, eng::Event*) {
    // A cancelled touch (the app leaving, the system taking the gesture) puts the
    // tool down as a lift does: tool home, sound stopped, the pager free again.
    touchesEnded(touches, nullptr);
}

void phase7_SpaView::endTouch() {
    engLog("POSX*%3.0f, POSY*%3.0f", double(touchPoint.x), double(touchPoint.y));
    if (towelState == 800) towelRelease();
    driveHeldTool(true);
}

bool phase7_SpaView::driveHeldTool(bool lifting) {
    switch (pageno) {
    case 1:
    case 2:
    case 4: {
        const int kit = kitOfPage(pageno);
        if (brushHeld(kit))
            lifting ? brushRelease(kit) : brushMove(kit);
        else if (showerHeld(kit))
            lifting ? showerRelease(kit) : showerMove(kit);
        else if (pageno == 4 && cucumberAState == 402)
            lifting ? sliceDrop(0) : sliceMove(0);
        else if (pageno == 4 && cucumberBState == 403)
            lifting ? sliceDrop(1) : sliceMove(1);
        else
            return false;
        return true;
    }
    case 3:
        lifting ? pageThreeEnd() : pageThreeMove();
        return true;
    case 5:
        lifting ? pageFiveEnd() : pageFiveMove();
        return true;
    default:
        return true;
    }
}

void phase7_SpaView::complete_particle() {
    scroll_disable = false;
    engLog("complete task....");
    playEffect("particle 2.mp3");
    // Intended: each burst stays in the scene once it has played out.
    eng::ParticleSystem* burst = eng::ParticleSystem::create("clean.plist");
    burst->setScaleX(POSX());
    burst->setScaleY(POSY());
    burst->setPosition(character->getPosition());
    addChild(burst, 1000000);
    burst->resetSystem();
}
