// Scene graph: nodes, layers, scenes. Parents own their children (shared_ptr); a raw pointer
// kept by the game is valid while the node is in the running scene.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/types.h"

namespace engine {

class Action;
class Canvas;
class Touch;
class Node;
class Scene;
class Layer;

template <class T>
using Ptr = std::shared_ptr<T>;
using NodePtr = Ptr<Node>;
using ActionPtr = Ptr<Action>;
using SelectorFn = std::function<void(float)>;

// Identity of a scheduled selector: a member function pointer or a plain name.
template <class M>
std::string selectorKey(M m) {
    std::string key(typeid(M).name());
    key.push_back('#');
    char bytes[sizeof(M)];
    std::memcpy(bytes, &m, sizeof(M));
    key.append(bytes, sizeof(M));
    return key;
}

// Allocates a node owned by a shared_ptr and runs its init() (the game's set-up);
// returns nullptr when init() returns false.
template <class T, class... Args>
Ptr<T> create(Args&&... args) {
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    if (!p->init()) return nullptr;
    return p;
}

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ptr<Node> create();
    virtual bool init() { return true; }

    // --- hierarchy ---
    void addChild(NodePtr child);
    void addChild(NodePtr child, int z);
    void addChild(NodePtr child, int z, Tag tag);
    void addChild(Node* child) { addChild(child->shared()); }
    void addChild(Node* child, int z) { addChild(child->shared(), z); }
    void addChild(Node* child, int z, Tag tag) { addChild(child->shared(), z, tag); }
    // cleanup stops the child's actions and timers (recursively) before it is released.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Tag tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    Node* getChildByTag(Tag tag) const;
    // Children in drawing order: (z, arrival).
    const std::vector<NodePtr>& children() const { return children_; }
    std::size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    void reorderChild(Node* child, int z);
    NodePtr shared() { return shared_from_this(); }

