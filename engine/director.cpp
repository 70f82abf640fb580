/*
 * Drives the running scene frame by frame and hands it touches and back keys. A step advances the
 * clock, then runs posted functions, actions and timers; render draws the scene, and frameDamage,
 * asked before render, tells what has to be drawn again. Callbacks may replace the scene or finish
 * a transition while their own nodes are still on the call stack, so a shared depth counter
 * postpones the release and the swap until the outermost step or dispatch is over. Scheduler and
 * ActionManager work alike: unscheduling or removing during a tick only marks entries, which are
 * erased when the tick ends.
 */
#include "engine/director.h"

#include <algorithm>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/texture.h"

namespace engine {

namespace {

// Depth of frames and input dispatches in progress: scenes dropped inside one are released at
// its end, never under a callback of one of their own nodes.
int gDepth = 0;
// Filled by release() while gDepth is above zero, emptied by drainGraveyard().
std::vector<Ptr<Scene>> gGraveyard;
// A transition that finished inside a frame; the swap happens at the end of that frame.
Ptr<TransitionScene> gFinishedTransition;
// Touches that began while a transition ran: their moves and end are dropped too.
std::set<int> gDroppedTouches;
// The action manager whose tick is in progress: removals then only mark entries.
const ActionManager* gTickingActions = nullptr;

// True when the weak pointer never had an owner (a node not held by a shared_ptr).
bool ownerless(const std::weak_ptr<Node>& w) {
    // lock() gives null both for a node that died and for one never held by a shared_ptr.
    // Ownership order tells them apart: an expired pointer still has its control block and so
    // differs from an empty one, while a never-owned pointer compares equal to it. The ticks drop
    // the first kind and go on using the raw target of the second.
    std::weak_ptr<Node> empty;
    return !w.owner_before(empty) && !empty.owner_before(w);
}

// Its scope must close before gDepth is compared with zero, or the outermost frame would never see
// zero and nothing postponed would be done.
struct DepthGuard {
    DepthGuard() { ++gDepth; }
    ~DepthGuard() { --gDepth; }
};

// After a scene change, what only the released scenes used goes back to the system: their
// pictures leave the cache, and the heap hands its free pages back (glibc keeps them otherwise,
// and a long session grows on fragments).
void freeReleasedMemory() {
    TextureCache::instance().removeUnused();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The scenes go in their order; the memory behind them is handed back once.
void release(Ptr<Scene> s, Ptr<Scene> also = nullptr) {
    if (!s && !also) return;
    // Inside a frame the pointers only move to the graveyard, so a node whose callback caused the
    // change outlives that callback.
    if (gDepth > 0) {
        if (s) gGraveyard.push_back(std::move(s));
        if (also) gGraveyard.push_back(std::move(also));
        return;
    }
    s.reset();
    also.reset();
    freeReleasedMemory();
}

void drainGraveyard() {
    if (gGraveyard.empty()) return;
    while (!gGraveyard.empty()) {
        // Each batch is destroyed from a local list, so a destructor that adds another scene to
        // the graveyard does not change the vector being cleared; the outer loop then takes that
        // scene too.
        std::vector<Ptr<Scene>> dead;
        dead.swap(gGraveyard);
        dead.clear();
    }
    freeReleasedMemory();
}

// Visits a subtree in drawing order: children with negative z, the node, the rest. A running
// transition contributes its outgoing and incoming scenes before its own children.
template <class Fn>
void walkDrawingOrder(Node* n, Fn&& fn) {
    // The two scenes of a transition are held apart from its children, so a walk over children()
    // alone would miss them.
    if (auto* t = dynamic_cast<TransitionScene*>(n)) {
        fn(n);
        if (t->outScene()) walkDrawingOrder(t->outScene(), fn);
        if (t->inScene()) walkDrawingOrder(t->inScene(), fn);
        for (auto& c : n->children()) walkDrawingOrder(c.get(), fn);
        return;
    }
    const auto& kids = n->children();
    std::size_t i = 0;
    // Relies on the children being sorted by z, since the scan stops at the first one that is not
    // negative. With z values -1, 0 and 2 the order is: the -1 child, the node, the 0 child, the 2
    // child.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) walkDrawingOrder(kids[i].get(), fn);
    fn(n);
    for (; i < kids.size(); ++i) walkDrawingOrder(kids[i].get(), fn);
}

// Menus that may take a touch, topmost first; hidden subtrees are skipped.
void collectMenusTopFirst(Node* n, std::vector<Ptr<Menu>>& out) {
    if (!n->isVisible()) return;
    const auto& kids = n->children();
    std::size_t firstNonNegative = 0;
    while (firstNonNegative < kids.size() && kids[firstNonNegative]->zOrder() < 0) ++firstNonNegative;
    // The exact reverse of the drawing order: the children with z of 0 or more from last to first,
    // then the node, then the negative ones from last to first. Transitions need no case here,
    // because dispatchTouch() returns before the search while one runs.
    for (std::size_t i = kids.size(); i > firstNonNegative; --i) collectMenusTopFirst(kids[i - 1].get(), out);
    if (auto* m = dynamic_cast<Menu*>(n)) {
        if (m->isRunning() && m->isEnabled()) out.push_back(std::static_pointer_cast<Menu>(m->shared()));
    }
    for (std::size_t i = firstNonNegative; i > 0; --i) collectMenusTopFirst(kids[i - 1].get(), out);
}

}  // namespace

// --- Touch ---

Vec2 Touch::locationInView() const {
    return director().convertToUI(location_);
}

Vec2 Touch::previousLocationInView() const {
    return director().convertToUI(previous_);
}

// --- TransitionScene ---

Ptr<TransitionScene> TransitionScene::create(double duration, Ptr<Scene> in) {
    auto t = std::make_shared<TransitionScene>();
    if (!t->initWithDuration(duration, std::move(in))) return nullptr;
    return t;
}

bool TransitionScene::initWithDuration(double duration, Ptr<Scene> in) {
    // A transition without an incoming scene is refused, and create() then returns null.
    if (!in) return false;
    duration_ = duration;
    in_ = std::move(in);
    return init();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // The outgoing scene is not entered here: replaceScene() hands it over still running.
    if (in_ && !in_->isRunning()) in_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Does nothing for scenes already detached: transitionFinished() takes both away first, so
    // that the incoming scene is not stopped along with the transition. They are still attached
    // when the transition itself is torn down, as in Director::reset().
    if (out_ && out_->isRunning()) out_->onExit();
    if (in_ && in_->isRunning()) in_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
    if (in_) in_->cleanup();
}

void TransitionScene::hideOutShowIn() {
    if (out_) out_->setVisible(false);
    if (in_) in_->setVisible(true);
}

void TransitionScene::finish() {
    // A transition reports its end once, however often finish() is called.
    if (finished_) return;
    finished_ = true;
    director().transitionFinished(this);
}

void TransitionScene::visit(Canvas& canvas) {
    if (!visible_) return;
    canvas.push(nodeToParentTransform(), displayedOpacity(), displayedColor());
    // The incoming scene covers the outgoing one, and the transition's own children lie above
    // both. The early return above comes before push(), which keeps push and pop paired.
    if (out_) out_->visit(canvas);
    if (in_) in_->visit(canvas);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(canvas);
    canvas.pop();
}

// --- NotificationCenter ---

int NotificationCenter::addObserver(const std::string& name, Observer fn, const void* owner) {
    int id = next_++;
    entries_.push_back(Entry{id, name, std::move(fn), owner});
    return id;
}

void NotificationCenter::removeObserver(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    // Owners are compared by address only and never dereferenced. Passing null removes the
    // observers registered without an owner.
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void NotificationCenter::post(const std::string& name) {
    // Works on copies, so observers may add or remove entries while they run; one added during
    // this post is first called by the next.
    std::vector<Entry> targets;
    for (auto& e : entries_)
        if (e.name == name) targets.push_back(e);
    for (auto& e : targets) {
        // An observer removed by an earlier one (its owner may be gone) is not called.
        bool alive =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
        if (alive) e.fn(name);
    }
}

void NotificationCenter::clear() {
    std::vector<Entry> old;
    // The list is already empty when the callbacks are destroyed, so a destructor that unregisters
    // something finds nothing left to change.
    old.swap(entries_);
}

// --- Scheduler ---

void Scheduler::schedule(Node* target, const std::string& key, SelectorFn fn, double interval, bool once,
                         double delay, unsigned repeat) {
    if (!target || !fn) return;
    // A second request under the same key is ignored, and the first keeps its interval and
    // progress. Dead timers do not count, which lets a callback schedule its own key anew once its
    // timer is marked.
    if (isScheduled(target, key)) return;
    Timer t{target->weak_from_this(),
            target,
            key,
            std::move(fn),
            std::max(0.0, interval),
            std::max(0.0, delay),
            0.0,
            once,
            false,
            ticking_,
            ++seq_,
            repeat};
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.dead || t.target != target || t.key != key) continue;
        t.dead = true;
        // During a tick the entry must stay in place, because tick() walks the list by index; it
        // is erased there at the end.
        if (!ticking_) {
            // The callback is destroyed after the erase, so whatever its captures release finds
            // the list in a consistent state.
            SelectorFn keep = std::move(t.fn);
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void Scheduler::unscheduleAll(Node* target) {
    std::vector<SelectorFn> dropped;
    for (auto& t : timers_) {
        if (t.target != target || t.dead) continue;
        t.dead = true;
        if (!ticking_) dropped.push_back(std::move(t.fn));
    }
    if (!ticking_) std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

std::size_t Scheduler::count(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(), [&](const Timer& t) { return !t.dead && t.target == target; }));
}

void Scheduler::tick(double dt) {
    if (ticking_) return;
    ticking_ = true;
    // Timers added by callbacks land behind this count and wait for the next tick.
    const std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timers_[i].dead) continue;
        // Keeps the node alive through its callback, even if the callback drops the last other
        // reference to it.
        NodePtr hold = timers_[i].node.lock();
        if (!hold && !ownerless(timers_[i].node)) {
            timers_[i].dead = true;
            continue;
        }
        Node* target = timers_[i].target;
        // Time does not add up while the node is paused or outside the running scene; the timer
        // resumes where it stopped.
        if (!target->isRunning() || target->isPaused()) continue;
        Timer& t = timers_[i];
        t.fresh = false;
        t.elapsed += dt;
        if (t.once) {
            if (t.elapsed < t.delay - 1e-6) continue;
            // Removed before the call, so that the callback may schedule the same key again.
            t.dead = true;
            SelectorFn fn = std::move(t.fn);
            fn(static_cast<float>(t.elapsed));
            continue;
        }
        // An interval timer may wait for an initial delay first.
        double due = t.delay > 0 ? t.delay : t.interval;
        // The small tolerance absorbs rounding in the summed frame times; without it a timer that
        // lands a hair short of its due time would slip by a whole frame.
        if (t.elapsed < due - 1e-6) continue;
        // The callback gets the time gathered since its last run, including any carried remainder;
        // a timer with neither interval nor delay gets the plain frame time.
        float arg = static_cast<float>(t.interval > 0 || t.delay > 0 ? t.elapsed : dt);
        if (t.delay > 0) {
            t.elapsed -= t.delay;
            t.delay = 0;
        } else if (t.interval > 0) {
            // The remainder is carried over, so the average rate holds. With an interval of 0.5
            // and frames of 0.3, the second frame reaches 0.6, fires and keeps 0.1. A timer fires
            // at most once per tick.
            t.elapsed -= t.interval;
        } else {
            t.elapsed = 0;
        }
        // A counted timer is gone after its last run, so that its callback may schedule it again.
        const bool last = t.repeat == 0;
        // The count is of runs after the first: with repeat 2 it goes 2, 1, 0 and the third run is
        // the last, while repeat 0 runs once.
        if (t.repeat != kRepeatForever && t.repeat > 0) --t.repeat;
        // A copy: the callback may schedule (and so move the list) while it runs.
        SelectorFn fn = t.fn;
        if (last) t.dead = true;
        fn(arg);
    }
    ticking_ = false;
    // The callbacks are moved out and destroyed after the erase, when ticking_ is off again, so
    // destructors that unschedule work on a list in order.
    std::vector<SelectorFn> dropped;
    for (auto& t : timers_)
        if (t.dead) dropped.push_back(std::move(t.fn));
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void Scheduler::clear() {
    std::vector<Timer> old;
    old.swap(timers_);
}

// --- ActionManager ---

void ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return;
    action->startWithTarget(target);
    entries_.push_back(Entry{target->weak_from_this(), target, std::move(action), false});
}

void ActionManager::remove(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].action.get() != action) continue;
        // Holds the action through stop() and the erase. The entry is then found again by this
        // pointer rather than by index, since stop() may have changed the list.
        ActionPtr keep = entries_[i].action;
        entries_[i].dead = true;
        keep->stop();
        if (gTickingActions != this)
            std::erase_if(entries_, [&](const Entry& e) { return e.action == keep && e.dead; });
        return;
    }
}

