#pragma once
// One run of the game as the Android host would drive it: boots the library through
// its native entry points with the recording Java stand-in, then feeds frames,
// touches (in design units, mapped to view pixels of the frame), the back key,
// lifecycle events and bridge natives. Used by the host program and by the tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/UserDefault.h"

namespace eng {
class Image;
class Node;
class RecordingJavaGlue;
} // namespace eng

namespace host {
class WavWriter;

struct SessionOptions {
    std::string assetDir; // "" = the built pack
    std::string dataDir;  // "" = a fresh temporary folder (removed at the end)
    int frameWidth = 768, frameHeight = 1024;
    unsigned long long seed = 1;
    std::string language = "en"; // device language code
    std::string trackerId;       // "" = the settings entry or the built-in default
    bool echoLog = false;
    // How many recent audio calls, Java calls and message boxes the session keeps for
    // the dump; older ones are dropped and counted, so a long run stays bounded.
    size_t recordLimit = 20000;
    // How many threads draw each frame (see eng::Renderer::setWorkerCount); 0 leaves
    // the renderer's setting as it is.
    int renderWorkers = 0;
};

class HostSession {
public:
    explicit HostSession(const SessionOptions& opt = SessionOptions());
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The renderer-init native with the frame size (first call launches the game).
    void surface(int w, int h);
    void surface() { surface(m_opt.frameWidth, m_opt.frameHeight); }
    bool isBooted() const { return m_booted; }
    // Frames of 1/60 s each; the frame hook (if any) runs after every one.
    void tick(int frames = 1);
    // Whole frames covering `seconds`, rounded up.
    void wait(float seconds);
    static int framesFor(double seconds);
    // Called after every frame (the window presents it there).
    void setFrameHook(std::function<void()> hook) { m_frameHook = std::move(hook); }

    // Sound: off unless asked for, so plain runs mix nothing. Once on, each frame that
    // runs mixes its 735 sample frames (stereo 16-bit at 44,100 Hz; frame N starts at
    // sample frame N x 735 when turned on before the first frame) and hands them to
    // the capture and the audio hook.
    void enableAudio();
    bool isAudioEnabled() const;
    // Receives each frame's samples, interleaved left and right, as they are mixed;
    // when set, pause() also hands it the last few milliseconds fading out.
    using AudioHook = std::function<void(const int16_t* samples, size_t frames)>;
    void setAudioHook(AudioHook hook) { m_audioHook = std::move(hook); }
    // Writes the sound of the whole run to a WAV file (turning sound on); the file
    // appears at finishAudioCapture(). False with a message when it cannot be made;
    // `cut` tells that the run outgrew the format's 4 GiB and its end is left out.
    bool startAudioCapture(const std::string& path, std::string& error);
    bool finishAudioCapture(std::string& error, bool& cut);

    // Design-unit touches (origin bottom left). Each call is one event; no frame runs.
    void down(int id, float x, float y);
    void move(int id, float x, float y);
    void up(int id, float x, float y);
    void cancel(int id, float x, float y);
    // down + one tick + up + one tick.
    void tap(float x, float y);
    // down, `steps` moves one frame apart, up.
    void drag(float x1, float y1, float x2, float y2, int steps = 10);
    // Taps the centre (world coordinates) of the n-th (1-based) shown node showing
    // that picture; false when there is none. Nodes below a node that shows the same
    // picture (an image item's own sprites) do not count again.
    bool tapNode(const std::string& image, int n = 1);
    // The n-th shown node showing the picture, in drawing order; null when none.
    eng::Node* findNode(const std::string& image, int n = 1) const;
    // Its bounding box in world coordinates.
    static eng::Rect worldBox(const eng::Node* n);

    void back();
    void pause();
    void resume();
    // A bridge native as the Java host calls it ("ScaleMyView" takes arg); false for
    // a name that is not one of the four natives.
    bool java(const std::string& native, const std::string& arg = "");
    static bool isBridgeNative(const std::string& name);
    // Writes a user-default key as the Java host does, flushed at once. `type` is
    // "bool" (true/false/1/0), "int" or "float"; false (and a log line) for a bad value.
    bool setDefault(const std::string& key, const std::string& type, const std::string& value);
    static bool parseDefault(const std::string& type, const std::string& text, eng::UserDefault::Value& out);
    void missing(const std::string& classDotMethod);
    void queueRandom(const std::vector<unsigned>& values);

    // The frame (frame size, opaque) as a PNG file, written as FileUtils::writeFile
    // writes; false on failure, with the reason in `why` when given.
    bool shot(const std::string& path, std::string* why = nullptr);
    // The current frame into `out` (frame size).
    bool renderFrame(eng::Image& out) const;
    // The GL view's frame size in pixels (the options' size before the first surface).
    eng::Size viewFrameSize() const;
    nlohmann::json dump() const;
    // The dump as a JSON file, written as FileUtils::writeFile writes; false on failure,
    // with the reason in `why` when given.
    bool writeDump(const std::string& path, std::string* why = nullptr) const;

    // The Java stand-in installed by this session.
    eng::RecordingJavaGlue& javaGlue();
    const SessionOptions& options() const { return m_opt; }
    const std::string& dataDir() const { return m_dataDir; }
    // What kept the session from being set up as asked ("" when nothing did): the
    // tracker's settings file that could not be written.
    const std::string& setupError() const { return m_setupError; }
    unsigned long frame() const;

private:
    eng::Vec2 designToView(float x, float y) const;
    void pumpAudio();
    SessionOptions m_opt;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
    std::string m_setupError;
    bool m_booted = false;
    eng::RecordingJavaGlue* m_glue = nullptr;
    std::function<void()> m_frameHook;
    AudioHook m_audioHook;
    std::unique_ptr<WavWriter> m_capture;
    unsigned long m_audioStartFrame = 0;
};

// True for a tracker identifier that can go into the settings file as it is: the
// game's own rule (printable ASCII without blanks, at most 128 characters).
bool isSafeTrackerId(const std::string& id);

} // namespace host
