// Shared set-up of the tests that load the media fixtures: a fresh director, log and texture
// cache, with the assets folder pointed at tests/fixtures/media and restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/texture.h"

inline constexpr const char* kMedia = ABC_SOURCE_DIR "/tests/fixtures/media";

// The whole of a media fixture file; empty when it is missing.
inline std::string mediaText(const std::string& name) {
    std::string s;
    engine::Files::readFile(std::string(kMedia) + "/" + name, s);
    return s;
}

class MediaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Log::instance().clear();
        engine::TextureCache::instance().clear();
        saved_ = engine::Files::instance().assetsDir();
        engine::Files::instance().setAssetsDir(kMedia);
    }
    void TearDown() override {
        engine::Files::instance().setAssetsDir(saved_);
        engine::TextureCache::instance().clear();
    }

  private:
    std::string saved_;
};
