/*
 * Turns property-list XML into a tree of PlistValue objects and reads that tree leniently.
 * loadPlist() reads the file and hands its text to parsePlist(), which lets pugixml build the
 * document, checks the root and has Parser convert the single value under it recursively. Parsing
 * is strict: bad structure, numbers or base64 throw PlistError with the source name. Access is
 * forgiving: the as... methods convert between scalar types, and a wrong type or a missing entry
 * gives zero, an empty result or a shared null value.
 */
#include "engine/plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "engine/platform.h"

namespace engine {

namespace {

// One static null value lets lookups return a reference even on a miss, so chains such as
// v["a"]["b"] work without checks in between.
const PlistValue& nullValue() {
    static const PlistValue v;
    return v;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Succeeds when the entire text is one number that fits; "12px" and out-of-range values fail.
// from_chars does not accept a leading plus, hence the skip.
bool wholeLongLong(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool wholeDouble(const std::string& s, double& out) {
    // Without this test an empty string would pass as 0, because strtod would stop at the start,
    // which is also the end.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// Leading number of a string ("12px" -> 12), true/yes as 1; false when there is none.
bool leadingNumber(const std::string& text, double& out) {
    std::string s = trim(text);
    std::string lower = s;
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "yes") {
        out = 1;
        return true;
    }
    if (lower == "false" || lower == "no") {
        out = 0;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // If strtod consumed nothing, there was no number. out has been set to 0 by then, so callers
    // go by the return value.
    return end != s.c_str();
}

long long toLongLong(double d) {
    if (std::isnan(d)) return 0;
    // The bound is 2^63, one more than the largest long long. Casting a double outside the range
    // is undefined, so such values are clamped first; the cast then truncates toward zero, -2.7
    // becoming -2.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(d);
}

std::string realText(double d) {
    char buf[64];
    // Gives the shortest text that reads back as the same double, such as "0.1". to_chars writes
    // no terminator, so the string is cut at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    // Accepts both the standard and the URL-style characters for the last two digits.
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// Walks the pugixml nodes and holds nothing but the name used in messages. Every refusal goes
// through fail(), which throws, so no partial tree reaches the caller.
class Parser {
  public:
    Parser(const std::string& name) : name_(name) {}

    // The noreturn mark lets value() end its branches with fail() without returning a dummy value.
    [[noreturn]] void fail(const pugi::xml_node& at, const std::string& what) const {
        throw PlistError(name_ + ": " + what + " (offset " + std::to_string(at.offset_debug()) + ")");
    }

    // Text content of an element (all its text and CDATA children).
    std::string text(const pugi::xml_node& e) const {
        // Text can be split over several nodes, for example around a CDATA section, so the pieces
        // are joined. A nested element is an error instead of being skipped.
        std::string s;
        for (pugi::xml_node c : e.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                s += c.value();
            else if (c.type() == pugi::node_element)
                fail(c, std::string("unexpected element <") + c.name() + "> inside <" + e.name() + ">");
        }
        return s;
    }

    // Element children, refusing stray text between them.
    std::vector<pugi::xml_node> elements(const pugi::xml_node& e) const {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node c : e.children()) {
            if (c.type() == pugi::node_element) {
                out.push_back(c);
            } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                // Indentation and line breaks between elements are accepted; other text is
                // refused.
                if (!trim(c.value()).empty())
                    fail(c, std::string("unexpected text inside <") + e.name() + ">");
            }
        }
        return out;
    }

    PlistValue value(const pugi::xml_node& e, int depth) const {
        // The top value has depth 0, so depths up to kMaxPlistDepth - 1 pass. The limit also
        // bounds the recursion, and with it the stack use.
        if (depth >= kMaxPlistDepth) fail(e, "nesting deeper than " + std::to_string(kMaxPlistDepth) + " levels");
        const char* n = e.name();
        if (!std::strcmp(n, "dict")) {
            PlistValue::Dict d;
            auto kids = elements(e);
            // Children must alternate between key and value. Each round starts on a key, and the
            // ++i below takes its value, so the loop's own step lands on the next key.
            for (std::size_t i = 0; i < kids.size(); ++i) {
                if (std::strcmp(kids[i].name(), "key") != 0)
                    fail(kids[i], std::string("<") + kids[i].name() + "> in a dict without a <key>");
                std::string key = text(kids[i]);
                // Catches a key at the end as well as two keys in a row, and reports the key that
                // lacks a value.
                if (i + 1 >= kids.size() || !std::strcmp(kids[i + 1].name(), "key"))
                    fail(kids[i], "key \"" + key + "\" has no value");
                // A repeated key overwrites the earlier entry, so the last one wins.
                d[key] = value(kids[++i], depth + 1);
            }
            return PlistValue::fromDict(std::move(d));
        }
        if (!std::strcmp(n, "array")) {
            PlistValue::Array a;
            for (const auto& k : elements(e)) a.push_back(value(k, depth + 1));
            return PlistValue::fromArray(std::move(a));
        }
        if (!std::strcmp(n, "string")) return PlistValue::fromString(text(e));
        if (!std::strcmp(n, "integer")) {
            std::string t = trim(text(e));
            long long i;
            if (wholeLongLong(t, i)) return PlistValue::fromInt(i);
            double d;
            // Whole numbers too large for long long also end up here and become reals instead of
            // errors.
            if (wholeDouble(t, d)) return PlistValue::fromReal(d);  // tools sometimes write 1.5 here
            fail(e, "bad integer \"" + t + "\"");
        }
        if (!std::strcmp(n, "real")) {
            std::string t = trim(text(e));
            double d;
            if (wholeDouble(t, d)) return PlistValue::fromReal(d);
            fail(e, "bad real \"" + t + "\"");
        }
        if (!std::strcmp(n, "true")) return PlistValue::fromBool(true);
        if (!std::strcmp(n, "false")) return PlistValue::fromBool(false);
        if (!std::strcmp(n, "data")) {
            std::string bytes;
            if (!base64Decode(text(e), bytes)) fail(e, "bad base64 in <data>");
            // The decoded bytes share the string storage; the type tag tells them from text.
            return PlistValue::fromString(std::move(bytes), PlistValue::Type::Data);
        }
        // The date is kept as trimmed text, and its format is not checked.
        if (!std::strcmp(n, "date")) return PlistValue::fromString(trim(text(e)), PlistValue::Type::Date);
        if (!std::strcmp(n, "key")) fail(e, "<key> outside a dict");
        fail(e, std::string("unknown element <") + n + ">");
    }

  private:
    std::string name_;
};

}  // namespace

// Collects six bits per digit and emits a byte whenever eight are ready. For "TWE=", T and W give
// 12 bits, which yields "M" and keeps 4; E makes 10, which yields "a", and the last 2 bits are
// dropped. On failure, out holds the bytes decoded so far.
bool base64Decode(const std::string& in, std::string& out) {
    out.clear();
    unsigned acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : in) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int d = base64Digit(c);
        // Once a "=" has been seen, further digits are an error; whitespace is still skipped.
        if (d < 0 || padding) return false;
        acc = (acc << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

PlistValue PlistValue::fromBool(bool b) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.b_ = b;
    return v;
}

PlistValue PlistValue::fromInt(long long i) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.i_ = i;
    return v;
}

PlistValue PlistValue::fromReal(double d) {
    PlistValue v;
    v.type_ = Type::Real;
    v.d_ = d;
    return v;
}

PlistValue PlistValue::fromString(std::string s, Type t) {
    PlistValue v;
    // Tags other than Data and Date become String, so a text value cannot carry a type such as
    // Array.
    v.type_ = (t == Type::Data || t == Type::Date) ? t : Type::String;
    v.s_ = std::move(s);
    return v;
}

PlistValue PlistValue::fromArray(Array a) {
    PlistValue v;
    v.type_ = Type::Array;
    // The container is moved into shared storage, not copied. Readers check this pointer together
    // with the type.
    v.a_ = std::make_shared<Array>(std::move(a));
    return v;
}

PlistValue PlistValue::fromDict(Dict d) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.m_ = std::make_shared<Dict>(std::move(d));
    return v;
}

bool PlistValue::asBool() const {
    switch (type_) {
        case Type::Bool:
            return b_;
        case Type::Integer:
            return i_ != 0;
        case Type::Real:
            return d_ != 0;
        case Type::String: {
            double d;
            // "yes" and "12px" are true; "0" and text without a leading number are false.
            return leadingNumber(s_, d) && d != 0;
        }
        default:
            return false;
    }
}

long long PlistValue::asInt() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Integer:
            return i_;
        case Type::Real:
            return toLongLong(d_);
        case Type::String: {
            long long i;
            std::string t = trim(s_);
            // Tried before the double route, which would lose digits above 2^53:
            // "9007199254740993" stays exact here. "3.9" fails this test and then becomes 3.
            if (wholeLongLong(t, i)) return i;
            double d;
            return leadingNumber(t, d) ? toLongLong(d) : 0;
        }
        default:
            return 0;
    }
}

