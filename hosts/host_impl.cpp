/*
 * Prepares the engine before the application starts and then stands in for the platform the game
 * calls into. prepareEngine turns the options into engine-wide state, with the environment and the
 * compile-time assets folder as fallbacks. The host and the message box log each request first; if
 * an overlay was handed to them, they also open boxes on it. A prompt's answer comes back later
 * through a callback, so no call here waits for the player.
 */
#include "hosts/host_impl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"

namespace fs = std::filesystem;

namespace hosts {

// A variable that is set but empty counts as unset. Without a usable HOME the same subfolders go
// under the system's temporary directory. Only the path is built here; prepareEngine creates the
// folder.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "abc-game").string();
    const char* home = std::getenv("HOME");
    fs::path base = (home && *home) ? fs::path(home) : fs::temp_directory_path();
    return (base / ".local" / "share" / "abc-game").string();
}

std::optional<std::string> normalizeLanguage(const std::string& code) {
    if (code.size() != 2) return std::nullopt;
    std::string out;
    for (char c : code) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return std::nullopt;
        // Setting bit 0x20 lowers an ASCII letter: 'F' (0x46) becomes 'f' (0x66), and 'f' stays as
        // it is. This holds only because the line above has let nothing but letters through.
        out.push_back(static_cast<char>(c | 0x20));
    }
    return out;
}

// The first variable with a value decides, even if it names no language: LC_ALL=C.UTF-8 gives "en"
// although LANG says fr_FR.UTF-8.
std::string languageFromEnvironment() {
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        // "fr_FR.UTF-8" -> "fr"; "C", "C.UTF-8" and "POSIX" name no language.
        std::string s(v);
        auto lang = normalizeLanguage(s.substr(0, 2));
        bool ends = s.size() == 2 || !std::isalpha(static_cast<unsigned char>(s[2]));
        return lang && ends ? *lang : "en";
    }
    return "en";
}

void prepareEngine(const HostOptions& o) {
    auto& files = engine::Files::instance();
    std::string assets = o.assetsDir.empty() ? std::string(ABC_ASSETS_DIR) : o.assetsDir;
    files.setAssetsDir(assets);

    std::string data = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    std::error_code ec;
    // The error code only keeps this from throwing; the directory test below decides, so a folder
    // that already exists is fine.
    fs::create_directories(data, ec);
    if (!fs::is_directory(data)) throw std::runtime_error("cannot create the data directory " + data);
    files.setWritableDir(data);
    engine::store().open((fs::path(data) / kStoreFileName).string());

    // The manifest of the given assets, else the one kept with the sources.
    for (const std::string& dir : {assets, std::string(ABC_ASSETS_DIR)}) {
        std::string manifest = (fs::path(dir) / "placeholders.json").string();
        if (engine::Files::exists(manifest)) {
            engine::TextureCache::instance().placeholders().load(manifest);
            break;
        }
    }

    // Tests whether a seed was given, not its value, so a seed of 0 still gives a repeatable run.
    if (o.seed)
        engine::Random::instance().seed(*o.seed);
    else
        engine::Random::instance().seedFromSystem();

    auto& s = engine::services();
    s.deviceLanguage = o.language.empty() ? languageFromEnvironment() : o.language;
    s.analyticsTrackingId = o.analyticsId;
}

namespace {

bool isPrintCall(const std::string& method) {
    std::string m;
    for (char c : method) m.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return m.find("print") != std::string::npos;
}

}  // namespace

static std::string joinArgs(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) {
        if (!out.empty()) out += ", ";
        out += a;
    }
    return out;
}

bool DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
    // Every call the game makes is answered (logged); the bridge's and the activity's names alike.
    engine::logTagged("host", "%s(%s)", method.c_str(), joinArgs(args).c_str());
    bool share = method == "Open_Share_Sheet" || method == "SaveImageAndroidJNI";
    if (share || isPrintCall(method)) {
        std::string name = args.empty() || args[0].empty() ? "Image_Save.png" : args[0];
        std::string path = engine::Files::instance().writablePath(name);
        if (share)
            engine::logTagged("host", "share sheet: no sharing on the desktop; the picture is %s",
                              path.c_str());
        else
            engine::logTagged("host", "print: no printing on the desktop; the sheet is %s", path.c_str());
    } else if (method == "getInstance" && boxes_) {
        // The game goes on under the prompt; only yes ends it.
        std::function<void()> quit = quit_;
        // The callback holds its own copy of the quit action, so it needs nothing from this object
        // once the box is open, and a later setQuit does not change a prompt already shown.
        if (!quit)
            quit = [] {
                SDL_Event ev{};
                ev.type = SDL_QUIT;
                SDL_PushEvent(&ev);
            };
        boxes_->open({kExitPromptTitle, kExitPromptText, {"No", "Yes"}, [quit](int button) {
                          // The number follows the order of the labels: 0 is No, 1 is Yes.
                          // Reordering the labels means changing this test too.
                          if (button == 1) quit();
                      }});
    }
    return true;
}

bool DesktopAnalytics::setTracker(const std::string& trackingId) {
    engine::logTagged("analytics", "tracker %s", trackingId.empty() ? "not configured" : "set");
    return true;
}

bool DesktopAnalytics::sendScreen(const std::string& name) {
    engine::logTagged("analytics", "screen %s", name.c_str());
    return true;
}

void DesktopMessageBox::show(const std::string& message, const std::string& title) {
    engine::logTagged("message", "%s: %s", title.c_str(), message.c_str());
    if (boxes_) boxes_->open({title, message, {engine::kMessageBoxButton}, {}});
}

}  // namespace hosts
