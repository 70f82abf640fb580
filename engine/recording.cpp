/*
 * Calls are appended to public vectors, stamped with the director's time, and the return values
 * imitate a host that has or lacks a feature.
 */
#include "engine/recording.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    shown.push_back({director().time(), title, {message}});
}

bool RecordingHost::call(const std::string& method, const std::vector<std::string>& args) {
    // Refused methods leave no trace in calls, so that list holds accepted calls in order.
    if (std::find(missing.begin(), missing.end(), method) != missing.end()) return false;
    calls.push_back({director().time(), method, args});
    return true;
}

bool RecordingAnalytics::setTracker(const std::string& trackingId) {
    if (lacksService) return false;
    trackerSet = true;
    return true;
}

bool RecordingAnalytics::sendScreen(const std::string& name) {
    if (lacksService) return false;
    screens.push_back({director().time(), name, {}});
    return true;
}

}  // namespace engine
