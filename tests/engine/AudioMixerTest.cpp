// The audio stand-in mixes what the game plays: each case drives the audio engine's
// calls at chosen sample frames and listens to the mixed samples. The fixtures are
// constant levels, so every probe knows exactly what it must hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "CaseName.h"
#include "TempDir.h"
#include "WavFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioEngine.h"
#include "engine/AudioMixer.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using testsupport::constantSamples;
using testsupport::wavBytes;
using testsupport::WavLayout;

namespace {

// The probes are written in terms of this length, so they move along when the mixer's fade is
// changed.
constexpr int kFade = eng::AudioMixer::kFadeSamples;

// The fixture sounds: "tap.mp3" 1000 for 0.1 s, "hum.mp3" 2000 for 1 s, "song.mp3"
// stereo +3000/-3000 for 0.5 s, "count.mp3" counting up 0, 1, 2 ... for 20,000 frames,
// "half-rate.mp3" 1000 for 0.1 s stored at 22,050 Hz.
class AudioMix : public ::testing::Test {
protected:
    // The order matters: the files and the search path come first so that names resolve, the
    // engine is reset before mixing starts because a new mixer takes up whatever is already
    // playing, and the log is emptied last so that counts cover the test's own calls.
    void SetUp() override {
        m_dir = testsupport::makeTempDir("audio-mix");
        ASSERT_FALSE(m_dir.empty());
        put("tap.mp3", wavBytes(constantSamples(4410, {1000})));
        put("hum.mp3", wavBytes(constantSamples(44100, {2000})));
        put("song.mp3", wavBytes(constantSamples(22050, {3000, -3000}), WavLayout{2}));
        // Each sample holds its own frame number, so a probe reads the play position straight from
        // the level. 20,000 frames stay below the 32,767 that int16_t can hold.
        std::vector<int16_t> count(20000);
        for (size_t i = 0; i < count.size(); ++i)
            count[i] = int16_t(i);
        put("count.mp3", wavBytes(count));
        put("half-rate.mp3", wavBytes(constantSamples(2205, {1000}), WavLayout{1, 22050}));
        // A well-formed file in a format the reader refuses, for the cases about sounds that can't
        // be played.
        put("eight-bit.mp3", wavBytes(constantSamples(100, {1000}), WavLayout{1, 44100, 8}));
        m_savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({m_dir});
        audio()->reset();
        audio()->setMixing(true);
        eng::Log::instance().reset();
    }
    void TearDown() override {
        // The engine is a singleton shared with other tests, so mixing is switched off and its
        // state dropped here; the old search paths come back before the folder they replaced is
        // deleted.
        audio()->setMixing(false);
        audio()->reset();
        eng::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        fs::remove_all(m_dir);
    }
    // A failed write ends this helper but not SetUp, which carries on; GoogleTest then skips the
    // test body because a fatal failure was recorded.
    void put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeBytes(m_dir + "/" + name, bytes));
    }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }

    // Mixes on until sample frame `to`, appending to `out` (interleaved stereo).
    static void mixTo(std::vector<int16_t>& out, size_t to) {
        // The vector's own length is the clock: two samples per frame, so its size halved is the
        // next frame to mix. A target already reached mixes nothing, which lets several steps
        // share one frame.
        const size_t at = out.size() / 2;
        if (to <= at) return;
        out.resize(2 * to);
        // The pointer moves in samples and the count is in frames, hence the factor 2 on one and
        // not the other.
        audio()->mixer()->mix(out.data() + 2 * at, to - at);
    }
    int countLogLines(const std::string& part) const {
        const auto& lines = eng::Log::instance().lines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::string m_dir;
    std::vector<std::string> m_savedPaths;
};

// A call made just before the given frame is mixed, so that frame is the first one it can affect.
// The steps of a case must be in ascending order, because mixing can't go back.
struct Step {
    size_t at; // sample frame
    std::function<void(eng::AudioEngine&)> act;
};
// What one frame must hold in each channel. Levels add up, so the values are plain sums: with hum
// at 2000 and tap at 1000, stopping tap at frame 1000 reads 3000 at frame 999, 2500 half a fade
// after the stop and 2000 once the fade is over.
struct Probe {
    size_t at;
    int left, right;
};
struct MixCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Probe> probes;
};

