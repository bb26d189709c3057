// Engine objects share size-class slabs and reuse freed slots: objects of every
// size made, freed and made again in a mixed order must never overlap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ref.h"

namespace {

class StampedRef : public eng::Ref {
public:
    // False once another object has written over this one's payload.
    virtual bool intact() const = 0;
};

// A Ref of a chosen size, its payload stamped so an overlapping slot shows.
template <int Bytes> class Stamped : public StampedRef {
public:
    explicit Stamped(unsigned stamp) {
        for (unsigned char& b : payload)
            b = static_cast<unsigned char>(stamp);
        m_stamp = stamp;
    }
    bool intact() const override {
        for (unsigned char b : payload)
            if (b != static_cast<unsigned char>(m_stamp)) return false;
        return true;
    }

private:
    unsigned char payload[Bytes];
    unsigned m_stamp;
};

template <int Bytes> StampedRef* makeStamped(unsigned stamp) { return new Stamped<Bytes>(stamp); }

// Small, middling, largest class, past the largest class (the plain heap), one line.
StampedRef* (*const kMakers[])(unsigned) = {makeStamped<8>, makeStamped<100>, makeStamped<1000>, makeStamped<5000>,
                                            makeStamped<56>};

TEST(RefAllocation, MixedSizesMadeFreedAndRemadeNeverOverlap) {
    std::vector<StampedRef*> live;
    auto make = [&](unsigned i) { live.push_back(kMakers[i % 5](i)); };
    for (unsigned i = 0; i < 3000; ++i)
        make(i);
    // Free every third, then fill the freed slots again.
    for (size_t i = 0; i < live.size(); i += 3) {
        live[i]->release();
        live[i] = nullptr;
    }
    for (unsigned i = 0; i < 1000; ++i)
        make(7 + i);
    for (size_t i = 0; i < live.size(); ++i)
        if (live[i]) {
            EXPECT_TRUE(live[i]->intact()) << "object " << i << " was overwritten";
            live[i]->release();
        }
}

} // namespace
