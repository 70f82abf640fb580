/*
 * Builds clickable items and turns one touch at a time into selection and activation. A menu
 * claims a touch in touchBegan, moves the selection as the touch moves, and in touchEnded
 * activates the item only if the touch ends over the one still selected. Items react through
 * selected, unselected and activate, which sprite items override to switch pictures and toggles to
 * switch sub-items. Callbacks run inside touchEnded and may remove the item or its menu, so
 * pointers are checked against the children and the objects kept alive.
 */
#include "engine/menu.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {

// --- MenuItem ---

MenuItem::MenuItem() {
    // The alignment functions and the toggle place items by their centre, so they depend on this
    // anchor.
    anchor_ = Vec2(0.5f, 0.5f);
    cascadeOpacity_ = true;
    cascadeColor_ = true;
}

Ptr<MenuItem> MenuItem::create(MenuCallback cb) {
    auto item = engine::create<MenuItem>();
    if (item) item->setCallback(std::move(cb));
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the item (and its menu) from the scene.
    NodePtr keep = weak_from_this().lock();
    // Calls a copy, so the callback can replace itself through setCallback while it runs.
    MenuCallback cb = callback_;
    cb(this);
}

// --- MenuItemSprite ---

namespace {

// A template so that MenuItemImage gets the same set-up while keeping its own type. Pictures may
// be null.
template <class T>
Ptr<T> makeSpriteItem(NodePtr normal, NodePtr selected, NodePtr disabled, MenuCallback cb) {
    auto item = engine::create<T>();
    if (!item) return nullptr;
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(cb));
    return item;
}

}  // namespace

Ptr<MenuItemSprite> MenuItemSprite::create(NodePtr normal, NodePtr selected, MenuCallback cb) {
    return makeSpriteItem<MenuItemSprite>(std::move(normal), std::move(selected), nullptr, std::move(cb));
}

Ptr<MenuItemSprite> MenuItemSprite::create(NodePtr normal, NodePtr selected, NodePtr disabled,
                                           MenuCallback cb) {
    return makeSpriteItem<MenuItemSprite>(std::move(normal), std::move(selected), std::move(disabled),
                                          std::move(cb));
}

namespace {

// Replaces one of the item's pictures: the old one leaves, the new one fills the item's box.
void swapImage(Node* item, NodePtr& slot, NodePtr image) {
    if (slot == image) return;
    // A picture that has meanwhile moved to another parent is left there.
    if (slot && slot->parent() == item) item->removeChild(slot.get(), true);
    slot = std::move(image);
    if (!slot) return;
    slot->setAnchorPoint(Vec2(0, 0));
    // The same node may fill two slots; it has a parent after the first and is not added twice.
    if (!slot->parent()) item->addChild(slot);
}

}  // namespace

void MenuItemSprite::setNormalImage(NodePtr n) {
    swapImage(this, normal_, std::move(n));
    // Without a normal picture the item keeps its previous size.
    if (normal_) setContentSize(normal_->contentSize());
    updateImages();
}

void MenuItemSprite::setSelectedImage(NodePtr n) {
    swapImage(this, selectedImg_, std::move(n));
    updateImages();
}

void MenuItemSprite::setDisabledImage(NodePtr n) {
    swapImage(this, disabled_, std::move(n));
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool e) {
    // The base state must change first, since updateImages reads it.
    MenuItem::setEnabled(e);
    updateImages();
}

void MenuItemSprite::updateImages() {
    // Exactly one picture shows; hide first so that a picture used twice ends up visible.
    Node* show = normal_.get();
    // Disabled wins over selected. A missing disabled or selected picture falls back to the normal
    // one.
    if (!enabled_) {
        if (disabled_) show = disabled_.get();
    } else if (selected_ && selectedImg_) {
        show = selectedImg_.get();
    }
    for (Node* n : {normal_.get(), selectedImg_.get(), disabled_.get()})
        if (n) n->setVisible(false);
    if (show) show->setVisible(true);
}

std::string MenuItemSprite::displayName() const {
    return normal_ ? normal_->displayName() : std::string();
}

// --- MenuItemImage ---

namespace {

NodePtr spriteOrNull(const std::string& picture) {
    // An empty name means no picture for that state, not a sprite with an empty name.
    if (picture.empty()) return nullptr;
    return Sprite::create(picture);
}

}  // namespace

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         MenuCallback cb) {
    return create(normal, selected, std::string(), std::move(cb));
}

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, MenuCallback cb) {
    return makeSpriteItem<MenuItemImage>(spriteOrNull(normal), spriteOrNull(selected), spriteOrNull(disabled),
                                         std::move(cb));
}

// --- MenuItemToggle ---

