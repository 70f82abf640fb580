// abc-game: the game in a window (default) or headless, playing a script.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>

#include "app/startup/scene_list.h"
#include "engine/platform.h"
#include "hosts/desktop_window.h"
#include "hosts/headless_player.h"

namespace desktop {
// demo_scene.cpp
void registerDemoScene();
// Handed to either host as the application factory when --demo is given.
std::unique_ptr<engine::Application> makeDemoApplication();
}  // namespace desktop

namespace {

// Goes to stdout for --help and to stderr after the message of a usage error. ABC_ASSETS_DIR is a
// string literal macro, so the default shown is fixed when the program is built.
const char* kUsage =
    "usage: abc-game [--assets DIR] [--data DIR] [--window WxH] [--seed N] [--language CODE]\n"
    "                [--analytics-id ID] [--demo] [--frames N --shot PATH]\n"
    "       abc-game --headless --script FILE [--assets DIR] [--data DIR] [--window WxH] [--seed N]\n"
    "                [--language CODE] [--demo]\n"
    "\n"
    "  --assets DIR       pictures, sounds and texts (default: " ABC_ASSETS_DIR
    ")\n"
    "  --data DIR         writable folder for the store and Image_Save.png\n"
    "                     (default: $XDG_DATA_HOME/abc-game or ~/.local/share/abc-game)\n"
    "  --window WxH       window size in pixels (default 1024x768)\n"
    "  --seed N           seed of the random source (repeatable runs)\n"
    "  --language CODE    device language, two letters (default: from the locale, else en)\n"
    "  --analytics-id ID  analytics tracking identifier (default: $ABC_ANALYTICS_ID, empty)\n"
    "  --demo             run the engine demo scene instead of the game\n"
    "  --frames N         run N frames, then quit (with --shot: save the window as PNG)\n"
    "  --headless         no window: play the script FILE (see the README for its commands)\n";

// Returns the exit status so that main() can return the call directly. Status 2 keeps a wrong
// command line apart from the 1 that a failed checkPng() gives.
int usageError(const std::string& msg) {
    std::cerr << "abc-game: " << msg << "\n\n" << kUsage;
    return 2;
}

// Splits at the first 'x' and takes both halves as whole numbers from 1 to 8192. "1024x768" gives
// 1024 and 768, while "1024x768x2" fails because the second half is "768x2". On failure w may
// already have been overwritten, so the caller must not go on with it.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto num = [](const std::string& t, int& out) {
        // from_chars takes no leading space or plus sign and reports overflow through ec.
        // Comparing p with the end rejects trailing characters, as in "768px".
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size() && !t.empty() && out > 0 && out <= 8192;
    };
    return num(s.substr(0, x), w) && num(s.substr(x + 1), h);
}

// Hidden check for the window test: exit 0 when the PNG holds at least two colours.
int checkPng(const std::string& path) {
    // cairo returns a surface object even when loading fails, so the status tells success from
    // failure and the surface is destroyed on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "abc-game: cannot read " << path << "\n";
        cairo_surface_destroy(s);
        return 1;
    }
    // cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Rows may be padded, so each row is found by the stride and not by width times 4.
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Two different pixel values settle the answer, so both loops stop as soon as the set holds
    // two.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < h && colours.size() < 2; ++y)
        for (int x = 0; x < w && colours.size() < 2; ++x) {
            std::uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            colours.insert(px);
        }
    cairo_surface_destroy(s);
    std::cout << w << "x" << h << (colours.size() >= 2 ? " not blank" : " blank") << "\n";
    return colours.size() >= 2 ? 0 : 1;
}

}  // namespace

