// Any property list: parsed, then every value read in each of the lenient ways.
#include <cstdint>
#include <string>

#include "engine/plist.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void readAll(const engine::PlistValue& v) {
    (void)v.asBool();
    (void)v.asInt();
    (void)v.asReal();
    (void)v.asString();
    (void)v.size();
    for (const auto& item : v.array()) readAll(item);
    for (const auto& [key, item] : v.dict()) {
        if (!v.has(key)) __builtin_trap();
        readAll(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        readAll(engine::parsePlist(fuzz::text(data, size), "fuzz.plist"));
    } catch (const engine::PlistError&) {
    }
    return 0;
}
