#pragma once
// Screen reports to the analytics class on the Java side.
#include <string>

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};
