// Property lists (XML) read into dictionaries, arrays, strings, numbers and booleans.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;
    enum class Type { Null, Bool, Integer, Real, String, Data, Date, Array, Dict };

    PlistValue() = default;
    static PlistValue fromBool(bool b);
    static PlistValue fromInt(long long i);
    static PlistValue fromReal(double d);
    static PlistValue fromString(std::string s, Type t = Type::String);
    static PlistValue fromArray(Array a);
    static PlistValue fromDict(Dict d);

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    // Lenient reads: numbers from strings and the other way round, 0 / "" when absent.
    bool asBool() const;
    long long asInt() const;
    double asReal() const;
    std::string asString() const;
    const Array& array() const;
    const Dict& dict() const;
    // Dictionary lookup; a null value when absent or not a dictionary.
    const PlistValue& operator[](const std::string& key) const;
    const PlistValue& at(std::size_t i) const;
    std::size_t size() const;
    bool has(const std::string& key) const;

private:
    Type type_ = Type::Null;
    bool b_ = false;
    long long i_ = 0;
    double d_ = 0;
    std::string s_;
    std::shared_ptr<Array> a_;
    std::shared_ptr<Dict> m_;
};

struct PlistError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Values nest at most this many levels deep (the plist's top value is the first level): the
// reader recurses once per level, and no file of ours comes near it.
inline constexpr int kMaxPlistDepth = 512;

// Throw PlistError naming the file and what is wrong.
PlistValue parsePlist(const std::string& xml, const std::string& nameForErrors = "plist");
PlistValue loadPlist(const std::string& path);

// Standard or URL-safe base64; blanks (space, tab, CR, LF) are skipped and '=' ends the data.
// False on any other character, or on a digit after the padding.
bool base64Decode(const std::string& in, std::string& out);

}  // namespace engine
