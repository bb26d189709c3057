// The game heard through the capture: a run with --audio-out's capture on, in a pack
// whose music and button click are known constant levels (music 8000 on both
// channels, the click +2000 left and -2000 right, 0.2 s), so the mixed samples tell
// apart how loud the music is and how many clicks sound, frame by frame, and are
// checked against the audio calls the dump recorded with their frames.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "Script.h"
#include "TempDir.h"
#include "WavFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMusicLevel = 8000, kClickLevel = 2000;
constexpr size_t kFrame = eng::AudioMixer::kFrameSamples;
constexpr size_t kClickFrames = 12 * kFrame; // 0.2 s
const char* kClick = "other button.mp3";

// Home, the strip's sound off and on again, the app paused and back.
const char* kStripScript = "wait 4\n"
                           "tapnode ms_setting_button.png\n"
                           "wait 1.2\n"
                           "tapnode ms_sound_on_button.png\n"
                           "wait 1\n"
                           "tapnode ms_sound_off_buton.png\n"
                           "wait 1\n"
                           "pause\n"
                           "wait 1\n"
                           "resume\n"
                           "wait 1\n";

struct Capture {
    std::string bytes;
    std::vector<int16_t> samples; // interleaved stereo
    unsigned long frames = 0;     // game frames run
    nlohmann::json dump;
};

class GameSound : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("game-sound");
        ASSERT_FALSE(m_dir.empty());
        m_assets = m_dir + "/assets";
        using testsupport::constantSamples;
        using testsupport::wavBytes;
        const testsupport::WavLayout stereo{2};
        ASSERT_TRUE(testsupport::packWithSounds(
            m_assets, GAME_TEST_ASSET_DIR,
            {{"Screen 1.mp3", wavBytes(constantSamples(44100, {kMusicLevel, kMusicLevel}), stereo)},
             {kClick, wavBytes(constantSamples(kClickFrames, {kClickLevel, -kClickLevel}), stereo)}}));
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(m_dir);
    }

    Capture run(const char* script, bool capture = true) {
        auto o = hosttest::options();
        o.assetDir = m_assets;
        host::HostSession s(o);
        const std::string wav = m_dir + "/run.wav";
        std::string error;
        if (capture) {
            EXPECT_TRUE(s.startAudioCapture(wav, error)) << error;
        }
        EXPECT_EQ(capture, s.isAudioEnabled());
        s.surface();
        std::string msg;
        EXPECT_EQ(host::playScript(s, script, {}, msg), 0) << msg;
        Capture c;
        c.frames = s.frame();
        c.dump = s.dump();
        if (!capture) return c;
        bool cut = true;
        EXPECT_TRUE(s.finishAudioCapture(error, cut)) << error;
        EXPECT_FALSE(cut);
        c.bytes = hosttest::slurp(wav);
        if (c.bytes.size() >= 44) {
            c.samples.resize((c.bytes.size() - 44) / 2);
            for (size_t i = 0; i < c.samples.size(); ++i)
                c.samples[i] = int16_t(uint8_t(c.bytes[44 + 2 * i]) | uint8_t(c.bytes[45 + 2 * i]) << 8);
        }
        return c;
    }

    std::string m_dir, m_assets;
};

// What the recorded calls say is sounding at the start of each frame (after the few
// milliseconds of any fade): the music's volume and the clicks, times the effects volume.
struct Expected {
    std::vector<float> music, clicks;
};

Expected expectedFromCalls(const nlohmann::json& calls, unsigned long frames) {
    Expected e;
    e.music.assign(frames, 0);
    e.clicks.assign(frames, 0);
    std::vector<float> effectsVolume(frames, 1);
    auto fromFrame = [&](std::vector<float>& v, unsigned long f, float value) {
        for (unsigned long i = f; i < frames; ++i)
            v[i] = value;
    };
    bool musicOn = false;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        const unsigned long f = c["frame"];
        const std::string name = c["call"];
        if (name == "playBackgroundMusic") {
            EXPECT_EQ(c["file"], "Screen 1.mp3");
            EXPECT_TRUE(c["loop"].get<bool>());
            musicOn = true;
        } else if (name == "setBackgroundMusicVolume" && musicOn) {
            fromFrame(e.music, f, c["volume"].get<float>());
        } else if (name == "setEffectsVolume") {
            fromFrame(effectsVolume, f, c["volume"].get<float>());
        } else if (name == "playEffect" && c["file"] == kClick) {
            // Sounds from its frame until its file ends or a later stop reaches it.
            unsigned long end = std::min<unsigned long>(frames, f + kClickFrames / kFrame);
            for (size_t j = i + 1; j < calls.size(); ++j) {
                const auto& s = calls[j];
                if (s["call"] == "stopAllEffects" || (s["call"] == "stopEffect" && s["id"] == c["id"])) {
                    end = std::min<unsigned long>(end, s["frame"].get<unsigned long>());
                    break;
                }
            }
            for (unsigned long k = f; k < end; ++k)
                e.clicks[k] += 1;
        }
    }
    for (unsigned long k = 0; k < frames; ++k)
        e.clicks[k] *= effectsVolume[k];
    return e;
}

