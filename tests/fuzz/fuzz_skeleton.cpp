// A skeleton: the JSON and its text atlas split from one input at a line "--atlas--",
// loaded, each animation posed at a few times and drawn into a small picture.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/skeleton.h"
#include "engine/texture.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    // One page picture is there ("rig.png", as the seed names it, 128 x 64), so regions are cut
    // from a real picture; any other page becomes a placeholder.
    static const std::string dir = [] {
        std::string d = fuzz::scratchDir() + "/skeleton";
        std::filesystem::create_directories(d);
        engine::Texture::createEmpty(128, 64)->savePng(d + "/rig.png");
        return d;
    }();
    engine::Files::instance().setAssetsDir(dir);
    engine::TextureCache::instance().clear();

    const std::string input = fuzz::text(data, size);
    const std::string mark = "\n--atlas--\n";
    const auto at = input.find(mark);
    const std::string json = input.substr(0, at);
    const std::string atlas = at == std::string::npos ? std::string() : input.substr(at + mark.size());

    std::shared_ptr<engine::SkeletonData> skeleton;
    try {
        skeleton = engine::parseSkeleton(json, atlas, "", 1, "fuzz.json");
    } catch (const engine::SkeletonError&) {
        return 0;
    }
    if (!skeleton) __builtin_trap();  // a failure must throw, not return nothing

    std::vector<std::string> names;
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_object() && doc.contains("animations") && doc["animations"].is_object())
        for (auto& [name, a] : doc["animations"].items()) names.push_back(name);

    auto node = engine::SkeletonAnimation::createWithData(skeleton, "fuzz.json");
    node->setPosition(32, 8);
    auto target = fuzz::smallTarget();
    engine::Canvas canvas(target, engine::Canvas::designToSurface(engine::Size(64, 64), 64, 64));
    node->visit(canvas);
    for (std::size_t i = 0; i < names.size() && i < 4; ++i) {
        node->setAnimation(names[i], i % 2 == 0);
        node->addAnimation(names[(i + 1) % names.size()], false);
        for (float dt : {0.0f, 0.1f, 0.45f, 1.7f}) {
            node->update(dt);
            (void)node->boundingBox();
        }
        node->visit(canvas);
    }
    return 0;
}
