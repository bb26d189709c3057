#pragma once
// Interval actions. Position rule for moves and jumps ("by" and "to" alike): they
// are stackable. Each step first adds to its start point whatever moved the target
// since its own previous step (another action, the finger), then sets
// start + its own offset. So a jump in place bounces a node that a move is sliding,
// a move runs on while the finger drags the node, and two move-bys add up (a glance
// that starts while the last one is still returning leaves the eyes where they
// belong). A move-to names where the node ends, though: starting one supersedes the
// moves already running on the node (they stop acting where they are), so a second
// move-to started together with a first ends at its own target. MoveTo computes its
// offset from the position at the moment it is run. Scale, rotation, opacity and colour actions are
// not stackable: each sets its own value, so of two running on one node the one
// stepped last in a frame shows.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {
class Texture2D;

// Moves the target by `delta` (design units) over d seconds.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    bool initWithDuration(float d, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    ~MoveBy() override;
    // True once a move-to started later on the same node has taken over.
    bool isSuperseded() const { return m_superseded; }

protected:
    // Marks every other move running on t as superseded.
    void supersedeRunningMoves(Node* t);
    Vec2 m_delta, m_start, m_previous;
    Node* m_registeredOn = nullptr;
    bool m_superseded = false;

private:
    friend class Node;
    // A node going away: the moves still registered on it forget it.
    static void forgetNode(Node* t);
};

// Moves the target to `pos` over d seconds; the offset is pos minus the position
// at start, applied with the stackable rule above.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float d, const Vec2& pos);
    bool initWithDuration(float d, const Vec2& pos);
    MoveTo* clone() const override;
    // A move to a point has no natural reverse: null.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* t) override;

private:
    Vec2 m_end;
};

// Jumps `jumps` times over d seconds while travelling by `delta`; each jump is a
// parabola of `height` design units: y = height * 4 * f * (1 - f) + delta.y * t with
// f = fmod(t * jumps, 1); it lands exactly at t = 1. Stackable like the moves.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float d, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    Vec2 m_delta, m_start, m_previous;
    float m_height = 0;
    int m_jumps = 1;
};

// Jumps to `pos`; the travel is pos minus the position at start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float d, const Vec2& pos, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* t) override;

private:
    Vec2 m_end;
};

// Scales from the target's scale at start to (sx, sy) over d seconds.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);
    bool initWithDuration(float d, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1, m_deltaX = 0, m_deltaY = 0;
};

// Scales by a factor of the scale at start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);
    ScaleBy* clone() const override;
    // The inverse factors; a zero factor has no inverse (null).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* t) override;
};

// Rotation in degrees, clockwise. The start angle is first brought into (-180, 180]
// and the turn into (-180, 180], so it turns the short way round and "rotate to 0"
// after whole turns ends at 0.
class RotateTo : public ActionInterval {
public:
    // Turns the short way round to `deg` (degrees, clockwise).
    static RotateTo* create(float d, float deg);
    RotateTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float m_dst = 0, m_start = 0, m_diff = 0;
};

// Turns by `deg` degrees (clockwise) from the rotation at start. The result is not
// reduced to one turn: two turns by 180 leave a rotation of 360, as callers expect.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float deg);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float m_angle = 0, m_start = 0;
};

// Fades from the opacity at start to `opacity` (0-255) over d seconds.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    uint8_t m_to = 255, m_from = 255;
};
// Fades to 255 from the opacity at start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    FadeIn* clone() const override;
};
// Fades to 0 from the opacity at start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    FadeOut* clone() const override;
};

// Tints from the colour at start to (r, g, b) over d seconds.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    Color3B m_to, m_from;
};

// Toggles visibility `times` times over the duration: in each of the `times` equal
// slices the target is hidden in the first half and shown in the second. When it
// stops (at its end or early) it restores the visibility the target had when it started.
class Blink : public ActionInterval {
public:
    static Blink* create(float d, int times);
    Blink* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    int m_times = 1;
    bool m_originalVisible = true;
};

// Waits d seconds.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override { (void)t; }
};

class FiniteTimeAction;
// Runs its actions one after another; its duration is the sum of theirs. Each inner
// action is started when its turn comes (so a MoveTo moves from where the node is
// then) and stopped when it ends; instant steps run exactly once, at their point in
// time. A step that covers several inner actions completes all of them, in order.
// A call step may stop the node's actions or remove the node: a removal ends the
// sequence at once; a stop takes effect at the end of the frame (steps due in that
// same frame still run), as the action manager's rule says. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_begin; // start time of each action, seconds
    size_t m_next = 0;           // first action not yet finished
    bool m_running = false;      // m_actions[m_next] has been started
};

// Runs its actions together; lasts as long as the longest. A shorter action is
// finished (update(1), stop) when its own time is up, as if padded with a delay.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    Spawn* clone() const override;
    // The reversed actions together; null when one of them has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<char> m_finished;
};

// Runs an action `times` times in a row; duration times * the inner duration. Each
// cycle starts the inner action anew on the target; a step that covers several
// cycles completes all of them.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* a, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 1, m_total = 0;
    bool m_innerRunning = false;
};

// Frames of pictures with a delay per frame (seconds). The pictures come from the
// texture cache (a missing file logs its name and yields the placeholder picture).
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithFiles(const std::vector<std::string>& files, float delayPerUnit);
    ~Animation() override;
    void addSpriteFrameWithFileName(const std::string& file);
    void setDelayPerUnit(float d) { m_delay = d; }
    float getDelayPerUnit() const { return m_delay; }
    // When true the first picture is put back when the animation stops (default false).
    void setRestoreOriginalFrame(bool r) { m_restore = r; }
    bool getRestoreOriginalFrame() const { return m_restore; }
    // Times the frames play in one run (default 1).
    void setLoops(unsigned l) { m_loops = l; }
    unsigned getLoops() const { return m_loops; }
    const std::vector<Texture2D*>& frames() const { return m_frames; }
    // Seconds: delay * frames * loops.
    float getDuration() const { return m_delay * float(m_frames.size()) * float(m_loops); }

private:
    std::vector<Texture2D*> m_frames;
    float m_delay = 0;
    bool m_restore = false;
    unsigned m_loops = 1;
};

// Shows an Animation's pictures on a sprite: frame i from i * delay on (the first at
// once), the last one at the end. Texture swaps keep the sprite's rect. Unless the
// animation restores its original frame, stopping leaves the last picture shown.
// An animation without frames lasts 0 s and changes nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* a);
    ~Animate() override;
    Animate* clone() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;
    Texture2D* m_original = nullptr;
    int m_lastFrame = -1;
};

// Progress timer percentage actions (0-100), from the percentage at start.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float d, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    float m_to = 0, m_from = 0;
};
// Progress from one percentage to another (0-100) over d seconds.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

private:
    float m_from = 0, m_to = 0;
};

} // namespace eng
