#pragma once
// The frame loop and the running scene. Only the host advances time, by calling
// mainLoop(dt) with the fixed step (1/60 s by default); engine and game code never
// read a clock. One frame:
//   1. a pending scene change takes effect (old scene exits and is released, new
//      scene enters); two replaces in one frame leave the last one;
//   2. unless paused or the animation is stopped, the scheduler ticks (actions,
//      updates, timers) with dt;
//   3. the autorelease pool is drained; the frame counter and total time advance.
// While the animation is stopped (the app in the background) mainLoop does nothing
// at all, so no time passes for the game.
// replaceScene() is deferred to the start of the next frame, so the old scene stays
// valid inside the callback that replaced it. A second replace before then drops the
// pending scene, cleaned up (its actions and timers stopped) and released. A page-turn
// transition of d seconds shows the old scene turning away: at its start the old scene
// exits (its timers and actions stop) but is kept for drawing, the new scene enters
// and becomes the running scene; touches are not delivered until the transition ends,
// d seconds later (the
// switch frame counts), when the old scene is released and the new one gets
// onEnterTransitionDidFinish.
#include <memory>

#include "engine/Geometry.h"

namespace eng {
class ActionManager;
class GLView;
class KeypadDispatcher;
class NotificationCenter;
class Scene;
class Scheduler;
class TextureCache;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    // The view is not deleted when replaced (or set to null); reset() deletes the one
    // set at that moment, so set a view made with new, or set null before reset().
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_glView; }
    // The design size once set on the GL view, else the frame size.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    Vec2 convertToGL(const Vec2& view) const;
    Vec2 convertToUI(const Vec2& gl) const;

    void runWithScene(Scene* s);
    void replaceScene(Scene* s);
    // Page-turn transition to s lasting `duration` seconds.
    void replaceSceneWithPageTurn(Scene* s, float duration, bool backwards = false);
    Scene* getRunningScene() const { return m_running; }
    Scene* getNextScene() const { return m_next; }
    bool isInTransition() const;
    // 0..1 progress of the running transition (0 when none); the renderer reads it.
    float transitionProgress() const;
    Scene* transitionOutgoingScene() const { return m_outgoing; }
    bool isTransitionBackwards() const { return m_transitionBackwards; }

    void mainLoop(float dt = kDefaultStep);
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    unsigned long getFrameCount() const { return m_frames; }
    double getTotalTime() const { return m_totalTime; }
    float getDeltaTime() const { return m_dt; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }
    NotificationCenter* getNotificationCenter() const { return m_notifications.get(); }
    TextureCache* getTextureCache() const { return m_textureCache.get(); }

    // Drops every scene, timer, action, handler, texture and pending release, and the
    // GL view: the state of a fresh process. For tests and the host between runs.
    void reset();
    ~Director();

private:
    Director();
    void setNextScene();
    void finishTransition();
    float m_nextTransitionDuration = 0;
    bool m_nextTransitionBackwards = false;
    GLView* m_glView = nullptr;
    Scene* m_running = nullptr;
    Scene* m_next = nullptr;
    Scene* m_outgoing = nullptr;
    float m_transitionDuration = 0, m_transitionElapsed = 0;
    bool m_transitionBackwards = false;
    bool m_animating = true, m_paused = false;
    unsigned long m_frames = 0;
    double m_totalTime = 0;
    float m_dt = kDefaultStep;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<TextureCache> m_textureCache;
};
} // namespace eng
