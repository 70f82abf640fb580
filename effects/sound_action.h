// Action steps that keep a sound or a drawing-order change in step with a sequence.
#pragma once

#include <cstdint>
#include <string>

#include "engine/action.h"

// Plays its sound while the step runs and cuts it when the step ends or is stopped.
class CCSoundAction : public engine::IntervalAction {
  public:
    static engine::Ptr<CCSoundAction> create(const std::string& file, float duration);
    virtual bool init(const std::string& file, float duration);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    engine::ActionPtr clone() const override;
    engine::ActionPtr reverse() const override;

    const std::string& getFileName() const { return file_; }
    // 0 before the step first starts.
    std::uint32_t getID() const { return id_; }

  private:
    std::string file_;
    std::uint32_t id_ = 0;
};

// A zero-length step that sets its target's z order.
class CCZorderChange : public engine::IntervalAction {
  public:
    static engine::Ptr<CCZorderChange> create(const std::uint32_t& z);
    virtual bool init(const std::uint32_t& z);

    void startWithTarget(engine::Node* target) override;
    engine::ActionPtr clone() const override;
    engine::ActionPtr reverse() const override { return clone(); }

    // Named like the sound step's accessor; gives the z order to set.
    const std::uint32_t* getFileName() const { return &z_; }

  private:
    std::uint32_t z_ = 0;
};
