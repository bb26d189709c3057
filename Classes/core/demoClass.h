#pragma once
// The game's bridge to the Java host: every call looks a static Java method up and
// is skipped when the lookup fails.
#include <string>

class demoClass {
public:
    static void ORUPromotion_ShowMoreButton();
    static void ORUPromotion_HideMoreButton();
    static void ORUPromotion_ShowHomeScreenPopup(bool show);
    static void My_LanguageCodeIs(int language);
    static void Open_Share_Sheet();
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();
};

// Java class paths of the host's classes (our choice; the Java test host uses them).
namespace JavaClasses {
constexpr const char* kActivity = "com/zorabel/game/GameActivity";
constexpr const char* kBridge = "com/zorabel/game/AndroidJNI";
constexpr const char* kSurfaceView = "com/zorabel/engine/EngineGLSurfaceView";
constexpr const char* kEngineActivity = "com/zorabel/engine/EngineActivity";
constexpr const char* kAnalytics = "com/zorabel/game/Analytics";
} // namespace JavaClasses
