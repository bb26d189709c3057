// The JNI entry points the Android host calls. Each is a thin wrapper: it converts
// the Java arguments, calls the plain function in NativeEntry.h, releases what it
// took from Java and lets nothing unwind into the VM.
#if ENGINE_HAS_JNI
#include <jni.h>

#include <string>
#include <vector>

#include "NativeEntry.h"
#include "engine/Director.h"
#include "engine/JniJavaGlue.h"
#include "engine/Log.h"

namespace {
// Android's KEYCODE_BACK.
constexpr jint kKeycodeBack = 4;
// More pointers than any screen reports; longer arrays are not touch events.
constexpr jsize kMaxPointers = 64;

// The UTF-8 text of a Java string ("" for null); the chars are released before returning.
std::string toStdString(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return std::string();
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

// Copies three parallel pointer arrays; false when one is null, too long or the lengths differ.
bool readPointers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, std::vector<int>& outIds,
                  std::vector<float>& outXs, std::vector<float>& outYs) {
    if (!ids || !xs || !ys) {
        engLog("touch arrays: %s is null; event dropped", !ids ? "the id array" : !xs ? "the x array" : "the y array");
        return false;
    }
    jsize n = env->GetArrayLength(ids);
    if (n <= 0 || n > kMaxPointers || env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) {
        engLog("touch arrays of %d ids do not match their coordinates; event dropped", int(n));
        return false;
    }
    std::vector<jint> i(static_cast<size_t>(n));
    std::vector<jfloat> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    env->GetIntArrayRegion(ids, 0, n, i.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return false;
    }
    outIds.assign(i.begin(), i.end());
    outXs.assign(x.begin(), x.end());
    outYs.assign(y.begin(), y.end());
    return true;
}

template <class F> void guarded(F&& f) {
    try {
        f();
    } catch (...) {
        engLog("a native call failed");
    }
}
} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    guarded([&] {
        eng::JniJavaGlue::setJavaVM(vm);
        // On a device the debug log goes to logcat; under a desktop VM stderr stands in for it.
        eng::Log::instance().setEcho(true);
    });
    return JNI_VERSION_1_4;
}

// --- the engine's renderer and GL surface -----------------------------------------

JNIEXPORT jboolean JNICALL Java_com_zorabel_engine_EngineRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring assets,
                                                                                 jstring writable) {
    bool ok = false;
    guarded([&] { ok = native::setPaths(toStdString(env, assets), toStdString(env, writable)); });
    return ok ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint w, jint h) {
    guarded([&] { native::onSurfaceCreated(w, h); });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
    guarded([] { native::onDrawFrame(eng::Director::kDefaultStep); });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    guarded([&] { native::onTouchesBegin(id, x, y); });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                jfloatArray xs, jfloatArray ys) {
    guarded([&] {
        std::vector<int> i;
        std::vector<float> x, y;
        if (readPointers(env, ids, xs, ys, i, x, y)) native::onTouchesMove(i, x, y);
    });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                               jfloat y) {
    guarded([&] { native::onTouchesEnd(id, x, y); });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                  jfloatArray xs, jfloatArray ys) {
    guarded([&] {
        std::vector<int> i;
        std::vector<float> x, y;
        if (readPointers(env, ids, xs, ys, i, x, y)) native::onTouchesCancel(i, x, y);
    });
}

JNIEXPORT jboolean JNICALL Java_com_zorabel_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    if (keyCode != kKeycodeBack) return JNI_FALSE;
    guarded([] { native::onBackPressed(); });
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    guarded([] { native::onPause(); });
}

JNIEXPORT void JNICALL Java_com_zorabel_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    guarded([] { native::onResume(); });
}

// --- the natives of the host's bridge class AndroidJNI (the receiver is not used) ---

JNIEXPORT void JNICALL Java_com_zorabel_game_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring percent) {
    guarded([&] { native::ScaleMyView(toStdString(env, percent)); });
}

JNIEXPORT void JNICALL Java_com_zorabel_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    guarded([] { native::isAdColonyAdAvailable(); });
}

JNIEXPORT void JNICALL Java_com_zorabel_game_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    guarded([] { native::AdColonyVideoShown(); });
}

JNIEXPORT void JNICALL Java_com_zorabel_game_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
    guarded([] { native::saveShareCallback(); });
}

} // extern "C"
#endif
