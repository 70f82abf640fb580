// The key-value store file as found at start-up, then one write and the file read back.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/store.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool same(const engine::KeyValueStore::Value& a, const engine::KeyValueStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return (std::isnan(*fa) && std::isnan(fb)) || *fa == fb;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    static const std::string dir = fuzz::scratchDir() + "/store";
    static const std::string path = dir + "/UserDefault.json";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);  // drops files kept aside by the last input
    std::filesystem::create_directories(dir, ec);
    fuzz::writeFile(path, fuzz::text(data, size));

    auto& store = engine::store();
    store.open(path);
    // Every typed read of every key, as the screens do.
    for (const auto& [key, value] : store.values()) {
        (void)store.getBool(key);
        (void)store.getInt(key, -1);
        (void)store.getFloat(key, -1);
        (void)store.getString(key);
    }
    store.setInt("fuzz-written", 7);
    const auto before = store.values();

    // What was written must come back whole.
    store.open(path);
    const auto& after = store.values();
    if (after.size() != before.size()) __builtin_trap();
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        if (it == after.end() || !same(value, it->second)) __builtin_trap();
    }
    store.openInMemory();
    return 0;
}