Ptr<MenuItemToggle> MenuItemToggle::create(MenuCallback cb, std::vector<MenuItemPtr> items) {
    auto t = engine::create<MenuItemToggle>();
    if (!t) return nullptr;
    // The other methods use the entries without a null check.
    std::erase(items, nullptr);
    t->items_ = std::move(items);
    t->setCallback(std::move(cb));
    // An index no item can have, so that setSelectedIndex(0) isn't dismissed as no change. With no
    // items it stays, and selectedItem() returns null.
    t->index_ = static_cast<unsigned>(-1);
    t->setSelectedIndex(0);
    return t;
}

void MenuItemToggle::setSelectedIndex(unsigned i) {
    if (i >= items_.size() || i == index_) return;
    if (index_ < items_.size()) {
        MenuItem* old = items_[index_].get();
        // Only the current sub-item is a child; items_ still owns the removed one, so it can come
        // back.
        if (old->parent() == this) removeChild(old, false);
    }
    index_ = i;
    MenuItem* item = items_[i].get();
    if (!item->parent()) addChild(items_[i]);
    Size s = item->contentSize();
    setContentSize(s);
    // Centres the sub-item in the toggle's box: one of 100 x 40 goes to (50, 20).
    item->setPosition(Vec2(s.width / 2, s.height / 2));
}

MenuItem* MenuItemToggle::selectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::activate() {
    if (!enabled_) return;
    // Advances before the callback, which therefore sees the new index; with 3 items, 2 wraps to
    // 0. The empty check prevents a modulo by zero.
    if (!items_.empty()) setSelectedIndex((index_ + 1) % static_cast<unsigned>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

std::string MenuItemToggle::displayName() const {
    MenuItem* item = selectedItem();
    return item ? item->displayName() : std::string();
}

// --- Menu ---

Menu::Menu() {
    cascadeOpacity_ = true;
    cascadeColor_ = true;
    Size s = director().designSize();
    position_ = Vec2(s.width / 2, s.height / 2);
}

Ptr<Menu> Menu::create() {
    return engine::create<Menu>();
}

Ptr<Menu> Menu::create(std::vector<MenuItemPtr> items) {
    auto m = engine::create<Menu>();
    if (!m) return nullptr;
    for (auto& item : items)
        if (item) m->addChild(item);
    return m;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at -padding cancels the one gap too many. Heights 40 and 60 with padding 5 total
    // 105, so the centres land at 32.5 and -22.5, with the first child on top.
    float height = -padding;
    for (auto& c : children_) height += c->contentSize().height * c->scaleY() + padding;
    float y = height / 2;
    for (auto& c : children_) {
        float h = c->contentSize().height * c->scaleY();
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Works like the vertical version, with the first child leftmost.
    float width = -padding;
    for (auto& c : children_) width += c->contentSize().width * c->scaleX() + padding;
    float x = -width / 2;
    for (auto& c : children_) {
        float w = c->contentSize().width * c->scaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(Vec2 world) const {
    Vec2 local = convertToNodeSpace(world);
    // Goes from the last child to the first, so where items overlap the later one wins. Children
    // that aren't menu items are skipped.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

namespace {

// The tracked item may have been removed meanwhile; only a present child counts.
bool hasChild(const Node* menu, const Node* item) {
    if (!item) return false;
    const auto& kids = menu->children();
    // Compares addresses only, so a pointer to an item that is already gone is never dereferenced.
    return std::any_of(kids.begin(), kids.end(), [&](const NodePtr& c) { return c.get() == item; });
}

}  // namespace

bool Menu::touchBegan(Touch* t) {
    // While one touch is tracked, a second one is refused.
    if (!t || tracking_ || !enabled_ || !visible_ || !running_) return false;
    // visible_ covers just this node, so a hidden ancestor has to be looked for separately.
    for (Node* p = parent_; p; p = p->parent())
        if (!p->isVisible()) return false;
    MenuItem* item = itemForTouch(t->location());
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* t) {
    if (!tracking_ || !t) return;
    // Must come before the unselected() call below, which would otherwise run on a removed item.
    if (!hasChild(this, selectedItem_)) selectedItem_ = nullptr;
    MenuItem* item = itemForTouch(t->location());
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become null when the touch slides off. Tracking goes on, so sliding back onto an item
    // selects it again.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* t) {
    if (!tracking_) return;
    // Tracking state is reset before any item code runs, so a callback finds the menu ready for a
    // new touch.
    tracking_ = false;
    MenuItem* tracked = hasChild(this, selectedItem_) ? selectedItem_ : nullptr;
    selectedItem_ = nullptr;
    if (!tracked) return;
    // Holds the menu as well, because activate() protects just the item during its callback.
    NodePtr keepMenu = weak_from_this().lock();
    NodePtr keepItem = tracked->weak_from_this().lock();
    // Comes before activate(): a toggle passes this on to its current sub-item, and activating
    // changes which one that is.
    tracked->unselected();
    if (t && itemForTouch(t->location()) == tracked) tracked->activate();
}

void Menu::touchCancelled(Touch* /*t*/) {
    if (!tracking_) return;
    tracking_ = false;
    // A cancelled touch restores the item's look without activating it.
    if (hasChild(this, selectedItem_)) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace engine
