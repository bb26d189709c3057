#pragma once
// Screen reports to the analytics class on the Java side.
#include <string>

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

// The analytics forwarders: each looks the static method up on the analytics class,
// writes "Failed to find static method of <name>" to the Android log (tag
// "GoogleAnalyticsJni") when it is missing, and otherwise calls it with the text.
void GoogleAnalyticsJni_setTrackerWithTrackingId(const std::string& id);
void GoogleAnalyticsJni_sendScreen(const std::string& name);
