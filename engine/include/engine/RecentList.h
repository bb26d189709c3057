#pragma once
// A recording that keeps only its most recent entries, so a long run stays bounded:
// once `limit` entries are held, each new one pushes out the oldest, and the entries
// pushed out are counted. A limit of 0 records nothing and counts nothing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace eng {
template <class T> class RecentList {
public:
    explicit RecentList(size_t limit = 0) : m_limit(limit) {}
    // False when the limit is 0: callers can skip building an entry nobody keeps.
    bool isRecording() const { return m_limit != 0; }
    void push(T entry) {
        if (m_limit == 0) return;
        if (m_items.size() >= m_limit) {
            m_items.pop_front();
            ++m_dropped;
        }
        m_items.push_back(std::move(entry));
    }
    // A lower limit drops the oldest entries at once (and counts them).
    void setLimit(size_t limit) {
        m_limit = limit;
        while (m_items.size() > m_limit) {
            m_items.pop_front();
            ++m_dropped;
        }
    }
    size_t limit() const { return m_limit; }
    // The kept entries, oldest first.
    const std::deque<T>& items() const { return m_items; }
    // Entries pushed out since the last clear().
    uint64_t dropped() const { return m_dropped; }
    // Forgets every entry and the dropped count; the limit stays.
    void clear() {
        m_items.clear();
        m_dropped = 0;
    }

private:
    size_t m_limit;
    std::deque<T> m_items;
    uint64_t m_dropped = 0;
};
} // namespace eng
