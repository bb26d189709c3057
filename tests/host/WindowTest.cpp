// The window mode for real: under a virtual X server the host opens its window, a
// synthesized mouse click taps the play button, Escape goes back, and screenshots of
// the window itself (not of the headless renderer) show home, the picker, home; and
// its sound, through SDL's disk audio driver, plays the music until the app pauses.
// Skips only where no X server can start.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "TempDir.h"
#include "WavFixture.h"
#include "engine/Engine.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kFrameW = 384, kFrameH = 512;

std::string findProgram(const std::string& name) {
    const char* path = getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string candidate = p.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return "";
}

// Starts `args` with extra environment entries, output to `log`; 0 on failure.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& log,
            int keepFd = -1) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.push_back(*e);
    for (const auto& e : env) {
        std::string key = e.substr(0, e.find('=') + 1);
        std::erase_if(envStrings, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
        envStrings.push_back(e);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : envStrings)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    (void)keepFd; // inherited: posix_spawn keeps descriptors without close-on-exec
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : 0;
}

// Waits up to `limit` for the child; its exit status, or -1 (killed) on a time-out.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    int st = 0;
    while (std::chrono::steady_clock::now() < until) {
        pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &st, 0);
    return -1;
}

// Runs a command to its end; its standard output (trimmed) and status.
std::pair<int, std::string> capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return {-1, ""};
    std::array<char, 512> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    int rc = pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

uint32_t be32(const std::string& d, size_t at) {
    return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 | uint32_t(uint8_t(d[at + 2])) << 8 |
           uint32_t(uint8_t(d[at + 3]));
}

// Reads an xwd dump of a 24/32-bit TrueColor window (the X server's own pixels) into
// RGBA; false for anything else.
bool readXwd(const std::string& file, eng::Image& out) {
    std::ifstream in(file, std::ios::binary);
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 100) return false;
    const uint32_t headerSize = be32(d, 0), format = be32(d, 8), w = be32(d, 16), h = be32(d, 20);
    const uint32_t byteOrder = be32(d, 28), bpp = be32(d, 44), stride = be32(d, 48);
    const uint32_t redMask = be32(d, 56), greenMask = be32(d, 60), blueMask = be32(d, 64), ncolors = be32(d, 76);
    if (format != 2 || bpp != 32 || w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    const size_t data = size_t(headerSize) + size_t(ncolors) * 12;
    if (d.size() < data + size_t(stride) * h) return false;
    auto shiftOf = [](uint32_t m) {
        int s = 0;
        while (m && !(m & 1)) {
            m >>= 1;
            ++s;
        }
        return s;
    };
    out = eng::Image(int(w), int(h));
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            size_t at = data + size_t(y) * stride + size_t(x) * 4;
            uint32_t px = byteOrder == 0 ? uint32_t(uint8_t(d[at])) | uint32_t(uint8_t(d[at + 1])) << 8 |
                                               uint32_t(uint8_t(d[at + 2])) << 16 | uint32_t(uint8_t(d[at + 3])) << 24
                                         : be32(d, at);
            uint8_t* o = &out.pixels()[out.offset(int(x), int(y))];
            o[0] = uint8_t((px & redMask) >> shiftOf(redMask));
            o[1] = uint8_t((px & greenMask) >> shiftOf(greenMask));
            o[2] = uint8_t((px & blueMask) >> shiftOf(blueMask));
            o[3] = 255;
        }
    return true;
}

// Mean absolute difference per colour channel (0-255); a large value for other sizes.
// A rectangle of window pixels, origin top left.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Mean difference per channel over the box (the whole picture when it is empty).
double distance(const eng::Image& a, const eng::Image& b, PixelBox box = {}) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return 1e9;
    const int width = a.getWidth(), height = a.getHeight();
    if (box.w <= 0 || box.h <= 0) box = {0, 0, width, height};
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    double sum = 0;
    long count = 0;
    for (int y = std::max(0, box.y); y < std::min(height, box.y + box.h); ++y) {
        for (int x = std::max(0, box.x); x < std::min(width, box.x + box.w); ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            for (size_t c = 0; c < 3; ++c)
                sum += std::abs(int(pa[i + c]) - int(pb[i + c]));
            count += 3;
        }
    }
    return count ? sum / double(count) : 1e9;
}

// The headless renderer's pictures of the screens the window must show, and where
// the play button is in window pixels.
struct References {
    eng::Image home, picker;
    int playX = 0, playY = 0;
    PixelBox play; // the play button, once the home screen's opening has put it in place
};