TEST_F(GameSound, MusicAndClicksSoundFromTheFramesTheGamePlaysThem) {
    Capture c = run(kStripScript);
    ASSERT_EQ(c.samples.size(), size_t(c.frames) * kFrame * 2) << "frame N starts at sample N x 735";
    Expected e = expectedFromCalls(c.dump["audio"]["calls"], c.frames);
    int silent = 0, clicked = 0, full = 0, quiet = 0;
    for (unsigned long f = 0; f < c.frames; ++f) {
        // Past the fade of anything the frame's calls changed.
        const size_t at = 2 * (f * kFrame + eng::AudioMixer::kFadeSamples + 20);
        const float left = c.samples[at], right = c.samples[at + 1];
        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_NEAR((left + right) / 2, kMusicLevel * e.music[f], 2);
        ASSERT_NEAR((left - right) / 2, kClickLevel * e.clicks[f], 2);
        silent += e.music[f] == 0 && e.clicks[f] == 0 && left == 0 && right == 0;
        clicked += e.clicks[f] > 0;
        full += e.music[f] == 1.f;
        quiet += std::fabs(e.music[f] - 0.2f) < 1e-6f;
    }
    // The run went through every state it is meant to check.
    EXPECT_GT(silent, 30) << "sound off: silence once the click is over";
    EXPECT_GT(clicked, 12);
    EXPECT_GT(full, 30) << "the strip turns the music back on at full volume";
    EXPECT_GT(quiet, 30) << "back from the background at 0.2";
    EXPECT_NEAR(c.samples[2 * 100], kMusicLevel * 0.3, 2) << "launch plays the music at 0.3";
}

TEST_F(GameSound, TheCaptureIsTheSameBytesOnEveryRun) {
    Capture a = run(kStripScript), b = run(kStripScript);
    ASSERT_GT(a.bytes.size(), 44u);
    EXPECT_TRUE(a.bytes == b.bytes) << "two runs of one script captured different sound";
    // A canonical header: 44,100 Hz, stereo, 16-bit, its sizes matching the frames run.
    const std::string& h = a.bytes;
    auto le32 = [&](size_t at) {
        return uint32_t(uint8_t(h[at])) | uint32_t(uint8_t(h[at + 1])) << 8 | uint32_t(uint8_t(h[at + 2])) << 16 |
               uint32_t(uint8_t(h[at + 3])) << 24;
    };
    EXPECT_EQ(h.substr(0, 4), "RIFF");
    EXPECT_EQ(h.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(24), 44100u);
    EXPECT_EQ(le32(22) & 0xFFFF, 2u);
    EXPECT_EQ(le32(34) & 0xFFFF, 16u);
    EXPECT_EQ(h.substr(36, 4), "data");
    EXPECT_EQ(le32(40), a.frames * kFrame * 4);
    EXPECT_EQ(le32(4), 36 + le32(40));
}

TEST_F(GameSound, CapturingChangesNothingTheGameRecords) {
    Capture plain = run(kStripScript, false), heard = run(kStripScript, true);
    EXPECT_EQ(plain.dump["audio"], heard.dump["audio"]);
    EXPECT_EQ(plain.dump["scene"], heard.dump["scene"]);
    EXPECT_EQ(plain.frames, heard.frames);
}

TEST_F(GameSound, AFailedCaptureLeavesNoFileBehind) {
    host::HostSession s(hosttest::options());
    std::string error;
    EXPECT_FALSE(s.startAudioCapture(m_dir + "/no/such/folder/run.wav", error));
    EXPECT_NE(error.find("no/such/folder/run.wav"), std::string::npos) << error;
    EXPECT_FALSE(s.isAudioEnabled());
    // A capture begun but never finished (the run broke off) leaves no partial file.
    {
        host::HostSession t(hosttest::options());
        ASSERT_TRUE(t.startAudioCapture(m_dir + "/broken.wav", error)) << error;
        t.surface();
        t.tick(10);
    }
    for (const auto& e : fs::directory_iterator(m_dir))
        EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos) << e.path();
    // A target that cannot be written at the end is reported, not taken for done.
    host::HostSession u(hosttest::options());
    ASSERT_TRUE(u.startAudioCapture(m_dir + "/taken.wav", error)) << error;
    u.surface();
    u.tick(10);
    fs::create_directory(m_dir + "/taken.wav");
    bool cut = false;
    EXPECT_FALSE(u.finishAudioCapture(error, cut));
    EXPECT_NE(error.find("taken.wav"), std::string::npos) << error;
}

