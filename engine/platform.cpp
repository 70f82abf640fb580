/*
 * Resolves and reads files, produces repeatable random numbers and passes host callbacks to the
 * engine thread. File functions report trouble through empty strings, false or an enum value
 * instead of filesystem exceptions. Random keeps a generator plus a queue of handed values, which
 * next() and below() use up before drawing from the generator. Seeding the game's source also
 * reseeds the particle stream, so the two stay repeatable together.
 */
#include "engine/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/director.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty dir leaves the name as it is, which makes it relative to the working directory.
std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// A name that stays inside its folder: relative, with no ".." component.
bool confined(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    std::size_t start = 0;
    // The test is <= so that an empty last component, as in "a/", is still visited; the step past
    // the end then stops the loop.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        // Whole components are compared: "a/../b" is refused at its second component, while "a..b"
        // passes.
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// --- Files ---

Files& Files::instance() {
    static Files f;
    return f;
}

std::string Files::assetPath(const std::string& name) const {
    if (!confined(name)) return {};
    std::string path = join(assets_, name);
    std::error_code ec;
    return fs::is_regular_file(path, ec) ? path : std::string();
}

std::string Files::writablePath(const std::string& name) const {
    return join(writable_, name);
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::isDirectory(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a folder does not count as a folder.
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

Files::Leftover Files::removeLeftover(const std::string& path) {
    if (isDirectory(path)) return Leftover::Directory;
    std::error_code ec;
    // A link, a device or a failed removal ends up as None, the same as nothing being there.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
        std::filesystem::remove(path, ec))
        return Leftover::Removed;
    return Leftover::None;
}

bool Files::readFile(const std::string& path, std::string& out, std::size_t limit) {
    struct stat st {};
    // Checked before opening, since opening a device can itself have effects; the fstat below
    // repeats the check on what was really opened.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Not blocking: if the name became a FIFO since, opening it must not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) <= limit;
    std::string data;
    // Reserved after the size check, so an oversized file costs no memory.
    if (ok) data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // The file may grow while it is read.
        ok = data.size() + std::size_t(n) <= limit;
        if (ok) data.append(buf, std::size_t(n));
    }
    ::close(fd);
    // Assigned on success alone, which keeps the caller's string intact when a read fails halfway.
    if (ok) out = std::move(data);
    return ok;
}

// --- Random ---

Random& Random::instance() {
    static Random r;
    return r;
}

Random& Random::particles() {
    static Random r;
    return r;
}

// The particle stream's seed is derived from the game's, so one seed repeats both.
static std::uint64_t particleSeed(std::uint64_t s) {
    return s ^ 0x9e3779b97f4a7c15ull;
}

void Random::seed(std::uint64_t s) {
    gen_.seed(s);
    clearHanded();
    // Seeding particles() directly leaves the game's source alone, and this test also ends the
    // recursion.
    if (this == &instance()) particles().seed(particleSeed(s));
}

void Random::seedFromSystem() {
    std::random_device rd;
    seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

void Random::handNext(std::vector<int> values) {
    // Used values are dropped before the new ones are appended, so successive calls queue up in
    // order.
    handed_.erase(handed_.begin(), handed_.begin() + static_cast<std::ptrdiff_t>(handedPos_));
    handedPos_ = 0;
    handed_.insert(handed_.end(), values.begin(), values.end());
}

void Random::clearHanded() {
    handed_.clear();
    handedPos_ = 0;
}

bool Random::takeHanded(int& v) {
    if (handedPos_ >= handed_.size()) return false;
    v = std::max(0, handed_[handedPos_++]);
    if (handedPos_ == handed_.size()) clearHanded();
    return true;
}

// Derived from the raw engine output (no std distributions), so a seed gives the same run everywhere.
int Random::next() {
    int v;
    if (takeHanded(v)) return v;
    // Dropping 33 of 64 bits leaves 31, which fits a non-negative int.
    return static_cast<int>(gen_() >> 33);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    int v;
    if (takeHanded(v)) return v % n;
    // Scales the top 32 bits to the range without a division: half of the range, 0x80000000, with
    // n = 6 gives 3. The product fits 64 bits, and the result stays below n.
    return static_cast<int>(((gen_() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

double Random::uniform() {
    // Keeps 53 bits, as many as a double holds exactly, so the largest result is just under 1.
    // Handed values are not used here.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

double Random::minusOneToOne() {
    return uniform() * 2 - 1;
}

Services& Services::instance() {
    static Services s;
    return s;
}

void postHostCallback(std::function<void(HostCallbacks&)> fn) {
    director().post([fn = std::move(fn)] {
        // Looked up when the task runs, not when it is posted; with no callbacks installed by
        // then, the call is dropped.
        if (services().callbacks) fn(*services().callbacks);
    });
}

}  // namespace engine
