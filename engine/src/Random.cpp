#include "engine/Random.h"

namespace eng {

namespace {
// splitmix64 spreads any seed (0 included) over the state so nearby seeds differ.
uint64_t splitmix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
} // namespace

Random& Random::instance() {
    static Random r;
    return r;
}

void Random::seed(uint64_t s) {
    m_state = splitmix64(s);
    // xorshift must never hold 0.
    if (m_state == 0) m_state = 0x9E3779B97F4A7C15ull;
}

uint32_t Random::next32() {
    if (!m_queued.empty()) {
        uint32_t v = m_queued.front();
        m_queued.pop_front();
        return v;
    }
    return nextStream();
}

uint32_t Random::nextStream() {
    // xorshift64*: the high half of the product is the well-mixed part.
    uint64_t x = m_state;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    m_state = x;
    return uint32_t((x * 0x2545F4914F6CDD1Dull) >> 32);
}

namespace {
// 24 bits fit a float's mantissa exactly, so the result stays below 1.
float unitFloat(uint32_t v) { return float(v >> 8) * (1.0f / 16777216.0f); }
} // namespace

float Random::nextFloat() { return unitFloat(next32()); }

float Random::nextStreamFloat() { return unitFloat(nextStream()); }

} // namespace eng
