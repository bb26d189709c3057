#include "NativeEntry.h"

#include <sys/stat.h>

#include <cmath>
#include <exception>

#include "core/GameApp.h"
#include "core/GameState.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Geometry.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"

namespace native {
namespace {
// The one application object of the process (the engine also knows it as its singleton).
GameApp* g_app = nullptr;

// Frame sizes beyond this are not a real surface.
constexpr int kMaxFrameSide = 16384;
constexpr size_t kMaxPathLength = 4096;

eng::GLView* view() { return eng::Director::getInstance()->getOpenGLView(); }

// Runs f, turning any escaping exception into a log line: nothing may unwind into the host.
template <class F> void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engLog("%s: failed: %s", what, e.what());
    } catch (...) {
        engLog("%s: failed", what);
    }
}

bool finite(float v) { return std::isfinite(v); }

// Pairs ids with points; false (and a log line) when the lists disagree or a point is not finite.
bool collect(const char* what, const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys,
             std::vector<eng::Vec2>& points) {
    if (ids.size() != xs.size() || ids.size() != ys.size()) {
        engLog("%s: %zu ids for %zu x and %zu y values; event dropped", what, ids.size(), xs.size(), ys.size());
        return false;
    }
    points.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!finite(xs[i]) || !finite(ys[i])) {
            engLog("%s: a touch location is not a number; event dropped", what);
            return false;
        }
        points.emplace_back(xs[i], ys[i]);
    }
    return !ids.empty();
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isUsableDir(const std::string& path) {
    return !path.empty() && path.size() <= kMaxPathLength && path[0] == '/' && path.find('\0') == std::string::npos &&
           isDirectory(path);
}

// The player-visible box, plus a debug line so the box shows in the log (logcat) too.
void showMessageBox(const char* text) {
    eng::MessageBox::show(text, text);
    engLog("MessageBox: %s", text);
}

// Text from the host: a whole number from 1 to 100, nothing else (no sign, spaces or tail).
bool parsePercentage(const std::string& text, int& out) {
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 100) return false;
    out = v;
    return true;
}
} // namespace

bool setPaths(const std::string& assetDir, const std::string& writableDir) {
    bool ok = false;
    guarded("setPaths", [&] {
        if (!isUsableDir(assetDir) || !isUsableDir(writableDir)) {
            engLog("setPaths: the asset and writable folders must be existing absolute directories; ignored");
            return;
        }
        eng::FileUtils::getInstance()->setSearchPaths({assetDir});
        eng::FileUtils::getInstance()->setWritablePath(writableDir);
        ok = true;
    });
    return ok;
}

void onSurfaceCreated(int width, int height) {
    guarded("onSurfaceCreated", [&] {
        eng::Director* director = eng::Director::getInstance();
        if (!director->getOpenGLView()) {
            if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) {
                engLog("onSurfaceCreated: frame size %d x %d is not a surface; ignored", width, height);
                return;
            }
            auto* glView = new eng::GLView();
            glView->setFrameSize(float(width), float(height));
            director->setOpenGLView(glView);
            if (!g_app) g_app = new GameApp();
            g_app->run();
            return;
        }
        // The GL context was lost and the surface made again: the game keeps its state
        // and scene; only listeners hear that we are back.
        director->getNotificationCenter()->postNotification("event_come_to_foreground", nullptr);
    });
}

void onDrawFrame(float dt) {
    guarded("onDrawFrame", [&] {
        if (!g_app || !view()) return;
        if (!finite(dt) || dt < 0) {
            engLog("onDrawFrame: step %f is not a time step; frame skipped", double(dt));
            return;
        }
        eng::Director::getInstance()->mainLoop(dt);
    });
}

void onTouchesBegin(int id, float x, float y) {
    guarded("onTouchesBegin", [&] {
        std::vector<eng::Vec2> pts;
        if (!view() || !collect("onTouchesBegin", {id}, {x}, {y}, pts)) return;
        view()->handleTouchesBegin({id}, pts);
    });
}

void onTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys) {
    guarded("onTouchesMove", [&] {
        std::vector<eng::Vec2> pts;
        if (!view() || !collect("onTouchesMove", ids, xs, ys, pts)) return;
        view()->handleTouchesMove(ids, pts);
    });
}

void onTouchesEnd(int id, float x, float y) {
    guarded("onTouchesEnd", [&] {
        std::vector<eng::Vec2> pts;
        if (!view() || !collect("onTouchesEnd", {id}, {x}, {y}, pts)) return;
        view()->handleTouchesEnd({id}, pts);
    });
}

void onTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys) {
    guarded("onTouchesCancel", [&] {
        std::vector<eng::Vec2> pts;
        if (!view() || !collect("onTouchesCancel", ids, xs, ys, pts)) return;
        view()->handleTouchesCancel(ids, pts);
    });
}

void onBackPressed() {
    guarded("onBackPressed", [] {
        if (!g_app) return;
        eng::Director::getInstance()->getKeypadDispatcher()->dispatchBackClicked();
    });
}

void onPause() {
    guarded("onPause", [] {
        if (!g_app) return;
        // Fingers down now will never be lifted for us; end them before the game sleeps.
        if (eng::GLView* v = view()) v->cancelAllTouches();
        g_app->applicationDidEnterBackground();
    });
}

void onResume() {
    guarded("onResume", [] {
        if (!g_app) return;
        g_app->applicationWillEnterForeground();
    });
}

void ScaleMyView(const std::string& percent) {
    guarded("ScaleMyView", [&] {
        int value = 0;
        if (!parsePercentage(percent, value)) {
            // A bad report would squeeze the screen to nothing; keep the last good one.
            engLog("ScaleMyView: ignored a report that is not a whole percentage from 1 to 100 (%zu chars)",
                   percent.size());
            return;
        }
        ScalePixels = float(value);
        IsScaleWithAnimation = true;
        engLog("%d View Scale", value);
    });
}

void isAdColonyAdAvailable() {
    guarded("isAdColonyAdAvailable", [] {
        showMessageBox("AdColony ad Available");
        eng::UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", true);
        eng::UserDefault::getInstance()->flush();
    });
}

void AdColonyVideoShown() {
    guarded("AdColonyVideoShown", [] {
        // "Compelte" is the text the player has always seen; kept as it is.
        showMessageBox("AdColony Video Compelte");
        eng::UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", false);
        eng::UserDefault::getInstance()->flush();
    });
}

void saveShareCallback() {
    guarded("saveShareCallback", [] { engLog("Sharing Done"); });
}

void resetForTests() {
    guarded("resetForTests", [] {
        delete g_app;
        g_app = nullptr;
        eng::Director::getInstance()->reset();
        resetGameState();
        eng::UserDefault::getInstance()->purge();
        eng::AudioEngine::getInstance()->reset();
        eng::Log::instance().reset();
        eng::MessageBox::reset();
    });
}
} // namespace native
