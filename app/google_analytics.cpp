/*
 * Passes the tracker id and screen names to the analytics service; a missing service or a false
 * result is only logged, not returned to the caller.
 */
#include "app/google_analytics.h"

#include "engine/log.h"
#include "engine/platform.h"

namespace {
constexpr const char* kTag = "GoogleAnalyticsJni";
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    auto& analytics = engine::services().analytics;
    // The null test has to come first, ahead of the call.
    if (!analytics || !analytics->setTracker(id))
        engine::logTagged(kTag, "Failed to find static method of setTrackerWithTrackingId");
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logTagged(kTag, "called");
    auto& analytics = engine::services().analytics;
    if (!analytics || !analytics->sendScreen(name))
        engine::logTagged(kTag, "Failed to find static method of sendScreen");
}
