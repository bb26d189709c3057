/*
 * Drives the game inside this process as a device would. The constructor puts the process-wide
 * engine objects into a known state, surface() starts the native side, and tick() advances it in
 * fixed steps. Scripted input is given in design units, converted by designToView and sent through
 * the native entry points; tap, drag and wait are built on tick. Sound is mixed after a frame by
 * frame count, not by a clock, into an optional capture and an optional hook. Because constructor
 * and destructor both reset the shared engine state, two sessions must not overlap.
 */
#include "HostSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Dump.h"
#include "ErrorText.h"
#include "NativeEntry.h"
#include "core/GameApp.h"
#include "WavWriter.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/AudioMixer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

#ifndef GAME_DEFAULT_ASSET_DIR
#define GAME_DEFAULT_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace host {

namespace {
// Scripts give positions in this space, with y growing upwards, whatever the frame size is.
// designToView and renderFrame must use the same pair, or touches would land beside what is drawn.
constexpr float kDesignW = 768, kDesignH = 1024;
constexpr float kStep = 1.0f / 60.0f;
} // namespace

bool isSafeTrackerId(const std::string& id) { return GameApp::isValidTrackerId(id); }

HostSession::HostSession(const SessionOptions& opt) : m_opt(opt) {
    if (m_opt.assetDir.empty()) m_opt.assetDir = GAME_DEFAULT_ASSET_DIR;
    if (m_opt.frameWidth <= 0) m_opt.frameWidth = 768;
    if (m_opt.frameHeight <= 0) m_opt.frameHeight = 1024;

    if (m_opt.dataDir.empty()) {
        const char* tmp = getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorabel-host-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable buffer with its own
        // terminating zero.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        if (mkdtemp(buf.data())) {
            m_dataDir = buf.data();
            // Set only for a folder created here; the destructor deletes the folder on this flag,
            // so one given by the caller is never removed.
            m_ownsDataDir = true;
        }
    } else {
        m_dataDir = m_opt.dataDir;
        std::error_code ec;
        fs::create_directories(m_dataDir, ec);
    }

    // A fresh process: no application, scenes, recordings or stale store.
    native::resetForTests();
    eng::Director::getInstance()->reset();
    // enableAudio does nothing when a mixer exists, so one left over from an earlier session would
    // keep this session from setting m_audioStartFrame.
    eng::AudioEngine::getInstance()->setMixing(false);
    eng::AudioEngine::getInstance()->reset();
    eng::MessageBox::reset();
    eng::AudioEngine::getInstance()->setRecordLimit(m_opt.recordLimit);
    eng::MessageBox::setRecordLimit(m_opt.recordLimit);
    eng::Log::instance().reset();
    eng::Log::instance().setEcho(m_opt.echoLog);
    eng::FileUtils::getInstance()->setSearchPaths({m_opt.assetDir});
    eng::FileUtils::getInstance()->setWritablePath(m_dataDir);
    if (m_opt.renderWorkers > 0) eng::Renderer::setWorkerCount(m_opt.renderWorkers);
    eng::UserDefault::getInstance()->purge();
    // Values still queued by an earlier session have to go as well, since the seed alone would not
    // make the run repeatable.
    eng::Random::instance().clearQueue();
    eng::Random::instance().seed(m_opt.seed);
    eng::Application::setDeviceLanguageCode(m_opt.language);
    auto glue = std::make_unique<eng::RecordingJavaGlue>();
    glue->setLanguageCode(m_opt.language);
    glue->setRecordLimit(m_opt.recordLimit);
    // The pointer is taken before the move hands ownership to eng::JavaGlue. It is borrowed from
    // then on, and stays valid until another instance is set, which the destructor does.
    m_glue = glue.get();
    eng::JavaGlue::setInstance(std::move(glue));

    if (!m_opt.trackerId.empty()) {
        // The identifier becomes one line of a settings file, so it must pass the game's own check
        // first. A refused one is only logged and the session goes on without it; a failed write
        // is kept in m_setupError, as a constructor has no result to return.
        if (isSafeTrackerId(m_opt.trackerId)) {
            // The game reads it at launch and on every later start: synced like the store.
            const std::string text = std::string("analytics_tracker_id=") + m_opt.trackerId + "\n";
            std::string why;
            if (eng::FileUtils::writeFile(m_dataDir + "/" + GameApp::kSettingsFile, text, {true, false}, &why) !=
                eng::FileUtils::WriteResult::Done)
                m_setupError = std::string("--tracker: cannot write ") + GameApp::kSettingsFile + " in " +
                               printable(m_dataDir) + " (" + why + ")";
        } else {
            eng::Log::instance().debug("host: tracker identifier refused (printable characters only)");
        }
    }
}

