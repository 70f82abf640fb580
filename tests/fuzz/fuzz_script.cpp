// A headless script: checked, and played when it passes the check, within a frame budget.
// Shots are drawn but not written and dumps go nowhere: the input names no files here.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "hosts/headless_player.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr long kFrameBudget = 900;  // 15 s of play
constexpr long kMonkeyBudget = 300;

// Frames a command plays, from the checked words; -1 when past any budget.
long framesOf(const hosts::ScriptCommand& c) {
    auto seconds = [&](std::size_t i) {
        double s = *hosts::parseDecimal(c.args[i]);
        return s > kFrameBudget ? -1L : std::lround(s * 60);
    };
    if (c.name == "wait") return seconds(0);
    if (c.name == "drag") return seconds(4) < 0 ? -1 : std::max(1L, seconds(4));
    if (c.name == "tap") return 1;
    if (c.name == "monkey")
        return c.args[0].size() > 6 || std::stol(c.args[0]) > kMonkeyBudget ? -1 : seconds(1);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    std::vector<hosts::ScriptCommand> commands;
    try {
        commands = hosts::parseScript(fuzz::text(data, size));
    } catch (const hosts::ScriptError&) {
        return 0;
    }
    long frames = 0;
    for (const auto& c : commands) {
        long n = framesOf(c);
        if (n < 0 || (frames += n) > kFrameBudget) return 0;
    }

    engine::Director::reset();
    engine::audio().reset();
    engine::store().openInMemory();
    engine::Random::instance().seed(5);
    engine::Files::instance().setAssetsDir(ABC_ASSETS_DIR);
    engine::Files::instance().setWritableDir(fuzz::scratchDir());  // saved pictures land there
    resetGlobals();
    hosts::installRecordingServices();
    {
        hosts::HeadlessPlayer player(480, 320);
        std::ostringstream out;
        try {
            for (auto c : commands) {
                if (c.name == "shot") {
                    if (player.started()) (void)player.renderFrame();
                    continue;
                }
                if (c.name == "dump") c.args = {"-"};
                player.execute(c, out);
            }
        } catch (const hosts::ScriptError&) {
        } catch (const std::exception&) {
        }
    }
    engine::Director::reset();
    return 0;
}
