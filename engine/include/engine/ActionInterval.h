#pragma once
// Interval actions. Position rule for moves and jumps ("by" and "to" alike): they
// are stackable. Each step first adds to its start point whatever moved the target
// since its own previous step (another action, the finger), then sets
// start + its own offset. So two moves on one node add up, and a jump in place
// bounces a node that another action is sliding. MoveTo computes its offset from the
// position at the moment it is run.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {
class Texture2D;

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    bool initWithDuration(float d, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    Vec2 m_delta, m_start, m_previous;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float d, const Vec2& pos);
    bool initWithDuration(float d, const Vec2& pos);
    MoveTo* clone() const override;
    void startWithTarget(Node* t) override;

private:
    Vec2 m_end;
};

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

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float d, const Vec2& pos, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* t) override;

private:
    Vec2 m_end;
};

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
    ScaleBy* reverse() const override;
    void startWithTarget(Node* t) override;
};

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

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    uint8_t m_to = 255, m_from = 255;
};
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    FadeIn* clone() const override;
};
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    Color3B m_to, m_from;
};

// Toggles visibility `times` times over the duration; when it stops it restores the
// visibility the target had when it started.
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

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override { (void)t; }
};

class FiniteTimeAction;
// Runs its actions one after another; instant steps run at their exact point in time.
// Each inner action is started when its turn comes.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    Sequence* clone() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithTwo(FiniteTimeAction* a, FiniteTimeAction* b);
    FiniteTimeAction* m_actions[2] = {nullptr, nullptr};
    float m_split = 0;
    int m_last = -1;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    Spawn* clone() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithTwo(FiniteTimeAction* a, FiniteTimeAction* b);
    FiniteTimeAction* m_one = nullptr;
    FiniteTimeAction* m_two = nullptr;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* a, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 1, m_total = 0;
    float m_nextDt = 0;
};

// Frames of pictures with a delay per frame (seconds).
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
    void setLoops(unsigned l) { m_loops = l; }
    unsigned getLoops() const { return m_loops; }
    const std::vector<Texture2D*>& frames() const { return m_frames; }
    float getDuration() const { return m_delay * float(m_frames.size()) * float(m_loops); }

private:
    std::vector<Texture2D*> m_frames;
    float m_delay = 0;
    bool m_restore = false;
    unsigned m_loops = 1;
};

// Shows an Animation's pictures on a sprite (texture swaps keep the sprite's rect).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* a);
    ~Animate() override;
    Animate* clone() const override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;

private:
    Animation* m_animation = nullptr;
    Texture2D* m_original = nullptr;
    int m_lastFrame = -1;
};

// Progress timer percentage actions.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float d, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    float m_to = 0, m_from = 0;
};
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to);
    ProgressFromTo* clone() const override;
    void update(float t) override;

private:
    float m_from = 0, m_to = 0;
};

} // namespace eng
