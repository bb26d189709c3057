#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-4;
} // namespace

Director* Director::getInstance() {
    static Director director;
    return &director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()), m_keypadDispatcher(std::make_unique<KeypadDispatcher>()),
      m_notifications(std::make_unique<NotificationCenter>()), m_textureCache(std::make_unique<TextureCache>()) {
    ActionManager* am = m_actionManager.get();
    m_scheduler->preUpdateHook = [am](float dt) { am->update(dt); };
}

// At process exit the subsystems free their own records; scenes still held are
// left to the process (reset() is the orderly teardown).
Director::~Director() = default;

void Director::setOpenGLView(GLView* view) { m_glView = view; }

Size Director::getWinSize() const {
    if (!m_glView) return Size();
    return m_glView->getDesignResolutionSize();
}

Vec2 Director::convertToGL(const Vec2& view) const { return m_glView ? m_glView->viewToGL(view) : view; }

Vec2 Director::convertToUI(const Vec2& gl) const { return m_glView ? m_glView->glToView(gl) : gl; }

void Director::runWithScene(Scene* s) {
    if (!s) {
        engLog("Director::runWithScene: null scene ignored");
        return;
    }
    if (m_running) {
        engLog("Director::runWithScene: a scene is already running; replacing it instead");
        replaceScene(s);
        return;
    }
    s->retain();
    m_running = s;
    s->onEnter();
    s->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* s) {
    if (!s) {
        engLog("Director::replaceScene: null scene ignored");
        return;
    }
    s->retain();
    if (m_next) {
        // The pending scene never runs: its nodes' actions and timers, started while it was
        // built, hold those nodes (and their pictures) until cleaned up.
        if (m_next != s && m_next != m_running && m_next != m_outgoing) m_next->cleanup();
        m_next->release();
    }
    m_next = s;
    m_nextTransitionDuration = 0;
    m_nextTransitionBackwards = false;
}

void Director::replaceSceneWithPageTurn(Scene* s, float duration, bool backwards) {
    replaceScene(s);
    if (m_next == s) {
        // NaN or negative: no transition.
        m_nextTransitionDuration = duration > 0 ? duration : 0;
        m_nextTransitionBackwards = backwards;
    }
}

bool Director::isInTransition() const { return m_outgoing != nullptr; }

float Director::transitionProgress() const {
    if (!m_outgoing || m_transitionDuration <= 0) return 0;
    float p = m_transitionElapsed / m_transitionDuration;
    return p < 0 ? 0 : (p > 1 ? 1 : p);
}

void Director::finishTransition() {
    if (!m_outgoing) return;
    Scene* old = m_outgoing;
    m_outgoing = nullptr;
    m_transitionDuration = m_transitionElapsed = 0;
    old->cleanup();
    old->release();
    m_touchDispatcher->setDispatchEvents(true);
    if (m_running) m_running->onEnterTransitionDidFinish();
}

void Director::setNextScene() {
    // A transition still running when the next switch comes ends at once.
    finishTransition();
    Scene* next = m_next;
    m_next = nullptr;
    const float duration = m_nextTransitionDuration;
    m_transitionBackwards = m_nextTransitionBackwards;
    m_nextTransitionDuration = 0;
    m_nextTransitionBackwards = false;

    Scene* old = m_running;
    m_running = next; // the reference taken by replaceScene moves here
    if (old) {
        if (old->isRunning()) old->onExit();
        if (duration > 0 && old != next) {
            // Kept for drawing while the page turns; cleaned up at the end.
            m_outgoing = old;
            m_transitionDuration = duration;
            m_transitionElapsed = 0;
            m_touchDispatcher->setDispatchEvents(false);
        } else {
            if (old != next) old->cleanup();
            old->release();
        }
    }
    if (next) {
        if (!next->isRunning()) next->onEnter();
        if (!m_outgoing) next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    // The moves of several fingers gathered since the last frame arrive before it.
    if (m_glView) m_glView->flushPendingMoves();
    if (!m_animating) return;
    m_dt = dt;
    if (m_next) setNextScene();
    if (m_outgoing) {
        m_transitionElapsed += dt;
        if (m_transitionElapsed >= m_transitionDuration - kTimeEpsilon) finishTransition();
    }
    if (!m_paused) m_scheduler->update(dt);
    AutoreleasePool::instance().drain();
    // Between frames nobody holds a texture unretained, so unused ones can go.
    m_textureCache->trimToBudget();
    ++m_frames;
    m_totalTime += dt;
}

void Director::reset() {
    finishTransition();
    if (m_next) {
        m_next->release();
        m_next = nullptr;
    }
    if (m_running) {
        Scene* s = m_running;
        m_running = nullptr;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        s->release();
    }
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->setDispatchEvents(true);
    m_keypadDispatcher->removeAllDelegates();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_notifications->reset();
    m_textureCache->removeAllTextures();
    // Releases may queue further releases (a node freeing its children): drain until empty.
    for (int i = 0; i < 1000 && AutoreleasePool::instance().size() > 0; ++i)
        AutoreleasePool::instance().drain();
    // A drain can free the last holder of a texture, so purge once more.
    m_textureCache->removeAllTextures();
    if (m_glView) {
        delete m_glView;
        m_glView = nullptr;
    }
    m_transitionBackwards = false;
    m_nextTransitionDuration = 0;
    m_nextTransitionBackwards = false;
    m_animating = true;
    m_paused = false;
    m_frames = 0;
    m_totalTime = 0;
    m_dt = kDefaultStep;
    m_scheduler->setTimeScale(1);
}

} // namespace eng
