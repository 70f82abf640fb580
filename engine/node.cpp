/*
 * Keeps the scene tree and works out how a node sits in it: children stay sorted in drawing order,
 * and transform, opacity and colour are combined with those of the ancestors when asked for.
 * Entering and leaving the running state passes from a parent to its children, while actions and
 * timers live in the director's managers, filed under the node. A change leaves marks up to the
 * root; collectDamage() follows them down to gather the boxes to redraw, and visit() on a
 * recording canvas settles them.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"

namespace engine {

namespace {

// Shared by all nodes so that a reordered child sorts after every earlier arrival.
std::uint64_t gArrival = 0;

// Exact values for whole quarter turns keep axis-aligned boxes free of rounding noise.
void sinCosDegrees(double deg, double& s, double& c) {
    // 450 degrees gives q = 5 and k = 1, so sine 1 and cosine 0. For -90, k is -1 because % keeps
    // the sign, and adding 4 makes it index 3. The 1e9 bound keeps the cast within range.
    double q = deg / 90.0;
    if (q == std::floor(q) && std::fabs(q) < 1e9) {
        long long k = static_cast<long long>(q) % 4;
        if (k < 0) k += 4;
        static const double sines[4] = {0, 1, 0, -1};
        static const double cosines[4] = {1, 0, -1, 0};
        s = sines[k];
        c = cosines[k];
        return;
    }
    const double rad = deg * M_PI / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}

// Arrival numbers break ties between equal z values, so siblings have one definite order and
// std::sort need not be stable.
bool arrivesBefore(const NodePtr& l, const NodePtr& r) {
    if (l->zOrder() != r->zOrder()) return l->zOrder() < r->zOrder();
    return l->orderOfArrival() < r->orderOfArrival();
}

}  // namespace

Node::Node() = default;

// Children may outlive this node when someone else shares them, so their raw parent pointer is
// cleared. Timers hold a raw this as well, which is why both managers must drop the node before
// its memory goes.
Node::~Node() {
    for (auto& c : children_) c->setParent(nullptr);
    Director& d = director();
    d.actionManager().removeAll(this);
    d.scheduler().unscheduleAll(this);
}

Ptr<Node> Node::create() {
    return engine::create<Node>();
}

// --- hierarchy ---

void Node::addChild(NodePtr child) {
    if (!child) return;
    addChild(child, child->z_, child->tag_);
}

void Node::addChild(NodePtr child, int z) {
    if (!child) return;
    addChild(child, z, child->tag_);
}

void Node::addChild(NodePtr child, int z, Tag tag) {
    if (!child) return;
    // A child must be removed from its old parent before it is added elsewhere; otherwise two
    // lists would hold it while parent_ names one.
    if (child->parent_ || child.get() == this) {
        logTagged("engine", "addChild ignored: the child already has a parent");
        return;
    }
    child->z_ = z;
    child->tag_ = tag;
    // Set before the search below, because arrivesBefore reads it. With z values 0, 0, 5 in the
    // list, a new child at z 0 lands at index 2.
    child->arrival_ = ++gArrival;
    child->parent_ = this;
    auto at = std::upper_bound(children_.begin(), children_.end(), child, arrivesBefore);
    children_.insert(at, child);
    // Needs parent_ to be set already, or the mark would not reach the ancestors.
    child->markChanged();
    if (running_ && !child->running_) child->onEnter();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Holds a reference so that neither the callbacks nor the erase can destroy the child while it
    // is still in use here.
    NodePtr keep = children_[index];
    if (keep->running_) keep->onExit();
    if (cleanup) keep->cleanup();
    // The callbacks above may have changed the list.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) {
        children_.erase(it);
        childGone(*keep);
    }
    keep->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(Tag tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<NodePtr> old;
    // Emptying the list first lets the callbacks add or remove children without disturbing this
    // loop; a child they add stays.
    old.swap(children_);
    for (auto& c : old) {
        childGone(*c);
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

// If the parent's list held the last reference, this node is destroyed before the call returns, so
// callers must not touch it afterwards.
void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(Tag tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::sortChildren() {
    std::sort(children_.begin(), children_.end(), arrivesBefore);
}

// The fresh arrival number moves the child above siblings of equal z even when z itself is
// unchanged: A, B at z 0 become B, A after reorderChild(A, 0).
void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    child->arrival_ = ++gArrival;
    sortChildren();
    child->markChanged();
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

// --- geometry ---

Affine Node::nodeToParentTransform() const {
    const double ax = static_cast<double>(anchor_.x) * contentSize_.width;
    const double ay = static_cast<double>(anchor_.y) * contentSize_.height;
    double px = position_.x, py = position_.y;
    // Adding the anchor offset here cancels its subtraction below when unscaled and unrotated, so
    // the position then names the node's origin while turning and scaling still pivot on the
    // anchor.
    if (ignoreAnchorForPosition_) {
        px += ax;
        py += ay;
    }
    double s, c;
    sinCosDegrees(rotation_, s, c);
    // translate(p) * rotate(clockwise) * scale * translate(-anchor)
    Affine t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    // Chosen so that the anchor lands exactly on (px, py). With scale 2, no rotation, anchor
    // offset (50, 20) and position (100, 100), tx is 0 and ty is 60, and 2 * 50 + 0 gives 100
    // again.
    t.tx = px - (t.a * ax + t.c * ay);
    t.ty = py - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // The ancestor goes on the left, so the node's own transform applies first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

// Measured from the anchor: the world point where the anchor sits gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* t) const {
    return t ? convertToNodeSpace(t->location()) : Vec2();
}

// --- appearance ---

std::uint8_t Node::displayedOpacity() const {
    unsigned inherited = 255;
    // The parent's value already includes what it inherits, and a parent that does not cascade
    // cuts the chain for everything above it. Own 128 under a cascading parent showing 128 gives
    // 128 * 128 / 255 = 64.
    if (parent_ && parent_->cascadeOpacity_) inherited = parent_->displayedOpacity();
    return static_cast<std::uint8_t>(opacity_ * inherited / 255);
}

Color3B Node::displayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->displayedColor();
    return Color3B{static_cast<std::uint8_t>(color_.r * p.r / 255),
                   static_cast<std::uint8_t>(color_.g * p.g / 255),
                   static_cast<std::uint8_t>(color_.b * p.b / 255)};
}

// --- actions ---

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    // Taken before the move, which leaves action empty. The returned pointer owns nothing.
    Action* raw = action.get();
    director().actionManager().add(this, std::move(action));
    return raw;
}

void Node::stopAllActions() {
    director().actionManager().removeAll(this);
}

void Node::stopAction(Action* action) {
    if (action) director().actionManager().remove(action);
}

void Node::stopActionByTag(Tag tag) {
    director().actionManager().removeByTag(this, tag);
}

Action* Node::getActionByTag(Tag tag) const {
    return director().actionManager().byTag(this, tag);
}

unsigned Node::numberOfRunningActions() const {
    return director().actionManager().count(this);
}

// --- timers ---

void Node::schedule(const std::string& key, SelectorFn fn, double interval) {
    director().scheduler().schedule(this, key, std::move(fn), interval, false, 0);
}

void Node::schedule(const std::string& key, SelectorFn fn, double interval, unsigned repeat,
                    double delay) {
    director().scheduler().schedule(this, key, std::move(fn), interval, false, delay, repeat);
}

void Node::scheduleOnce(const std::string& key, SelectorFn fn, double delay) {
    director().scheduler().schedule(this, key, std::move(fn), 0, true, delay);
}

void Node::unschedule(const std::string& key) {
    director().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return director().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    director().scheduler().unscheduleAll(this);
}

// Shares the key "update" with plain named timers, so scheduling another under that name on this
// node collides with it.
void Node::scheduleUpdate() {
    schedule(
        "update", [this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() {
    unschedule("update");
}

// Sets a flag and removes nothing, so timers and actions keep their place for a later resume.
void Node::pauseSchedulerAndActions() {
    paused_ = true;
}

void Node::resumeSchedulerAndActions() {
    paused_ = false;
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the children enter, so that addChild() called from their onEnter() sees a running
    // parent and enters the newcomer, which the snapshot lacks.
    running_ = true;
    // A snapshot: children added meanwhile are entered by addChild itself.
    std::vector<NodePtr> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<NodePtr> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Cleared first, so a child added during the callbacks is not entered. Timers and actions are
    // left alone; cleanup() drops those.
    running_ = false;
    std::vector<NodePtr> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<NodePtr> kids = children_;
    for (auto& c : kids) c->cleanup();
}

// --- drawing ---

void Node::visit(Canvas& canvas) {
    if (!visible_) {
        if (canvas.recordsShown()) settleShown(Rect());
        return;
    }
    // Sets aside what earlier siblings showed, so that the box taken after drawing covers this
    // subtree alone. The union is handed back below for the parent's own box.
    const Rect outer = canvas.takeShownBox();
    canvas.push(nodeToParentTransform(), displayedOpacity(), displayedColor());
    std::size_t i = 0;
    // Relies on the sorted list: z values -1, 0, 3 draw as child -1, this node, child 0, child 3.
    // The second loop continues from the same index.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(canvas);
    draw(canvas);
    for (; i < children_.size(); ++i) children_[i]->visit(canvas);
    canvas.pop();
    const Rect mine = canvas.takeShownBox();
    canvas.addShownBox(unionOf(outer, mine));
    if (canvas.recordsShown()) settleShown(mine);
}

void Node::visit() {
    Canvas* canvas = RenderTexture::activeCanvasFor(*this);
    if (!canvas) return;
    // visit(canvas) pushes just this node's own transform, so the ancestors' part must be in place
    // first. Opacity and colour stay neutral because the displayed values already include the
    // ancestors.
    canvas->push(parent_ ? parent_->nodeToWorldTransform() : Affine(), 255, Color3B{});
    visit(*canvas);
    canvas->pop();
}

// --- change tracking ---

void Node::markChanged() {
    changed_ = true;
    // No early stop at a marked ancestor: a check may have settled it while this one stayed marked.
    for (Node* n = this; n; n = n->parent_) n->changedBelow_ = true;
}

void Node::childGone(const Node& child) {
    // What it showed goes with it; the rest of this node stays as it was.
    if (child.shownBox_.empty()) return;
    // Several removals before the next check merge into one box. changed_ stays unset, so this
    // node is not measured again for it.
    goneBox_ = unionOf(goneBox_, child.shownBox_);
    for (Node* n = this; n; n = n->parent_) n->changedBelow_ = true;
}

void Node::forgetChanges() {
    if (!changedBelow_ && !changed_) return;
    changed_ = changedBelow_ = false;
    goneBox_ = Rect();
    for (auto& c : children_) c->forgetChanges();
}

// A node that moved from box A to box B adds both. An unchanged node passes the question on to its
// children, and an unmarked one ends the descent.
void Node::collectDamage(Canvas& probe, std::vector<Rect>& out) {
    if (!changedBelow_) return;
    changedBelow_ = false;
    if (!goneBox_.empty()) out.push_back(goneBox_);
    goneBox_ = Rect();
    if (changed_) {
        changed_ = false;
        if (!shownBox_.empty()) out.push_back(shownBox_);
        // Where it shows now; a parked or hidden subtree shows nothing.
        probe.takeShownBox();
        probe.push(parent_ ? parent_->nodeToWorldTransform() : Affine(), 255, Color3B{});
        visit(probe);
        probe.pop();
        const Rect now = probe.takeShownBox();
        if (!now.empty()) out.push_back(now);
        // The two boxes cover the whole subtree, so marks further down would add nothing.
        // shownBox_ stays until the node is really drawn.
        for (auto& c : children_) c->forgetChanges();
        return;
    }
    if (!visible_) {
        for (auto& c : children_) c->forgetChanges();
        return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->collectDamage(probe, out);
}

// --- layers and scenes ---

Layer::Layer() {
    // Fields are written directly, since a node under construction has no parent to tell. The
    // centre is the pivot for turning and scaling, while position (0, 0) keeps the origin on the
    // parent's.
    ignoreAnchorForPosition_ = true;
    anchor_ = Vec2(0.5f, 0.5f);
    contentSize_ = director().designSize();
}

Ptr<Layer> Layer::create() {
    return engine::create<Layer>();
}

Ptr<LayerColor> LayerColor::create(Color4B c) {
    Size s = director().designSize();
    return create(c, s.width, s.height);
}

Ptr<LayerColor> LayerColor::create(Color4B c, float w, float h) {
    auto l = engine::create<LayerColor>();
    if (!l) return nullptr;
    l->setColor(Color3B{c.r, c.g, c.b});
    // Alpha becomes the node's opacity, so later setOpacity() calls replace it; draw() therefore
    // fills with 255.
    l->setOpacity(c.a);
    l->setContentSize(Size(w, h));
    return l;
}

void LayerColor::draw(Canvas& canvas) {
    // The canvas applies the displayed opacity; the colour comes from the state too.
    Color3B col = canvas.state().color;
    canvas.fillRect(Rect(0, 0, contentSize_.width, contentSize_.height), Color4B{col.r, col.g, col.b, 255});
}

Scene::Scene() {
    ignoreAnchorForPosition_ = true;
    anchor_ = Vec2(0.5f, 0.5f);
    contentSize_ = director().designSize();
}

Ptr<Scene> Scene::create() {
    return engine::create<Scene>();
}

}  // namespace engine
