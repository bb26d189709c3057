// Touch lists as the Java host's renderer hands them over, on a running game: ids of
// any value, coordinate lists of mismatched lengths, NaN and infinite locations, ends
// without beginnings. Bad lists are dropped with a log line; after the app goes to
// the background and back no finger is left down.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "HostSession.h"
#include "NativeEntry.h"
#include "engine/Director.h"
#include "engine/GLView.h"

namespace {
// One game for the whole run: booting one per input would spend the run decoding the
// home screen's pictures. Its objects live across inputs, so this target runs without
// libFuzzer's per-input leak check (tools/run-fuzz.sh); the monkey's soak under
// LeakSanitizer covers the game's leaks.
host::HostSession* g_session = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_session = new host::HostSession();
    g_session->surface();
    g_session->wait(2.1f); // past the splash screen, onto the home screen
    // Ended before LeakSanitizer's check at exit, like every session.
    atexit([] { delete g_session; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::HostSession& s = *g_session;
    fuzz::Input in(data, size);
    for (int events = 0; !in.empty() && events < 256; ++events) {
        const uint8_t op = in.byte();
        switch (op % 5) {
        case 0:
            native::onTouchesBegin(in.raw<int32_t>() % 16, in.raw<float>(), in.raw<float>());
            break;
        case 2:
            native::onTouchesEnd(in.raw<int32_t>() % 16, in.raw<float>(), in.raw<float>());
            break;
        case 1:
        case 3: {
            std::vector<int> ids(in.byte() % 8);
            std::vector<float> xs(in.byte() % 8), ys(in.byte() % 8);
            for (int& v : ids)
                v = in.raw<int32_t>();
            for (float& v : xs)
                v = in.raw<float>();
            for (float& v : ys)
                v = in.raw<float>();
            if (op % 5 == 1)
                native::onTouchesMove(ids, xs, ys);
            else
                native::onTouchesCancel(ids, xs, ys);
            break;
        }
        default:
            s.tick(1 + in.byte() % 4);
            break;
        }
    }
    s.tick();
    native::onPause();
    native::onResume();
    s.tick();
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view || view->activeTouchCount() != 0) __builtin_trap();
    if (!eng::Director::getInstance()->getRunningScene()) __builtin_trap();
    return 0;
}
