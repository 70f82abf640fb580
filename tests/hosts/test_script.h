// Plays one of the checked-in headless scripts (tests/scripts/) in-process, as QA runs it, so a
// test can look at the game between its commands and where it takes its shots.
#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "engine/director.h"
#include "engine/platform.h"
#include "hosts/headless_player.h"

class TestScript {
  public:
    // A fresh director before the player exists, as at a real start.
    TestScript() : fresh_((engine::Director::reset(), true)), player_(1024, 768) {}

    // Plays tests/scripts/NAME; false when the file cannot be read. Shots and dumps are written
    // only with `keepShots`; otherwise `onShot` runs where the script would take one. `afterEach`
    // runs after every command played.
    bool play(const std::string& name, std::function<void()> onShot = {},
              std::function<void(const hosts::ScriptCommand&)> afterEach = {}, bool keepShots = false) {
        std::string text;
        if (!engine::Files::readFile(std::string(ABC_SOURCE_DIR "/tests/scripts/") + name, text)) return false;
        for (const hosts::ScriptCommand& c : hosts::parseScript(text)) {
            if (!keepShots && (c.name == "shot" || c.name == "dump")) {
                if (c.name == "shot" && onShot) onShot();
                continue;
            }
            player_.execute(c, out_);
            if (afterEach) afterEach(c);
        }
        return true;
    }

    hosts::HeadlessPlayer& player() { return player_; }

  private:
    bool fresh_;
    hosts::HeadlessPlayer player_;
    std::ostringstream out_;
};