HostSession::~HostSession() {
    // A capture still open is dropped here without finish(), so a caller who wants its outcome
    // calls finishAudioCapture first.
    m_capture.reset();
    eng::AudioEngine::getInstance()->setMixing(false);
    native::resetForTests();
    eng::Director::getInstance()->reset();
    eng::UserDefault::getInstance()->purge();
    eng::FileUtils::getInstance()->setWritablePath("");
    eng::JavaGlue::setInstance(nullptr);
    eng::Log::instance().setEcho(false);
    // Comes last, after the store is purged and the writable path cleared, so that the engine no
    // longer points at the folder when it goes.
    if (m_ownsDataDir) {
        std::error_code ec;
        fs::remove_all(m_dataDir, ec);
    }
}

void HostSession::surface(int w, int h) {
    native::onSurfaceCreated(w, h);
    m_booted = true;
}

void HostSession::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The order matters: the frame count that pumpAudio reads has to include this frame, and
        // the hook then runs when the frame's sound has already been delivered.
        native::onDrawFrame(kStep);
        pumpAudio();
        if (m_frameHook) m_frameHook();
    }
}

int HostSession::framesFor(double seconds) {
    // Written as a negated comparison so that NaN also gives 0 frames. Other lengths round up:
    // 0.11 s is 6.6 steps and gives 7 frames, while 0.1f, slightly above 0.1, comes to 6.00000009
    // and still gives 6.
    if (!(seconds > 0)) return 0;
    // A hair of slack so that 0.1 s is 6 frames, not 7, despite rounding.
    return int(std::ceil(seconds * 60.0 - 1e-6));
}

void HostSession::wait(float seconds) { tick(framesFor(seconds)); }

// Until a view with a real size exists, the size from the options stands in, so conversion and
// rendering never work with an empty frame.
eng::Size HostSession::viewFrameSize() const {
    if (eng::GLView* v = eng::Director::getInstance()->getOpenGLView()) {
        eng::Size s = v->getFrameSize();
        if (s.width > 0 && s.height > 0) return s;
    }
    return eng::Size(float(m_opt.frameWidth), float(m_opt.frameHeight));
}

// Scales both axes and flips y, as the view counts it from the top. On a 384 by 512 frame, design
// point 192,768 becomes x = 192 * 384 / 768 = 96 and y = (1024 - 768) * 512 / 1024 = 128.
eng::Vec2 HostSession::designToView(float x, float y) const {
    eng::Size f = viewFrameSize();
    return eng::Vec2(x * f.width / kDesignW, (kDesignH - y) * f.height / kDesignH);
}

void HostSession::down(int id, float x, float y) {
    eng::Vec2 p = designToView(x, y);
    native::onTouchesBegin(id, p.x, p.y);
}

// The native move and cancel calls take parallel lists with one entry per finger; a list of one is
// sent here, so fingers moved by separate calls arrive as separate events.
void HostSession::move(int id, float x, float y) {
    eng::Vec2 p = designToView(x, y);
    native::onTouchesMove({id}, {p.x}, {p.y});
}

void HostSession::up(int id, float x, float y) {
    eng::Vec2 p = designToView(x, y);
    native::onTouchesEnd(id, p.x, p.y);
}

void HostSession::cancel(int id, float x, float y) {
    eng::Vec2 p = designToView(x, y);
    native::onTouchesCancel({id}, {p.x}, {p.y});
}

// Takes two frames: the game runs one with the finger down, and one after the lift so that it can
// react before the caller goes on. It uses finger 0, which a script should not be holding at the
// time.
void HostSession::tap(float x, float y) {
    down(0, x, y);
    tick();
    up(0, x, y);
    tick();
}

// Runs steps + 2 frames. From x 100 to 200 in 4 steps the moves go to 125, 150, 175 and 200, so
// the finger has reached the end point before it is lifted. Fewer than one step counts as one,
// which also avoids a division by zero.
void HostSession::drag(float x1, float y1, float x2, float y2, int steps) {
    if (steps < 1) steps = 1;
    down(0, x1, y1);
    tick();
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        move(0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        tick();
    }
    up(0, x2, y2);
    tick();
}

