#pragma once
// The engine's one random source: a seedable 32-bit generator (xorshift-based,
// same sequence on every machine). Tests can queue exact values: queued values are
// returned first, then the seeded stream continues.
#include <cstdint>
#include <deque>

namespace eng {
class Random {
public:
    // The process-wide generator.
    static Random& instance();
    // Restarts the stream from `s` (any value, 0 included); queued values stay queued.
    void seed(uint64_t s);
    // The next 32-bit value: a queued one if any, else the stream's.
    uint32_t next32();
    // A float in [0, 1).
    float nextFloat();
    // A float in [0, 1) from the seeded stream, never a queued value: effects that only
    // show (particles) draw here, so values queued for the game's choices reach them.
    float nextStreamFloat();
    // Values returned by the next calls, in order, before the stream resumes.
    void queue(uint32_t v) { m_queued.push_back(v); }
    // Drops the values still queued.
    void clearQueue() { m_queued.clear(); }

private:
    uint32_t nextStream();
    uint64_t m_state = 0x9E3779B97F4A7C15ull;
    std::deque<uint32_t> m_queued;
};
} // namespace eng
// The game's random call, through the engine's generator.
inline uint32_t arc4random() { return ::eng::Random::instance().next32(); }
