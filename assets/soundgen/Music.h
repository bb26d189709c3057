#pragma once
// The background music: a gentle loop synthesized here, note by note.
#include <cstdint>
#include <vector>

namespace soundgen {

// Mono samples at kSampleRate, 12 s (four bars at 80 beats a minute). Every note is
// drawn around a ring of that length, so a tail that rings past the end sounds again
// at the start: the loop joins itself without a step.
std::vector<int16_t> renderMusicLoop();

} // namespace soundgen