// ids: the first playEffect of a case gets 1, the next 2 (the engine is reset per case).
const MixCase kCases[] = {
    {"one-shot sounds for its length, then stops",
     {{0, [](auto& a) { a.playEffect("tap.mp3"); }}},
     {{0, 1000, 1000}, {4409, 1000, 1000}, {4410, 0, 0}, {9000, 0, 0}}},
    {"looped effect wraps around its end",
     {{0, [](auto& a) { a.playEffect("tap.mp3", true); }}},
     {{4410, 1000, 1000}, {4410 * 3 + 7, 1000, 1000}}},
    {"effects add up",
     {{0, [](auto& a) { a.playEffect("tap.mp3"); }}, {100, [](auto& a) { a.playEffect("hum.mp3"); }}},
     {{50, 1000, 1000}, {200, 3000, 3000}, {5000, 2000, 2000}}},
    {"stop by id fades that effect alone",
     {{0, [](auto& a) { a.playEffect("hum.mp3", true); }},
      {0, [](auto& a) { a.playEffect("tap.mp3", true); }},
      {1000, [](auto& a) { a.stopEffect(2); }}},
     {{999, 3000, 3000}, {1000 + kFade / 2, 2500, 2500}, {1000 + kFade, 2000, 2000}, {8000, 2000, 2000}}},
    {"stopping an unknown id changes nothing",
     {{0, [](auto& a) { a.playEffect("hum.mp3"); }}, {500, [](auto& a) { a.stopEffect(99); }}},
     {{1500, 2000, 2000}}},
    {"stop all fades every effect, looped ones too, and leaves the music",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {0, [](auto& a) { a.playEffect("hum.mp3", true); }},
      {0, [](auto& a) { a.playEffect("tap.mp3"); }},
      {1000, [](auto& a) { a.stopAllEffects(); }}},
     {{999, 6000, 0}, {1000 + kFade, 3000, -3000}, {30000, 3000, -3000}}},
    {"music loops, in stereo",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }}},
     {{22049, 3000, -3000}, {22050, 3000, -3000}, {60000, 3000, -3000}}},
    {"music not looped ends with its file",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", false); }}},
     {{22049, 3000, -3000}, {22050, 0, 0}}},
    {"stopped music fades out",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }}, {2000, [](auto& a) { a.stopBackgroundMusic(); }}},
     {{2000 + kFade / 2, 1500, -1500}, {2000 + kFade, 0, 0}}},
    {"a new track fades the old one out and starts from its beginning",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {2000, [](auto& a) { a.playBackgroundMusic("count.mp3", true); }}},
     {{2000, 3000 + 0, -3000 + 0}, {2000 + kFade + 5, kFade + 5, kFade + 5}}},
    {"music volume set before the track is heard applies at once",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {0, [](auto& a) { a.setBackgroundMusicVolume(0.3f); }}},
     {{0, 900, -900}, {500, 900, -900}}},
    {"music volume slides to its new level and spares the effects",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {0, [](auto& a) { a.playEffect("hum.mp3"); }},
      {1000, [](auto& a) { a.setBackgroundMusicVolume(0.5f); }}},
     {{1000 + kFade / 2, 4250, -250}, {1000 + kFade, 3500, 500}}},
    {"effects volume reaches the effects already sounding, not the music",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {0, [](auto& a) { a.playEffect("hum.mp3", true); }},
      {1000, [](auto& a) { a.setEffectsVolume(0.25f); }},
      {2000, [](auto& a) { a.playEffect("tap.mp3"); }}},
     {{1000 + kFade, 3500, -2500}, {2100, 3750, -2250}}},
    {"volumes 0 are silence",
     {{0, [](auto& a) { a.playBackgroundMusic("song.mp3", true); }},
      {0, [](auto& a) { a.playEffect("hum.mp3", true); }},
      {0, [](auto& a) { a.setBackgroundMusicVolume(0); }},
      {0, [](auto& a) { a.setEffectsVolume(0); }}},
     {{0, 0, 0}, {5000, 0, 0}}},
    {"pause fades out and holds, resume goes on from the same place",
     {{0, [](auto& a) { a.playEffect("count.mp3"); }},
      {1000, [](auto& a) { a.mixer()->pause(); }},
      {5000, [](auto& a) { a.mixer()->resume(); }}},
     // The fade out plays on to 1000 + kFade, the fade in from there.
     {{1000 + kFade, 0, 0}, {4000, 0, 0}, {5000 + kFade + 10, 1000 + 2 * kFade + 10, 1000 + 2 * kFade + 10}}},
    {"a sound started while paused waits for resume",
     {{0, [](auto& a) { a.mixer()->pause(); }},
      {1000, [](auto& a) { a.playEffect("count.mp3"); }},
      {3000, [](auto& a) { a.mixer()->resume(); }}},
     {{2000, 0, 0}, {3000 + kFade + 3, kFade + 3, kFade + 3}}},
    {"pause and resume within one frame leave no trace",
     {{0, [](auto& a) { a.playEffect("count.mp3"); }},
      {735, [](auto& a) { a.mixer()->pause(); }},
      {735, [](auto& a) { a.mixer()->resume(); }}},
     {{735, 735, 735}, {740, 740, 740}}},
    {"a file stored at 22,050 Hz plays at its own speed",
     {{0, [](auto& a) { a.playEffect("half-rate.mp3"); }}},
     {{4300, 1000, 1000}, {4500, 0, 0}}},
    {"a missing file and a file of the wrong kind are silent",
     {{0, [](auto& a) { a.playEffect("no such sound.mp3"); }},
      {0, [](auto& a) { a.playEffect("eight-bit.mp3", true); }},
      {0, [](auto& a) { a.playBackgroundMusic("no such music.mp3", true); }}},
     {{0, 0, 0}, {3000, 0, 0}}},
    {"loud sums bend under full scale instead of wrapping around",
     {{0,
       [](auto& a) {
           // Twenty times 2000 is 40000, which would wrap to -25536 in 16 bits. The expected 32396
           // lies on a curve that starts bending at 24576: 24576 + 8191 * tanh(15424 / 8191).
           for (int i = 0; i < 20; ++i)
               a.playEffect("hum.mp3");
       }}},
     {{10, 32396, 32396}}},
    {"a sum just over three quarters of full scale bends only a little",
     {{0,
       [](auto& a) {
           // Thirteen times 2000 is 26000, just 1424 above the 24576 where the bend begins. The
           // same curve gives 25985, so the sum loses about 15.
           for (int i = 0; i < 13; ++i)
               a.playEffect("hum.mp3");
       }}},
     {{10, 25985, 25985}}},
};

