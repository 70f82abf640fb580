// The placeholder manifest: loaded from its file, then looked up by names like its own keys
// (patterns filled in with numbers) and each found look drawn, as a missing picture is.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// "B_p1_main%d.png" -> "B_p1_main12.png": a name the pattern is meant to match.
std::string filled(const std::string& key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '%' && i + 1 < key.size() && key[i + 1] == 'd') {
            out += "12";
            ++i;
        } else {
            out.push_back(key[i]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    static const std::string path = fuzz::scratchDir() + "/placeholders.json";
    const std::string input = fuzz::text(data, size);
    fuzz::writeFile(path, input);
    engine::PlaceholderManifest manifest;
    manifest.load(path);

    std::vector<std::string> names = {"missing.png", "B_p1_main3.png"};
    auto doc = nlohmann::json::parse(input, nullptr, false);
    if (doc.is_object())
        for (auto it = doc.begin(); it != doc.end() && names.size() < 6; ++it)
            names.push_back(filled(it.key()));
    for (const auto& name : names) {
        engine::PlaceholderLook look = manifest.lookup(name);
        auto picture = engine::makePlaceholderTexture(name, look);
        if (!picture || picture->width() <= 0 || picture->height() <= 0) __builtin_trap();
    }
    return 0;
}