namespace {
// `inside`: an ancestor already counts for this picture (an image item's own picture
// sprites are parts of the item, not further nodes).
void collect(eng::Node* n, const std::string& image, std::vector<eng::Node*>& out, bool inside) {
    // A match closes its whole subtree to further matches, even when the node itself does not
    // count because it is hidden.
    bool match = nodeImage(n) == image;
    bool counts = match && !inside && n->isShownInTree();
    // The drawing order: children below (negative z), the node, then the rest.
    std::vector<eng::Node*> kids = drawingOrder(n);
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i)
        collect(kids[i], image, out, inside || match);
    // Adding the node between its two groups of children keeps the result in drawing order, on
    // which the numbering in findNode depends.
    if (counts) out.push_back(n);
    for (; i < kids.size(); ++i)
        collect(kids[i], image, out, inside || match);
}
} // namespace

// n counts from 1, and match 1 is the one drawn first, so furthest back. The scene owns the node:
// look it up again after a tick, as the game may have removed it.
eng::Node* HostSession::findNode(const std::string& image, int n) const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || n < 1) return nullptr;
    std::vector<eng::Node*> found;
    collect(scene, image, found, false);
    return size_t(n) <= found.size() ? found[size_t(n - 1)] : nullptr;
}

eng::Rect HostSession::worldBox(const eng::Node* n) {
    const eng::Size& s = n->getContentSize();
    return n->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
}

// The result tells only whether a node was found; nothing here checks that the node took the
// touch.
bool HostSession::tapNode(const std::string& image, int n) {
    eng::Node* node = findNode(image, n);
    if (!node) return false;
    eng::Rect box = worldBox(node);
    // World coordinates are window coordinates, which are design units here.
    tap(box.getMidX(), box.getMidY());
    return true;
}

void HostSession::enableAudio() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // A second call must not move the start frame: the sound due would drop behind the mixer's
    // position, and pumpAudio would deliver nothing until it caught up.
    if (audio->mixer()) return;
    audio->setMixing(true);
    m_audioStartFrame = frame();
}

bool HostSession::isAudioEnabled() const { return eng::AudioEngine::getInstance()->mixer() != nullptr; }

void HostSession::pumpAudio() {
    eng::AudioMixer* mixer = eng::AudioEngine::getInstance()->mixer();
    if (!mixer) return;
    constexpr size_t kFrame = eng::AudioMixer::kFrameSamples;
    int16_t buf[kFrame * eng::AudioMixer::kChannels];
    // Paused frames do not count, so the sound keeps to the game's own frames.
    const uint64_t due = uint64_t(frame() - m_audioStartFrame) * kFrame;
    // The mixer's position is compared with the amount due, so a repeated call in the same frame
    // adds nothing. If mixing began at frame 10 and the count is 12, two frames' worth is due;
    // with one already mixed, a single block follows.
    while (mixer->position() < due) {
        const size_t n = size_t(std::min<uint64_t>(kFrame, due - mixer->position()));
        mixer->mix(buf, n);
        // The capture is given a count of single values, n times the channels, while the hook gets
        // n itself.
        if (m_capture) m_capture->append(buf, n * eng::AudioMixer::kChannels);
        if (m_audioHook) m_audioHook(buf, n);
    }
}

bool HostSession::startAudioCapture(const std::string& path, std::string& error) {
    auto w = std::make_unique<WavWriter>(eng::AudioMixer::kSampleRate, eng::AudioMixer::kChannels);
    // Opening comes first, so a bad path leaves mixing as it was and keeps a capture that is
    // already running.
    if (!w->open(path, error)) return false;
    enableAudio();
    m_capture = std::move(w);
    return true;
}

bool HostSession::finishAudioCapture(std::string& error, bool& cut) {
    cut = false;
    if (!m_capture) {
        error = "no sound is being captured";
        return false;
    }
    pumpAudio();
    // Moving the writer out ends the capture even if finish() fails; a later call then reports
    // that nothing is being captured.
    std::unique_ptr<WavWriter> w = std::move(m_capture);
    cut = w->wasCut();
    return w->finish(error);
}

void HostSession::back() { native::onBackPressed(); }

void HostSession::pause() {
    native::onPause();
    eng::AudioMixer* mixer = eng::AudioEngine::getInstance()->mixer();
    if (!mixer) return;
    // A listener hears the sound fade out now; the capture has no time for it, as the
    // paused frames do not run.
    if (m_audioHook) {
        int16_t tail[eng::AudioMixer::kFadeSamples * eng::AudioMixer::kChannels];
        mixer->fadeOutTail(tail);
        m_audioHook(tail, eng::AudioMixer::kFadeSamples);
    }
    mixer->pause();
}

