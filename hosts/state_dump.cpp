/*
 * Turns the state of the running game into JSON for reading and comparing. dumpState gathers the
 * director's clock and scene, the registered globals, the store, the recorded service calls and
 * the log, then lets dumpNode walk the shown scene's tree. Measured values pass through
 * dumpNumber, which keeps tiny float differences out of the text. The ordered JSON type keeps keys
 * in the order they are assigned, so reordering assignments changes the output. Nothing is kept
 * between calls.
 */
#include "hosts/state_dump.h"

#include <cmath>
#include <variant>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/recording.h"
#include "engine/registries.h"
#include "engine/store.h"

namespace hosts {

OrderedJson dumpNumber(double v) {
    if (!std::isfinite(v)) return nullptr;
    double r = std::round(v * 1e4) / 1e4;
    if (r == 0) return 0;  // no "-0"
    // The bound keeps the cast well inside the 64-bit range; larger whole values stay floating
    // point.
    if (std::fabs(r) < 1e15 && r == std::floor(r)) return static_cast<std::int64_t>(r);
    return r;
}

namespace {

// Extra fields come from the nodes' own dumps: keep them, with their numbers rounded too.
OrderedJson fromPlain(const nlohmann::json& j) {
    // Each kind is copied by its own type, so integers keep their exact value, including unsigned
    // ones too large for int64, and only floats are rounded. The plain JSON type sorts its keys,
    // so these fields arrive in alphabetical order.
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            OrderedJson o = OrderedJson::object();
            for (auto it = j.begin(); it != j.end(); ++it) o[it.key()] = fromPlain(it.value());
            return o;
        }
        case nlohmann::json::value_t::array: {
            OrderedJson a = OrderedJson::array();
            for (const auto& e : j) a.push_back(fromPlain(e));
            return a;
        }
        case nlohmann::json::value_t::number_float:
            return dumpNumber(j.get<double>());
        case nlohmann::json::value_t::number_integer:
            return j.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            return j.get<std::uint64_t>();
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        case nlohmann::json::value_t::string:
            return j.get<std::string>();
        default:
            return nullptr;
    }
}

// During a transition the incoming scene counts as the shown one. The transition may be reported
// by the director separately or be the running scene itself, so both places are checked. The
// result is null when no scene runs.
const engine::Scene* shownScene() {
    auto& d = engine::director();
    if (auto* t = d.runningTransition()) return t->inScene();
    const engine::Scene* s = d.runningScene();
    if (auto* t = dynamic_cast<const engine::TransitionScene*>(s)) return t->inScene();
    return s;
}

// Looks in the same two places in the same order as shownScene, so that the "scene" and
// "transition" fields speak of the same transition.
const engine::TransitionScene* shownTransition() {
    auto& d = engine::director();
    if (auto* t = d.runningTransition()) return t;
    return dynamic_cast<const engine::TransitionScene*>(d.runningScene());
}

// A scene goes by the type of its first direct child that is a Layer, and by its own type only if
// it has none. Without a scene the name is null.
OrderedJson sceneName(const engine::Scene* s) {
    if (!s) return nullptr;
    for (const auto& c : s->children())
        if (dynamic_cast<const engine::Layer*>(c.get())) return c->typeName();
    return s->typeName();
}

OrderedJson calls(const std::vector<engine::RecordedCall>& list) {
    OrderedJson out = OrderedJson::array();
    for (const auto& c : list) {
        OrderedJson e = OrderedJson::object();
        e["t"] = dumpNumber(c.t);
        e["call"] = c.name;
        e["args"] = c.args;
        out.push_back(std::move(e));
    }
    return out;
}

// Keys that mean nothing for an operation are left out: "file" when empty, "id" when 0, "loop"
// except for "effect" and "music", and "value" unless the operation's name contains "volume".
// Readers must expect them to be absent.
OrderedJson audioCalls() {
    OrderedJson out = OrderedJson::array();
    for (const auto& c : engine::audio().calls()) {
        OrderedJson e = OrderedJson::object();
        e["t"] = dumpNumber(c.t);
        e["op"] = c.op;
        if (!c.file.empty()) e["file"] = c.file;
        if (c.id != 0) e["id"] = c.id;
        if (c.op == "effect" || c.op == "music") e["loop"] = c.loop;
        if (c.op.find("volume") != std::string::npos) e["value"] = dumpNumber(c.value);
        out.push_back(std::move(e));
    }
    return out;
}

// The registry holds typed pointers, so this reads the variables as they are at the moment of the
// dump. A null pointer is written as null.
OrderedJson globals() {
    OrderedJson out = OrderedJson::object();
    for (const auto& [name, ref] : engine::GlobalRegistry::instance().all()) {
        out[name] = std::visit(
            [](auto* p) -> OrderedJson {
                using T = std::remove_pointer_t<decltype(p)>;
                if (!p) return nullptr;
                if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    return dumpNumber(*p);
                else
                    return *p;
            },
            ref);
    }
    return out;
}

