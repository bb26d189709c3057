#pragma once
// The platform's drawing surface: the frame size in pixels, the design resolution
// with its policy, and the touch entry points in view pixels (origin top left).
// With the exact-fit policy the design size becomes the window size and each axis
// is stretched on its own. While multi-touch is off only the first finger down is
// delivered; its id is forgotten when it goes up or is cancelled. While two or more
// fingers are down, their moves are gathered until the next frame (or the next
// began, ended or cancelled event) and delivered as one set, in the order the fingers
// went down, as a device reports a frame's motion of every finger at once.
#include <cstddef>
#include <map>
#include <vector>

#include "engine/Geometry.h"

namespace eng {
class Touch;
enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

class GLView {
public:
    void setFrameSize(float w, float h);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy p);
    // The design size once set, otherwise the frame size.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return m_hasDesign; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // View pixels (top-left origin) to GL coordinates (design units, bottom-left origin) and back.
    Vec2 viewToGL(const Vec2& view) const;
    Vec2 glToView(const Vec2& gl) const;

    void setMultiTouchEnabled(bool on) { m_multiTouch = on; }
    bool isMultiTouchEnabled() const { return m_multiTouch; }

    // Touch entry points; ids are the platform's pointer ids.
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    // Fingers currently down.
    size_t activeTouchCount() const { return m_touches.size(); }
    // Delivers the gathered moves as one set (the frame loop calls it first thing).
    void flushPendingMoves();
    // Moves gathered and not yet delivered.
    size_t pendingMoveCount() const { return m_pendingMoves.size(); }
    // Cancels every finger that is down (e.g. when the app goes to the background).
    void cancelAllTouches();
    // Forgets every finger without delivering anything; the sizes and the multi-touch
    // switch stay.
    void reset();
    ~GLView();

private:
    bool accept(int id) const;
    void dispatchMoved(const std::vector<Touch*>& set);
    void updateScale();
    Size m_frameSize, m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    bool m_hasDesign = false, m_multiTouch = false;
    float m_scaleX = 1, m_scaleY = 1;
    // Letterbox of ShowAll / crop of NoBorder, in view pixels.
    Vec2 m_viewportOrigin;
    std::map<int, Touch*> m_touches;
    // The order fingers went down in, for the order of a gathered set.
    std::map<int, unsigned> m_downOrder;
    unsigned m_downSerial = 0;
    // Finger id -> its latest reported point (view pixels), until the next flush.
    std::map<int, Vec2> m_pendingMoves;
};
} // namespace eng