void HostSession::resume() {
    native::onResume();
    eng::AudioMixer* mixer = eng::AudioEngine::getInstance()->mixer();
    if (!mixer) return;
    mixer->resume();
    // Mirrors pause(), which sends a fade-out only when there is a hook.
    if (m_audioHook) mixer->fadeInFromSilence();
}

// Holds the same names as the chain in java(); a name added to one has to be added to the other.
bool HostSession::isBridgeNative(const std::string& name) {
    return name == "ScaleMyView" || name == "isAdColonyAdAvailable" || name == "AdColonyVideoShown" ||
           name == "saveShareCallback";
}

bool HostSession::java(const std::string& name, const std::string& arg) {
    if (name == "ScaleMyView")
        native::ScaleMyView(arg);
    else if (name == "isAdColonyAdAvailable")
        native::isAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown")
        native::AdColonyVideoShown();
    else if (name == "saveShareCallback")
        native::saveShareCallback();
    else
        return false;
    return true;
}

bool HostSession::parseDefault(const std::string& type, const std::string& text, eng::UserDefault::Value& out) {
    std::map<std::string, eng::UserDefault::Value> parsed;
    std::string error;
    // The store's own reader decides what a valid value is; bools also take 1 and 0.
    std::string t = text;
    if (type == "bool" && (t == "1" || t == "0")) t = t == "1" ? "true" : "false";
    if (type != "bool" && type != "int" && type != "float") return false;
    std::string xml = "<userDefaultRoot><entry key=\"k\" type=\"" + type + "\"></entry></userDefaultRoot>";
    // Values are plain tokens; anything XML-special cannot be a number or a bool anyway.
    if (t.find_first_of("<&\"") != std::string::npos) return false;
    // Places the text between the entry's opening and closing tags, so 42 with type int reads as a
    // stored integer would. This relies on the check before it: a quoted or tagged text could
    // change the document around it. On any failure out is left untouched.
    xml.insert(xml.find("</entry>"), t);
    if (!eng::UserDefault::parse(xml, parsed, error) || parsed.size() != 1) return false;
    out = parsed.begin()->second;
    return true;
}

bool HostSession::setDefault(const std::string& key, const std::string& type, const std::string& value) {
    eng::UserDefault::Value v;
    if (key.empty() || !parseDefault(type, value, v)) {
        eng::Log::instance().debug("host: bad default %s %s %s", key.c_str(), type.c_str(), value.c_str());
        return false;
    }
    auto* ud = eng::UserDefault::getInstance();
    // std::get on the last branch throws if the value is not a float; that cannot happen while
    // parseDefault admits just these three types.
    if (const bool* b = std::get_if<bool>(&v))
        ud->setBoolForKey(key, *b);
    else if (const int* i = std::get_if<int>(&v))
        ud->setIntegerForKey(key, *i);
    else
        ud->setFloatForKey(key, std::get<float>(v));
    // Saves at once, so false can mean a failed save as well as a refused value; only the refused
    // one is logged here.
    return ud->flush();
}

void HostSession::missing(const std::string& classDotMethod) { m_glue->setMissing(classDotMethod); }

void HostSession::queueRandom(const std::vector<unsigned>& values) {
    for (unsigned v : values)
        eng::Random::instance().queue(v);
}

bool HostSession::renderFrame(eng::Image& out) const {
    eng::Size f = viewFrameSize();
    out = eng::Image(int(f.width), int(f.height));
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        // Nothing to draw yet: an opaque black frame.
        auto& px = out.pixels();
        for (size_t i = 3; i < px.size(); i += 4)
            px[i] = 255;
        return true;
    }
    eng::Renderer::renderFrame(scene, out, kDesignW, kDesignH);
    return true;
}

bool HostSession::shot(const std::string& path, std::string* why) {
    eng::Image img;
    if (!renderFrame(img)) return false;
    std::string reason;
    if (img.saveToPng(path, false, &reason)) return true;
    if (why) *why = reason;
    return false;
}

nlohmann::json HostSession::dump() const { return dumpState(m_dataDir); }

bool HostSession::writeDump(const std::string& path, std::string* why) const {
    // Bad UTF-8 from outside (script text, bridge arguments) is replaced, not fatal.
    const std::string text = dump().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return eng::FileUtils::writeFile(path, text, eng::FileUtils::WriteOptions{}, why) ==
           eng::FileUtils::WriteResult::Done;
}

// The reference is good only while this session's glue is installed, so it must not be kept beyond
// the session.
eng::RecordingJavaGlue& HostSession::javaGlue() { return *m_glue; }

unsigned long HostSession::frame() const { return eng::Director::getInstance()->getFrameCount(); }

} // namespace host
