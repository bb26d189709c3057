/*
 * Routes calls to static Java methods through one replaceable global object. The default is a
 * recorder that runs no Java: it refuses the methods declared missing, applies the multi-touch
 * switch to the GL view, and logs accepted calls with their frame number while recording is on.
 */
#include "engine/JavaGlue.h"

#include "engine/Director.h"
#include "engine/GLView.h"

namespace eng {

namespace {
std::unique_ptr<JavaGlue>& slot() {
    static std::unique_ptr<JavaGlue> glue;
    return glue;
}
} // namespace

JavaGlue* JavaGlue::instance() {
    if (!slot()) slot() = std::make_unique<RecordingJavaGlue>();
    return slot().get();
}

// Destroys the previous glue, so pointers taken from instance() earlier become invalid. After a
// null, the next instance() call builds a fresh recorder.
void JavaGlue::setInstance(std::unique_ptr<JavaGlue> glue) { slot() = std::move(glue); }

// An entry "a/B.*" hides every method of class a/B, while "a/B.run" hides run alone.
bool RecordingJavaGlue::isMissing(const std::string& classPath, const std::string& method) const {
    for (const std::string& m : m_missing) {
        if (m == classPath + ".*" || m == classPath + "." + method) return true;
    }
    return false;
}

void RecordingJavaGlue::setMissing(const std::string& classDotMethod) { m_missing.push_back(classDotMethod); }

bool RecordingJavaGlue::hasStaticMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature) {
    (void)signature;
    return !isMissing(classPath, method);
}

bool RecordingJavaGlue::callStaticMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const std::vector<std::string>& args) {
    if (isMissing(classPath, method)) return false;
    // The Java GL view's multi-touch switch.
    if (classPath == surfaceClassPath && (method == "multitouchon" || method == "multitouchoff")) {
        if (GLView* view = Director::getInstance()->getOpenGLView())
            view->setMultiTouchEnabled(method == "multitouchon");
    }
    // The switch above has already taken effect, so with recording off the log entry is dropped
    // but the behaviour stays.
    if (!m_calls.isRecording()) return true;
    JavaCall c;
    c.frame = Director::getInstance()->getFrameCount();
    c.classPath = classPath;
    c.method = method;
    c.signature = signature;
    c.args = args;
    m_calls.push(std::move(c));
    return true;
}

} // namespace eng
