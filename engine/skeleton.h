// Skeletal animations from a JSON skeleton file and a text atlas (the common JSON + atlas
// export): bones, slots, region attachments, rotate/translate/scale/colour/attachment timelines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

struct SkeletonData;  // parsed file, shared between nodes of one file

struct SkeletonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The longest atlas line, in bytes without its end of line: a longer one is a damaged file.
inline constexpr std::size_t kMaxAtlasLine = 4096;
// Throw SkeletonError naming the file and what is wrong.
std::shared_ptr<SkeletonData> parseSkeleton(const std::string& json, const std::string& atlasText,
                                            const std::string& atlasDir, float scale,
                                            const std::string& nameForErrors);

class SkeletonAnimation : public Node {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;
    // A missing or malformed skeleton or atlas gives a placeholder box (manifest size) that
    // accepts every animation name with a default length.
    static Ptr<SkeletonAnimation> create(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale = 1);
    // A node of data parsed already (nullptr: the placeholder box of that name).
    static Ptr<SkeletonAnimation> createWithData(std::shared_ptr<SkeletonData> data, const std::string& name,
                                                 float scale = 1);

    // Track 0 only. Unknown names are logged and ignored.
    void setAnimation(const std::string& name, bool loop);
    // Queued after the current entry; with delay 0 it follows one full cycle of a looping one.
    void addAnimation(const std::string& name, bool loop, float delay = 0);
    void clearTrack();
    void setToSetupPose();
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }
    bool hasAnimation(const std::string& name) const;
    // Seconds; 0 for an unknown name.
    float animationDuration(const std::string& name) const;
    // The animation playing now ("" when none), its loop flag and its time.
    std::string currentAnimation() const;
    bool currentLoop() const;
    float currentTime() const;
    // Called with the name when a non-looping animation ends or a loop completes a cycle.
    void setEndListener(std::function<void(const std::string&)> fn) { endListener_ = std::move(fn); }
    bool isPlaceholder() const;
    // A bone's pose in the skeleton's space (tests).
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    bool bonePose(const std::string& bone, BonePose& out) const;

    void update(float dt) override;
    void onEnter() override;
    void draw(Canvas& canvas) override;
    std::string typeName() const override { return "skeleton"; }
    std::string displayName() const override { return file_; }
    void dumpExtra(nlohmann::json& out) const override;
    // The box follows the current pose.
    void updateContentFromPose();
    // The posed attachments' corners, in the parent's space.
    Rect boundingBox() const override;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string file_;
    float timeScale_ = 1;
    std::function<void(const std::string&)> endListener_;
};

}  // namespace engine
