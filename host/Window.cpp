#include "Window.h"

#if HOST_HAS_SDL
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "HostSession.h"
#include "NativeEntry.h"
#include "engine/AudioEngine.h"
#include "engine/AudioMixer.h"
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
    // When the next frame is due on screen; zero before the first.
    std::chrono::steady_clock::time_point due{};
    SDL_AudioDeviceID audio = 0;
};
WindowState g;

using Clock = std::chrono::steady_clock;
// One game frame on screen.
constexpr auto kFrameTime = std::chrono::nanoseconds(1'000'000'000 / 60);

constexpr Uint32 kBytesPerFrame = eng::AudioMixer::kChannels * sizeof(int16_t);
// About three game frames of sound (50 ms) wait in the queue: enough to bridge a slow
// frame, short enough that a tap is heard with its picture.
constexpr double kQueueTarget = 3;
// Past this many frames queued, the frames wait for the sound card outright.
constexpr Uint32 kQueueBytes = 8 * eng::AudioMixer::kFrameSamples * kBytesPerFrame;
// A device that takes nothing for this long (ms) is not waited for again.
constexpr Uint64 kMaxSoundWait = 100;

void queueSound(const int16_t* samples, size_t frames) {
    if (!g.audio) return;
    SDL_QueueAudio(g.audio, samples, Uint32(frames * kBytesPerFrame));
    // The frames keep their own even pace (present), nudged by the queue's length; only
    // a backlog far past it makes them wait for the sound card. A device that stalls
    // has its backlog dropped instead.
    const Uint64 start = SDL_GetTicks64();
    while (SDL_GetQueuedAudioSize(g.audio) > kQueueBytes) {
        if (SDL_GetTicks64() - start > kMaxSoundWait) {
            SDL_ClearQueuedAudio(g.audio);
            break;
        }
        SDL_Delay(1);
    }
}

// Sound through SDL's default device (SDL_AUDIODRIVER chooses the driver); without
// one the window stays silent and says so.
void openSound(HostSession& s) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "host: no sound (%s); the window plays silent\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = eng::AudioMixer::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = eng::AudioMixer::kChannels;
    want.samples = 512;
    // No changes allowed: SDL converts to whatever the device takes.
    g.audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!g.audio) {
        std::fprintf(stderr, "host: no sound device (%s); the window plays silent\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    s.enableAudio();
    s.setAudioHook(queueSound);
    SDL_PauseAudioDevice(g.audio, 0);
}

// Lets the sound fade out (what is queued, then a few ms more) and closes the device.
void closeSound(HostSession& s) {
    if (!g.audio) return;
    s.setAudioHook(nullptr);
    if (eng::AudioMixer* mixer = eng::AudioEngine::getInstance()->mixer()) {
        int16_t tail[eng::AudioMixer::kFadeSamples * eng::AudioMixer::kChannels];
        mixer->fadeOutTail(tail);
        SDL_QueueAudio(g.audio, tail, sizeof tail);
    }
    const Uint64 start = SDL_GetTicks64();
    while (SDL_GetQueuedAudioSize(g.audio) > 0 && SDL_GetTicks64() - start < 2 * kMaxSoundWait)
        SDL_Delay(1);
    SDL_CloseAudioDevice(g.audio);
    g.audio = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Sixty frames a second, evenly: each frame is due one frame time after the one before,
// so a short sleep after a quick frame makes up for it. A frame that comes more than two
// frame times late moves the pace on instead of rushing the next ones through. With
// sound, the pace follows the sound card's clock: a queue longer than its target delays
// the next frame a little, a shorter one brings it forward, so neither drifts apart.
void waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (g.due == Clock::time_point{} || now > g.due + 2 * kFrameTime) g.due = now;
    if (g.audio) {
        const double queued = double(SDL_GetQueuedAudioSize(g.audio)) /
                              double(eng::AudioMixer::kFrameSamples * kBytesPerFrame);
        // An empty queue is a paused app (nothing to follow), or a catch-up under way.
        if (queued > 0) {
            const double nudge = std::clamp(queued - kQueueTarget, -2.0, 2.0);
            g.due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(nudge));
        }
    }
    if (g.due > now) std::this_thread::sleep_until(g.due);
    g.due += kFrameTime;
}

void present(HostSession& s) {
    eng::Image img;
    s.renderFrame(img);
    if (img.getWidth() != g.w || img.getHeight() != g.h) return;
    SDL_UpdateTexture(g.texture, nullptr, img.pixels().data(), g.w * 4);
    SDL_RenderClear(g.renderer);
    SDL_RenderCopy(g.renderer, g.texture, nullptr, nullptr);
    SDL_RenderPresent(g.renderer);
    waitForNextFrame();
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
    if (!g.texture) {
        closeWindow(s);
        return false;
    }
    s.setFrameHook([&s] {
        pump();
        present(s);
    });
    openSound(s);
    return true;
}

void runWindow(HostSession& s) {
    while (!g.quit)
        s.tick();
}

void closeWindow(HostSession& s) {
    closeSound(s);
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
