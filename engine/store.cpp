/*
 * Holds typed values in a map in memory and mirrors the whole map to one JSON file. open() sets
 * the path, clears the map and fills it through fromJson; a text that fromJson rejects leaves the
 * map empty and the file is renamed aside. The setters share set(), which changes the map and then
 * calls flush(); flush() turns the map into text with toJson and swaps it in through a temporary
 * file. The getters read only the map and convert between types, falling back to the caller's
 * default. An empty path means memory only, so open() or openInMemory() comes before use.
 */
#include "engine/store.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each entry keeps its type: {"key": {"type": "bool", "value": true}, ...}.
json toJson(const std::map<std::string, KeyValueStore::Value>& values) {
    // An explicit object, since a default json is null: an empty store is written as {}, which
    // fromJson accepts, and not as null, which it rejects.
    json doc = json::object();
    for (const auto& [key, v] : values) {
        json e;
        if (auto b = std::get_if<bool>(&v)) {
            e = {{"type", "bool"}, {"value", *b}};
        } else if (auto i = std::get_if<int>(&v)) {
            e = {{"type", "int"}, {"value", *i}};
        } else if (auto f = std::get_if<float>(&v)) {
            // JSON has no NaN or infinity; keep them as text.
            if (std::isfinite(*f))
                e = {{"type", "float"}, {"value", static_cast<double>(*f)}};
            else
                e = {{"type", "float"}, {"value", std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")}};
        } else {
            // Only the string alternative is left here, so std::get cannot throw.
            e = {{"type", "string"}, {"value", std::get<std::string>(v)}};
        }
        doc[key] = std::move(e);
    }
    return doc;
}

// Throws on anything that is not a document written by toJson.
std::map<std::string, KeyValueStore::Value> fromJson(const std::string& text) {
    // Parse errors and the runtime_errors below both derive from std::exception, so the single
    // catch in open() covers them. The result is built apart and returned whole, so a throw
    // halfway leaves the store's map as it was.
    json doc = json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    std::map<std::string, KeyValueStore::Value> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const json& e = it.value();
        // contains() has to come before the lookups: on a const json, operator[] with an absent
        // key is undefined.
        if (!e.is_object() || !e.contains("type") || !e.contains("value") || !e["type"].is_string())
            throw std::runtime_error("bad entry " + it.key());
        const std::string type = e["type"];
        const json& v = e["value"];
        if (type == "bool" && v.is_boolean()) {
            out[it.key()] = v.get<bool>();
        } else if (type == "int" && v.is_number_integer()) {
            // Read wide before the range check, so that 3000000000 is refused and not narrowed to
            // some other int.
            long long i = v.get<long long>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                throw std::runtime_error("int out of range " + it.key());
            out[it.key()] = static_cast<int>(i);
        } else if (type == "float" && v.is_number()) {
            // Every float is exact as a double, so the cast gives back the value saved: 0.1f is
            // written as 0.10000000149011612 and read as 0.1f. Whole numbers such as 3 are
            // accepted too.
            out[it.key()] = static_cast<float>(v.get<double>());
        } else if (type == "float" && v.is_string()) {
            const std::string s = v;
            if (s == "nan")
                out[it.key()] = std::numeric_limits<float>::quiet_NaN();
            else if (s == "inf")
                out[it.key()] = std::numeric_limits<float>::infinity();
            else if (s == "-inf")
                out[it.key()] = -std::numeric_limits<float>::infinity();
            else
                throw std::runtime_error("bad float " + it.key());
        } else if (type == "string" && v.is_string()) {
            out[it.key()] = v.get<std::string>();
        } else {
            // Reached for an unknown type and for a value that does not fit its type, such as
            // "int" with 1.5. One such entry rejects the whole document.
            throw std::runtime_error("bad entry " + it.key());
        }
    }
    return out;
}

// The names of the copies kept aside, oldest first: .corrupt, .corrupt.1, ...
std::string asideName(const std::string& path, int n) {
    return n == 0 ? path + ".corrupt" : path + ".corrupt." + std::to_string(n);
}

bool present(const std::string& path) {
    // symlink_status looks at the link itself, so a dangling link counts as taken; following it
    // would report the name as free.
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The first free name; when all are taken, the oldest copy goes and the others move down one.
std::string nextAsideName(const std::string& path) {
    for (int n = 0; n < KeyValueStore::kKeptAside; ++n)
        if (!present(asideName(path, n))) return asideName(path, n);
    std::error_code ec;
    // Only a file or an empty folder goes: a folder with something in it was not ours, so the
    // newest copy is replaced instead.
    fs::remove(asideName(path, 0), ec);
    // Still there, so it could not be removed. The others stay put and the caller's rename goes to
    // the last name.
    if (present(asideName(path, 0))) return asideName(path, KeyValueStore::kKeptAside - 1);
    // Upwards, so that each move lands on the name just vacated: .1 to .corrupt, .2 to .1, up to
    // .9 to .8, which leaves .9 free. Downwards, each move would overwrite a copy not yet moved.
    for (int n = 1; n < KeyValueStore::kKeptAside; ++n)
        fs::rename(asideName(path, n), asideName(path, n - 1), ec);
    return asideName(path, KeyValueStore::kKeptAside - 1);
}

// Parses a string leniently: leading number, or true/false.
bool parseNumber(const std::string& s, double& out) {
    if (s == "true") {
        out = 1;
        return true;
    }
    if (s == "false") {
        out = 0;
        return true;
    }
    const char* p = s.c_str();
    char* end = nullptr;
    // "12px" gives 12; "px" leaves end at p, and out is then not touched.
    double d = std::strtod(p, &end);
    if (end == p) return false;
    out = d;
    return true;
}

int clampToInt(double d, int def) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values beyond int. So 3e9 gives 2147483647, and -2.7 is cut to -2.
    if (std::isnan(d)) return def;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

std::string floatText(float f) {
    char buf[64];
    // Gives the shortest text that reads back as the same float, "0.1" for 0.1f, whatever the
    // locale. No terminator is written, hence the length taken from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

// Logged once per file: a read-only folder would otherwise flood the log on every write.
void writeFailed(const std::string& file, const std::string& why) {
    std::string line = "key-value store: cannot write " + file;
    if (!why.empty()) line += ": " + why;
    Log::instance().once("store-write:" + file, "store", line);
}

// Not ours to remove, but no write gets through it; once, as writeFailed.
void directoryInTheWay(const std::string& tmp) {
    // Uses the same key as writeFailed would for this file, so the two share one log line per
    // temporary file.
    Log::instance().once("store-write:" + tmp, "store",
                         "key-value store: every write fails while " + tmp + " is a directory");
}

// A write killed before its rename leaves the temporary file, which nothing reads.
void discardUnfinishedWrite(const std::string& tmp) {
    switch (Files::removeLeftover(tmp)) {
        case Files::Leftover::Directory:
            directoryInTheWay(tmp);
            break;
        case Files::Leftover::Removed:
            logTagged("store", "key-value store: removed %s, left by a write that did not finish",
                      tmp.c_str());
            break;
        case Files::Leftover::None:
            break;
    }
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore s;
    return s;
}

void KeyValueStore::open(const std::string& path) {
    path_ = path;
    values_.clear();
    // Before the check for a first run: a first write that was killed leaves a temporary file and
    // no store file.
    discardUnfinishedWrite(path + ".tmp");
    std::error_code ec;
    if (!fs::exists(path, ec)) return;  // first run
    std::string text;
    bool ok = Files::readFile(path, text);
    if (ok) {
        try {
            values_ = fromJson(text);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (ok) return;
    values_.clear();
    // Keep the unreadable file for inspection and start from defaults.
    const std::string aside = nextAsideName(path);
    // Frees the path, so the next flush creates a new file there; open() itself writes none.
    fs::rename(path, aside, ec);
    if (ec)
        logTagged("store", "key-value store unreadable, could not keep it aside as %s: %s", aside.c_str(),
                  ec.message().c_str());
    else
        logTagged("store", "key-value store unreadable, kept aside as %s", aside.c_str());
}

void KeyValueStore::openInMemory() {
    // The empty path is what flush() tests to skip the disk.
    path_.clear();
    values_.clear();
}

bool KeyValueStore::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const Value& v = it->second;
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<int>(&v)) return *i != 0;
    if (auto f = std::get_if<float>(&v)) return *f != 0;
    double d;
    // Text counts by its number: "0" and "false" give false, "2.5" gives true, and "on" has no
    // number and gives def.
    return parseNumber(std::get<std::string>(v), d) ? d != 0 : def;
}

int KeyValueStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const Value& v = it->second;
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto f = std::get_if<float>(&v)) return clampToInt(*f, def);
    const std::string& s = std::get<std::string>(v);
    // Whole numbers exactly, others through double.
    const char* p = s.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would be
    // taken for this one.
    errno = 0;
    long l = std::strtol(p, &end, 10);
    // Only when the whole text was used. "1e3" stops at the e and goes through parseNumber to
    // 1000; "2.9" ends as 2; an empty text gives def.
    if (end != p && *end == '\0' && errno == 0) return clampToInt(static_cast<double>(l), def);
    double d;
    return parseNumber(s, d) ? clampToInt(d, def) : def;
}

float KeyValueStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const Value& v = it->second;
    if (auto b = std::get_if<bool>(&v)) return *b ? 1.f : 0.f;
    // A float holds whole numbers exactly only up to 16777216; 16777217 comes back as 16777216.
    if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto f = std::get_if<float>(&v)) return *f;
    double d;
    return parseNumber(std::get<std::string>(v), d) ? static_cast<float>(d) : def;
}

