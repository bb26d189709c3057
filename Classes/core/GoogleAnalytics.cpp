/*
 * Forwards analytics calls to static Java methods. Both public methods go through a free function
 * to callWithString(), which checks that the method exists before calling it, so a missing one
 * costs a log line and the report is dropped.
 */
#include "core/GoogleAnalytics.h"

#include "core/demoClass.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"

namespace {
constexpr const char* kTag = "GoogleAnalyticsJni";
// JNI signature for one String argument and a void result; a Java method with other types would
// not be found under it.
constexpr const char* kStringToVoid = "(Ljava/lang/String;)V";

void debugLog(const std::string& text) { eng::Log::instance().android(eng::LogPriority::Debug, kTag, text); }

void callWithString(const char* method, const std::string& text) {
    eng::JavaGlue* glue = eng::JavaGlue::instance();
    // A missing glue object is logged with the same message as a missing method.
    if (!glue || !glue->hasStaticMethod(JavaClasses::kAnalytics, method, kStringToVoid)) {
        debugLog(std::string("Failed to find static method of ") + method);
        return;
    }
    glue->callStaticMethod(JavaClasses::kAnalytics, method, kStringToVoid, {text});
}
} // namespace

void GoogleAnalyticsJni_setTrackerWithTrackingId(const std::string& id) {
    callWithString("setTrackerWithTrackingId", id);
}

void GoogleAnalyticsJni_sendScreen(const std::string& name) {
    debugLog("called");
    callWithString("sendScreen", name);
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    GoogleAnalyticsJni_setTrackerWithTrackingId(id);
}

void GoogleAnalytics::sendScreen(const std::string& name) { GoogleAnalyticsJni_sendScreen(name); }
