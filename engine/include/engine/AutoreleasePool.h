#pragma once
// The per-frame pool of pending releases. The director drains it at the end of
// every frame; tests may drain it by hand.
#include <cstddef>
#include <vector>

namespace eng {
class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* obj);
    // Releases every queued object once, in the order queued. Objects autoreleased
    // while draining are kept for the next drain.
    void drain();
    bool contains(const Ref* obj) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};
} // namespace eng