double PlistValue::asReal() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Integer:
            return static_cast<double>(i_);
        case Type::Real:
            return d_;
        case Type::String: {
            double d;
            return leadingNumber(s_, d) ? d : 0;
        }
        default:
            return 0;
    }
}

std::string PlistValue::asString() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? "true" : "false";
        case Type::Integer:
            return std::to_string(i_);
        case Type::Real:
            return realText(d_);
        case Type::String:
        case Type::Data:
        case Type::Date:
            // For Data these are the raw decoded bytes, which may include zeros.
            return s_;
        default:
            return {};
    }
}

const PlistValue::Array& PlistValue::array() const {
    // A wrong type gives this shared empty array, so callers can loop over the result without
    // testing the type first.
    static const Array empty;
    return (type_ == Type::Array && a_) ? *a_ : empty;
}

const PlistValue::Dict& PlistValue::dict() const {
    static const Dict empty;
    return (type_ == Type::Dict && m_) ? *m_ : empty;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Unlike std::map's operator[], a lookup adds no entry. The reference points into the dict's
    // storage or at the shared null, so do not keep it longer than the value it came from.
    if (type_ != Type::Dict || !m_) return nullValue();
    auto it = m_->find(key);
    return it == m_->end() ? nullValue() : it->second;
}

const PlistValue& PlistValue::at(std::size_t i) const {
    // An index past the end gives the null value instead of throwing.
    if (type_ != Type::Array || !a_ || i >= a_->size()) return nullValue();
    return (*a_)[i];
}

