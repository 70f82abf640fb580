#include "hosts/headless_player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "engine/registries.h"
#include "engine/store.h"
#include "hosts/state_dump.h"

namespace hosts {

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error("script:" + std::to_string(line) + ": " + message), line_(line) {}

namespace {

// The game failed (as opposed to the script being wrong).
struct GameFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

long framesFor(double seconds) {
    return std::lround(seconds * 60);
}

std::optional<long long> parseInteger(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off at most `words` words; the rest of the line (trimmed) becomes the last item.
std::vector<std::string> splitWords(const std::string& line, std::size_t words, bool keepRest) {
    std::vector<std::string> out;
    std::size_t i = 0, n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && blank(line[i])) ++i;
        if (i >= n) break;
        if (keepRest && out.size() == words) {
            out.push_back(trim(line.substr(i)));
            break;
        }
        std::size_t j = i;
        while (j < n && !blank(line[j])) ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

struct Rule {
    const char* name;
    int args;  // words after the command; -1: checked by the command itself
    const char* usage;
};

const Rule kRules[] = {
    {"store", -1, "store KEY bool|int|float|string VALUE"},
    {"start", 0, "start"},
    {"set", -1, "set GLOBAL VALUE"},
    {"open", 1, "open CLASS"},
    {"wait", 1, "wait SECONDS"},
    {"tap", 2, "tap X Y"},
    {"down", 2, "down X Y"},
    {"move", 2, "move X Y"},
    {"up", 2, "up X Y"},
    {"drag", 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"back", 0, "back"},
    {"pause", 0, "pause"},
    {"resume", 0, "resume"},
    {"context-lost", 0, "context-lost"},
    {"host", -1, "host EVENT [VALUE]"},
    {"monkey", 2, "monkey COUNT SECONDS"},
    {"shot", -1, "shot PATH"},
    {"dump", -1, "dump PATH"},
};

const Rule* findRule(const std::string& name) {
    for (const auto& r : kRules)
        if (name == r.name) return &r;
    return nullptr;
}

double number(int line, const std::string& cmd, const std::string& word, bool nonNegative = false) {
    auto v = parseDecimal(word);
    if (!v) throw ScriptError(line, cmd + ": '" + word + "' is not a decimal number");
    if (nonNegative && *v < 0) throw ScriptError(line, cmd + ": '" + word + "' must not be negative");
    return *v;
}

void checkStoreValue(int line, const std::string& type, const std::string& value) {
    if (type == "bool") {
        if (value != "true" && value != "false" && value != "1" && value != "0")
            throw ScriptError(line, "store: bool value must be true, false, 1 or 0, not '" + value + "'");
    } else if (type == "int") {
        auto v = parseInteger(value);
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            throw ScriptError(line, "store: '" + value + "' is not an int");
    } else if (type == "float") {
        number(line, "store", value);
    } else if (type != "string") {
        throw ScriptError(line, "store: unknown type '" + type + "' (bool, int, float or string)");
    }
}

volatile std::sig_atomic_t gCrashing = 0;

void crashSignal(int sig) {
    if (!gCrashing) {
        gCrashing = 1;
        const char msg[] = "abc-game: the game crashed (fatal signal)\n";
        ssize_t r = ::write(2, msg, sizeof msg - 1);
        (void)r;
    }
    _exit(1);
}

void crashTerminate() {
    const char* what = "unknown";
    try {
        if (auto e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "abc-game: the game failed: %s\n", what);
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

std::optional<double> parseDecimal(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t digits = 0, start = i;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && !dot)
            dot = true;
        else
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    // strtod after the checks: the text is plain decimal by now.
    std::string t = s.substr(s[0] == '+' ? 1 : 0);
    (void)start;
    errno = 0;
    double v = std::strtod(t.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<ScriptCommand> parseScript(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    bool started = false;
    while (std::getline(in, raw)) {
        ++line;
        if (raw.size() > kMaxScriptLine)
            throw ScriptError(line, "line longer than " + std::to_string(kMaxScriptLine) + " characters");
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        auto head = splitWords(raw, 1, true);
        if (head.empty()) continue;
        ScriptCommand c;
        c.line = line;
        c.name = head[0];
        const Rule* rule = findRule(c.name);
        if (!rule) throw ScriptError(line, "unknown command '" + c.name + "'");
        auto usage = [&](const std::string& why) {
            return ScriptError(line, c.name + ": " + why + " (usage: " + rule->usage + ")");
        };
        std::string rest = head.size() > 1 ? head[1] : std::string();

        if (c.name == "store") {
            c.args = splitWords(rest, 2, true);
            if (c.args.size() < 3) throw usage("expects a key, a type and a value");
            if (started) throw ScriptError(line, "store: must come before start");
            checkStoreValue(line, c.args[1], c.args[2]);
        } else if (c.name == "set") {
            c.args = splitWords(rest, 1, true);
            if (c.args.size() < 2) throw usage("expects a global and a value");
        } else if (c.name == "shot" || c.name == "dump") {
            if (rest.empty()) throw usage("expects a path");
            c.args = {rest};
        } else if (c.name == "host") {
            c.args = splitWords(rest, 0, false);
            if (c.args.empty()) throw usage("expects an event");
            const std::string& ev = c.args[0];
            std::size_t want;
            if (ev == "banner" || ev == "video-ad-available")
                want = 2;
            else if (ev == "video-ad-shown" || ev == "share-done")
                want = 1;
            else
                throw ScriptError(line, "host: unknown event '" + ev +
                                            "' (banner, video-ad-available, video-ad-shown, share-done)");
            if (c.args.size() != want)
                throw ScriptError(line,
                                  "host " + ev + (want == 2 ? ": expects one value" : ": takes no value"));
            if (ev == "video-ad-available" && c.args[1] != "0" && c.args[1] != "1")
                throw ScriptError(line, "host video-ad-available: value must be 0 or 1");
        } else {
            c.args = splitWords(rest, 0, false);
            if (static_cast<int>(c.args.size()) != rule->args)
                throw usage("expects " + std::to_string(rule->args) + " argument" +
                            (rule->args == 1 ? "" : "s") + ", got " + std::to_string(c.args.size()));
            if (c.name == "wait") number(line, c.name, c.args[0], true);
            if (c.name == "tap" || c.name == "down" || c.name == "move" || c.name == "up")
                for (const auto& a : c.args) number(line, c.name, a);
            if (c.name == "drag") {
                for (int i = 0; i < 4; ++i) number(line, c.name, c.args[i]);
                number(line, c.name, c.args[4], true);
            }
            if (c.name == "monkey") {
                auto n = parseInteger(c.args[0]);
                if (!n || *n < 0) throw ScriptError(line, "monkey: COUNT must be a whole number >= 0");
                number(line, c.name, c.args[1], true);
            }
            if (c.name == "start") {
                if (started) throw ScriptError(line, "start: the game has already started");
                started = true;
            }
            if ((c.name == "pause" || c.name == "resume" || c.name == "context-lost") && !started)
                throw ScriptError(line, c.name + ": the game has not started (use start first)");
        }
        out.push_back(std::move(c));
    }
    return out;
}

namespace {

void requireSceneClass(int line, const std::string& name) {
    auto& reg = engine::SceneRegistry::instance();
    if (reg.has(name)) return;
    std::string known;
    for (const auto& n : reg.names()) known += (known.empty() ? "" : ", ") + n;
    throw ScriptError(line, "open: unknown scene class '" + name + "' (known: " + known + ")");
}

}  // namespace

void installRecordingServices() {
    auto& s = engine::services();
    s.host = std::make_shared<engine::RecordingHost>();
    s.analytics = std::make_shared<engine::RecordingAnalytics>();
    s.messageBox = std::make_shared<engine::RecordingMessageBox>();
    engine::audio().setBackend(nullptr);
    engine::audio().setRecording(true);
}

void installCrashHandlers() {
    std::set_terminate(crashTerminate);
    struct sigaction sa {};
    sa.sa_handler = crashSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    // The sanitizers report memory faults themselves (and exit non-zero).
#if !defined(__SANITIZE_ADDRESS__)
    sigaction(SIGSEGV, &sa, nullptr);
    sigaction(SIGBUS, &sa, nullptr);
#endif
    sigaction(SIGABRT, &sa, nullptr);
    sigaction(SIGFPE, &sa, nullptr);
    sigaction(SIGILL, &sa, nullptr);
}

HeadlessPlayer::HeadlessPlayer(int width, int height, AppFactory factory)
    : width_(width), height_(height), factory_(std::move(factory)) {
    if (!factory_) factory_ = [] { return engine::createApplication(); };
    engine::director().setWindowSize(engine::Size(float(width_), float(height_)));
}

HeadlessPlayer::~HeadlessPlayer() = default;

void HeadlessPlayer::frame() {
    engine::director().step(kFrame);
    if (frameHook_) frameHook_();
}

void HeadlessPlayer::frames(long n) {
    for (long i = 0; i < n; ++i) frame();
}

void HeadlessPlayer::start(int line) {
    engine::director().setWindowSize(engine::Size(float(width_), float(height_)));
    app_ = factory_();
    if (!app_) throw GameFailure("start-up made no application");
    if (!app_->applicationDidFinishLaunching()) throw GameFailure("start-up failed");
}

void HeadlessPlayer::touch(int line, const std::string& what, int phase, double x, double y) {
    auto p = static_cast<engine::TouchPhase>(phase);
    if (p == engine::TouchPhase::Began && touchDown_)
        throw ScriptError(line, what + ": a touch is already down (use up first)");
    if (p != engine::TouchPhase::Began && !touchDown_)
        throw ScriptError(line, what + ": no touch is down (use down first)");
    touchDown_ = p == engine::TouchPhase::Began || p == engine::TouchPhase::Moved;
    engine::director().dispatchTouch(p, 0, engine::Vec2(float(x), float(y)));
}

void HeadlessPlayer::monkey(int line, long count, double seconds) {
    if (touchDown_) throw ScriptError(line, "monkey: a touch is down (use up first)");
    // Its own generator, seeded from the game's source: repeatable with --seed.
    std::mt19937_64 gen(static_cast<std::uint64_t>(engine::Random::instance().next()));
    auto below = [&](long n) {
        return n > 0 ? static_cast<long>(gen() % static_cast<std::uint64_t>(n)) : 0L;
    };
    auto point = [&] { return engine::Vec2(float(below(width_)), float(below(height_))); };
    const long total = framesFor(seconds);
    long done = 0;
    auto advance = [&](long n) {
        frames(n);
        done += n;
    };
    using P = engine::TouchPhase;
    auto& d = engine::director();
    for (long i = 0; i < count; ++i) {
        long due = total * i / count;
        if (done < due) advance(due - done);
        // Each event keeps within its share of the time, so the monkey lasts exactly SECONDS.
        long budget = std::max(0L, total * (i + 1) / count - done);
        long kind = below(100);
        if (kind < 50) {
            auto p = point();
            d.dispatchTouch(P::Began, 0, p);
            advance(std::min(1L, budget));
            d.dispatchTouch(P::Ended, 0, p);
        } else if (kind < 80) {
            auto a = point(), b = point();
            long steps = std::min(2 + below(19), budget);
            d.dispatchTouch(P::Began, 0, a);
            for (long s = 1; s <= steps; ++s) {
                advance(1);
                float t = float(s) / float(steps);
                d.dispatchTouch(P::Moved, 0, a + (b - a) * t);
            }
            if (steps == 0) d.dispatchTouch(P::Moved, 0, b);
            d.dispatchTouch(P::Ended, 0, b);
        } else if (kind < 92 || !app_) {
            d.dispatchBackKey();
        } else {
            // No touches reach a game in the background.
            app_->applicationDidEnterBackground();
            advance(std::min(1 + below(30), budget));
            app_->applicationWillEnterForeground();
        }
    }
    if (done < total) advance(total - done);
}

engine::TexturePtr HeadlessPlayer::renderFrame() const {
    auto tex = engine::Texture::createEmpty(width_, height_, "frame");
    {
        engine::Canvas canvas(
            tex, engine::Canvas::designToSurface(engine::director().designSize(), width_, height_));
        canvas.clear(engine::Color4F{0, 0, 0, 1});
        engine::director().render(canvas);
    }
    tex->touch();
    return tex;
}

void HeadlessPlayer::execute(const ScriptCommand& c, std::ostream& out) {
    const auto& a = c.args;
    const int line = c.line;
    auto num = [&](std::size_t i) { return *parseDecimal(a[i]); };
    using P = engine::TouchPhase;
    auto& d = engine::director();

    if (c.name == "store") {
        if (started()) throw ScriptError(line, "store: must come before start");
        auto& s = engine::store();
        const std::string &key = a[0], &type = a[1], &value = a[2];
        if (type == "bool")
            s.setBool(key, value == "true" || value == "1");
        else if (type == "int")
            s.setInt(key, static_cast<int>(std::stoll(value)));
        else if (type == "float")
            s.setFloat(key, static_cast<float>(num(2)));
        else
            s.setString(key, value);
    } else if (c.name == "start") {
        if (started()) throw ScriptError(line, "start: the game has already started");
        start(line);
    } else if (c.name == "set") {
        auto& g = engine::GlobalRegistry::instance();
        if (!g.all().count(a[0])) throw ScriptError(line, "set: unknown global '" + a[0] + "'");
        if (!g.set(a[0], a[1])) throw ScriptError(line, "set: bad value '" + a[1] + "' for " + a[0]);
    } else if (c.name == "open") {
        auto& reg = engine::SceneRegistry::instance();
        requireSceneClass(line, a[0]);
        if (d.runningTransition())
            throw ScriptError(line, "open: a scene transition is running; wait for it to end");
        auto scene = reg.make(a[0]);
        if (!scene) throw GameFailure("open: the scene " + a[0] + " could not be made");
        if (d.runningScene())
            d.replaceScene(scene);
        else
            d.runWithScene(scene);
    } else if (c.name == "wait") {
        frames(framesFor(num(0)));
    } else if (c.name == "tap") {
        touch(line, "tap", int(P::Began), num(0), num(1));
        frame();
        touch(line, "tap", int(P::Ended), num(0), num(1));
    } else if (c.name == "down") {
        touch(line, "down", int(P::Began), num(0), num(1));
    } else if (c.name == "move") {
        touch(line, "move", int(P::Moved), num(0), num(1));
    } else if (c.name == "up") {
        touch(line, "up", int(P::Ended), num(0), num(1));
    } else if (c.name == "drag") {
        double x1 = num(0), y1 = num(1), x2 = num(2), y2 = num(3);
        long n = std::max(1L, framesFor(num(4)));
        touch(line, "drag", int(P::Began), x1, y1);
        for (long i = 1; i <= n; ++i) {
            frame();
            double t = double(i) / double(n);
            touch(line, "drag", int(P::Moved), x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
        touch(line, "drag", int(P::Ended), x2, y2);
    } else if (c.name == "back") {
        d.dispatchBackKey();
    } else if (c.name == "pause" || c.name == "resume" || c.name == "context-lost") {
        if (!started()) throw ScriptError(line, c.name + ": the game has not started (use start first)");
        if (c.name == "pause")
            app_->applicationDidEnterBackground();
        else if (c.name == "resume")
            app_->applicationWillEnterForeground();
        else
            app_->contextRecreated();
    } else if (c.name == "host") {
        const std::string& ev = a[0];
        if (ev == "banner") {
            std::string v = a[1];
            engine::postHostCallback([v](engine::HostCallbacks& cb) { cb.bannerHeight(v); });
        } else if (ev == "video-ad-available") {
            bool v = a[1] == "1";
            engine::postHostCallback([v](engine::HostCallbacks& cb) { cb.videoAdAvailable(v); });
        } else if (ev == "video-ad-shown") {
            engine::postHostCallback([](engine::HostCallbacks& cb) { cb.videoAdShown(); });
        } else {
            engine::postHostCallback([](engine::HostCallbacks& cb) { cb.shareDone(); });
        }
    } else if (c.name == "monkey") {
        monkey(line, static_cast<long>(*parseInteger(a[0])), num(1));
    } else if (c.name == "shot") {
        auto tex = renderFrame();
        if (!tex->savePng(a[0])) throw ScriptError(line, "shot: cannot write " + a[0]);
    } else if (c.name == "dump") {
        std::string text = dumpStateText();
        if (a[0] == "-") {
            out << text;
            out.flush();
        } else {
            std::ofstream f(a[0], std::ios::binary);
            f << text;
            f.close();
            if (!f) throw ScriptError(line, "dump: cannot write " + a[0]);
        }
    } else {
        throw ScriptError(line, "unknown command '" + c.name + "'");
    }
}

int HeadlessPlayer::run(const std::string& script, std::ostream& out, std::ostream& err) {
    std::vector<ScriptCommand> commands;
    try {
        commands = parseScript(script);
        // The scene classes are registered before the script runs, so a wrong name is found
        // here like every other script error.
        for (const auto& c : commands)
            if (c.name == "open") requireSceneClass(c.line, c.args[0]);
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return 2;
    }
    int line = 0;
    try {
        for (const auto& c : commands) {
            line = c.line;
            execute(c, out);
        }
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "script:" << line << ": the game failed: " << e.what() << "\n";
        return 1;
    } catch (...) {
        err << "script:" << line << ": the game failed\n";
        return 1;
    }
    return 0;
}

int runHeadless(const HostOptions& options, const std::string& scriptPath, AppFactory factory,
                std::ostream& out, std::ostream& err) {
    std::ifstream file(scriptPath, std::ios::binary);
    if (!file) {
        err << "abc-game: cannot read the script " << scriptPath << "\n";
        return 2;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        prepareEngine(options);
    } catch (const std::exception& e) {
        err << "abc-game: " << e.what() << "\n";
        return 2;
    }
    installRecordingServices();
    HeadlessPlayer player(options.width, options.height, std::move(factory));
    return player.run(text, out, err);
}

}  // namespace hosts