void ActionManager::removeAll(Node* target) {
    // All entries are marked before the first stop() runs, because stop() may change the list and
    // would upset a loop over it.
    std::vector<ActionPtr> stopped;
    for (auto& e : entries_) {
        if (e.dead || e.target != target) continue;
        e.dead = true;
        stopped.push_back(e.action);
    }
    for (auto& a : stopped) a->stop();
    if (gTickingActions != this) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void ActionManager::removeByTag(Node* target, Tag tag) {
    for (auto& e : entries_) {
        if (e.dead || e.target != target || e.action->tag() != tag) continue;
        // remove() may erase from the list being looped over, so the loop has to be left at once;
        // only the first action with the tag goes.
        remove(e.action.get());
        return;
    }
}

Action* ActionManager::byTag(const Node* target, Tag tag) const {
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->tag() == tag) return e.action.get();
    return nullptr;
}

unsigned ActionManager::count(const Node* target) const {
    return static_cast<unsigned>(std::count_if(
        entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.dead && e.target == target; }));
}

void ActionManager::tick(double dt) {
    // One flag serves all managers, so a tick started from within an action's step does nothing.
    if (gTickingActions) return;
    gTickingActions = this;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        NodePtr hold = entries_[i].node.lock();
        if (!hold && !ownerless(entries_[i].node)) {
            entries_[i].dead = true;
            continue;
        }
        Node* target = entries_[i].target;
        if (!target->isRunning() || target->isPaused()) continue;
        // The copy keeps the action alive if its step removes it. The entry is read again by index
        // afterwards, since an action added during the step may have moved the list.
        ActionPtr action = entries_[i].action;
        // The first step passes zero time, so an action begins at its starting state instead of
        // skipping ahead by a frame it was not there for.
        action->step(entries_[i].stepped ? static_cast<float>(dt) : 0.0f);
        entries_[i].stepped = true;
        // The step may have stopped the action (or its node) already.
        if (!entries_[i].dead && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    gTickingActions = nullptr;
    std::vector<ActionPtr> dropped;
    for (auto& e : entries_)
        if (e.dead) dropped.push_back(std::move(e.action));
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void ActionManager::clear() {
    std::vector<Entry> old;
    // Entries are taken out before stop() runs, so a stop() that adds or removes actions does not
    // disturb this loop.
    old.swap(entries_);
    for (auto& e : old)
        if (!e.dead && e.action) e.action->stop();
}

// --- Director ---

Director& Director::instance() {
    // Never destroyed: nodes released at exit still unregister from it.
    static Director* d = new Director();
    return *d;
}

void Director::reset() {
    Director& d = instance();
    // The scene leaves before the timers, actions and observers are cleared, so its exit and
    // cleanup can still unregister from them.
    Ptr<Scene> scene = std::move(d.running_);
    gFinishedTransition.reset();
    if (scene) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    d.claimed_.clear();
    d.touches_.clear();
    gDroppedTouches.clear();
    scene.reset();
    drainGraveyard();
    d.scheduler_.clear();
    d.actions_.clear();
    d.notifications_.clear();
    {
        // Declared before the lock, so it is destroyed after the unlock: a captured object whose
        // destructor posts again would otherwise block on the mutex.
        std::vector<std::function<void()>> old;
        std::lock_guard<std::mutex> lock(d.queueMutex_);
        old.swap(d.queue_);
    }
    d.window_ = Size(1024, 768);
    d.design_ = Size(1024, 768);
    d.interval_ = 1.0 / 60;
    d.animating_ = true;
    d.stats_ = false;
    d.redraw_ = true;
    d.time_ = 0;
    d.frame_ = 0;
}

Vec2 Director::windowToDesign(Vec2 px) const {
    float w = window_.width > 0 ? window_.width : design_.width;
    float h = window_.height > 0 ? window_.height : design_.height;
    // Window y runs down and design y runs up. With a 2048 x 1536 window and a 1024 x 768 design,
    // pixel (512, 384) becomes (256, 576). A window without a size counts as being as large as the
    // design.
    return Vec2(px.x * design_.width / w, design_.height - px.y * design_.height / h);
}

void Director::setRunning(Ptr<Scene> s) {
    running_ = std::move(s);
    redraw_ = true;
}

void Director::runWithScene(Ptr<Scene> s) {
    if (!s) return;
    if (running_) {
        replaceScene(std::move(s));
        return;
    }
    // Set before onEnter(), so code run while entering already finds this scene as the running
    // one.
    setRunning(s);
    s->onEnter();
    s->onEnterTransitionDidFinish();
}

bool Director::isTransitionRunning() const {
    return runningTransition() != nullptr;
}

TransitionScene* Director::runningTransition() const {
    return dynamic_cast<TransitionScene*>(running_.get());
}

void Director::replaceScene(Ptr<Scene> s) {
    if (!s) return;
    if (!running_) {
        runWithScene(std::move(s));
        return;
    }
    if (refuseDuringTransition()) return;
    if (s == running_) return;
    if (auto t = std::dynamic_pointer_cast<TransitionScene>(s)) {
        // The outgoing scene keeps running under the transition.
        t->setOutScene(running_);
        setRunning(t);
        t->onEnter();
        return;
    }
    Ptr<Scene> old = std::move(running_);
    old->onExit();
    old->cleanup();
    setRunning(s);
    s->onEnter();
    s->onEnterTransitionDidFinish();
    // Released last, when the new scene has entered: pictures both scenes use are then still held
    // when the cache drops the unused ones.
    release(std::move(old));
}

void Director::changeScene(const std::function<Ptr<Scene>()>& make) {
    // Asks before calling make, so no scene is built only to be refused.
    if (!make || refuseDuringTransition()) return;
    replaceScene(make());
}

bool Director::refuseDuringTransition() const {
    if (!isTransitionRunning()) return false;
    logTagged("engine", "replaceScene ignored: a transition is running");
    return true;
}

void Director::transitionFinished(TransitionScene* t) {
    // Also covers a postponed finish whose transition has stopped being the running scene in the
    // meantime.
    if (!t || running_.get() != t) return;
    if (gDepth > 0) {
        gFinishedTransition = std::static_pointer_cast<TransitionScene>(running_);
        return;
    }
    Ptr<TransitionScene> trans = std::static_pointer_cast<TransitionScene>(running_);
    // Both scenes are detached before trans->onExit() and cleanup(), which would otherwise reach
    // into them and stop the scene that is about to go on. The local pointers keep everything
    // alive until the release at the end.
    Ptr<Scene> in = trans->takeInScene();
    Ptr<Scene> out;
    if (trans->outScene()) out = std::static_pointer_cast<Scene>(trans->outScene()->shared());
    trans->setOutScene(nullptr);
    setRunning(in);
    trans->onExit();
    trans->cleanup();
    if (out) {
        if (out->isRunning()) out->onExit();
        out->cleanup();
    }
    if (in) in->onEnterTransitionDidFinish();
    release(std::move(out), std::move(trans));
}

void Director::step(double dt) {
    if (!animating_) return;
    {
        DepthGuard guard;
        // The clock moves first, so what a frame does is stamped with that frame's time.
        time_ += dt;
        ++frame_;
        // Functions posted earlier run first, so actions and timers of the same frame already see
        // their effects.
        runQueued();
        actions_.tick(dt);
        scheduler_.tick(dt);
    }
    if (gDepth == 0) {
        // The move empties the global before the swap starts, so the callbacks of the swap cannot
        // meet the same transition again. A step nested in another frame skips this and leaves it
        // to the outer one.
        if (auto t = std::move(gFinishedTransition)) transitionFinished(t.get());
        drainGraveyard();
    }
}

void Director::render(Canvas& canvas) {
    canvas.setRecordsShown(true);
    // Cleared before the visit, so a redraw asked for while drawing still counts for the next
    // frame.
    redraw_ = false;
    if (running_) running_->visit(canvas);
}

FrameDamage Director::frameDamage(int w, int h) {
    FrameDamage damage;
    // A new scene or a running transition redraws everything; otherwise the scene is measured on a
    // canvas that writes no pixels. Without a scene the damage stays empty.
    if (redraw_ || isTransitionRunning()) {
        damage.whole = true;
        return damage;
    }
    if (!running_) return damage;
    Canvas probe(w, h, Canvas::designToSurface(design_, w, h));
    running_->collectDamage(probe, damage.boxes);
    return damage;
}

void Director::dispatchTouch(TouchPhase phase, int id, Vec2 windowPx) {
    Vec2 loc = windowToDesign(windowPx);
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (phase == TouchPhase::Began) {
        gDroppedTouches.erase(id);
        // A new touch under an id whose end never came: the old claim is cancelled.
        if (auto it = claimed_.find(id); it != claimed_.end()) {
            auto node = it->second.lock();
            claimed_.erase(it);
            // touches_[id] still holds the old touch here, so the menu sees the cancel at its last
            // known position; the new values are written below.
            if (node) static_cast<Menu*>(node.get())->touchCancelled(&touches_[id]);
        }
        Touch& t = touches_[id];
        t.id_ = id;
        t.location_ = t.previous_ = t.start_ = loc;
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) {
            Touch& t = touches_[id];
            t.id_ = id;
            // A move or end without a known beginning starts a touch on the spot, with equal
            // previous and current positions, so handlers see no jump.
            t.location_ = t.previous_ = t.start_ = loc;
        } else {
            it->second.previous_ = it->second.location_;
            it->second.location_ = loc;
        }
    }
    auto forget = [&] {
        if (!ends) return;
        touches_.erase(id);
        claimed_.erase(id);
        gDroppedTouches.erase(id);
    };

    if (!running_ || isTransitionRunning() || gDroppedTouches.count(id)) {
        // Remembered until its end, so a touch that began during the transition does not reach the
        // new scene halfway through, even if the transition finishes first.
        if (phase == TouchPhase::Began && isTransitionRunning()) gDroppedTouches.insert(id);
        forget();
        return;
    }

    {
        DepthGuard guard;
        Touch* touch = &touches_[id];
        bool swallowed = false;
        if (phase == TouchPhase::Began) {
            // Strong pointers, because a handler may replace the scene; the isRunning() checks
            // then pass over menus that have left it.
            std::vector<Ptr<Menu>> menus;
            collectMenusTopFirst(running_.get(), menus);
            for (auto& m : menus) {
                if (!m->isRunning()) continue;
                if (m->touchBegan(touch)) {
                    claimed_[id] = m;
                    swallowed = true;
                    break;
                }
            }
        } else if (auto it = claimed_.find(id); it != claimed_.end()) {
            swallowed = true;
            // A menu that left the running scene takes nothing more, and nobody else does.
            auto node = it->second.lock();
            if (node && node->isRunning()) {
                // The cast holds because claims are only ever entered for menus, above.
                auto* m = static_cast<Menu*>(node.get());
                if (phase == TouchPhase::Moved)
                    m->touchMoved(touch);
                else if (phase == TouchPhase::Ended)
                    m->touchEnded(touch);
                else
                    m->touchCancelled(touch);
            }
        }
        // Layers get only what no menu has claimed. Every enabled layer receives it in drawing
        // order; none can keep it from the next.
        if (!swallowed) {
            std::vector<Ptr<Layer>> layers;
            walkDrawingOrder(running_.get(), [&](Node* n) {
                auto* l = dynamic_cast<Layer*>(n);
                if (l && !dynamic_cast<Menu*>(n) && l->isRunning() && l->isTouchEnabled())
                    layers.push_back(std::static_pointer_cast<Layer>(l->shared()));
            });
            std::vector<Touch*> set{touch};
            for (auto& l : layers) {
                if (!l->isRunning()) continue;
                switch (phase) {
                    case TouchPhase::Began:
                        l->onTouchesBegan(set);
                        break;
                    case TouchPhase::Moved:
                        l->onTouchesMoved(set);
                        break;
                    case TouchPhase::Ended:
                        l->onTouchesEnded(set);
                        break;
                    case TouchPhase::Cancelled:
                        l->onTouchesCancelled(set);
                        break;
                }
            }
        }
    }
    // Forgotten only after the handlers, which work with a pointer into touches_.
    forget();
    if (gDepth == 0) {
        if (auto t = std::move(gFinishedTransition)) transitionFinished(t.get());
        drainGraveyard();
    }
}

void Director::dispatchBackKey() {
    if (!running_) return;
    {
        DepthGuard guard;
        std::vector<Ptr<Layer>> layers;
        walkDrawingOrder(running_.get(), [&](Node* n) {
            auto* l = dynamic_cast<Layer*>(n);
            if (l && l->isRunning() && l->isKeypadEnabled())
                layers.push_back(std::static_pointer_cast<Layer>(l->shared()));
        });
        // Each layer with the keypad enabled gets the key, menus included; one that an earlier
        // handler took out of the running scene is passed over.
        for (auto& l : layers)
            if (l->isRunning()) l->onBackKey();
    }
    if (gDepth == 0) {
        if (auto t = std::move(gFinishedTransition)) transitionFinished(t.get());
        drainGraveyard();
    }
}

void Director::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Director::runQueued() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // The functions run without the lock, so they may post again; what they post waits for the
        // next step.
        run.swap(queue_);
    }
    for (auto& fn : run) fn();
}

}  // namespace engine
