/*
 * Lets native code call static Java methods that take String arguments, and asks Java for the
 * device language. setJavaVM must come first: it stores the VM and installs this class as the
 * JavaGlue instance. Each call then gets the current thread's JNIEnv, looks up class and method,
 * makes the call, and clears any Java exception before it goes on, since most JNI functions may
 * not run with one pending. Local references are released by hand, because a native thread that
 * stays attached would otherwise pile them up.
 */
#include "engine/JniJavaGlue.h"

#if ENGINE_HAS_JNI
#include "engine/Log.h"

namespace eng {

namespace {
// Null until setJavaVM; while it is null, getEnv returns null and the calls below fail or fall
// back.
JavaVM* g_vm = nullptr;

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Modified UTF-8 forbids NUL bytes and malformed sequences; NewStringUTF may abort on them.
std::string toModifiedUtf8(const std::string& s) {
    // Each byte that cannot start or complete an accepted sequence becomes '?', so the result can
    // be longer-lived in Java but differs from the input: "a", 0xC0, "b" gives "a?b".
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 0;
        // The length is checked against the end before any following byte is read, so a sequence
        // cut off at the end is replaced.
        bool ok = len > 0 && c != 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && len == 2) ok = c >= 0xC2; // no overlong forms
        if (ok) {
            out.append(s, i, len);
            i += len;
        } else {
            out.push_back('?');
            // Skips one byte, not `len`, so a good character after a broken lead survives: C3 41
            // gives "?A".
            i += 1;
        }
    }
    return out;
}

// Counts the String parameters of a signature and returns its return-type letter;
// 0 when a parameter is not a String or the signature is malformed.
char parseSignature(const std::string& sig, size_t& params) {
    // For "(Ljava/lang/String;Ljava/lang/String;)V" the loop steps over two parameters, and the
    // letter after ')' is 'V'. Of an object or array return type just the first letter, 'L' or
    // '[', is returned.
    static const std::string kString = "Ljava/lang/String;";
    params = 0;
    if (sig.empty() || sig[0] != '(') return 0;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        if (sig.compare(i, kString.size(), kString) != 0) return 0;
        i += kString.size();
        ++params;
    }
    // Catches both a missing ')' and one with nothing after it.
    if (i + 1 >= sig.size()) return 0;
    return sig[i + 1];
}

// Owns a class reference for one scope, so the early returns of the callers release it too. A null
// class is allowed.
struct LocalClass {
    JNIEnv* env;
    jclass cls;
    ~LocalClass() {
        if (cls) env->DeleteLocalRef(cls);
    }
};

jclass findClass(JNIEnv* env, const std::string& classPath) {
    jclass cls = env->FindClass(classPath.c_str());
    // The exception is tested first so that it is cleared even when the class is null, which is
    // how a missing class shows up.
    if (clearException(env) || !cls) return nullptr;
    return cls;
}

jmethodID findStatic(JNIEnv* env, jclass cls, const std::string& method, const std::string& sig) {
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), sig.c_str());
    if (clearException(env)) return nullptr;
    return id;
}
} // namespace

// A null VM only clears the pointer; the installed JavaGlue instance stays and its calls then find
// no JNIEnv.
void JniJavaGlue::setJavaVM(JavaVM* vm) {
    g_vm = vm;
    if (vm) JavaGlue::setInstance(std::make_unique<JniJavaGlue>());
}

JavaVM* JniJavaGlue::getJavaVM() { return g_vm; }

