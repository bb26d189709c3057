/*
 * Drives a HostSession with seeded random taps, drags, gestures, back presses, pauses, native
 * calls and settings writes, and checks after each event that the app still holds together. Before
 * each event run() reads the running screen and learns from screen changes which pictures lead
 * away; pickTarget() uses those exits to stay on an activity or to move on from a hub. The choices
 * come from one Rng, so adding, removing or reordering a draw changes what a given seed plays. The
 * event index and seed are mirrored in globals, from which a signal handler can print the replay
 * command.
 */
#include "Monkey.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "Dump.h"
#include "HostSession.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "shell/PagedScrollLayer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define HOST_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define HOST_HAS_SANITIZER 1
#endif
#endif

namespace host {

namespace {

// --- crash reporting ---------------------------------------------------------------
// Read by the signal handler: plain values, written before each event.
volatile uint64_t g_seed = 0;
volatile uint64_t g_event = 0;
// One report per run: a sanitizer death can be followed by SIGABRT, and the second caller of
// reportCrash() must stay silent. run() clears it before it installs the handlers.
volatile sig_atomic_t g_reported = 0;

// Collects the digits backwards, then copies them out in reverse: 1024 is stored as 4, 2, 0, 1.
// The do-while makes zero print as "0". The largest 64-bit value has 20 digits, so tmp is big
// enough. It moves the caller's pointer on and writes no terminator.
void writeNumber(char*& p, uint64_t v) {
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n)
        *p++ = tmp[--n];
}

// Runs inside a signal handler, so it uses only a stack buffer and write(); printf or an
// allocation could deadlock on a lock the interrupted code holds. Nothing checks the bounds of
// buf: the fixed text, the longest reason and four 20-digit numbers come to about 160 of its 256
// bytes, so keep that sum in mind when adding text.
void reportCrash(const char* what) {
    if (g_reported) return;
    g_reported = 1;
    char buf[256];
    char* p = buf;
    auto put = [&p](const char* s) {
        while (*s)
            *p++ = *s++;
    };
    put("monkey: ");
    put(what);
    put(" at event ");
    writeNumber(p, g_event);
    put(" (seed ");
    writeNumber(p, g_seed);
    put("); replay with: host --monkey ");
    // The event index counts from 0 while --monkey takes a number of events, so a crash at event
    // 41 needs a run of 42 events to be reached again.
    writeNumber(p, g_event + 1);
    put(" --seed ");
    writeNumber(p, g_seed);
    put("\n");
    ssize_t r = write(2, buf, size_t(p - buf));
    (void)r;
}

void onSignal(int sig) {
    reportCrash(sig == SIGABRT ? "abort" : sig == SIGSEGV ? "segmentation fault" : "fatal signal");
    // With the default action back in place, the raised signal ends the process as that signal
    // would have done, so a parent process sees the real cause of death. Returning without this
    // would run a faulting instruction again.
    signal(sig, SIG_DFL);
    raise(sig);
}

#if HOST_HAS_SANITIZER
void onSanitizerDeath() { reportCrash("sanitizer report"); }
#endif

void installCrashReport() {
#if HOST_HAS_SANITIZER
    // Only SIGABRT is taken over in this build. Handlers for SIGSEGV and the like would displace
    // the sanitizer's own and lose its detailed report.
    __sanitizer_set_death_callback(onSanitizerDeath);
    // The sanitizer reports memory faults itself, then calls the death callback.
    signal(SIGABRT, onSignal);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        signal(sig, onSignal);
#endif
}

// Must name the same signals as installCrashReport(). It sets the default action and does not
// bring back a handler that was there before the run.
void removeCrashReport() {
#if HOST_HAS_SANITIZER
    __sanitizer_set_death_callback(nullptr);
    signal(SIGABRT, SIG_DFL);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        signal(sig, SIG_DFL);
#endif
}

// --- the monkey's own random stream (apart from the game's) --------------------------
struct Rng {
    // The whole state of the generator, which is SplitMix64: a fixed step added to s, then a mix
    // of the result. Equal starting states give equal sequences.
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1
    int below(int n) { return n <= 1 ? 0 : int(next() % uint64_t(n)); }
    // Both ends are included: range(1, 20) is 1 + below(20), so 1 to 20. When lo equals hi the
    // result is lo, and below() draws no number for it.
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    // Takes the top 24 bits over 2^24, which a float holds exactly, so the result is at least 0
    // and stays below 1. Hence chance(0) is never true and chance(1) is always true.
    float unit() { return float(next() >> 40) / float(1 << 24); }
    bool chance(float p) { return unit() < p; }
};

// The screen in design units, the space in which HostSession takes touches; it does not depend on
// the frame's pixel size.
constexpr float kW = 768, kH = 1024;

// A node and the point at which to touch it. The pointer is not owned and holds only until the
// next frame or touch, which may free the node.
struct Target {
    eng::Node* node;
    float x, y;
};

// Needs more than half a unit in both directions and a real overlap with the screen. A box from x
// = -100 to 0 only meets the edge, so it does not count.
bool onScreen(const eng::Rect& r) {
    return r.size.width > 0.5f && r.size.height > 0.5f && r.getMaxX() > 0 && r.getMinX() < kW && r.getMaxY() > 0 &&
           r.getMinY() < kH;
}

// Collects the nodes that show a picture on screen; items receives the menu items among them, so
// it is a subset of out. A hidden node or one scaled to zero ends the walk for its whole subtree,
// while a node that is off screen or has no picture still has its children searched.
void gatherTargets(eng::Node* n, std::vector<Target>& out, std::vector<Target>& items) {
    if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) return;
    eng::Rect r = HostSession::worldBox(n);
    if (onScreen(r) && !nodeImage(n).empty()) {
        // Keeps the touch point on the screen when the centre lies outside. A box from x = -100 to
        // 20 has its centre at -40, and the touch goes to x = 1.
        float x = std::clamp(r.getMidX(), 1.f, kW - 1), y = std::clamp(r.getMidY(), 1.f, kH - 1);
        Target t{n, x, y};
        out.push_back(t);
        if (dynamic_cast<eng::MenuItem*>(n)) items.push_back(t);
    }
    for (eng::Node* c : drawingOrder(n))
        gatherTargets(c, out, items);
}

