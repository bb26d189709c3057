// Engine objects share size-class slabs and reuse freed slots: objects of every
// size made, freed and made again in a mixed order must never overlap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ref.h"

namespace {

// A Ref of a chosen size, its payload stamped so an overlapping slot shows.
template <int Bytes> class Stamped : public eng::Ref {
public:
    explicit Stamped(unsigned stamp) {
        for (unsigned char& b : payload)
            b = static_cast<unsigned char>(stamp);
        m_stamp = stamp;
    }
    bool intact() const {
        for (unsigned char b : payload)
            if (b != static_cast<unsigned char>(m_stamp)) return false;
        return true;
    }

private:
    unsigned char payload[Bytes];
    unsigned m_stamp;
};

TEST(RefAllocation, MixedSizesMadeFreedAndRemadeNeverOverlap) {
    std::vector<eng::Ref*> live;
    std::vector<bool (*)(eng::Ref*)> checks;
    auto make = [&](unsigned i) {
        switch (i % 5) {
        case 0:
            live.push_back(new Stamped<8>(i));
            checks.push_back([](eng::Ref* r) { return static_cast<Stamped<8>*>(r)->intact(); });
            break;
        case 1:
            live.push_back(new Stamped<100>(i));
            checks.push_back([](eng::Ref* r) { return static_cast<Stamped<100>*>(r)->intact(); });
            break;
        case 2:
            live.push_back(new Stamped<1000>(i));
            checks.push_back([](eng::Ref* r) { return static_cast<Stamped<1000>*>(r)->intact(); });
            break;
        case 3:
            // Past the largest slab class: the plain heap.
            live.push_back(new Stamped<5000>(i));
            checks.push_back([](eng::Ref* r) { return static_cast<Stamped<5000>*>(r)->intact(); });
            break;
        default:
            live.push_back(new Stamped<56>(i));
            checks.push_back([](eng::Ref* r) { return static_cast<Stamped<56>*>(r)->intact(); });
            break;
        }
    };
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
            EXPECT_TRUE(checks[i](live[i])) << "object " << i << " was overwritten";
            live[i]->release();
        }
}

} // namespace