// Reads all options first, then checks how they combine, and only then registers scenes and starts
// a host. Help ends with 0 and a usage error with 2; otherwise the status comes from checkPng() or
// the host.
int main(int argc, char** argv) {
    hosts::WindowOptions win;
    // A reference into win, so one set of assignments serves both modes: the headless player gets
    // only this part, the window gets the whole.
    hosts::HostOptions& host = win.host;
    // Read before the arguments, so that --analytics-id overrides the environment.
    if (const char* id = std::getenv("ABC_ANALYTICS_ID")) host.analyticsId = id;
    bool headless = false, demo = false, framesGiven = false;
    std::string script;

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        bool inlineValue = false;
        // Accepts "--seed=5" as well as "--seed 5". The split is at the first '=', so the value
        // itself may contain more of them.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.erase(eq);
            inlineValue = true;
        }
        // Advances i past the value, so the loop does not read it as an option; call it at most
        // once per option. An inline value may be empty, as in "--seed=", and still counts as
        // given, which is why the number options test for emptiness themselves.
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--demo") {
            demo = true;
        } else if (arg == "--check-png") {
            if (!needValue()) return usageError("--check-png needs a file");
            return checkPng(value);
        } else if (arg == "--click") {
            // Hidden, for the window test: FRAME,X,Y in window pixels.
            hosts::WindowOptions::Click c{};
            // The closing %c matches only if something follows the last number, which raises the
            // count from 3 to 4 and rejects the argument.
            char tail = 0;
            if (!needValue() || std::sscanf(value.c_str(), "%ld,%d,%d%c", &c.frame, &c.x, &c.y, &tail) != 3 ||
                c.frame < 0)
                return usageError("--click expects FRAME,X,Y, e.g. 240,512,685");
            win.clicks.push_back(c);
        } else if (arg == "--back") {
            // Hidden, for the window test: the back key (Escape) before FRAME.
            long frame = -1;
            char tail = 0;
            if (!needValue() || std::sscanf(value.c_str(), "%ld%c", &frame, &tail) != 1 || frame < 0)
                return usageError("--back expects FRAME, e.g. 120");
            win.backKeys.push_back(frame);
        } else if (arg == "--resize") {
            // Hidden, for the window test: FRAME,WxH resizes the window before that frame.
            hosts::WindowOptions::Resize r{};
            char tail = 0;
            if (!needValue() ||
                std::sscanf(value.c_str(), "%ld,%dx%d%c", &r.frame, &r.width, &r.height, &tail) != 3 ||
                r.frame < 0 || r.width <= 0 || r.height <= 0)
                return usageError("--resize expects FRAME,WxH, e.g. 120,1920x1080");
            win.resizes.push_back(r);
        } else if (arg == "--script" || arg == "--assets" || arg == "--data" || arg == "--window" ||
                   arg == "--seed" || arg == "--language" || arg == "--analytics-id" || arg == "--frames" ||
                   arg == "--shot") {
            // One check serves the whole group. The last branch below takes whatever is left,
            // which is --shot, so an option added to this group needs its own branch before it.
            if (!needValue()) return usageError(arg + " needs a value");
            if (arg == "--script") {
                script = value;
            } else if (arg == "--assets") {
                host.assetsDir = value;
            } else if (arg == "--data") {
                host.dataDir = value;
            } else if (arg == "--window") {
                if (!parseSize(value, host.width, host.height))
                    return usageError("--window expects WxH, e.g. 1024x768, not '" + value + "'");
            } else if (arg == "--seed") {
                // Parsed into a local, so host.seed is set only from a complete number. A minus
                // sign fails because the type is unsigned.
                std::uint64_t seed = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
                if (ec != std::errc() || p != value.data() + value.size() || value.empty())
                    return usageError("--seed expects a whole number, not '" + value + "'");
                host.seed = seed;
            } else if (arg == "--language") {
                auto lang = hosts::normalizeLanguage(value);
                if (!lang) return usageError("--language expects two letters, e.g. fr, not '" + value + "'");
                host.language = *lang;
            } else if (arg == "--analytics-id") {
                host.analyticsId = value;
            } else if (arg == "--frames") {
                char* end = nullptr;
                long n = std::strtol(value.c_str(), &end, 10);
                // strtol leaves end at the first character it could not use, so a nonzero *end
                // means trailing text.
                if (value.empty() || *end || n <= 0) return usageError("--frames expects a number > 0");
                win.frames = n;
                framesGiven = true;
            } else {
                win.shot = value;
            }
        } else {
            return usageError("unknown option '" + arg + "'");
        }
    }

    // These checks wait until the loop is over, so the order of the options does not matter.
    if (!win.shot.empty() && !framesGiven) return usageError("--shot needs --frames N");
    if (headless && (framesGiven || !win.shot.empty() || !win.clicks.empty() || !win.backKeys.empty() ||
                     !win.resizes.empty()))
        return usageError("--frames and --shot are for the window; use the script's shot command");
    if (!headless && !script.empty()) return usageError("--script needs --headless");
    if (headless && script.empty()) return usageError("--headless needs --script FILE");

    // Every scene class before anything runs: a script's `open` is checked against them.
    registerScenes();
    desktop::registerDemoScene();
    hosts::AppFactory factory;
    // Without --demo the factory stays as constructed, and the host runs the game.
    if (demo) factory = desktop::makeDemoApplication;

    hosts::installCrashHandlers();
    if (headless) return hosts::runHeadless(host, script, factory, std::cout, std::cerr);
    return hosts::runWindow(win, factory);
}