class Monkey {
public:
    // The multiplier is odd, so different 64-bit seeds still give different starting states, and
    // the added 7 keeps seed 0 from starting at state 0.
    Monkey(HostSession& s, const MonkeyOptions& o) : m_s(s), m_opt(o), m_rng{o.seed * 0x2545F4914F6CDD1Dull + 7} {}

    // Each turn goes in a fixed order: name the screen, credit the previous event's target if the
    // screen changed, play one event, check the rules. The loop ends at the first broken rule, and
    // the failing event is included in res.events.
    MonkeyResult run() {
        MonkeyResult res;
        g_seed = m_opt.seed;
        g_reported = 0;
        installCrashReport();
        unsigned long startFrame = m_s.frame();
        m_s.tick(); // the first scene enters
        for (uint64_t i = 0; i < m_opt.events && res.ok; ++i) {
            // Set before the event is played, so a crash inside it is reported under its own
            // index.
            g_event = i;
            std::string screen = runningScreenClass();
            // A tap that led away from a screen marks its target as that screen's exit.
            if (screen != m_screen && !m_lastTapKey.empty()) {
                // m_screen still names the screen that was left, so the picture is filed there.
                // Drags and pinches also pick their start through pickTarget(), so they can mark
                // an exit too.
                m_exits[m_screen].insert(m_lastTapKey);
                if (m_trace) fprintf(stderr, "monkey: exit of %s: %s\n", m_screen.c_str(), m_lastTapKey.c_str());
            }
            // Forgotten after one event, so a later screen change by the back key or a timer is
            // not credited to an old target.
            m_lastTapKey.clear();
            if (screen != m_screen) {
                if (m_trace) fprintf(stderr, "monkey: event %llu: %s\n", (unsigned long long)i, screen.c_str());
                m_screen = screen;
                m_eventsHere = 0;
                // The number of events to spend here before step() presses back, drawn anew for
                // each arrival on a screen.
                m_patience = uint64_t(m_rng.range(60, 400));
            }
            ++res.screens[screen.empty() ? "(none)" : screen];
            ++m_eventsHere;
            step();
            std::string why;
            if (!checkInvariants(i, why)) {
                res.ok = false;
                res.failedEvent = i;
                res.failure = why;
            }
            res.events = i + 1;
            if (res.events % kProgressEvery == 0) reportProgress(res.events);
        }
        // During the run the store is read only on some events, so writes after the last such
        // check are verified here. A failure is put down to the last event, or to 0 when no event
        // was played.
        if (res.ok) {
            std::string why;
            if (!checkStore(why)) {
                res.ok = false;
                res.failedEvent = res.events ? res.events - 1 : 0;
                res.failure = why;
            }
        }
        res.frames = m_s.frame() - startFrame;
        removeCrashReport();
        return res;
    }

private:
    // A long soak says where it is; stderr, so the summary on stdout stays the same.
    static constexpr uint64_t kProgressEvery = 10000;
    // The second number in statm is the resident size in pages. With 4 KB pages, 25600 pages give
    // 25600 * 4 / 1024 = 100 MB. Where the file cannot be read, 0 is printed and the run goes on.
    void reportProgress(uint64_t events) {
        long pages = 0, residentPages = 0;
        if (FILE* f = fopen("/proc/self/statm", "r")) {
            if (fscanf(f, "%ld %ld", &pages, &residentPages) != 2) residentPages = 0;
            fclose(f);
        }
        const eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();
        fprintf(stderr, "monkey: %llu of %llu events, frame %lu, on %s, %ld MB resident, %zu textures of %zu MB, %zu live objects\n",
                (unsigned long long)events, (unsigned long long)m_opt.events, m_s.frame(),
                m_screen.empty() ? "(none)" : m_screen.c_str(), residentPages * (sysconf(_SC_PAGESIZE) / 1024) / 1024,
                textures ? textures->count() : 0, textures ? textures->bytes() >> 20 : 0, eng::Ref::liveCount());
    }

