/*
 * Formats printf-style messages and keeps them in one process-wide list, oldest first, optionally
 * echoing them to standard error. The variadic front ends turn their arguments into a string
 * through vformat and hand it to write, which stores the line and enforces the limit. The tag
 * appears in the echo only; stored lines, and so the searches over them, don't contain it.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Log& Log::instance() {
    static Log log;
    return log;
}

void Log::write(const std::string& tag, const std::string& line) {
    if (echo_) std::fprintf(stderr, "[%s] %s\n", tag.c_str(), line.c_str());
    lines_.push_back(line);
    if (lines_.size() > limit_) {
        // Drops the surplus from the front: 5 lines with a limit of 3 lose the first 2.
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - limit_));
    }
}

void Log::once(const std::string& key, const std::string& tag, const std::string& line) {
    if (std::find(onceKeys_.begin(), onceKeys_.end(), key) != onceKeys_.end()) return;
    // Keys outlive the lines they logged: a line trimmed by the limit is not logged again until
    // clear() forgets its key.
    onceKeys_.push_back(key);
    write(tag, line);
}

bool Log::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

bool Log::hasLine(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void Log::clear() {
    lines_.clear();
    onceKeys_.clear();
}

std::string vformat(const char* fmt, va_list ap) {
    if (!fmt) return {};
    char small[512];
    va_list copy;
    // vsnprintf uses up the list it is given, so each pass works on its own copy.
    va_copy(copy, ap);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 511 characters fit the buffer, 512 need the second pass.
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    va_copy(copy, ap);
    std::vsnprintf(out.data(), out.size(), fmt, copy);
    va_end(copy);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    Log::instance().write("game", s);
}

void logTagged(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    // Building a std::string from a null pointer is undefined, so a null tag becomes an empty one.
    Log::instance().write(tag ? tag : "", s);
}

}  // namespace engine
