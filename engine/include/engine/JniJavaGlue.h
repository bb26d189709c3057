#pragma once
// The real JNI backend of the Java glue, used when a Java VM loaded the library.
// Every lookup or call clears any Java exception it raised (a missing class or
// method is a failed lookup, never a pending exception) and deletes every local
// reference it made: classes, argument strings and returned objects.
#if ENGINE_HAS_JNI
#include <jni.h>

#include "engine/JavaGlue.h"

namespace eng {
class JniJavaGlue : public JavaGlue {
public:
    // Called from JNI_OnLoad: keeps the VM and, for a non-null VM, installs a
    // JniJavaGlue as the JavaGlue instance.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's JNIEnv, attaching the thread when needed; null on failure.
    static JNIEnv* getEnv();

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    // Supports signatures whose parameters are all java.lang.String; any return type.
    // Arguments that are not valid UTF-8 have their bad bytes replaced by '?'.
    bool callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& args) override;
    // java.util.Locale.getDefault().getLanguage(); "en" when that fails.
    std::string getCurrentLanguageCode() override;
};
} // namespace eng
#endif