    // Braces evaluate from left to right, so x takes the first random number and y the second with
    // any compiler.
    eng::Vec2 randomPoint() { return {m_rng.unit() * kW, m_rng.unit() * kH}; }

    void ticks(int lo, int hi) { m_s.tick(m_rng.range(lo, hi)); }

    // Items tapped least on this screen so far: over a run every button gets its turn,
    // so the picker's nine buttons all lead somewhere.
    Target leastTapped(const std::vector<Target>& items) {
        // The list must not be empty, since one entry of pool is returned without a check. A lower
        // count empties the pool and an equal one joins it: counts 2, 0, 1, 0 leave the second and
        // fourth targets, and chance picks between them. Targets not seen before start at 0, and
        // targets with the same picture share one count.
        auto& counts = m_tapCounts[m_screen];
        uint64_t best = UINT64_MAX;
        std::vector<const Target*> pool;
        for (const Target& t : items) {
            uint64_t c = counts[targetKey(t)];
            if (c < best) {
                best = c;
                pool.clear();
            }
            if (c == best) pool.push_back(&t);
        }
        return *pool[size_t(m_rng.below(int(pool.size())))];
    }

    // Buttons move (slide-ins, jumps), so a target is known by its picture.
    static std::string targetKey(const Target& t) { return nodeImage(t.node); }