// Unlike the globals, these variants hold the values themselves. Floats are rounded; the other
// types are written as stored.
OrderedJson storeValues() {
    OrderedJson out = OrderedJson::object();
    for (const auto& [key, value] : engine::store().values()) {
        out[key] = std::visit(
            [](const auto& v) -> OrderedJson {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    return dumpNumber(v);
                else
                    return v;
            },
            value);
    }
    return out;
}

}  // namespace

// Writes the common fields, then the node's own extras, then its children by recursion in the
// order the node lists them.
OrderedJson dumpNode(const engine::Node& n) {
    OrderedJson o = OrderedJson::object();
    o["type"] = n.typeName();
    o["name"] = n.displayName();
    o["tag"] = n.tag();
    o["x"] = dumpNumber(n.positionX());
    o["y"] = dumpNumber(n.positionY());
    o["z"] = n.zOrder();
    o["scale_x"] = dumpNumber(n.scaleX());
    o["scale_y"] = dumpNumber(n.scaleY());
    o["rotation"] = dumpNumber(n.rotation());
    o["opacity"] = n.opacity();
    o["visible"] = n.isVisible();
    engine::Rect b = n.boundingBox();
    // The order is x, y, width, height.
    o["box"] = OrderedJson::array({dumpNumber(b.origin.x), dumpNumber(b.origin.y), dumpNumber(b.size.width),
                                   dumpNumber(b.size.height)});
    o["actions"] = n.numberOfRunningActions();
    nlohmann::json extra = nlohmann::json::object();
    n.dumpExtra(extra);
    // Common fields win: an extra named "tag", say, is dropped rather than replacing the value
    // above. "children" is assigned after this loop, so it replaces an extra of that name.
    if (extra.is_object())
        for (auto it = extra.begin(); it != extra.end(); ++it)
            if (!o.contains(it.key())) o[it.key()] = fromPlain(it.value());
    OrderedJson kids = OrderedJson::array();
    for (const auto& c : n.children()) kids.push_back(dumpNode(*c));
    o["children"] = std::move(kids);
    return o;
}

OrderedJson dumpState() {
    auto& d = engine::director();
    auto& sv = engine::services();
    const engine::Scene* scene = shownScene();
    const engine::TransitionScene* transition = shownTransition();

    OrderedJson o = OrderedJson::object();
    o["time"] = dumpNumber(d.time());
    o["frame"] = d.frame();
    o["scene"] = sceneName(scene);
    // Both branches are wrapped because the conditional operator needs one common type for a name
    // and a null.
    o["transition"] = transition ? OrderedJson(transition->transitionName()) : OrderedJson(nullptr);
    o["globals"] = globals();
    o["store"] = storeValues();
    o["audio"] = audioCalls();
    // The cast succeeds only when the recording host is installed. With another host the key
    // remains, holding an empty array; analytics and message boxes below work the same way.
    auto host = std::dynamic_pointer_cast<engine::RecordingHost>(sv.host);
    o["host"] = host ? calls(host->calls) : OrderedJson::array();
    OrderedJson screens = OrderedJson::array();
    if (auto an = std::dynamic_pointer_cast<engine::RecordingAnalytics>(sv.analytics)) {
        for (const auto& c : an->screens) {
            OrderedJson e = OrderedJson::object();
            e["t"] = dumpNumber(c.t);
            e["screen"] = c.name;
            screens.push_back(std::move(e));
        }
    }
    o["analytics"] = std::move(screens);
    OrderedJson boxes = OrderedJson::array();
    if (auto mb = std::dynamic_pointer_cast<engine::RecordingMessageBox>(sv.messageBox)) {
        for (const auto& c : mb->shown) {
            OrderedJson e = OrderedJson::object();
            e["t"] = dumpNumber(c.t);
            // The recorder keeps a box's title as the call's name and its text as the first
            // argument. The button is not recorded; it is the fixed label each such box has.
            e["title"] = c.name;
            e["text"] = c.args.empty() ? std::string() : c.args[0];
            e["buttons"] = OrderedJson::array({engine::kMessageBoxButton});
            boxes.push_back(std::move(e));
        }
    }
    o["message_boxes"] = std::move(boxes);
    o["log"] = engine::Log::instance().lines();
    o["nodes"] = scene ? dumpNode(*scene) : OrderedJson(nullptr);
    return o;
}

// Indents by two spaces, leaves non-ASCII letters as UTF-8 instead of escaping them, and ends with
// a newline.
std::string dumpStateText() {
    // Replace invalid UTF-8 rather than throw: texts come from assets.
    return dumpState().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace hosts
