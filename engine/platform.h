// The host contract: what the host platform provides (files and folders, the random source, the
// message box, the host activity, the analytics service) and the application it starts. The
// recording doubles are in engine/recording.h, the game's registries in engine/registries.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
    // A folder (not followed through a link)?
    static bool isDirectory(const std::string& path);
    // What a kill left at a temporary file's name: a regular file is removed; a folder is not
    // ours, so it stays and the caller says that its writes cannot get through.
    enum class Leftover { None, Removed, Directory };
    static Leftover removeLeftover(const std::string& path);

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

// The game provides this; the hosts call it to make the application.
std::unique_ptr<Application> createApplication();

}  // namespace engine
