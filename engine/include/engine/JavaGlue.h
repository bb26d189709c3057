#pragma once
// The bridge to the Java side. Calls look a static method up by class path, name and
// JNI signature; a failed lookup skips the call. Two backends sit behind this
// interface: the real JNI one (when a Java VM loaded the library; see
// JniJavaGlue.h) and the recording stand-in used by tests and the desktop host.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecentList.h"

namespace eng {

// One recorded outward call; `frame` is the director's frame count when it was made.
struct JavaCall {
    unsigned long frame = 0;
    std::string classPath, method, signature;
    std::vector<std::string> args;
};

class JavaGlue {
public:
    virtual ~JavaGlue() = default;
    // True when the class has a static method of that name and signature.
    virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;
    // Looks the method up and calls it with string arguments; returns false when the
    // lookup failed (nothing was called). Object results are dropped and their local
    // references released; every local reference made for the call is released.
    virtual bool callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                                  const std::vector<std::string>& args) = 0;
    // The device's language code, as the Java side reports it.
    virtual std::string getCurrentLanguageCode() = 0;

    // The installed backend; a RecordingJavaGlue is made on first use when none was installed.
    static JavaGlue* instance();
    // Installs the backend (the engine owns it); null goes back to the lazy default.
    static void setInstance(std::unique_ptr<JavaGlue> glue);
};

// The recording stand-in: every method of every class exists unless marked missing;
// calls made through it are recorded. It also plays the Java GL view: the calls
// multitouchon / multitouchoff on the surface class switch the GL view's multi-touch.
// A call to a missing method is not recorded (nothing was called). It keeps the most
// recent calls up to a limit, so a long run stays bounded.
class RecordingJavaGlue : public JavaGlue {
public:
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    bool callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& args) override;
    std::string getCurrentLanguageCode() override { return m_language; }

    // The device language code it reports ("en" at start).
    void setLanguageCode(const std::string& c) { m_language = c; }
    // Marks a method ("class.method" or "class.*" for the whole class) as absent.
    void setMissing(const std::string& classDotMethod);
    // The calls made (lookups that failed are not calls), oldest first: the most
    // recent recordLimit() of them.
    const std::deque<JavaCall>& calls() const { return m_calls.items(); }
    // Forgets the calls and the dropped count.
    void clearCalls() { m_calls.clear(); }
    // How many calls to keep (kDefaultRecordLimit at start; 0 records none).
    void setRecordLimit(size_t calls) { m_calls.setLimit(calls); }
    size_t recordLimit() const { return m_calls.limit(); }
    // Calls pushed out of the recording by the limit since the last clearCalls().
    uint64_t droppedCalls() const { return m_calls.dropped(); }
    static constexpr size_t kDefaultRecordLimit = 10000;
    // The class path whose multitouchon/multitouchoff drive the GL view.
    std::string surfaceClassPath = "com/zorabel/engine/EngineGLSurfaceView";

private:
    bool isMissing(const std::string& classPath, const std::string& method) const;
    RecentList<JavaCall> m_calls{kDefaultRecordLimit};
    std::vector<std::string> m_missing;
    std::string m_language = "en";
};
} // namespace eng
