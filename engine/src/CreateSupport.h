#pragma once
// The engine's own create() helpers: the same zero-filled construction as
// createZeroFilled, with any creation step (initWithFile, initWithArray, ...).
#include <cstring>
#include <new>

#include "engine/Ref.h"

namespace eng {
template <class T, class F> T* createWith(F&& initStep) {
    void* mem = T::operator new(sizeof(T));
    std::memset(mem, 0, sizeof(T));
    T* obj = ::new (mem) T();
    if (initStep(obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}
} // namespace eng