class AudioMixCases : public AudioMix, public ::testing::WithParamInterface<MixCase> {};

TEST_P(AudioMixCases, SoundsAsPlayed) {
    const MixCase& c = GetParam();
    // One past the latest probe, since mixTo stops before its target frame. The probes may
    // therefore be listed in any order, unlike the steps.
    size_t end = 0;
    for (const Probe& p : c.probes)
        end = std::max(end, p.at + 1);
    std::vector<int16_t> out;
    for (const Step& s : c.steps) {
        // Everything up to the step's frame is mixed before the call is made; the other way round,
        // the call would already colour the samples ahead of it.
        mixTo(out, s.at);
        s.act(*audio());
    }
    mixTo(out, end);
    for (const Probe& p : c.probes) {
        SCOPED_TRACE("sample frame " + std::to_string(p.at));
        // One unit of slack for rounding in the volume and fade arithmetic.
        EXPECT_NEAR(out[2 * p.at], p.left, 1);
        EXPECT_NEAR(out[2 * p.at + 1], p.right, 1);
    }
}

// The descriptions contain spaces and commas, which GoogleTest doesn't accept in a test name, so
// they go through caseName first.
INSTANTIATE_TEST_SUITE_P(Cases, AudioMixCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testsupport::caseName(info.param.name); });

