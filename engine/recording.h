// Recording implementations of the host contract, for tests and the headless player: each keeps
// every call with its virtual time.
#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace engine {

struct RecordedCall {
    double t;
    std::string name;
    std::vector<std::string> args;
};
class RecordingMessageBox : public MessageBox {
  public:
    void show(const std::string& message, const std::string& title) override;
    std::vector<RecordedCall> shown;  // name = title, args = {message}; one kMessageBoxButton each
};
class RecordingHost : public Host {
  public:
    bool call(const std::string& method, const std::vector<std::string>& args) override;
    std::vector<RecordedCall> calls;
    std::vector<std::string> missing;  // methods this host lacks
};
class RecordingAnalytics : public Analytics {
  public:
    bool setTracker(const std::string& trackingId) override;
    bool sendScreen(const std::string& name) override;
    std::vector<RecordedCall> screens;
    bool trackerSet = false;  // the identifier itself is never kept
    bool lacksService = false;
};

}  // namespace engine