    // --- geometry ---
    Vec2 position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    virtual void setPosition(Vec2 p) {
        if (p == position_) return;
        position_ = p;
        markChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) {
        if (a == anchor_) return;
        anchor_ = a;
        markChanged();
    }
    // Layers and scenes: the anchor is a pivot only and does not move the position.
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorForPosition(bool v) {
        if (v == ignoreAnchorForPosition_) return;
        ignoreAnchorForPosition_ = v;
        markChanged();
    }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) {
        if (s == contentSize_) return;
        contentSize_ = s;
        markChanged();
    }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Uniform scale; reads scaleX.
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        if (sx == scaleX_ && sy == scaleY_) return;
        scaleX_ = sx;
        scaleY_ = sy;
        markChanged();
    }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    // Degrees, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float deg) {
        if (deg == rotation_) return;
        rotation_ = deg;
        markChanged();
    }

    // Content rectangle transformed into the parent's space (axis aligned).
    virtual Rect boundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertTouchToNodeSpace(const Touch* t) const;

    // --- appearance ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        markChanged();
    }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) {
        if (o == opacity_) return;
        opacity_ = o;
        markChanged();
    }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) {
        if (c == color_) return;
        color_ = c;
        markChanged();
    }
    // Cascading multiplies a node's opacity/colour into its descendants' drawing.
    bool cascadeOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool v) {
        if (v == cascadeOpacity_) return;
        cascadeOpacity_ = v;
        markChanged();
    }
    bool cascadeColor() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool v) {
        if (v == cascadeColor_) return;
        cascadeColor_ = v;
        markChanged();
    }
    // Opacity and colour as drawn: own value times the cascading ancestors'.
    std::uint8_t displayedOpacity() const;
    Color3B displayedColor() const;
    int zOrder() const { return z_; }
    // Sets the z order and re-sorts the parent's children.
    void setZOrder(int z);
    Tag tag() const { return tag_; }
    void setTag(Tag t) { tag_ = t; }

    // --- actions ---
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(Tag tag);
    Action* getActionByTag(Tag tag) const;
    unsigned numberOfRunningActions() const;

    // --- timers ---
    // interval 0 = every frame. A selector already scheduled on this node keeps its timer.
    void schedule(const std::string& key, SelectorFn fn, double interval = 0);
    // Runs after `delay`, then every `interval`, repeat + 1 times in all.
    void schedule(const std::string& key, SelectorFn fn, double interval, unsigned repeat, double delay);
    void scheduleOnce(const std::string& key, SelectorFn fn, double delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    template <class T>
    void schedule(void (T::*m)(float), double interval = 0) {
        T* self = static_cast<T*>(this);
        schedule(selectorKey(m), [self, m](float dt) { (self->*m)(dt); }, interval);
    }
    template <class T>
    void schedule(void (T::*m)(float), double interval, unsigned repeat, double delay) {
        T* self = static_cast<T*>(this);
        schedule(selectorKey(m), [self, m](float dt) { (self->*m)(dt); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*m)(float), double delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(selectorKey(m), [self, m](float dt) { (self->*m)(dt); }, delay);
    }
    template <class T>
    void schedule(void (T::*m)(), double interval = 0) {
        T* self = static_cast<T*>(this);
        schedule(selectorKey(m), [self, m](float) { (self->*m)(); }, interval);
    }
    template <class T>
    void scheduleOnce(void (T::*m)(), double delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(selectorKey(m), [self, m](float) { (self->*m)(); }, delay);
    }
    template <class M>
        requires std::is_member_function_pointer_v<M>
    void unschedule(M m) {
        unschedule(selectorKey(m));
    }
    template <class M>
        requires std::is_member_function_pointer_v<M>
    bool isScheduled(M m) const {
        return isScheduled(selectorKey(m));
    }

    // Pauses the node's own timers and actions (not the children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isPaused() const { return paused_; }

    // --- life cycle ---
    // True while the node is part of the running scene (entered and not exited).
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops this node's and its descendants' actions and timers.
    virtual void cleanup();

    // --- drawing ---
    // Draws the node and its children into the canvas, under the canvas's current transform.
    virtual void visit(Canvas& canvas);
    // Draws into the render texture that is currently between begin() and end();
    // does nothing when none is.
    void visit();
    virtual void draw(Canvas& /*canvas*/) {}

    // --- change tracking: a window draws a frame only when it would differ from the last ---
    // What this node draws changed (its setters call it; so does a node whose own picture moves,
    // such as particles). Reaches every ancestor, so that a check from the root finds it.
    void markChanged();
    // The pixel boxes of a frame that the changes marked in this subtree since it was last drawn
    // on a canvas that records what it shows (Canvas::recordsShown) alter: where a changed node
    // showed, and where it would show now (measured with probe, a measuring canvas of the
    // frame). A parked or hidden node that moves adds nothing. Settles the marks it looks at.
    void collectDamage(Canvas& probe, std::vector<Rect>& out);
    // For visit(): after drawing on a canvas that records what it shows, the pixel box the
    // subtree showed; its marks are settled.
    void settleShown(const Rect& shown) {
        shownBox_ = shown;
        goneBox_ = Rect();
        changed_ = changedBelow_ = false;
    }

    // --- introspection for the state dump ---
    virtual std::string typeName() const { return "node"; }
    // The picture or text the node shows, where it has one.
    virtual std::string displayName() const { return {}; }
    virtual void dumpExtra(nlohmann::json& /*out*/) const {}

    std::uint64_t orderOfArrival() const { return arrival_; }

protected:
    void sortChildren();
    void setParent(Node* p) { parent_ = p; }
    void detachChild(std::size_t index, bool cleanup);
    // Drops the marks of a subtree that shows nothing, before or after.
    void forgetChanges();
    // A child leaves: where it showed is drawn again.
    void childGone(const Node& child);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_{};
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool ignoreAnchorForPosition_ = false;
    int z_ = 0;
    Tag tag_ = kInvalidTag;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    // Change tracking: this node changed, this node or a descendant changed, the pixel box the
    // subtree showed when it was last drawn, and where children that showed were removed since.
    bool changed_ = false;
    bool changedBelow_ = false;
    Rect shownBox_;
    Rect goneBox_;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
};

// A screen's root: fills the window. Touch handlers get every touch that no menu swallowed.
class Layer : public Node {
public:
    Layer();
    static Ptr<Layer> create();

    void setTouchEnabled(bool v) { touchEnabled_ = v; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool v) { keypadEnabled_ = v; }
    bool isKeypadEnabled() const { return keypadEnabled_; }

    virtual void onTouchesBegan(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { onTouchesEnded(touches); }
    // The back key.
    virtual void onBackKey() {}

    std::string typeName() const override { return "layer"; }

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static Ptr<LayerColor> create(Color4B c);
    static Ptr<LayerColor> create(Color4B c, float w, float h);
    void draw(Canvas& canvas) override;
    std::string typeName() const override { return "layer_color"; }
};

class Scene : public Node {
public:
    Scene();
    static Ptr<Scene> create();
    std::string typeName() const override { return "scene"; }
};

}  // namespace engine