References headlessReferences() {
    References r;
    host::HostSession s(hosttest::options(kFrameW, kFrameH));
    s.surface();
    s.wait(6);
    s.renderFrame(r.home);
    eng::Node* play = s.findNode("image_play_button.png");
    if (play) {
        eng::Rect box = host::HostSession::worldBox(play);
        // Design units (origin bottom left) to window pixels (origin top left).
        r.playX = int(std::lround((box.origin.x + box.size.width / 2) * kFrameW / 768.0));
        r.playY = int(std::lround((1024 - (box.origin.y + box.size.height / 2)) * kFrameH / 1024.0));
        r.play = {int(box.origin.x * kFrameW / 768.0), int((1024 - box.origin.y - box.size.height) * kFrameH / 1024.0),
                  int(box.size.width * kFrameW / 768.0), int(box.size.height * kFrameH / 1024.0)};
    }
    s.tapNode("image_play_button.png");
    s.wait(3);
    s.renderFrame(r.picker);
    return r;
}

class WindowMode : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("window-test");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        if (m_host) {
            kill(m_host, SIGKILL);
            waitpid(m_host, nullptr, 0);
        }
        if (m_xvfb) {
            kill(m_xvfb, SIGTERM);
            waitFor(m_xvfb, 5s);
        }
        if (!HasFailure()) fs::remove_all(m_dir);
    }

    // Starts a virtual X server; false when none can start.
    bool startX() {
        std::string xvfb = findProgram("Xvfb");
        if (xvfb.empty()) return false;
        int fds[2];
        if (pipe(fds) != 0) return false;
        m_xvfb = spawn(
            {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"},
            {}, m_dir + "/xvfb.log", fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (m_xvfb && poll(&p, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        close(fds[0]);
        if (number.empty()) return false;
        m_display = ":" + number;
        return true;
    }
    std::string x(const std::string& cmd) { return "DISPLAY=" + m_display + " " + cmd; }

    // Polls screenshots of the window until one is nearer `want` than `other` and
    // close to it, and close to it inside `settled` too when given (a button the screen's
    // opening moves in, so a click waits for it); false on a time-out. The last
    // screenshot is left in `shot`.
    bool waitForScreen(const eng::Image& want, const eng::Image& other, eng::Image& shot, const char* name,
                       PixelBox settled = {}, std::chrono::seconds limit = 60s) {
        const std::string file = m_dir + "/" + name + ".xwd";
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (capture(x("xwd -silent -id " + m_window + " -out '" + file + "'")).first == 0 && readXwd(file, shot)) {
                double dWant = distance(shot, want), dOther = distance(shot, other);
                m_last = "distance " + std::to_string(dWant) + " to the wanted screen, " + std::to_string(dOther) +
                         " to the other";
                const double dSettled = settled.w > 0 ? distance(shot, want, settled) : 0;
                m_last += ", " + std::to_string(dSettled) + " in the settled box";
                if (dWant < dOther && dWant < 12 && dSettled < 12) {
                    shot.saveToPng(m_dir + "/" + name + ".png", false);
                    return true;
                }
            }
            std::this_thread::sleep_for(250ms);
        }
        if (shot.getWidth() > 0) shot.saveToPng(m_dir + "/" + name + ".png", false);
        want.saveToPng(m_dir + "/" + name + "-wanted.png", false);
        return false;
    }

    std::string m_dir, m_display, m_window;
    std::string m_last; // the last comparison, for failure messages
    pid_t m_xvfb = 0, m_host = 0;
};

TEST_F(WindowMode, ClickPlaysEscapeGoesBackOnTheRealWindow) {
#if !HOST_HAS_SDL
    FAIL() << "the host was built without SDL2 (libsdl2-dev, installed by tools/deps.sh)";
#endif
    if (!startX()) GTEST_SKIP() << "no X server could start (Xvfb from the xvfb package); window mode not tested";
    ASSERT_FALSE(findProgram("xdotool").empty()) << "xdotool is missing (tools/deps.sh installs it)";
    ASSERT_FALSE(findProgram("xwd").empty()) << "xwd is missing (x11-apps, installed by tools/deps.sh)";

    References ref = headlessReferences();
    ASSERT_GT(ref.playX, 0) << "no play button on the headless home screen";
    ASSERT_GT(distance(ref.home, ref.picker), 20) << "home and picker must look apart for this test";

    // The window's own leaks (X11, D-Bus) are not the game's; the headless runs check those.
    m_host = spawn({GAME_HOST_BINARY, "--window", "--frame", std::to_string(kFrameW) + "x" + std::to_string(kFrameH),
                    "--data", m_dir + "/data", "--dump", m_dir + "/dump.json"},
                   {"DISPLAY=" + m_display, "ASAN_OPTIONS=detect_leaks=0"}, m_dir + "/host.log");
    ASSERT_NE(m_host, 0);
    for (int i = 0; i < 300 && m_window.empty(); ++i) {
        auto [rc, out] = capture(x("xdotool search --name '^host$'"));
        if (rc == 0 && !out.empty()) m_window = out.substr(0, out.find('\n'));
        if (m_window.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(m_window.empty()) << "the host opened no window; see " << m_dir << "/host.log";
    EXPECT_EQ(capture(x("xdotool getwindowgeometry " + m_window)).second.find("Geometry: 384x512") != std::string::npos,
              true);

    eng::Image shot;
    ASSERT_TRUE(waitForScreen(ref.home, ref.picker, shot, "1-home", ref.play))
        << "the window never showed home (" << m_last << "); see " << m_dir;
    // The play button bobs without end: on a slow machine a click's press and release can
    // fall frames apart and the release miss it, so a click that brings nothing is tried
    // again (the picker shows 0.6 s after one that lands).
    bool picker = false;
    for (int attempt = 0; attempt < 4 && !picker; ++attempt) {
        ASSERT_EQ(capture(x("xdotool mousemove --window " + m_window + " " + std::to_string(ref.playX) + " " +
                            std::to_string(ref.playY) + " click 1"))
                      .first,
                  0);
        picker = waitForScreen(ref.picker, ref.home, shot, "2-picker", {}, 15s);
    }
    ASSERT_TRUE(picker) << "clicks on the play button did not bring the picker (" << m_last << "); see " << m_dir;
    ASSERT_EQ(capture(x("xdotool key Escape")).first, 0);
    ASSERT_TRUE(waitForScreen(ref.home, ref.picker, shot, "3-home"))
        << "Escape did not go back home (" << m_last << "); see " << m_dir;

    // Closing: the host ends cleanly and its dump agrees with what the window showed.
    kill(m_host, SIGTERM);
    int status = waitFor(m_host, 30s);
    m_host = 0;
    EXPECT_EQ(status, 0);
    std::ifstream in(m_dir + "/dump.json");
    ASSERT_TRUE(in.good());
    nlohmann::json d = nlohmann::json::parse(in);
    ASSERT_FALSE(d["scene"]["children"].empty());
    EXPECT_EQ(d["scene"]["children"][0]["class"], "Quenlit_Vistra_Brundo_Main_Screen");
}

// Sound: SDL's disk driver writes what the window plays, in real time, to a file. The
// music is a constant 8000 on both channels, so the launch's 0.3 reads 2400 exactly.
TEST_F(WindowMode, PlaysTheSoundUntilTheAppPauses) {
#if !HOST_HAS_SDL
    FAIL() << "the host was built without SDL2 (libsdl2-dev, installed by tools/deps.sh)";
#endif
    if (!startX()) GTEST_SKIP() << "no X server could start (Xvfb from the xvfb package); window sound not tested";
    const std::string assets = m_dir + "/assets", sound = m_dir + "/sound.raw";
    ASSERT_TRUE(testsupport::packWithSounds(
        assets, GAME_TEST_ASSET_DIR,
        {{"Screen 1.mp3",
          testsupport::wavBytes(testsupport::constantSamples(44100, {8000, 8000}), testsupport::WavLayout{2})}}));
    // Two seconds of the splash and home, then the app goes to the background for good.
    std::ofstream(m_dir + "/pause.script") << "wait 2\npause\n";
    m_host = spawn(
        {GAME_HOST_BINARY, "--window", "--frame", std::to_string(kFrameW) + "x" + std::to_string(kFrameH), "--assets",
         assets, "--script", m_dir + "/pause.script", "--data", m_dir + "/data"},
        {"DISPLAY=" + m_display, "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound},
        m_dir + "/host.log");
    ASSERT_NE(m_host, 0);
    // What the disk driver has written so far: the samples at the launch's volume (0.3
    // of 8000), and the bytes of silence after the last sound.
    constexpr size_t kSecond = 44100 * 4; // bytes: stereo 16-bit
    struct Heard {
        size_t bytes = 0, atVolume = 0, silentTail = 0;
    };
    auto listen = [&] {
        std::ifstream in(sound, std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Heard h;
        h.bytes = b.size() & ~size_t(1);
        size_t lastSound = 0;
        bool any = false;
        for (size_t i = 0; i + 1 < b.size(); i += 2) {
            const int16_t v = int16_t(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8);
            h.atVolume += v == 2400 ? 2 : 0;
            if (v != 0) lastSound = i, any = true;
        }
        h.silentTail = any ? h.bytes - lastSound - 2 : h.bytes;
        return h;
    };
    // The two seconds of play may take longer on a slow machine (its gaps are silence):
    // wait for them to have sounded and for two seconds of pause after them.
    Heard h;
    for (auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(200ms)) {
        h = listen();
        if (h.atVolume > 3 * kSecond / 2 && h.silentTail > 2 * kSecond) break;
    }
    kill(m_host, SIGTERM);
    EXPECT_EQ(waitFor(m_host, 30s), 0);
    m_host = 0;
    ASSERT_GT(h.bytes, 0u) << "the window played no sound; see " << m_dir << "/host.log";
    EXPECT_GT(h.atVolume, 3 * kSecond / 2) << "not 1.5 s of the music at 0.3 (2400)";
    // Paused: silence for the rest of the run, whatever was queued having played out,
    // and closing the window added nothing.
    const Heard last = listen();
    EXPECT_GT(last.silentTail, 2 * kSecond) << "sound went on after the app paused";
    EXPECT_EQ(last.atVolume, h.atVolume);
}

} // namespace