    // m_screen changes only at the start of an event, so after a tap this still tells where the
    // tap was made, even if the scene has been replaced since. tapTarget() relies on that for its
    // wait.
    bool onHub() const { return m_screen == "Quenlit_Vistra_Brundo_Main_Screen" || m_screen == "view_selection"; }

    // Chooses in stages: on a hub, half of the preferItems calls take a known exit; otherwise a
    // menu item is taken if there is one; failing that, any picture at random. A true result
    // leaves the key in m_lastTapKey for run(). On false t is left alone, and the caller must fall
    // back to a point of its own.
    bool pickTarget(Target& t, bool preferItems) {
        std::vector<Target> all, items;
        if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) gatherTargets(scene, all, items);
        bool hub = onHub();
        if (!hub && m_eventsHere < m_patience) {
            // Play on an activity before leaving it: skip the targets known to leave.
            const auto& exits = m_exits[m_screen];
            auto known = [&](const Target& x) { return exits.count(targetKey(x)) != 0; };
            // The menu items are listed in both vectors, so both need the filter; otherwise an
            // exit removed from one could still be picked from the other.
            all.erase(std::remove_if(all.begin(), all.end(), known), all.end());
            items.erase(std::remove_if(items.begin(), items.end(), known), items.end());
        }
        if (hub && preferItems && m_rng.chance(0.5f)) {
            // On the home screen and the picker, mostly go on: a known way out, least used first.
            std::vector<Target> ways;
            const auto& exits = m_exits[m_screen];
            for (const Target& x : all)
                if (exits.count(targetKey(x))) ways.push_back(x);
            if (!ways.empty()) {
                t = leastTapped(ways);
                ++m_tapCounts[m_screen][targetKey(t)];
                m_lastTapKey = targetKey(t);
                return true;
            }
        }
        if (preferItems && !items.empty()) {
            // Hubs favour the least used button (80%) so that the run spreads over the activities;
            // elsewhere 70% of the picks are plainly random.
            t = (m_rng.chance(hub ? 0.8f : 0.3f)) ? leastTapped(items) : items[size_t(m_rng.below(int(items.size())))];
            ++m_tapCounts[m_screen][targetKey(t)];
            m_lastTapKey = targetKey(t);
            return true;
        }
        if (all.empty()) return false;
        t = all[size_t(m_rng.below(int(all.size())))];
        m_lastTapKey = targetKey(t);
        return true;
    }

    void tapTarget(bool preferItems) {
        Target t;
        if (!pickTarget(t, preferItems)) {
            tapPoint();
            return;
        }
        // The tap may replace the scene and free the node: look at it before.
        bool item = dynamic_cast<eng::MenuItem*>(t.node) != nullptr;
        m_s.tap(t.x, t.y);
        // The home screen and the picker move on after a delay (up to 1 s): wait for it
        // the way a child would, so the tap that leads away is the one remembered.
        if (onHub() && item) ticks(62, 70);
    }

    void tapPoint() {
        eng::Vec2 p = randomPoint();
        m_s.tap(p.x, p.y);
    }

    // The running scene's pager, if any (the spa's tool pages, the tree picker, ...).
    static PagedScrollLayer* findPager(eng::Node* n) {
        // Depth first, so the first pager in child order wins. Visibility is not looked at.
        if (!n) return nullptr;
        if (auto* p = dynamic_cast<PagedScrollLayer*>(n)) return p;
        for (eng::Node* c : n->getChildren())
            if (PagedScrollLayer* p = findPager(c)) return p;
        return nullptr;
    }

    // A swipe across a pager's band, mostly forwards: random drags seldom stay inside a
    // narrow band, and the last pages of a pager would be left unvisited.
    bool swipePager() {
        PagedScrollLayer* pager = findPager(eng::Director::getInstance()->getRunningScene());
        if (!pager || !pager->getParent()) return false;
        // touchRect is in the coordinates of the pager's parent, hence the conversion below. Both
        // ends are worked out before the drag, because its frames may free the pager that r refers
        // to.
        const eng::Rect& r = pager->touchRect;
        const float y = r.getMinY() + m_rng.unit() * r.size.height;
        // A forward swipe runs from right to left. For a band starting at 0 and 768 wide, x1 lies
        // between about 461 and 730 and x2 is 76.8; one swipe in five is turned round.
        float x1 = r.getMinX() + r.size.width * (0.6f + 0.35f * m_rng.unit()), x2 = r.getMinX() + r.size.width * 0.1f;
        if (m_rng.chance(0.2f)) std::swap(x1, x2);
        const eng::Vec2 a = pager->getParent()->convertToWorldSpace({x1, y});
        const eng::Vec2 b = pager->getParent()->convertToWorldSpace({x2, y});
        m_s.drag(a.x, a.y, b.x, b.y, m_rng.range(3, 10));
        return true;
    }

    void drag() {
        if (m_rng.chance(0.5f) && swipePager()) return;
        Target t;
        // The end point is not clamped, so a drag may finish outside the screen: from x = 700, an
        // offset of 400 leads to 1100.
        eng::Vec2 from = pickTarget(t, false) ? eng::Vec2(t.x, t.y) : randomPoint();
        eng::Vec2 to = m_rng.chance(0.5f)
                           ? randomPoint()
                           : eng::Vec2(from.x + float(m_rng.range(-400, 400)), from.y + float(m_rng.range(-150, 150)));
        m_s.drag(from.x, from.y, to.x, to.y, m_rng.range(1, 20));
    }

    // Puts down two to five fingers, with ids from 0, and moves them in random order. The frames
    // between the downs and ups are optional, so several events can fall into one frame. Each
    // finger must end in an up or a cancel, or checkInvariants() reports it as still down.
    void fingers() {
        int n = m_rng.range(2, 5);
        std::vector<eng::Vec2> at;
        for (int id = 0; id < n; ++id) {
            at.push_back(randomPoint());
            m_s.down(id, at.back().x, at.back().y);
            if (m_rng.chance(0.5f)) m_s.tick();
        }
        int moves = m_rng.range(0, 12);
        for (int k = 0; k < moves; ++k) {
            int id = m_rng.below(n);
            at[size_t(id)] = at[size_t(id)] + eng::Vec2(float(m_rng.range(-60, 60)), float(m_rng.range(-60, 60)));
            m_s.move(id, at[size_t(id)].x, at[size_t(id)].y);
            m_s.tick();
        }
        for (int id = 0; id < n; ++id) {
            if (m_rng.chance(0.2f))
                m_s.cancel(id, at[size_t(id)].x, at[size_t(id)].y);
            else
                m_s.up(id, at[size_t(id)].x, at[size_t(id)].y);
            if (m_rng.chance(0.5f)) m_s.tick();
        }
        m_s.tick();
    }

    // Two fingers as a child pinches and turns: the first on a node, the second beside it
    // a moment later, then both moving before each frame.
    void pinch() {
        Target t;
        eng::Vec2 a = pickTarget(t, false) ? eng::Vec2(t.x, t.y) : randomPoint();
        eng::Vec2 b = a + eng::Vec2(float(m_rng.range(-120, 120)), float(m_rng.range(-120, 120)));
        m_s.down(0, a.x, a.y);
        m_s.tick();
        m_s.down(1, b.x, b.y);
        m_s.tick();
        const int steps = m_rng.range(1, 10);
        // One step per finger for the whole gesture, so both travel in straight lines, at most 10
        // * 30 = 300 units along each axis.
        const eng::Vec2 da(float(m_rng.range(-30, 30)), float(m_rng.range(-30, 30)));
        const eng::Vec2 db(float(m_rng.range(-30, 30)), float(m_rng.range(-30, 30)));
        for (int k = 0; k < steps; ++k) {
            a = a + da;
            b = b + db;
            m_s.move(0, a.x, a.y);
            m_s.move(1, b.x, b.y);
            m_s.tick();
        }
        // Ends the gesture in one of three ways: both cancelled (20%), or lifted with the first or
        // the second finger leading (40% each).
        if (m_rng.chance(0.2f)) {
            m_s.cancel(0, a.x, a.y);
            m_s.cancel(1, b.x, b.y);
        } else if (m_rng.chance(0.5f)) {
            m_s.up(0, a.x, a.y);
            m_s.up(1, b.x, b.y);
        } else {
            m_s.up(1, b.x, b.y);
            m_s.up(0, a.x, a.y);
        }
        m_s.tick();
    }

    void cancelled() {
        eng::Vec2 p = randomPoint();
        m_s.down(0, p.x, p.y);
        // May be zero frames, so the cancel can arrive before the touch has been through a single
        // frame.
        ticks(0, 3);
        if (m_rng.chance(0.5f)) m_s.move(0, p.x + 20, p.y - 10);
        m_s.cancel(0, p.x, p.y);
        m_s.tick();
    }

    void backgroundAndBack() {
        // Sometimes a finger is still down when the app goes away.
        bool finger = m_rng.chance(0.3f);
        eng::Vec2 p = randomPoint();
        if (finger) m_s.down(0, p.x, p.y);
        m_s.pause();
        // Counted from after the pause: ticks asked for in the background must not advance the
        // frame number. The result is kept for checkInvariants(), which runs once the app is
        // resumed.
        unsigned long before = m_s.frame();
        ticks(1, 10);
        m_pausedFramesRan = m_s.frame() != before;
        m_s.resume();
        if (finger) m_s.up(0, p.x, p.y);
        ticks(1, 3);
    }

    // Two draws in five scale the view, seven in eight of those with an odd argument: empty, not a
    // number, too large, negative, very long, with a zero byte inside, or not valid UTF-8.
    void bridge() {
        static const char* kGood[] = {"85", "100", "90", "70", "95"};
        switch (m_rng.below(5)) {
        case 0:
        case 1: {
            std::string arg;
            switch (m_rng.below(8)) {
            case 0:
                arg = "";
                break;
            case 1:
                arg = "abc";
                break;
            case 2:
                arg = "99999999999999999999";
                break;
            case 3:
                arg = "-5";
                break;
            case 4:
                arg = std::string(size_t(m_rng.range(1000, 100000)), '7');
                break;
            case 5:
                // The explicit length keeps all three bytes, '8', zero and '5'; without it the
                // string would end at the zero. The literal is split because "\05" would be read
                // as one octal escape.
                arg = std::string("8\0"
                                  "5",
                                  3);
                break;
            case 6:
                arg = "\xff\xfe garbage \x01";
                break;
            default:
                arg = kGood[m_rng.below(5)];
                break;
            }
            m_s.java("ScaleMyView", arg);
            // A bad percentage is usually followed by a good one, as a real host would send.
            if (m_rng.chance(0.8f)) m_s.java("ScaleMyView", kGood[m_rng.below(5)]);
            break;
        }
        case 2:
            m_s.java("isAdColonyAdAvailable");
            break;
        case 3:
            m_s.java("AdColonyVideoShown");
            break;
        default:
            m_s.java("saveShareCallback");
            break;
        }
        ticks(1, 3);
    }

    void hostWrites() {
        if (m_rng.chance(0.5f)) {
            bool v = m_rng.chance(0.5f);
            m_s.setDefault("isAdLoaded", "bool", v ? "true" : "false");
            m_expected["isAdLoaded"] = v;
        } else {
            float v = 0.5f + 0.5f * m_rng.unit();
            char buf[32];
            snprintf(buf, sizeof buf, "%.6g", double(v));
            m_s.setDefault("AdScaleRatio", "float", buf);
            // The text has six significant digits, so 0.87654321 is written as 0.876543. The
            // expected value is parsed from that same text, since comparing with v itself would
            // report a loss that did not happen.
            eng::UserDefault::Value parsed;
            HostSession::parseDefault("float", buf, parsed);
            m_expected["AdScaleRatio"] = parsed;
        }
        // Has the store checked after this very event instead of at the next multiple of 64.
        m_checkWrites = true;
        ticks(1, 2);
    }

    void step() {
        // Long enough on one screen: leave it the way a child would, with the back key.
        if (m_eventsHere > m_patience) {
            // With a patience of 60, events 1 to 59 on an activity avoid the known exits, event 60
            // may use them and event 61 presses back. The count restarts here as well, so a screen
            // that ignores the back key is played for another stretch.
            m_eventsHere = 0;
            m_patience = uint64_t(m_rng.range(60, 400));
            m_s.back();
            ticks(1, 90);
            return;
        }
        // One draw from 0 to 99 against rising limits; the gap between two limits is the share in
        // percent. tapTarget(true) has 28, tapTarget(false) 46 - 28 = 18, and the last branch
        // keeps 3.
        int r = m_rng.below(100);
        if (r < 28)
            tapTarget(true);
        else if (r < 46)
            tapTarget(false);
        else if (r < 54)
            tapPoint();
        else if (r < 64)
            drag();
        else if (r < 67)
            fingers();
        else if (r < 70)
            pinch();
        else if (r < 73)
            cancelled();
        else if (r < 83)
            ticks(1, 60);
        else if (r < 86) {
            m_s.back();
            ticks(1, 30);
        } else if (r < 88)
            backgroundAndBack();
        else if (r < 89) {
            // Repeats the renderer-init native in the middle of a run, with an unchanged frame
            // size; the game was already launched by the first call.
            m_s.surface(m_s.options().frameWidth, m_s.options().frameHeight);
            ticks(1, 3);
        } else if (r < 95)
            bridge();
        else if (r < 97)
            hostWrites();
        else {
            // A touch that starts on a node and wanders off it.
            Target t;
            if (pickTarget(t, true)) {
                m_s.down(0, t.x, t.y);
                m_s.tick();
                m_s.move(0, t.x + 300, t.y);
                m_s.tick();
                m_s.up(0, t.x + 300, t.y);
                m_s.tick();
            } else {
                ticks(1, 5);
            }
        }
    }

    // Reads the file on disk, not the values in memory, so it tests what a restart would find. A
    // leftover temporary file is a failure, while a store that does not exist yet passes. The
    // error_code overloads keep a file system error from throwing.
    bool checkStore(std::string& why) {
        const std::string dir = m_s.dataDir() + "/";
        std::string text;
        std::error_code ec;
        if (std::filesystem::exists(dir + eng::UserDefault::kFileName + ".tmp", ec)) {
            why = "a temporary store file was left behind";
            return false;
        }
        if (!std::filesystem::exists(dir + eng::UserDefault::kFileName, ec)) return true;
        if (!eng::FileUtils::readFile(dir + eng::UserDefault::kFileName, text, eng::UserDefault::kMaxFileBytes)) {
            why = "the store file cannot be read";
            return false;
        }
        std::map<std::string, eng::UserDefault::Value> values;
        std::string error;
        if (!eng::UserDefault::parse(text, values, error)) {
            why = "the store file is corrupt: " + error;
            return false;
        }
        // Only the keys written by hostWrites() are compared, each with its latest value; what the
        // game stores for itself is left out.
        for (const auto& [key, v] : m_expected) {
            auto it = values.find(key);
            if (it == values.end() || !(it->second == v)) {
                why = "the store file lost the host's write of \"" + key + "\"";
                return false;
            }
        }
        return true;
    }

    // Checks that each child points back at the node that lists it. The scene is at depth 0. The
    // limit also stops the recursion if a node has become its own descendant.
    bool treeIsSound(const eng::Node* n, std::string& why, int depth) {
        if (depth > 256) {
            why = "the node tree is deeper than 256";
            return false;
        }
        for (const eng::Node* c : n->getChildren()) {
            if (c->getParent() != n) {
                why = "a child's parent pointer does not point at its parent";
                return false;
            }
            if (!treeIsSound(c, why, depth + 1)) return false;
        }
        return true;
    }

    // Stops at the first broken rule and puts its text in why. The scene test has to come first,
    // since the tree walk follows that pointer. The rules describe the state between events, so
    // each kind of event must lift its fingers and resume the app before it returns.
    bool checkInvariants(uint64_t i, std::string& why) {
        eng::Director* d = eng::Director::getInstance();
        if (!d->getRunningScene()) {
            why = "no running scene";
            return false;
        }
        if (m_pausedFramesRan) {
            why = "frames ran while the app was in the background";
            return false;
        }
        if (eng::GLView* v = d->getOpenGLView(); v && v->activeTouchCount() != 0) {
            why = "a finger is still down after every finger went up";
            return false;
        }
        if (!d->isAnimating()) {
            why = "the frame loop stayed stopped after coming back";
            return false;
        }
        // Reading the file and walking the tree are the costly checks, so they run on events 0,
        // 64, 128 and so on, and after a host write.
        if ((i % 64 == 0 || m_checkWrites)) {
            m_checkWrites = false;
            if (!checkStore(why)) return false;
            if (!treeIsSound(d->getRunningScene(), why, 0)) return false;
        }
        return true;
    }

    HostSession& m_s;
    MonkeyOptions m_opt;
    Rng m_rng;
    std::string m_screen;
    uint64_t m_eventsHere = 0;
    uint64_t m_patience = 200;
    bool m_pausedFramesRan = false;
    bool m_checkWrites = false;
    bool m_trace = getenv("MONKEY_TRACE") != nullptr;
    // The last value the host wrote for each key; entries stay for the whole run, so a later loss
    // is noticed too.
    std::map<std::string, eng::UserDefault::Value> m_expected;
    // Screen, then picture, then number of picks. It is kept when the screen is left, so a return
    // visit carries on with the buttons used least.
    std::map<std::string, std::map<std::string, uint64_t>> m_tapCounts;
    // Screen, then the pictures that once led away from it. A mark is not taken back during the
    // run.
    std::map<std::string, std::set<std::string>> m_exits;
    std::string m_lastTapKey;
};

} // namespace