// Every cut slides over the fade: no step between neighbouring samples is larger than
// the level divided by the fade's length (plus rounding).
TEST_F(AudioMix, NoCutClicks) {
    const std::vector<std::pair<const char*, std::function<void(eng::AudioEngine&)>>> cuts = {
        {"stopEffect", [](auto& a) { a.stopEffect(1); }},
        {"stopAllEffects", [](auto& a) { a.stopAllEffects(); }},
        {"pause", [](auto& a) { a.mixer()->pause(); }},
        {"setEffectsVolume", [](auto& a) { a.setEffectsVolume(0); }},
        {"music switch", [](auto& a) { a.playBackgroundMusic("count.mp3", true); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // The reset starts the ids again, so the looped hum is effect 1 in every round, as the
        // stopEffect(1) cut expects.
        audio()->reset();
        // Two constant levels of 2000 make a flat 4000. The hum lasts 44,100 frames, so it doesn't
        // even wrap within the 3000 mixed here, and a change in level can come only from the cut.
        audio()->playEffect("hum.mp3", true);
        audio()->playBackgroundMusic("hum.mp3", true);
        std::vector<int16_t> out;
        mixTo(out, 1000);
        cut(*audio());
        mixTo(out, 3000);
        int worst = 0;
        // Starts at the left sample of frame 1000 and looks back at frame 999, so the step right
        // at the cut is included. Going up by 2 stays in the left channel; both channels carry the
        // same sound here.
        for (size_t i = 2 * 1000; i < out.size(); i += 2)
            worst = std::max(worst, std::abs(out[i] - out[i - 2]));
        // The steepest cut is the pause, which takes the whole 4000 down to 0 within one fade. The
        // others move about half of that.
        EXPECT_LE(worst, 4000 / kFade + 2);
        // Stopping one of the two sounds leaves 2000. The music switch leaves the hum's 2000 plus
        // the counter, which has reached kFade by then, so the limit of 3000 holds for a fade
        // shorter than 1000 frames.
        EXPECT_LT(out[2 * (1000 + kFade)], 3000) << "the cut did not lower the sound";
    }
}

TEST_F(AudioMix, AMissingFileIsLoggedOnceByName) {
    for (int i = 0; i < 3; ++i)
        audio()->playEffect("no such sound.mp3");
    audio()->playEffect("eight-bit.mp3");
    audio()->playEffect("eight-bit.mp3");
    // Three plays of the missing file and two of the refused one give one line each: a name that
    // failed once is not reported again.
    EXPECT_EQ(countLogLines("\"no such sound.mp3\""), 1);
    EXPECT_EQ(countLogLines("\"eight-bit.mp3\""), 1);
    // The file is called "eight-bit", so a match on "8-bit" can come only from the explanation,
    // not from the name.
    EXPECT_EQ(countLogLines("8-bit"), 1) << "the line says what is wrong with the file";
    // The recording is the same whether the sound was heard or not.
    EXPECT_EQ(audio()->playEffect("tap.mp3"), 6u);
}

TEST_F(AudioMix, MixingPicksUpWhatIsAlreadyPlaying) {
    // Without a mixer the engine still keeps track of the calls. Switching mixing on again must
    // build the sound from that record: the looped track, its volume and the looped effect.
    audio()->setMixing(false);
    audio()->playBackgroundMusic("song.mp3", true);
    audio()->setBackgroundMusicVolume(0.5f);
    audio()->playEffect("hum.mp3", true);
    audio()->playEffect("tap.mp3"); // a one-shot already over
    audio()->setMixing(true);
    std::vector<int16_t> out;
    mixTo(out, 100);
    // The left channel is 3000 * 0.5 + 2000 = 3500 and the right -1500 + 2000 = 500. Had the
    // one-shot been taken up too, both would be 1000 higher. The match is exact, as the volume was
    // set before the mixer existed and has nothing to slide from.
    EXPECT_EQ(out[2 * 50], 1500 + 2000);
    EXPECT_EQ(out[2 * 50 + 1], -1500 + 2000);
}

TEST_F(AudioMix, TheSameCallsGiveTheSameSamples) {
    auto run = [&] {
        // Both runs must start from the same state, ids included, because the stops below go by
        // number.
        audio()->reset();
        std::vector<int16_t> out;
        audio()->playBackgroundMusic("song.mp3", true);
        audio()->setBackgroundMusicVolume(0.3f);
        for (int f = 0; f < 120; ++f) {
            // An effect starts every seventh frame, and those on a multiple of 3 loop: frame 14
            // plays the counter once, frame 21 loops the tap. This gives overlapping starts, ends
            // and wraps.
            if (f % 7 == 0) audio()->playEffect(f % 2 ? "tap.mp3" : "count.mp3", f % 3 == 0);
            // Counts up through the ids: frame 11 stops effect 1, frame 22 effect 2. Frame 0 asks
            // for id 0, which no effect has, as numbering starts at 1.
            if (f % 11 == 0) audio()->stopEffect(unsigned(f / 11));
            if (f == 60) audio()->setEffectsVolume(0.6f);
            mixTo(out, size_t(f + 1) * eng::AudioMixer::kFrameSamples);
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(AudioMix, WithoutMixingNothingIsLoaded) {
    audio()->setMixing(false);
    EXPECT_EQ(audio()->mixer(), nullptr);
    audio()->playEffect("no such sound.mp3");
    // A missing file is logged when something tries to load it, so the silent log shows that
    // playEffect didn't touch the file.
    EXPECT_EQ(countLogLines("no such sound"), 0);
}

// --- the WAV reader ------------------------------------------------------------

std::string chunk(const std::string& id, const std::string& body) {
    // The length field counts the body alone, without the tag, itself or the padding. RIFF chunks
    // start at even offsets, so "abc" is stored as length 3 but takes 12 bytes in all; a reader
    // that forgets the padding misses the next tag.
    std::string out = id;
    testsupport::putLe(out, uint32_t(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}
// The 16-byte PCM format chunk: format, channels, rate, bytes per second, bytes per frame, bits
// per sample. Mono at 44,100 Hz with 16 bits gives 88200 and 2 for the derived pair.
std::string fmtBody(int format, int channels, int rate, int bits) {
    std::string b;
    testsupport::putLe(b, uint32_t(format), 2);
    testsupport::putLe(b, uint32_t(channels), 2);
    testsupport::putLe(b, uint32_t(rate), 4);
    testsupport::putLe(b, uint32_t(rate * channels * bits / 8), 4);
    testsupport::putLe(b, uint32_t(channels * bits / 8), 2);
    testsupport::putLe(b, uint32_t(bits), 2);
    return b;
}
std::string riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The extra 4 is the "WAVE" tag, which belongs to the RIFF body; the leading tag and the
    // length itself are not counted.
    testsupport::putLe(out, uint32_t(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}
// The samples 1, 2, 3 and 4, or two stereo frames. The explicit length is needed because the bytes
// contain zeros, and a plain literal would end after the first byte.
const std::string kFourSamples("\x01\x00\x02\x00\x03\x00\x04\x00", 8);

// The longer format chunk, whose format field merely says "extensible". The real format is in the
// first two bytes of a 16-byte identifier at the end, which sub fills in. The 22 extra bytes are 2
// for the valid bits, 4 for the mask and 16 for the identifier.
std::string extensibleFmt(uint16_t sub) {
    std::string b = fmtBody(0xFFFE, 1, 44100, 16);
    testsupport::putLe(b, 22, 2); // extra bytes
    testsupport::putLe(b, 16, 2); // valid bits
    testsupport::putLe(b, 4, 4);  // channel mask
    testsupport::putLe(b, sub, 2);
    // The length is spelled out because these bytes begin with a zero and would otherwise make an
    // empty string.
    b += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return b;
}

struct WavCase {
    const char* name;
    std::string bytes;
    size_t frames; // 0 with `why` set: refused
    const char* why;
};

// Uses kFourSamples while being built, so it must stay below it: globals in one file are
// initialised in the order they are written. At 22,050 Hz the four samples become 7, not 8,
// because new ones are put between neighbours and the last has none. The chunk that claims 65,535
// bytes yields the 4 samples really there.
const WavCase kWavCases[] = {
    {"canonical mono", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", kFourSamples)), 4, ""},
    {"stereo", riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", kFourSamples)), 2, ""},
    {"odd-sized chunk before the format, padded",
     riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", kFourSamples)), 4, ""},
    {"data before a longer format chunk",
     riff(chunk("data", kFourSamples) + chunk("fmt ", fmtBody(1, 1, 44100, 16) + std::string(2, '\0'))), 4, ""},
    {"extensible PCM", riff(chunk("fmt ", extensibleFmt(1)) + chunk("data", kFourSamples)), 4, ""},
    {"data chunk claiming more than the file holds",
     riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + "data" + std::string("\xff\xff\x00\x00", 4) + kFourSamples), 4, ""},
    {"22,050 Hz doubles its frames", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", kFourSamples)), 7,
     ""},
    {"not RIFF", "ID3\x03 an mp3 file, really", 0, "not a RIFF WAVE"},
    {"RIFF but not WAVE",
     std::string("RIFF\x04\x00\x00\x00"
                 "AVI ",
                 12),
     0, "not a RIFF WAVE"},
    {"no format chunk", riff(chunk("data", kFourSamples)), 0, "no format chunk"},
    {"no data chunk", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16))), 0, "no data chunk"},
    {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + chunk("data", kFourSamples)), 0, "not PCM"},
    {"extensible float", riff(chunk("fmt ", extensibleFmt(3)) + chunk("data", kFourSamples)), 0, "not PCM"},
    {"8-bit samples", riff(chunk("fmt ", fmtBody(1, 1, 44100, 8)) + chunk("data", kFourSamples)), 0, "8-bit"},
    {"three channels", riff(chunk("fmt ", fmtBody(1, 3, 44100, 16)) + chunk("data", kFourSamples)), 0, "3 channels"},
    {"a rate of 0", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", kFourSamples)), 0, "sample rate"},
    {"format chunk cut short", riff(chunk("fmt ", std::string("\x01\x00\x01\x00", 4))), 0, "too short"},
};

class WavReading : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavReading, DecodesOrRefuses) {
    const WavCase& c = GetParam();
    eng::AudioClip clip;
    std::string why;
    const bool ok = eng::AudioClip::fromWav(c.bytes, clip, why);
    // A refusal must name its cause, matched as a part of the message so that the wording around
    // it can change, and must leave the clip empty rather than half filled.
    if (c.frames == 0) {
        EXPECT_FALSE(ok);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(clip.frames(), 0u);
    } else {
        ASSERT_TRUE(ok) << why;
        EXPECT_EQ(clip.frames(), c.frames);
        // Every accepted case has 1 as its first sample, so a reader that starts at the wrong
        // offset fails even when its frame count is right.
        EXPECT_EQ(clip.data()[0], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WavReading, ::testing::ValuesIn(kWavCases),
                         [](const auto& info) { return testsupport::caseName(info.param.name); });

// The parameterised cases run under "Cases/WavReading", so this plain test can share the name
// without clashing with their fixture.
TEST(WavReading, ResamplingInterpolatesBetweenNeighbours) {
    std::string data;
    for (int16_t s : {0, 1000, 2000})
        testsupport::putLe(data, uint16_t(s), 2);
    eng::AudioClip clip;
    std::string why;
    ASSERT_TRUE(
        eng::AudioClip::fromWav(riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", data)), clip, why));
    // Three samples with one put between each pair make 5. This has to be an ASSERT, because the
    // next line reads five samples from the clip.
    ASSERT_EQ(clip.frames(), 5u);
    EXPECT_EQ(std::vector<int16_t>(clip.data(), clip.data() + 5), (std::vector<int16_t>{0, 500, 1000, 1500, 2000}));
}

TEST(WavReading, RefusesSoundsLongerThanTheCap) {
    // Ten minutes and a bit at 8,000 Hz: the header is enough to refuse it.
    const size_t frames = eng::AudioClip::kMaxSeconds * 8000 + 1;
    // Two bytes per mono frame, one frame beyond the cap, so the limit is tested right at its
    // edge. The content is irrelevant and left as zeros.
    std::string body(frames * 2, '\0');
    eng::AudioClip clip;
    std::string why;
    EXPECT_FALSE(
        eng::AudioClip::fromWav(riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", body)), clip, why));
    // The reason is checked as well, since a mistake in the hand-built header would also be
    // refused and would make the test pass for the wrong cause.
    EXPECT_NE(why.find("longer than"), std::string::npos) << why;
}

} // namespace
