#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Wav.h"

namespace soundgen {

namespace {

constexpr double kBeat = 0.75; // seconds: 80 beats a minute
constexpr int kBeatsPerBar = 4, kBars = 4;
constexpr size_t kLoopSamples = size_t(kBeat * kBeatsPerBar * kBars * kSampleRate);

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One voice of the arrangement: its partials (multiple of the pitch, level) and its
// envelope (seconds).
struct Timbre {
    std::vector<std::pair<double, double>> partials;
    double attack, decay; // decay: time constant of the exponential fall, 0 for none
    double release;       // raised-cosine fade after the note's length
};

// A soft music box for the tune, a round sine bass, a slow pad for the chords.
const Timbre kBell{{{1, 1.0}, {2, 0.22}, {3, 0.06}}, 0.006, 0.55, 0.25};
const Timbre kBass{{{1, 1.0}, {2, 0.12}}, 0.015, 0.9, 0.2};
const Timbre kPad{{{1, 1.0}, {2, 0.18}}, 0.45, 0, 0.9};

void addNote(std::vector<double>& ring, const Timbre& t, int note, double startBeat, double beats, double level) {
    const double hz = midiHz(note), len = beats * kBeat, total = len + t.release;
    const size_t start = size_t(startBeat * kBeat * kSampleRate), count = size_t(total * kSampleRate);
    for (size_t i = 0; i < count; ++i) {
        double s = double(i) / kSampleRate;
        double env = s < t.attack ? 0.5 * (1 - std::cos(M_PI * s / t.attack)) : 1.0;
        if (t.decay > 0) env *= std::exp(-std::max(0.0, s - t.attack) / t.decay);
        if (s > len) env *= 0.5 * (1 + std::cos(M_PI * (s - len) / t.release));
        double v = 0;
        for (const auto& [mult, amp] : t.partials)
            v += amp * std::sin(2 * M_PI * hz * mult * s);
        ring[(start + i) % ring.size()] += level * env * v;
    }
}

struct Note {
    int note;
    double beat, beats;
};

} // namespace

std::vector<int16_t> renderMusicLoop() {
    std::vector<double> ring(kLoopSamples, 0.0);
    // C, A minor, F, G: one chord a bar, its root in the bass on beats 1 and 3.
    const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int roots[kBars] = {48, 45, 41, 43};
    for (int bar = 0; bar < kBars; ++bar) {
        double b = bar * kBeatsPerBar;
        for (int n : chords[bar])
            addNote(ring, kPad, n, b, kBeatsPerBar - 0.5, 0.07);
        addNote(ring, kBass, roots[bar], b, 1.8, 0.2);
        addNote(ring, kBass, roots[bar], b + 2, 1.8, 0.15);
    }
    // The tune: quarters and eighths within an octave, ending on a step up to its
    // first note, so the loop's turn sounds like a phrase beginning again.
    const Note tune[] = {{76, 0, 1},   {79, 1, 1},     {76, 2, 0.5},  {74, 2.5, 0.5},  {72, 3, 1},
                         {72, 4, 0.5}, {74, 4.5, 0.5}, {76, 5, 1},    {69, 6, 1},      {72, 7, 1},
                         {69, 8, 1},   {72, 9, 1},     {77, 10, 1},   {76, 11, 0.5},   {74, 11.5, 0.5},
                         {74, 12, 1},  {71, 13, 1},    {67, 14, 0.5}, {69, 14.5, 0.5}, {71, 15, 1}};
    for (const Note& n : tune)
        addNote(ring, kBell, n.note, n.beat, n.beats, 0.16);

    double top = 0;
    for (double v : ring)
        top = std::max(top, std::abs(v));
    // Half of full scale at its loudest: the game plays it under the voices.
    const double gain = top > 0 ? 0.5 * 32767 / top : 0;
    std::vector<int16_t> out(ring.size());
    for (size_t i = 0; i < ring.size(); ++i)
        out[i] = int16_t(std::lround(ring[i] * gain));
    return out;
}

} // namespace soundgen
