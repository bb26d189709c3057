/*
 * Shows the session's frames in one SDL window and turns its mouse and Escape events into the
 * native input calls. The work hangs on the frame hook set by openWindow(): each hook call first
 * hands on waiting events, then draws, so nothing moves unless the session runs frames. All state
 * sits in one global, which allows one window at a time. The hook keeps a reference to the
 * session, so closeWindow() must run before the session goes.
 */
#include "Window.h"

#if HOST_HAS_SDL
#include <SDL.h>
#include <cstdlib>

#include "HostSession.h"
#include "NativeEntry.h"
#include "engine/Image.h"

namespace host {

namespace {
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool quit = false;
    bool mouseDown = false;
    Uint64 lastPresent = 0;
};
WindowState g;

void present(HostSession& s) {
    eng::Image img;
    s.renderFrame(img);
    // The texture has a fixed size; a frame of another size would make SDL_UpdateTexture() read
    // its rows with the wrong length, so it is not shown.
    if (img.getWidth() != g.w || img.getHeight() != g.h) return;
    SDL_UpdateTexture(g.texture, nullptr, img.pixels().data(), g.w * 4);
    SDL_RenderClear(g.renderer);
    SDL_RenderCopy(g.renderer, g.texture, nullptr, nullptr);
    SDL_RenderPresent(g.renderer);
    // Keep roughly 60 frames a second on screen.
    Uint64 now = SDL_GetTicks64();
    // If 5 ms have passed since the last frame, this waits 11; the < 16 test keeps the unsigned
    // subtraction from wrapping.
    if (g.lastPresent && now - g.lastPresent < 16) SDL_Delay(Uint32(16 - (now - g.lastPresent)));
    g.lastPresent = SDL_GetTicks64();
}

void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            g.quit = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) native::onBackPressed();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                g.mouseDown = true;
                native::onTouchesBegin(0, float(e.button.x), float(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (g.mouseDown) native::onTouchesMove({0}, {float(e.motion.x)}, {float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // mouseDown pairs the calls: a release without a press seen here sends no touch end.
            if (e.button.button == SDL_BUTTON_LEFT && g.mouseDown) {
                g.mouseDown = false;
                native::onTouchesEnd(0, float(e.button.x), float(e.button.y));
            }
            break;
        default:
            break;
        }
    }
}
} // namespace

bool windowAvailable() {
    const char* d = getenv("DISPLAY");
    const char* wl = getenv("WAYLAND_DISPLAY");
    return (d && *d) || (wl && *wl);
}

bool openWindow(HostSession& s) {
    if (!windowAvailable() || SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    eng::Size f = s.viewFrameSize();
    g.w = int(f.width);
    g.h = int(f.height);
    g.window = SDL_CreateWindow("host", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g.w, g.h, 0);
    if (!g.window) {
        SDL_Quit();
        return false;
    }
    g.renderer = SDL_CreateRenderer(g.window, -1, 0);
    // A display without GL (a virtual X server) still takes the software renderer.
    if (!g.renderer) g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
    if (g.renderer)
        g.texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, g.w, g.h);
    // A failed renderer also ends here, as texture stays null; closeWindow() skips what was not
    // made.
    if (!g.texture) {
        closeWindow(s);
        return false;
    }
    s.setFrameHook([&s] {
        pump();
        present(s);
    });
    return true;
}

void runWindow(HostSession& s) {
    while (!g.quit)
        s.tick();
}

void closeWindow(HostSession& s) {
    // The hook goes first so that no later frame draws into destroyed objects.
    s.setFrameHook(nullptr);
    if (g.texture) SDL_DestroyTexture(g.texture);
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.window) SDL_DestroyWindow(g.window);
    g = WindowState();
    SDL_Quit();
}

} // namespace host

#else

namespace host {
bool windowAvailable() { return false; }
bool openWindow(HostSession&) { return false; }
void runWindow(HostSession&) {}
void closeWindow(HostSession&) {}
} // namespace host

#endif