// Every type has a text form, so def is returned only for an absent key.
std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const Value& v = it->second;
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&v)) return floatText(*f);
    return std::get<std::string>(v);
}

// The static type of v picks the variant's alternative here and in the setters below, so a key's
// type follows the last setter used on it.
void KeyValueStore::setBool(const std::string& key, bool v) {
    set(key, v);
}
void KeyValueStore::setInt(const std::string& key, int v) {
    set(key, v);
}
void KeyValueStore::setFloat(const std::string& key, float v) {
    set(key, v);
}
void KeyValueStore::setString(const std::string& key, const std::string& v) {
    set(key, v);
}

void KeyValueStore::set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    // The map keeps the new value even when the write fails, so the next flush that succeeds
    // carries it.
    flush();
}

void KeyValueStore::remove(const std::string& key) {
    if (values_.erase(key)) flush();
}

bool KeyValueStore::flush() {
    if (path_.empty()) {  // in memory: nothing to write
        ++flushes_;
        return true;
    }
    // With the default handler, dump() throws on a string that is not valid UTF-8; replace writes
    // U+FFFD for the bad bytes instead.
    std::string text = toJson(values_).dump(2, ' ', false, json::error_handler_t::replace);
    text.push_back('\n');

    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) fs::create_directories(parent, ec);

    // Write a temporary file completely, then swap it in: a crash leaves either the old or the new file.
    const std::string tmp = path_ + ".tmp";
    // The temporary file sits beside the target because a rename works only within one file
    // system.
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        if (Files::isDirectory(tmp))
            directoryInTheWay(tmp);
        else
            writeFailed(tmp, "");
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fflush hands the buffer to the system and fsync then puts it on disk; both come before the
    // rename, or the new name could point to data not yet written. Each call stands left of && ok,
    // so it runs even after a failure, and the file is always closed.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        writeFailed(tmp, "");
        fs::remove(tmp, ec);
        return false;
    }
    if (beforeRename && !beforeRename()) return false;  // simulated kill: tmp stays, old file untouched
    fs::rename(tmp, path_, ec);
    if (ec) {
        writeFailed(path_, ec.message());
        return false;
    }
    // Only a write that reached its final name is counted.
    ++flushes_;
    return true;
}

}  // namespace engine
