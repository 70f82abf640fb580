// The persistent key-value store: one file in the writable directory. Every write is flushed
// through a temporary file and a rename; an unreadable file (not a store, not a regular file, or
// larger than Files::kReadLimit) is kept aside and logged.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // Unreadable files kept aside at most: the latest ones, as path.corrupt (the oldest),
    // path.corrupt.1, ... path.corrupt.9.
    static constexpr int kKeptAside = 10;

    static KeyValueStore& instance();
    // Opens (or re-opens) the store file; a missing file is an empty store. The temporary file of a
    // write killed before its rename is removed.
    void open(const std::string& path);
    // In-memory only (no file).
    void openInMemory();
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, const std::string& def = {}) const;
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void remove(const std::string& key);
    // Writes the file now (writes also flush by themselves). Returns false on failure.
    bool flush();
    const std::map<std::string, Value>& values() const { return values_; }
    // Number of successful flushes (tests).
    unsigned flushCount() const { return flushes_; }
    // Test hook: called between writing the temporary file and the rename; returning false
    // simulates a kill at that point.
    std::function<bool()> beforeRename;

private:
    void set(const std::string& key, Value v);
    std::string path_;
    std::map<std::string, Value> values_;
    unsigned flushes_ = 0;
};

inline KeyValueStore& store() { return KeyValueStore::instance(); }

}  // namespace engine
