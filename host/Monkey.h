#pragma once
// The monkey: a seeded random stream of input events (taps on shown nodes and on
// random points, drags, up to five fingers, cancels, the back key, background and
// foreground, a second surface, the bridge natives with good and bad arguments,
// host writes of "isAdLoaded" and "AdScaleRatio"), checking invariants as it goes.
// The stream depends only on the seed and what the game shows, so a seed replays a
// failure exactly; the event count only decides where the run stops.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace host {
class HostSession;

struct MonkeyOptions {
    uint64_t events = 1000;
    uint64_t seed = 1;
};

struct MonkeyResult {
    uint64_t events = 0;
    unsigned long frames = 0;
    std::map<std::string, uint64_t> screens; // screen class -> events played on it
    bool ok = true;
    uint64_t failedEvent = 0;
    std::string failure;
};

// Runs the monkey on a booted session; the summary (or the failure) goes to `out`.
bool runMonkey(HostSession& session, const MonkeyOptions& opt, std::ostream& out);
MonkeyResult runMonkey(HostSession& session, const MonkeyOptions& opt);
// The class of the running screen (its scene's first game layer), "" when none.
std::string runningScreenClass();
} // namespace host
