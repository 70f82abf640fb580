// Menus and their items. Menus take single touches before layers, topmost first, and swallow
// a touch that lands on one of their enabled, visible items.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/sprite.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem*)>;

class MenuItem : public Node {
public:
    MenuItem();
    static Ptr<MenuItem> create(MenuCallback cb);
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // The item's box in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }
    std::string typeName() const override { return "menu_item"; }

protected:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};
using MenuItemPtr = Ptr<MenuItem>;

// Shows a normal, selected and disabled picture (sprites); its size is the normal picture's.
class MenuItemSprite : public MenuItem {
public:
    static Ptr<MenuItemSprite> create(NodePtr normal, NodePtr selected, MenuCallback cb);
    static Ptr<MenuItemSprite> create(NodePtr normal, NodePtr selected, NodePtr disabled, MenuCallback cb);
    void setNormalImage(NodePtr n);
    void setSelectedImage(NodePtr n);
    void setDisabledImage(NodePtr n);
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selectedImg_.get(); }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    std::string typeName() const override { return "menu_item"; }
    std::string displayName() const override;

protected:
    void updateImages();
    NodePtr normal_, selectedImg_, disabled_;
};

class MenuItemImage : public MenuItemSprite {
public:
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     MenuCallback cb);
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback cb);
};

// Cycles through its sub-items on each activation.
class MenuItemToggle : public MenuItem {
public:
    static Ptr<MenuItemToggle> create(MenuCallback cb, std::vector<MenuItemPtr> items);
    unsigned selectedIndex() const { return index_; }
    void setSelectedIndex(unsigned i);
    MenuItem* selectedItem() const;
    void activate() override;
    void selected() override;
    void unselected() override;
    std::string typeName() const override { return "menu_item"; }
    std::string displayName() const override;

private:
    std::vector<MenuItemPtr> items_;
    unsigned index_ = 0;
};

class Menu : public Layer {
public:
    Menu();
    static Ptr<Menu> create();
    static Ptr<Menu> create(std::vector<MenuItemPtr> items);
    static Ptr<Menu> create(std::initializer_list<MenuItemPtr> items) {
        return create(std::vector<MenuItemPtr>(items));
    }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    // The enabled, visible item under a point in the menu's parent space, topmost first.
    MenuItem* itemForTouch(Vec2 world) const;

    // Touch handling, called by the dispatcher; began returns true when the menu claims it.
    bool touchBegan(Touch* t);
    void touchMoved(Touch* t);
    void touchEnded(Touch* t);
    void touchCancelled(Touch* t);
    std::string typeName() const override { return "menu"; }

private:
    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
};

}  // namespace engine
