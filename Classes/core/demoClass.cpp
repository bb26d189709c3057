#include "core/demoClass.h"

#include <string>

#include "engine/Application.h"
#include "engine/JavaGlue.h"

namespace {
// The activity's promotion methods all take nothing and return the activity.
std::string activityReturningSignature() { return std::string("()L") + JavaClasses::kActivity + ";"; }

void callStatic(const char* classPath, const char* method, const std::string& signature,
                const std::vector<std::string>& args = {}) {
    eng::JavaGlue* glue = eng::JavaGlue::instance();
    // A missing class or method only skips the call.
    if (glue) glue->callStaticMethod(classPath, method, signature, args);
}
} // namespace

void demoClass::ORUPromotion_ShowMoreButton() {
    callStatic(JavaClasses::kActivity, "showMore", activityReturningSignature());
}

void demoClass::ORUPromotion_HideMoreButton() {
    callStatic(JavaClasses::kActivity, "hideMore", activityReturningSignature());
}

void demoClass::ORUPromotion_ShowHomeScreenPopup(bool show) {
    callStatic(JavaClasses::kActivity, show ? "mainScreenTrue" : "mainScreenFalse", activityReturningSignature());
}

void demoClass::My_LanguageCodeIs(int language) {
    callStatic(JavaClasses::kActivity, "call_multilang", "(Ljava/lang/String;)V", {std::to_string(language)});
}

void demoClass::Open_Share_Sheet() {
    callStatic(JavaClasses::kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"});
}

void demoClass::setMultiTouchOn(bool on) {
    callStatic(JavaClasses::kSurfaceView, on ? "multitouchon" : "multitouchoff", "()V");
}

void demoClass::ShowFullScreenAd() {
    if (eng::Application* app = eng::Application::getInstance()) {
        app->ShowFullScreenAd();
        return;
    }
    // Before the application exists there is no engine to ask; make the call directly.
    callStatic(JavaClasses::kEngineActivity, "showInterstitialAd", "()V");
}
