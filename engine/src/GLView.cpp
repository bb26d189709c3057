/*
 * Converts between view points, with y down, and design coordinates, with y up, and turns finger
 * events into Touch objects for the Director's TouchDispatcher. A touch lives in m_touches from
 * finger down to end or cancel, and the map holds one reference to it. While two or more fingers
 * are down in multi-touch mode, moves collect in m_pendingMoves. Director::mainLoop flushes them
 * each frame, and the begin, end and cancel handlers flush first, so that a finger's moves are
 * delivered ahead of later events.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace eng {

namespace {
bool usableSide(float v) { return std::isfinite(v) && v > 0; }
} // namespace

GLView::~GLView() { reset(); }

void GLView::setFrameSize(float w, float h) {
    if (!usableSide(w) || !usableSide(h)) {
        engLog("GLView::setFrameSize: %g x %g is not a frame size; ignored", double(w), double(h));
        return;
    }
    m_frameSize = Size(w, h);
    updateScale();
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy p) {
    if (!usableSide(w) || !usableSide(h)) {
        engLog("GLView::setDesignResolutionSize: %g x %g is not a design size; ignored", double(w), double(h));
        return;
    }
    m_designSize = Size(w, h);
    m_policy = p;
    m_hasDesign = true;
    updateScale();
}

void GLView::updateScale() {
    m_scaleX = m_scaleY = 1;
    m_viewportOrigin = Vec2();
    // Until both sizes are known the scale stays 1 and the origin zero, which also keeps the
    // divisions here and in viewToGL away from zero.
    if (!m_hasDesign || m_frameSize.width <= 0 || m_frameSize.height <= 0) return;
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case ResolutionPolicy::ExactFit:
        break;
    case ResolutionPolicy::NoBorder:
        // With a 480 x 320 design in a 960 x 720 frame the ratios are 2 and 2.25. NoBorder takes
        // 2.25, which makes the picture 1080 wide and the origin (-60, 0), so 60 is cut off on the
        // left and right.
        sx = sy = std::max(sx, sy);
        break;
    case ResolutionPolicy::ShowAll:
        // The same sizes give scale 2 and origin (0, 40) here: the whole design is visible, with
        // bars of 40 above and below.
        sx = sy = std::min(sx, sy);
        break;
    }
    m_scaleX = sx;
    m_scaleY = sy;
    m_viewportOrigin =
        Vec2((m_frameSize.width - m_designSize.width * sx) / 2, (m_frameSize.height - m_designSize.height * sy) / 2);
}

Size GLView::getDesignResolutionSize() const { return m_hasDesign ? m_designSize : m_frameSize; }

// In that ShowAll case the view point (100, 40) becomes (50, 320), on the top edge of the design.
// Points in the bars fall outside the design and are not clamped.
Vec2 GLView::viewToGL(const Vec2& view) const {
    const Size design = getDesignResolutionSize();
    return Vec2((view.x - m_viewportOrigin.x) / m_scaleX, design.height - (view.y - m_viewportOrigin.y) / m_scaleY);
}

Vec2 GLView::glToView(const Vec2& gl) const {
    const Size design = getDesignResolutionSize();
    return Vec2(gl.x * m_scaleX + m_viewportOrigin.x, (design.height - gl.y) * m_scaleY + m_viewportOrigin.y);
}

bool GLView::accept(int id) const {
    // A finger already down cannot go down again; its first touch stays until it ends or is
    // cancelled.
    if (m_touches.count(id)) return false;
    // Single touch: only a finger that goes down while no other is down.
    return m_multiTouch || m_touches.empty();
}

namespace {
bool pointUsable(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

size_t checkedCount(const char* what, const std::vector<int>& ids, const std::vector<Vec2>& pts) {
    if (ids.size() != pts.size())
        engLog("GLView::%s: %zu ids but %zu points; the extra ones are ignored", what, ids.size(), pts.size());
    // Taking the smaller count keeps the callers' loops inside both vectors.
    return std::min(ids.size(), pts.size());
}
} // namespace

void GLView::handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    flushPendingMoves();
    TouchSet set;
    const size_t n = checkedCount("handleTouchesBegin", ids, viewPoints);
    for (size_t i = 0; i < n; ++i) {
        if (!pointUsable(viewPoints[i])) {
            engLog("GLView: touch %d down at a non-finite point; ignored", ids[i]);
            continue;
        }
        if (!accept(ids[i])) continue;
        Touch* t = new Touch(ids[i], viewPoints[i]);
        m_touches[ids[i]] = t;
        // The serial records the order of going down, which ids do not show because they can be
        // reused.
        m_downOrder[ids[i]] = ++m_downSerial;
        set.push_back(t);
    }
    if (set.empty()) return;
    // Held for the dispatch: a handler may cancel every touch meanwhile.
    for (Touch* t : set)
        t->retain();
    Director::getInstance()->getTouchDispatcher()->touchesBegan(set);
    for (Touch* t : set)
        t->release();
}

void GLView::handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    TouchSet set;
    const size_t n = checkedCount("handleTouchesMove", ids, viewPoints);
    // A lone finger's moves are delivered at once; only with several fingers down do they wait for
    // the flush.
    const bool gather = m_multiTouch && m_touches.size() >= 2;
    for (size_t i = 0; i < n; ++i) {
        auto it = m_touches.find(ids[i]);
        if (it == m_touches.end() || !pointUsable(viewPoints[i])) continue;
        if (gather) {
            // A later move overwrites an earlier one, so each finger contributes only its latest
            // point.
            m_pendingMoves[ids[i]] = viewPoints[i];
            continue;
        }
        it->second->setTouchInfo(viewPoints[i]);
        set.push_back(it->second);
    }
    dispatchMoved(set);
}

void GLView::flushPendingMoves() {
    if (m_pendingMoves.empty()) return;
    std::map<int, Vec2> pending;
    // Emptied before the dispatch, so moves that a handler causes go into a fresh map and not into
    // the one being walked.
    pending.swap(m_pendingMoves);
    TouchSet set;
    for (auto& [id, point] : pending) {
        auto it = m_touches.find(id);
        // The finger was lifted or cancelled after this move was gathered.
        if (it == m_touches.end()) continue;
        // One step per frame: the previous location is where the finger was last delivered.
        it->second->setTouchInfo(point);
        set.push_back(it->second);
    }
    // The map yields touches by id, but handlers get them in the order the fingers went down. If
    // finger 0 lifts and returns while finger 1 stays down, 1 comes first.
    std::stable_sort(set.begin(), set.end(),
                     [this](Touch* a, Touch* b) { return m_downOrder[a->getID()] < m_downOrder[b->getID()]; });
    dispatchMoved(set);
}

// The extra references keep the touches alive if a handler cancels them, which drops the view's
// own references during the dispatch.
void GLView::dispatchMoved(const TouchSet& set) {
    if (set.empty()) return;
    for (Touch* t : set)
        t->retain();
    Director::getInstance()->getTouchDispatcher()->touchesMoved(set);
    for (Touch* t : set)
        t->release();
}

// Moves each touch, with the map's reference, into the set and releases it after delivery. An id
// listed twice is found only the first time, so it is delivered and released once.
static void finishTouches(std::map<int, Touch*>& touches, std::map<int, unsigned>& downOrder,
                          const std::vector<int>& ids, const std::vector<Vec2>& viewPoints, size_t n, bool cancelled) {
    TouchSet set;
    for (size_t i = 0; i < n; ++i) {
        auto it = touches.find(ids[i]);
        if (it == touches.end()) continue;
        // A non-finite point does not keep the finger down: the touch still ends, at its last
        // location.
        if (pointUsable(viewPoints[i])) it->second->setTouchInfo(viewPoints[i]);
        set.push_back(it->second);
        // Forgotten before delivery, so a handler may already start a new touch.
        touches.erase(it);
        downOrder.erase(ids[i]);
    }
    if (set.empty()) return;
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (cancelled)
        d->touchesCancelled(set);
    else
        d->touchesEnded(set);
    // The view's references (taken when the fingers went down).
    for (Touch* t : set)
        t->release();
}

void GLView::handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    flushPendingMoves();
    finishTouches(m_touches, m_downOrder, ids, viewPoints, checkedCount("handleTouchesEnd", ids, viewPoints), false);
}

void GLView::handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    flushPendingMoves();
    finishTouches(m_touches, m_downOrder, ids, viewPoints, checkedCount("handleTouchesCancel", ids, viewPoints), true);
}

// Works on copies of the ids and points, since handleTouchesCancel erases from m_touches as it
// goes.
void GLView::cancelAllTouches() {
    std::vector<int> ids;
    std::vector<Vec2> pts;
    for (auto& [id, t] : m_touches) {
        ids.push_back(id);
        pts.push_back(t->getLocationInView());
    }
    handleTouchesCancel(ids, pts);
}

// Drops the touches without telling the dispatcher, so handlers get neither an end nor a cancel;
// cancelAllTouches is the way that notifies them.
void GLView::reset() {
    m_pendingMoves.clear();
    m_downOrder.clear();
    std::map<int, Touch*> old;
    old.swap(m_touches);
    for (auto& [id, t] : old)
        t->release();
}

} // namespace eng
