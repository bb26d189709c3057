#pragma once
// Reference-counted base of every engine object. A new object starts with one
// reference owned by its creator; autorelease() hands that reference to the pool,
// which drops it at the end of the current frame (Director::mainLoop).
#include <cassert>
#include <cstddef>

namespace eng {

class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: the action manager, the scheduler and the tree walks pair these on
    // every frame for thousands of objects.
    void retain() {
        assert(m_refCount > 0 && "retain() on an object that is already being deleted");
        ++m_refCount;
    }
    // Deletes the object when the count reaches zero.
    void release() {
        assert(m_refCount > 0 && "release() without a matching retain (over-release)");
        if (--m_refCount == 0) delete this;
    }
    // Queues one release for the end of the frame; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refCount; }
    // Engine objects alive right now (created and not yet deleted), for leak checks.
    static size_t liveCount();

    // Engine objects come from size-class slabs, so that objects made one after the
    // other (a sprite, its actions) lie side by side and a frame walks memory in
    // order. Freed slots are reused by the next object of the same size class; the
    // slabs are never handed back. Sanitizer builds use the plain heap, so ASan still
    // sees every use after free and every overrun.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    unsigned m_refCount = 1;
};

// Allocates T zero-filled, constructs it, runs its creation step `init(args...)`
// and autoreleases it. When the creation step fails the object is deleted and null returned.
template <class T, class... A> T* createZeroFilled(A&&... args);

} // namespace eng

#include <cstring>
#include <new>
#include <utility>
namespace eng {
template <class T, class... A> T* createZeroFilled(A&&... args) {
    void* mem = T::operator new(sizeof(T));
    std::memset(mem, 0, sizeof(T));
    T* obj = ::new (mem) T();
    if (obj->init(std::forward<A>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}
} // namespace eng
