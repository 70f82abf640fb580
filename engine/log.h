// The debug log: printf-style lines with a tag; tests read back what was logged.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static Log& instance();
    void write(const std::string& tag, const std::string& line);
    // Logs the line only the first time this key is seen (missing assets and the like).
    void once(const std::string& key, const std::string& tag, const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    // A whole line equal to this one (contains() also matches parts of unrelated lines).
    bool hasLine(const std::string& line) const;
    void clear();
    // Also print to standard error (desktop host).
    void setEcho(bool e) { echo_ = e; }
    // Lines kept at most (older ones are dropped).
    void setLimit(std::size_t n) { limit_ = n; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> onceKeys_;
    bool echo_ = false;
    std::size_t limit_ = 100000;
};

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* fmt, va_list ap);
// Tag "game".
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logTagged(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
