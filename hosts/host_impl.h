// What both hosts share: the options that set up the engine before start-up, and the desktop
// implementations of the host activity, the analytics service and the message box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "hosts/box_overlay.h"

namespace hosts {

struct HostOptions {
    std::string assetsDir;  // empty: the compile-time assets folder
    std::string dataDir;    // empty: the per-user data directory
    int width = 1024, height = 768;
    std::optional<std::uint64_t> seed;
    std::string language;  // empty: from the environment's locale
    std::string analyticsId;
};

// Makes the application at start-up (the game's, or the demo's).
using AppFactory = std::function<std::unique_ptr<engine::Application>()>;

// $XDG_DATA_HOME/abc-game, else ~/.local/share/abc-game.
std::string defaultDataDir();
// The device language from LC_ALL, LC_MESSAGES or LANG (first two letters, lower case), else "en".
std::string languageFromEnvironment();
// Two ASCII letters, lowered; nullopt otherwise.
std::optional<std::string> normalizeLanguage(const std::string& code);

// Folders (the data folder is created), the store file, the placeholder manifest, the random
// source, the device language and the analytics setting. Throws std::runtime_error when the
// data folder cannot be created.
void prepareEngine(const HostOptions& options);

// The store file inside the data folder.
inline constexpr const char* kStoreFileName = "UserDefault.json";

// Answers every call by logging it; share ("Open_Share_Sheet", "SaveImageAndroidJNI") and print
// ("printImage") name the saved picture's full path; the exit prompt ("getInstance") asks with a
// No/Yes box and quits on yes.
class DesktopHost : public engine::Host {
  public:
    bool call(const std::string& method, const std::vector<std::string>& args) override;
    void setBoxes(std::shared_ptr<BoxOverlay> boxes) { boxes_ = std::move(boxes); }
    // What yes does; by default it asks the window to close.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

  private:
    std::shared_ptr<BoxOverlay> boxes_;
    std::function<void()> quit_;
};

inline constexpr const char* kExitPromptTitle = "ABC";
inline constexpr const char* kExitPromptText = "Do you want to leave the game?";

// Logs the screens; the tracking identifier is only noted as set, never written anywhere.
class DesktopAnalytics : public engine::Analytics {
  public:
    bool setTracker(const std::string& trackingId) override;
    bool sendScreen(const std::string& name) override;
};

// Logs the box and opens it over the scene, with the platform box's one button.
class DesktopMessageBox : public engine::MessageBox {
  public:
    void show(const std::string& message, const std::string& title) override;
    void setBoxes(std::shared_ptr<BoxOverlay> boxes) { boxes_ = std::move(boxes); }

  private:
    std::shared_ptr<BoxOverlay> boxes_;
};

}  // namespace hosts