// --- the tour with the built pack's own sounds ---------------------------------

// The kind of each sound by name ("voice", "effect", "music"), from the pack's table.
std::map<std::string, std::string> soundKinds() {
    std::map<std::string, std::string> kinds;
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sounds/sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        kinds[line.substr(0, tab)] = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    }
    return kinds;
}

struct Heard {
    std::vector<float> mid; // (left + right) / 2 of the capture, one per sample frame
    std::map<std::string, eng::AudioClip> clips;
    std::map<std::string, std::string> bytes; // each sound's file
    // How much of `clip` (from its sample frame `from`, `len` of them) the capture holds
    // at sample frame `at`: its projection, 1 for the clip at full volume, 0 for none.
    double projection(const eng::AudioClip& clip, size_t from, size_t at, size_t len) const {
        double dot = 0, norm = 0;
        const size_t frames = clip.frames(), ch = size_t(clip.channels());
        for (size_t k = 0; k < len && at + k < mid.size(); ++k) {
            const size_t i = (from + k) % frames;
            const double c = ch == 2 ? (clip.data()[2 * i] + clip.data()[2 * i + 1]) / 2.0 : clip.data()[i];
            dot += mid[at + k] * c;
            norm += c * c;
        }
        return norm > 0 ? dot / norm : 0;
    }
};

