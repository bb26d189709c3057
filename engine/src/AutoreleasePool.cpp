#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* obj) {
    if (obj) m_objects.push_back(obj);
}

void AutoreleasePool::drain() {
    // Take the queue first: releases may delete objects whose destructors
    // autorelease others, and those wait for the next drain.
    std::vector<Ref*> batch;
    batch.swap(m_objects);
    for (Ref* obj : batch)
        obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

} // namespace eng
