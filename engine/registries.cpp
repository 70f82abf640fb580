/*
 * Keeps two process-wide tables: pointers to game variables under a name, and scene factories
 * under a class name. Registering stores only the pointer, so a registered variable must outlive
 * its entry. A text value reaches its variable through set(), which picks the parser by the
 * pointer's type and writes nothing unless the whole text is accepted. An optional int range is
 * stored beside the pointer and applied after parsing.
 */
#include "engine/registries.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

GlobalRegistry& GlobalRegistry::instance() {
    static GlobalRegistry g;
    return g;
}

void GlobalRegistry::add(const std::string& name, Ref ref) {
    refs_[name] = ref;
    // Adding a name again without a range must drop the old one, or set() would clamp the new
    // variable to it.
    ranges_.erase(name);
}

void GlobalRegistry::add(const std::string& name, int* ref, int lo, int hi) {
    refs_[name] = ref;
    // Ordering the bounds here meets std::clamp's rule that the low one is not above the high one.
    ranges_[name] = {std::min(lo, hi), std::max(lo, hi)};
}

namespace {

bool parseLong(const std::string& s, long& out) {
    // strtol skips leading blanks, so the end check below would let " 5" through.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    // errno catches overflow; the end check rejects trailing text such as "12x".
    return errno == 0 && end == s.c_str() + s.size();
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

bool GlobalRegistry::set(const std::string& name, const std::string& value) {
    auto it = refs_.find(name);
    if (it == refs_.end()) return false;
    if (std::visit([](auto* p) { return p == nullptr; }, it->second)) return false;
    const auto range = ranges_.find(name);
    struct Visitor {
        const std::string& v;
        const std::pair<int, int>* range;
        bool operator()(bool* p) const {
            if (v != "true" && v != "1" && v != "false" && v != "0") return false;
            *p = v == "true" || v == "1";
            return true;
        }
        bool operator()(int* p) const {
            long l;
            if (!parseLong(v, l) || l < INT_MIN || l > INT_MAX) return false;
            // With a range of 0 to 10, "50" stores 10 and returns true, while text beyond int was
            // already refused.
            if (range) l = std::clamp<long>(l, range->first, range->second);
            *p = static_cast<int>(l);
            return true;
        }
        bool operator()(float* p) const {
            double d;
            if (!parseDouble(v, d) || std::fabs(d) > 3.4028234663852886e38) return false;
            *p = static_cast<float>(d);
            return true;
        }
        bool operator()(double* p) const {
            double d;
            if (!parseDouble(v, d)) return false;
            *p = d;
            return true;
        }
        bool operator()(std::string* p) const {
            *p = v;
            return true;
        }
    };
    return std::visit(Visitor{value, range == ranges_.end() ? nullptr : &range->second}, it->second);
}

SceneRegistry& SceneRegistry::instance() {
    static SceneRegistry r;
    return r;
}

void SceneRegistry::add(const std::string& className, Factory f) {
    factories_[className] = std::move(f);
}

Ptr<Scene> SceneRegistry::make(const std::string& className) const {
    auto it = factories_.find(className);
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second();
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine
