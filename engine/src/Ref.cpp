#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"

namespace eng {

Ref::Ref() = default;

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

} // namespace eng
