#include "Window.h"

#if HOST_HAS_SDL
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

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
    Uint64 lastPresent = 0;
    SDL_AudioDeviceID audio = 0;
};
WindowState g;

constexpr Uint32 kBytesPerFrame = eng::AudioMixer::kChannels * sizeof(int16_t);
// About four game frames of sound (67 ms) wait in the queue: enough to bridge a slow
// frame, short enough that a tap is heard with its picture.
constexpr Uint32 kQueueBytes = 4 * eng::AudioMixer::kFrameSamples * kBytesPerFrame;
// A device that takes nothing for this long (ms) is not waited for again.
constexpr Uint64 kMaxSoundWait = 100;

void queueSound(const int16_t* samples, size_t frames) {
    if (!g.audio) return;
    SDL_QueueAudio(g.audio, samples, Uint32(frames * kBytesPerFrame));
    // The sound card's clock paces the frames: they run as soon as the queue has room
    // (catching up after a slow one) and wait while it is full, so picture and sound
    // stay together. A device that stalls has its backlog dropped instead.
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

void present(HostSession& s) {
    eng::Image img;
    s.renderFrame(img);
    if (img.getWidth() != g.w || img.getHeight() != g.h) return;
    SDL_UpdateTexture(g.texture, nullptr, img.pixels().data(), g.w * 4);
    SDL_RenderClear(g.renderer);
    SDL_RenderCopy(g.renderer, g.texture, nullptr, nullptr);
    SDL_RenderPresent(g.renderer);
    // Keep roughly 60 frames a second on screen; with sound, the sound card's clock
    // paces the frames instead (queueSound).
    if (g.audio) return;
    Uint64 now = SDL_GetTicks64();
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
