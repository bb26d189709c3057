/*
 * Keeps callbacks keyed by observer and name, and calls the matching ones synchronously, in the
 * order they were added, when a name is posted. Removal while a post is running only marks
 * entries, because the posting loop walks the vector by index; the marked ones are erased once no
 * post is running. Each post also goes into two parallel vectors, its name and its frame number.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Director.h"

namespace eng {

namespace {
// Keeps the record of posts bounded over a long run; tests look at recent ones.
constexpr size_t kMaxPosted = 10000;
} // namespace

void NotificationCenter::addObserver(Ref* observer, const std::string& name, const std::function<void(Ref*)>& cb) {
    if (!cb) return;
    // A live entry for the same pair wins and the new callback is dropped. Marked entries do not
    // count, so a callback can remove and re-add itself.
    for (const Obs& o : m_observers)
        if (!o.removed && o.observer == observer && o.name == name) return;
    m_observers.push_back({observer, name, cb, false});
}

void NotificationCenter::removeObserver(Ref* observer, const std::string& name) {
    for (Obs& o : m_observers)
        if (o.observer == observer && o.name == name) o.removed = true;
    if (m_posting == 0)
        m_observers.erase(
            std::remove_if(m_observers.begin(), m_observers.end(), [](const Obs& o) { return o.removed; }),
            m_observers.end());
}

void NotificationCenter::removeAllObservers(Ref* observer) {
    for (Obs& o : m_observers)
        if (o.observer == observer) o.removed = true;
    if (m_posting == 0)
        m_observers.erase(
            std::remove_if(m_observers.begin(), m_observers.end(), [](const Obs& o) { return o.removed; }),
            m_observers.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    if (m_posted.size() >= kMaxPosted) {
        // At 10000 records the oldest 1000 go at once, from both vectors, so equal indices still
        // describe the same post.
        m_posted.erase(m_posted.begin(), m_posted.begin() + kMaxPosted / 10);
        m_postedFrames.erase(m_postedFrames.begin(), m_postedFrames.begin() + kMaxPosted / 10);
    }
    m_posted.push_back(name);
    m_postedFrames.push_back(Director::getInstance()->getFrameCount());
    ++m_posting;
    // Observers added during the post lie past `n` and hear the next one.
    const size_t n = m_observers.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_observers[i].removed || m_observers[i].name != name) continue;
        // A copy: the callback may add observers and move the vector.
        std::function<void(Ref*)> cb = m_observers[i].cb;
        cb(object);
    }
    // Callbacks may post in turn; only the outermost post may compact, since outer loops still use
    // their indices.
    if (--m_posting == 0)
        m_observers.erase(
            std::remove_if(m_observers.begin(), m_observers.end(), [](const Obs& o) { return o.removed; }),
            m_observers.end());
}

void NotificationCenter::reset() {
    if (m_posting > 0) {
        for (Obs& o : m_observers)
            o.removed = true;
    } else {
        m_observers.clear();
    }
    m_posted.clear();
    m_postedFrames.clear();
}

} // namespace eng
