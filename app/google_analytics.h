// The analytics service: one tracker at start-up, one screen view per scene.
#pragma once

#include <string>

class GoogleAnalytics {
  public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};
