#include "engine/Ref.h"

#include <cassert>

#include "engine/AutoreleasePool.h"

namespace eng {

Ref::Ref() = default;

Ref::~Ref() = default;

void Ref::retain() {
    assert(m_refCount > 0 && "retain() on an object that is already being deleted");
    ++m_refCount;
}

void Ref::release() {
    assert(m_refCount > 0 && "release() without a matching retain (over-release)");
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

} // namespace eng