std::size_t PlistValue::size() const {
    if (type_ == Type::Array && a_) return a_->size();
    if (type_ == Type::Dict && m_) return m_->size();
    return 0;
}

bool PlistValue::has(const std::string& key) const {
    // Tells an absent key from one whose value merely reads as zero or empty.
    return type_ == Type::Dict && m_ && m_->count(key);
}

PlistValue parsePlist(const std::string& xml, const std::string& nameForErrors) {
    pugi::xml_document doc;
    // By default pugixml drops text made of whitespace alone. The extra flag keeps it where it is
    // an element's sole child, so a string holding one space survives.
    pugi::xml_parse_result r =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!r) {
        auto off = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, r.offset));
        int line =
            1 + static_cast<int>(std::count(xml.begin(), xml.begin() + std::min(off, xml.size()), '\n'));
        throw PlistError(nameForErrors + ": malformed XML at line " + std::to_string(line) + " (offset " +
                         std::to_string(off) + "): " + r.description());
    }
    pugi::xml_node root = doc.document_element();
    if (!root || std::strcmp(root.name(), "plist") != 0)
        throw PlistError(nameForErrors + ": no <plist> root element" +
                         (root ? std::string(" (found <") + root.name() + ">)" : std::string()));
    Parser p(nameForErrors);
    auto kids = p.elements(root);
    if (kids.empty()) p.fail(root, "<plist> holds no value");
    // Points the error at the second value, the first one that should not be there.
    if (kids.size() > 1) p.fail(kids[1], "<plist> holds more than one value");
    // The tree owns copies of its text, so it outlives doc, which is destroyed on return.
    return p.value(kids[0], 0);
}

PlistValue loadPlist(const std::string& path) {
    std::string xml;
    // Uses readFile's default size limit, so a larger file gives the same error as a missing one.
    if (!Files::readFile(path, xml)) throw PlistError(path + ": cannot read the file");
    return parsePlist(xml, path);
}

}  // namespace engine
