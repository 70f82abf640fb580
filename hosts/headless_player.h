// The headless player: plays a script of input against the virtual clock and writes shots and
// state dumps. Usable in-process (tests) and by `abc-game --headless`.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/texture.h"
#include "hosts/host_impl.h"

namespace hosts {

struct ScriptCommand {
    int line = 0;
    std::string name;
    // The words after the command; for store's string value, set's value, shot and dump the
    // last one is the rest of the line.
    std::vector<std::string> args;
};

// A bad script line; what() reads "script:LINE: message".
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

  private:
    int line_;
};

// The longest script line, in bytes without its end of line: scripts are written by hand
// and a longer line is a damaged file, refused with its number.
inline constexpr std::size_t kMaxScriptLine = 4096;

// Decimal numbers only: optional sign, digits, optional fraction.
std::optional<double> parseDecimal(const std::string& s);
// Checks every line (command, argument count, numbers, store before start, ...) and throws
// ScriptError for the first bad one.
std::vector<ScriptCommand> parseScript(const std::string& text);

// Recording host, analytics and message box; audio without a backend, its calls recorded.
void installRecordingServices();
// Exit status 1 on std::terminate and fatal signals, so that a crash never reads as success.
void installCrashHandlers();

class HeadlessPlayer {
  public:
    static constexpr double kFrame = 1.0 / 60;

    // factory makes the application at `start` (default: engine::createApplication).
    HeadlessPlayer(int width, int height, AppFactory factory = {});
    ~HeadlessPlayer();
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // 0 when the script ran to its end, 2 for a script error, 1 when the game failed; the
    // message goes to err, `dump -` to out.
    int run(const std::string& script, std::ostream& out, std::ostream& err);
    // One command; throws ScriptError, and lets the game's own exceptions through.
    void execute(const ScriptCommand& c, std::ostream& out);

    void frame();
    // Runs after every frame the player plays (tests look at each one).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    bool started() const { return app_ != nullptr; }
    engine::Application* application() const { return app_.get(); }
    // The current frame as a picture of the window size.
    engine::TexturePtr renderFrame() const;

  private:
    void start(int line);
    void touch(int line, const std::string& what, int phase, double x, double y);
    void frames(long n);
    void monkey(int line, long count, double seconds);

    int width_, height_;
    AppFactory factory_;
    std::unique_ptr<engine::Application> app_;
    bool touchDown_ = false;
    std::function<void()> frameHook_;
};

// `abc-game --headless`: sets up the engine from the options, reads and plays the script.
int runHeadless(const HostOptions& options, const std::string& scriptPath, AppFactory factory,
                std::ostream& out, std::ostream& err);

}  // namespace hosts