// A JNIEnv belongs to one thread, so it is asked for at each call and not stored. A thread the VM
// does not know yet is attached on demand.
JNIEnv* JniJavaGlue::getEnv() {
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint r = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (r == JNI_OK) return env;
    if (r == JNI_EDETACHED && g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
    Log::instance().debug("JniJavaGlue: no JNIEnv for this thread");
    return nullptr;
}

bool JniJavaGlue::hasStaticMethod(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    LocalClass cls{env, findClass(env, classPath)};
    return cls.cls && findStatic(env, cls.cls, method, signature);
}

// True means the Java method was called, even if it threw; its return value is dropped. False
// means the signature, lookup, argument conversion or return type stopped the call.
bool JniJavaGlue::callStaticMethod(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<std::string>& args) {
    size_t params = 0;
    char ret = parseSignature(signature, params);
    // The A-form calls read as many values as the method has parameters, so a count that differs
    // from `args` must be refused before the call.
    if (!ret || params != args.size()) {
        Log::instance().debug("JniJavaGlue: %s.%s: signature %s does not match %zu string argument(s)",
                              classPath.c_str(), method.c_str(), signature.c_str(), args.size());
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) return false;
    LocalClass cls{env, findClass(env, classPath)};
    if (!cls.cls) return false;
    jmethodID id = findStatic(env, cls.cls, method, signature);
    if (!id) return false;

    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    strings.reserve(args.size());
    bool ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        jstring s = env->NewStringUTF(toModifiedUtf8(args[i]).c_str());
        // On failure the loop stops, and `strings` holds exactly the references made so far, which
        // the cleanup at the end releases.
        if (clearException(env) || !s) {
            ok = false;
            break;
        }
        strings.push_back(s);
        values[i].l = s;
    }
    if (ok) {
        const jvalue* v = values.empty() ? nullptr : values.data();
        // JNI requires the call function to match the method's return type, hence one case for
        // each return letter.
        switch (ret) {
        case 'V':
            env->CallStaticVoidMethodA(cls.cls, id, v);
            break;
        case 'L':
        case '[': {
            jobject o = env->CallStaticObjectMethodA(cls.cls, id, v);
            // The unused result is still a local reference and has to be released.
            if (o) env->DeleteLocalRef(o);
            break;
        }
        case 'Z':
            env->CallStaticBooleanMethodA(cls.cls, id, v);
            break;
        case 'B':
            env->CallStaticByteMethodA(cls.cls, id, v);
            break;
        case 'C':
            env->CallStaticCharMethodA(cls.cls, id, v);
            break;
        case 'S':
            env->CallStaticShortMethodA(cls.cls, id, v);
            break;
        case 'I':
            env->CallStaticIntMethodA(cls.cls, id, v);
            break;
        case 'J':
            env->CallStaticLongMethodA(cls.cls, id, v);
            break;
        case 'F':
            env->CallStaticFloatMethodA(cls.cls, id, v);
            break;
        case 'D':
            env->CallStaticDoubleMethodA(cls.cls, id, v);
            break;
        default:
            ok = false;
            break;
        }
        // A Java exception thrown by the method must not stay pending in native code.
        if (clearException(env))
            Log::instance().debug("JniJavaGlue: %s.%s threw an exception", classPath.c_str(), method.c_str());
    }
    for (jstring s : strings)
        env->DeleteLocalRef(s);
    return ok;
}

// Asks java.util.Locale for its default and returns that language. Each failure on the way falls
// back to "en".
std::string JniJavaGlue::getCurrentLanguageCode() {
    JNIEnv* env = getEnv();
    if (!env) return "en";
    LocalClass cls{env, findClass(env, "java/util/Locale")};
    if (!cls.cls) return "en";
    jmethodID getDefault = findStatic(env, cls.cls, "getDefault", "()Ljava/util/Locale;");
    if (!getDefault) return "en";
    // getLanguage is an instance method, so it is looked up with GetMethodID and called on the
    // locale object rather than the class.
    jmethodID getLanguage = env->GetMethodID(cls.cls, "getLanguage", "()Ljava/lang/String;");
    if (clearException(env) || !getLanguage) return "en";
    jobject locale = env->CallStaticObjectMethod(cls.cls, getDefault);
    if (clearException(env) || !locale) {
        if (locale) env->DeleteLocalRef(locale);
        return "en";
    }
    std::string code = "en";
    jstring lang = static_cast<jstring>(env->CallObjectMethod(locale, getLanguage));
    if (clearException(env) && lang) {
        env->DeleteLocalRef(lang);
        lang = nullptr;
    }
    if (lang) {
        const char* chars = env->GetStringUTFChars(lang, nullptr);
        if (chars) {
            // Copied into the string before the release, after which `chars` is no longer valid.
            code = chars;
            env->ReleaseStringUTFChars(lang, chars);
        }
        // GetStringUTFChars returns null with an exception pending when memory runs out; clearing
        // it keeps the "en" default usable.
        clearException(env);
    }
    if (lang) env->DeleteLocalRef(lang);
    env->DeleteLocalRef(locale);
    return code;
}

} // namespace eng
#endif