// Tries the scene's own class, then the first direct child in drawing order that has one, and
// falls back on the type name. Deeper nodes are not searched. Without a scene the result is empty,
// which run() counts as "(none)".
std::string runningScreenClass() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    std::string own = nodeClass(scene);
    if (!own.empty()) return own;
    for (const eng::Node* c : drawingOrder(scene)) {
        std::string cls = nodeClass(c);
        if (!cls.empty()) return cls;
    }
    return scene->typeName();
}

// A new Monkey for each call, so exits and tap counts learned in one run do not influence the
// next.
MonkeyResult runMonkey(HostSession& session, const MonkeyOptions& opt) { return Monkey(session, opt).run(); }

// Plays the run and prints its summary, which is flushed before any failure text. The replay count
// is one above the failing index: a failure at event 41 gives --monkey 42.
bool runMonkey(HostSession& session, const MonkeyOptions& opt, std::ostream& out) {
    MonkeyResult r = runMonkey(session, opt);
    out << "seed: " << opt.seed << "\n";
    out << "events: " << r.events << "\n";
    out << "screens visited: " << r.screens.size() << "\n";
    for (const auto& [cls, n] : r.screens)
        out << cls << " " << n << "\n";
    out << "frames run: " << r.frames << "\n";
    out.flush();
    if (!r.ok) {
        out << "FAILED at event " << r.failedEvent << " (seed " << opt.seed << "): " << r.failure << "\n";
        out << "replay with: host --monkey " << r.failedEvent + 1 << " --seed " << opt.seed << "\n";
        out.flush();
    }
    return r.ok;
}

} // namespace host
