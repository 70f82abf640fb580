// The pop-up menu of the activities: a toggle that flies out the back, music, effects and
// share items. Every activity adds one, keeps it in its own global and parks its items.
#pragma once

#include <cstdint>
#include <vector>

#include "app/scene_frame.h"
#include "engine/menu.h"
#include "engine/node_ref.h"

// What an activity lets its pop-up menu reach. The menu finds it as its parent layer.
class SettingPanelOwner {
  public:
    virtual ~SettingPanelOwner() = default;
    // The value of sharing_time_hidebutton while this activity runs.
    virtual int activityNumber() const = 0;
    // The activity's own buttons, kept out of the screenshot.
    virtual std::vector<engine::Node*> nodesHiddenForShare() const = 0;
    // The node that slides with the menu as it opens and closes (the printable sheet's).
    virtual engine::Node* nodeSlidWithPanel() const { return nullptr; }
};

class SettingPanel : public Screen<SettingPanel> {
  public:
    enum ItemTag { kToggle = 1000, kBack = 1001, kMusic = 1002, kEffects = 1003, kShare = 1004 };

    bool init() override;

    // The activities' way to add their menu: create it, keep it in the global, place it at the
    // point in the activity's own units, add it at z and park its items (layout 0 = column, set
    // before parking).
    static SettingPanel* addAt(engine::Node* activity, engine::NodeRef<SettingPanel>& global, engine::Vec2 at,
                               int z, int layout = 1);
    // The same at a design point.
    static SettingPanel* addTo(engine::Node* activity, engine::NodeRef<SettingPanel>& global, engine::Vec2 at,
                               int z, int layout = 1);

    // Moves the five items to the raw point (1e8, 1e8); sounds are the activity's own business.
    void Hide_Buttons();
    void ShowSettingPanel();
    void HideSettingPanel();
    // Items 1001 to 1004; the toggle stays enabled.
    void EnabledPanel(float dt = 0);
    void DisabledPanel();
    void Jelly_Effect(engine::MenuItem* item);
    void ActionOnSettingPanel(engine::MenuItem* item);
    void LevelScreen(float dt = 0);
    void shareOpen(float dt = 0);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    std::string typeName() const override { return "SettingPanel"; }

    engine::MenuItemImage* item(int tag) const;
    engine::Menu* menu() const { return menu_; }

    // 1: the items fly out in a row to the left of the toggle; 0: in a column below it.
    int layout = 1;
    // False from a share until shareOpen runs.
    bool shareAllowed = true;
    // The last "Other button.mp3" of the toggle, music, effects or share item.
    std::uint32_t buttonSound = 0;
    // 0 closed, 1 open.
    int open = 0;

  private:
    void toggle(engine::MenuItem* toggleItem);
    void switchMusic(engine::MenuItem* musicItem);
    void switchEffects(engine::MenuItem* effectsItem);
    void share(engine::MenuItem* shareItem);
    void playButtonSound();
    SettingPanelOwner* owner() const;
    engine::Node* slideNode() const;

    engine::MenuItemImage* items_[5] = {};
    engine::Menu* menu_ = nullptr;
};
