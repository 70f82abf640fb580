// A running scene with one plain layer to put nodes on, at the 1024 x 768 design size.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "tests/app/app_fixture.h"

class EffectsFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        // A missing sound never counts as playing, so the sounds the tests follow exist.
        for (const char* f : {"cards entry.mp3", "long voice.mp3", "particle.mp3", "voice.mp3",
                              "tap button.mp3", "Other button.mp3"})
            std::ofstream(std::filesystem::path(assetsDir()) / f) << "ID3";
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::director().runWithScene(scene);
    }

    engine::Ptr<engine::Sprite> addSprite(engine::Vec2 at, int z = 0) {
        auto s = engine::Sprite::create("effects_probe.png");
        s->setPosition(at);
        layer->addChild(s, z);
        return s;
    }

    // Audio calls of one kind, optionally for one file.
    static std::vector<engine::AudioEngine::Call> audioCalls(const std::string& op,
                                                             const std::string& file = {}) {
        std::vector<engine::AudioEngine::Call> out;
        for (const auto& c : engine::audio().calls())
            if (c.op == op && (file.empty() || c.file == file)) out.push_back(c);
        return out;
    }
    static bool stopped(std::uint32_t id) {
        auto stops = audioCalls("stop");
        return std::any_of(stops.begin(), stops.end(), [id](const auto& c) { return c.id == id; });
    }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Layer> layer;
};
