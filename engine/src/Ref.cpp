#include "engine/Ref.h"

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/AutoreleasePool.h"

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseSlabs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUseSlabs = false;
#else
constexpr bool kUseSlabs = true;
#endif
#else
constexpr bool kUseSlabs = true;
#endif

// 16-byte classes up to 1 KiB; larger objects (a few scenes) take the plain heap.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* bump = nullptr;
    char* end = nullptr;
};

// Slabs are cut from 2 MiB arenas that the kernel may back with one huge page each,
// so a frame that walks ten thousand nodes needs a few address translations rather
// than one per 4 KiB page. Each slab starts one cache line further into its arena's
// 64 KiB steps than the one before, so that the slabs' first objects do not all share
// cache sets. Slabs and arenas are never handed back.
constexpr std::size_t kArenaBytes = 2 * 1024 * 1024;
constexpr std::size_t kSlabStride = kSlabBytes + 64;

struct Slabs {
    SizeClass classes[kLargest / kGrain];
    char* next = nullptr; // the next slab in the current arena
    char* end = nullptr;
    // Kept so the arenas stay reachable (leak checkers) for the program's life.
    std::vector<void*> arenas;

    // A line-aligned slab of kSlabBytes.
    char* newSlab() {
        if (!next || std::size_t(end - next) < kSlabBytes) {
            void* arena = nullptr;
            if (posix_memalign(&arena, kArenaBytes, kArenaBytes) != 0) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(arena, kArenaBytes, MADV_HUGEPAGE); // a hint: without it, plain pages
#endif
            arenas.push_back(arena);
            next = static_cast<char*>(arena);
            end = next + kArenaBytes;
        }
        char* slab = next;
        next += kSlabStride;
        return slab;
    }
};

Slabs& slabs() {
    // Never destroyed: objects may be released during static teardown.
    static Slabs* s = new Slabs();
    return *s;
}

std::size_t classIndex(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Touched by the game thread only.
std::size_t g_live = 0;

} // namespace

void* Ref::operator new(std::size_t size) {
    if (!kUseSlabs || size == 0 || size > kLargest) return ::operator new(size);
    Slabs& s = slabs();
    SizeClass& c = s.classes[classIndex(size)];
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    const std::size_t rounded = (classIndex(size) + 1) * kGrain;
    if (std::size_t(c.end - c.bump) < rounded) {
        c.bump = s.newSlab();
        c.end = c.bump + kSlabBytes;
    }
    void* p = c.bump;
    c.bump += rounded;
    return p;
}

void Ref::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kUseSlabs || size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    auto* slot = static_cast<FreeSlot*>(p);
    SizeClass& c = slabs().classes[classIndex(size)];
    slot->next = c.free;
    c.free = slot;
}

Ref::Ref() { ++g_live; }

Ref::~Ref() { --g_live; }

size_t Ref::liveCount() { return g_live; }

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

} // namespace eng
