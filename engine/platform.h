// What the host platform provides: files and folders, the random source, the message box,
// the host activity, the analytics service, the game's registries and the application.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/node.h"

namespace engine {

// Asset and writable folders.
class Files {
public:
    static Files& instance();
    void setAssetsDir(std::string d) { assets_ = std::move(d); }
    const std::string& assetsDir() const { return assets_; }
    void setWritableDir(std::string d) { writable_ = std::move(d); }
    const std::string& writableDir() const { return writable_; }
    // Full path of an asset, or "" when the file is missing. Names never leave the assets
    // folder ("..", absolute paths).
    std::string assetPath(const std::string& name) const;
    std::string writablePath(const std::string& name) const;
    static bool exists(const std::string& path);
    // Reads a whole regular file of at most `limit` bytes into out; false (out untouched) for
    // anything else: missing, a folder, a FIFO or a device (never waited on), larger, unreadable.
    static constexpr std::size_t kReadLimit = std::size_t(16) << 20;  // 16 MiB
    static bool readFile(const std::string& path, std::string& out, std::size_t limit = kReadLimit);

private:
    std::string assets_ = "assets";
    std::string writable_ = ".";
};

// The random source: seeded for repeatable runs, else from the system. The game draws from
// instance(); particle systems from particles(), a stream of its own, so that how many particles
// a burst emits never shifts the game's draws. Seeding the game's source seeds both.
class Random {
public:
    static Random& instance();
    static Random& particles();
    void seed(std::uint64_t s);
    void seedFromSystem();
    // Non-negative, like rand().
    int next();
    // [0, n) for n > 0, else 0.
    int below(int n);
    // [0, 1).
    double uniform();
    // [-1, 1].
    double minusOneToOne();

    // For tests: the next calls of next() return these values (negative ones as 0), and of
    // below(n) these values modulo n, in order; then the seeded sequence goes on where it was.
    void handNext(std::vector<int> values);
    std::size_t handedLeft() const { return handed_.size() - handedPos_; }
    void clearHanded();

private:
    bool takeHanded(int& v);
    std::mt19937_64 gen_{0x5eed};
    std::vector<int> handed_;
    std::size_t handedPos_ = 0;
};
inline int random(int n) { return Random::instance().below(n); }

// The platform's alert: a title, a text and one button that closes it; the game goes on under it.
inline constexpr const char* kMessageBoxButton = "OK";
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& message, const std::string& title) = 0;
};

// Calls to the host activity, by the bridge's method name. Returns false when the host lacks
// the method (the call is then a no-op).
class Host {
public:
    virtual ~Host() = default;
    virtual bool call(const std::string& method, const std::vector<std::string>& args) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    // False when the service lacks the method.
    virtual bool setTracker(const std::string& trackingId) = 0;
    virtual bool sendScreen(const std::string& name) = 0;
};

// Recording implementations for tests and the headless player.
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

// Callbacks from the host into the game; the engine queues them onto its thread.
class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;
    virtual void bannerHeight(const std::string& percent) { (void)percent; }
    virtual void videoAdAvailable(bool available) { (void)available; }
    virtual void videoAdShown() {}
    virtual void shareDone() {}
};

// The game's application: started by the host's first renderer call.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // A later renderer call: the drawing context was recreated.
    virtual void contextRecreated() {}
};

// The services the hosts install and the game calls.
struct Services {
    static Services& instance();
    std::shared_ptr<MessageBox> messageBox;
    std::shared_ptr<Host> host;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<HostCallbacks> callbacks;  // set by the game
    std::string analyticsTrackingId;          // a setting; never logged
    std::string deviceLanguage = "en";         // two lower-case letters
};
inline Services& services() { return Services::instance(); }

// Delivers a host callback on the engine thread at the start of the next frame.
void postHostCallback(std::function<void(HostCallbacks&)> fn);

// Process-wide globals of the game, by name, for the dump and the `set` command.
class GlobalRegistry {
public:
    using Ref = std::variant<bool*, int*, float*, double*, std::string*>;
    static GlobalRegistry& instance();
    void add(const std::string& name, Ref ref);
    // An int global the game only gives values in [lo, hi]: `set` clamps into that range.
    void add(const std::string& name, int* ref, int lo, int hi);
    // False when unknown or the value does not parse.
    bool set(const std::string& name, const std::string& value);
    const std::map<std::string, Ref>& all() const { return refs_; }
    void clear() {
        refs_.clear();
        ranges_.clear();
    }

private:
    std::map<std::string, Ref> refs_;
    std::map<std::string, std::pair<int, int>> ranges_;
};

// Scene classes by name, for the `open` command.
class SceneRegistry {
public:
    using Factory = std::function<Ptr<Scene>()>;
    static SceneRegistry& instance();
    void add(const std::string& className, Factory f);
    Ptr<Scene> make(const std::string& className) const;
    bool has(const std::string& className) const { return factories_.count(className) != 0; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

// The game provides this; the hosts call it to make the application.
std::unique_ptr<Application> createApplication();

}  // namespace engine