// The tour played with the capture on: every voice line and effect it plays is heard
// from the frame the dump records for it, and where nothing but the music sounds, the
// music is exactly there at the volume the game last set.
TEST(TourSound, EverySoundIsHeardFromItsFrameAndTheMusicAtItsVolume) {
    const std::string dir = testsupport::makeTempDir("tour-sound");
    ASSERT_FALSE(dir.empty());
    const std::map<std::string, std::string> kinds = soundKinds();
    ASSERT_GT(kinds.size(), 100u) << "assets/sounds/sounds.tsv not read";
    Capture c;
    {
        host::HostSession s(hosttest::options());
        std::string error;
        ASSERT_TRUE(s.startAudioCapture(dir + "/tour.wav", error)) << error;
        std::string msg;
        host::ScriptContext ctx;
        ctx.shotsDir = dir;
        ASSERT_EQ(
            host::playScript(s, hosttest::slurp(std::string(GAME_SOURCE_DIR) + "/tests/scripts/tour.script"), ctx, msg),
            0)
            << msg;
        c.frames = s.frame();
        c.dump = s.dump();
        bool cut = false;
        ASSERT_TRUE(s.finishAudioCapture(error, cut)) << error;
        c.bytes = hosttest::slurp(dir + "/tour.wav");
    }
    fs::remove_all(dir);
    ASSERT_EQ(c.bytes.size(), 44 + size_t(c.frames) * kFrame * 4);
    for (const auto& line : c.dump["log"])
        EXPECT_EQ(line.get<std::string>().find("audio:"), std::string::npos) << "the pack lacks a sound: " << line;

    Heard h;
    h.mid.resize(size_t(c.frames) * kFrame);
    for (size_t i = 0; i < h.mid.size(); ++i) {
        const auto sample = [&](size_t k) {
            return int16_t(uint8_t(c.bytes[44 + 2 * k]) | uint8_t(c.bytes[45 + 2 * k]) << 8);
        };
        h.mid[i] = (float(sample(2 * i)) + float(sample(2 * i + 1))) / 2;
    }
    const nlohmann::json& calls = c.dump["audio"]["calls"];
    ASSERT_EQ(c.dump["recordings"]["audio"]["dropped"], 0);
    auto clipOf = [&](const std::string& file) -> const eng::AudioClip& {
        auto found = h.clips.find(file);
        if (found != h.clips.end()) return found->second;
        eng::AudioClip clip;
        std::string why, bytes = hosttest::slurp(std::string(GAME_TEST_ASSET_DIR) + "/" + file);
        EXPECT_TRUE(eng::AudioClip::fromWav(bytes, clip, why)) << file << ": " << why;
        h.bytes[file] = std::move(bytes);
        return h.clips[file] = std::move(clip);
    };

    // Each effect's span in sample frames, cut short by a later stop reaching it, and
    // the volumes from the frames they were set.
    struct Span {
        std::string file;
        size_t from, to;
        float volume;
    };
    std::vector<Span> spans;
    std::vector<float> musicVolume(c.frames, 1), effectsVolume(c.frames, 1);
    std::vector<bool> volumeChanged(c.frames + 1, false);
    std::string music;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& k = calls[i];
        const unsigned long f = k["frame"];
        const std::string call = k["call"];
        if (call == "playBackgroundMusic") {
            ASSERT_EQ(f, 0u) << "the music starts at launch and never changes track";
            music = k["file"];
        } else if (call == "setBackgroundMusicVolume" || call == "setEffectsVolume") {
            auto& v = call == "setEffectsVolume" ? effectsVolume : musicVolume;
            std::fill(v.begin() + long(std::min(f, c.frames)), v.end(), k["volume"].get<float>());
            volumeChanged[std::min(f, c.frames)] = true;
        } else if (call == "playEffect" && f < c.frames) {
            const eng::AudioClip& clip = clipOf(k["file"]);
            size_t to = f * kFrame + (k["loop"].get<bool>() ? h.mid.size() : clip.frames());
            for (size_t j = i + 1; j < calls.size(); ++j)
                if (calls[j]["call"] == "stopAllEffects" ||
                    (calls[j]["call"] == "stopEffect" && calls[j]["id"] == k["id"])) {
                    to = std::min(to, calls[j]["frame"].get<size_t>() * kFrame);
                    break;
                }
            spans.push_back({k["file"], f * kFrame, std::min(to, h.mid.size()), effectsVolume[f]});
        }
    }
    ASSERT_EQ(music, "Screen 1.mp3");

    // Every sound, from its first sample frame: its own level, and less one frame
    // early or late (the capture is sample-exact to the frames).
    // The same sound started again within that look (two bursts' sparkles, two names
    // made from one recipe) adds up when it starts in the same frame, and cannot be told
    // apart from the first when it starts a frame or two later: those are left out.
    constexpr size_t kLook = 44100 / 4;
    int voices = 0, checked = 0;
    for (const Span& sp : spans) {
        const size_t len = std::min(sp.to - sp.from, kLook);
        if (len < 882 || sp.volume == 0) continue; // too short to tell apart: 20 ms
        const eng::AudioClip& clip = clipOf(sp.file);
        const std::string& bytes = h.bytes[sp.file];
        float together = 0;
        bool overlapped = false;
        for (const Span& other : spans) {
            if (h.bytes[other.file] != bytes || other.to <= other.from) continue;
            if (other.from == sp.from)
                together += other.volume;
            else if (other.from + kLook + kFrame > sp.from && other.from < sp.from + kLook + kFrame)
                overlapped = true;
        }
        if (overlapped) continue;
        const double here = h.projection(clip, 0, sp.from, len);
        const double early = sp.from >= kFrame ? h.projection(clip, 0, sp.from - kFrame, len) : 0;
        const double late = h.projection(clip, 0, sp.from + kFrame, len);
        SCOPED_TRACE(sp.file + " from sample frame " + std::to_string(sp.from));
        EXPECT_NEAR(here, together, 0.25);
        EXPECT_GT(here, std::max(early, late));
        voices += kinds.count(sp.file) && kinds.at(sp.file) == "voice";
        ++checked;
    }
    EXPECT_GT(voices, 20) << "the tour's voice lines were not checked";
    RecordProperty("sounds_checked", checked);

    // Frames with nothing but the music (no effect sounding, no volume sliding): the
    // capture is the music itself, at the phase the launch started it, times its volume.
    const eng::AudioClip& track = clipOf(music);
    std::vector<bool> busy(c.frames, false);
    for (const Span& sp : spans)
        for (size_t f = sp.from / kFrame; f * kFrame < sp.to + eng::AudioMixer::kFadeSamples && f < c.frames; ++f)
            busy[f] = true;
    int quietFrames = 0, silentFrames = 0;
    for (unsigned long f = 1; f < c.frames; ++f) {
        if (busy[f] || volumeChanged[f] || volumeChanged[f - 1]) continue;
        const size_t at = f * kFrame;
        const float want = musicVolume[f];
        if (want == 0) {
            for (size_t k = 0; k < kFrame; ++k)
                ASSERT_EQ(h.mid[at + k], 0.f) << "sound while the music is off, frame " << f;
            ++silentFrames;
        } else {
            ASSERT_NEAR(h.projection(track, at % track.frames(), at, kFrame), want, 0.01) << "frame " << f;
            ++quietFrames;
        }
    }
    EXPECT_GT(quietFrames, 60) << "hardly a frame of music alone was checked";
    RecordProperty("music_frames", quietFrames);
    RecordProperty("silent_frames", silentFrames);
}

} // namespace
