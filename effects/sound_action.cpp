#include "effects/sound_action.h"

#include "engine/audio.h"

engine::Ptr<CCSoundAction> CCSoundAction::create(const std::string& file, float duration) {
    auto action = std::make_shared<CCSoundAction>();
    if (!action->init(file, duration)) return nullptr;
    return action;
}

bool CCSoundAction::init(const std::string& file, float duration) {
    setDuration(duration);
    elapsed_ = 0;
    file_ = file;
    return true;
}

void CCSoundAction::startWithTarget(engine::Node* target) {
    // A restart without a stop in between must not leave the earlier sound running.
    if (isRunning()) engine::audio().stopEffect(id_);
    engine::IntervalAction::startWithTarget(target);
    id_ = engine::audio().playEffect(getFileName(), false);
}

void CCSoundAction::stop() {
    bool wasRunning = isRunning();
    engine::IntervalAction::stop();
    // Ids are never reused, so a sound that already ended makes this a no-op rather than
    // cutting a newer one.
    if (wasRunning) engine::audio().stopEffect(id_);
}

engine::ActionPtr CCSoundAction::clone() const {
    return create(getFileName(), static_cast<float>(duration()));
}

engine::ActionPtr CCSoundAction::reverse() const {
    return create(getFileName(), static_cast<float>(duration()));
}

engine::Ptr<CCZorderChange> CCZorderChange::create(const std::uint32_t& z) {
    auto action = std::make_shared<CCZorderChange>();
    if (!action->init(z)) return nullptr;
    return action;
}

bool CCZorderChange::init(const std::uint32_t& z) {
    setDuration(0);
    z_ = z;
    return true;
}

void CCZorderChange::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (target) target->setZOrder(static_cast<int>(z_));
}

engine::ActionPtr CCZorderChange::clone() const {
    return create(z_);
}
