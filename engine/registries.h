// The game's registries, for the headless player and the state dump: process-wide globals and
// scene classes by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/node.h"

namespace engine {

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

}  // namespace engine
