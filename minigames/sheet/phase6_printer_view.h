// The printable sheet of up to twelve chosen characters.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "chrome/activity_frame.h"
#include "chrome/setting_panel.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "minigames/sheet/sheet_model.h"

class Phase6_printerView : public Screen<Phase6_printerView, ActivityFrame>,
                           public SettingPanelOwner,
                           private SheetLines {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase6_printerView"; }

    int activityNumber() const override { return 6; }
    std::vector<engine::Node*> nodesHiddenForShare() const override;
    // The parked previous button slides with the menu.
    engine::Node* nodeSlidWithPanel() const override { return previousButton; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);
    void PrintVocal(float dt = 0);

    // Palette layout by character id 1..37 (index 0 unused), before the long-phone shift.
    static const engine::Vec2 kTilePoints[kSheetCharacters + 1];
    static const engine::Vec2 kPicturePoints[kSheetCharacters + 1];
    static const float kLineY[kSheetLines];
    // The palette page (1..3) that shows a character.
    static int pageOf(int id);
    // Where a tile or picture of the running layout stands.
    static engine::Vec2 tilePoint(int id);
    static engine::Vec2 picturePoint(int id);
    static engine::Vec2 linePoint(int line);

    bool isPicked(int id) const { return tiles[id]->opacity() == 254; }
    int Total_Alphabet_Selected() const { return sheet.Total_Alphabet_Selected; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* background = nullptr;
    int palettePage = 1;
    int frameNumber = 1;
    // 0 until the page-style button is first tapped, then 1..6.
    int pageStyle = 0;
    engine::MenuItemImage* cornerMenuItem = nullptr;
    engine::Menu* cornerMenu = nullptr;
    engine::Sprite* tiles[kSheetCharacters + 1] = {};
    engine::Sprite* pictures[kSheetCharacters + 1] = {};
    engine::Sprite* pageStyleButton = nullptr;
    engine::Sprite* mixButton = nullptr;
    engine::Sprite* frameButton = nullptr;
    engine::Sprite* clearButton = nullptr;
    engine::Sprite* printButton = nullptr;
    engine::Sprite* linePicture = nullptr;
    engine::Sprite* frameSprite = nullptr;
    engine::Sprite* pageStyleSprite = nullptr;
    engine::Sprite* nextPageArrow = nullptr;
    engine::Sprite* previousPageArrow = nullptr;
    engine::Label* nameCaption = nullptr;
    engine::Label* nameBlank = nullptr;
    engine::Label* dateCaption = nullptr;
    engine::Label* dateBlank = nullptr;
    engine::Label* printCaption = nullptr;
    engine::Sprite* lineSprites[kSheetLines] = {};
    engine::Sprite* page = nullptr;
    SheetModel sheet;
    // The sheet's own buttons: "phase6_abc.png", "phase6_mix.png", "phase6_frame.png",
    // "phase6_delet.png", "phase6_print.png", "Button_Next.png", "Button_Previous.png".
    engine::Node* sheetButtons[7] = {};

  private:
    void lineWritten(int line, int value) override;
    void linesSwapped(int a, int b) override;

    void addFixedElements();
    void addPalette();
    engine::Sprite* addSprite(const std::string& picture, engine::Vec2 at, int z = 0);
    engine::Label* addLabel(const std::string& text, float size, engine::Vec2 at);
    // The sheet buttons' and arrows' feedback: "tap button.mp3" and a pulse.
    void pressSheetButton(engine::Node* button);
    void pulse(engine::Node* node);
    float restScaleX() const;

    bool handleSheetButtons();
    void tapFrame();
    void tapPageStyle();
    void tapMix();
    void tapClear();
    void clearSheet();
    void tapNextPage();
    void tapPreviousPage();
    void showPage(int first, int last, bool shown);
    void handlePalette();
    void freeTile(int id);
    void pickTile(int id);
};
