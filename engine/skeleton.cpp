/*
 * Loads a skeleton from a JSON text and a text atlas, then plays its animations on a node. Parsing
 * turns names into indices and pointers inside one shared SkeletonData, which the nodes only read
 * apart from a lazily made image per atlas region. Each node holds its own State: a pose, a
 * current animation and a queue. A step advances the time, switches entries, then rebuilds the
 * pose from the setup values, the sampled keys and the bone hierarchy, in that order; drawing uses
 * the result. When loading fails, the node becomes a placeholder box that still runs its track.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/quad_painter.h"
#include "engine/texture.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180;
// The duration given to an animation of a placeholder, so queues and end callbacks go on working
// without data.
constexpr float kPlaceholderLength = 1.0f;

using Json = nlohmann::json;

}  // namespace

// --- parsed data ---

struct AtlasRegion {
    // Index into SkeletonData::pages, in the order the atlas names them.
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // unrotated packed size; the page holds h x w when rotated
    // Size before the transparent border was trimmed, and the distance of the packed part from its
    // left and bottom edges. Sizes left at 0 become the packed size at the end of parseAtlas().
    int origW = 0, origH = 0, offX = 0, offY = 0;
    bool rotate = false;
    mutable std::shared_ptr<const QuadImage> image;  // made on first drawing
};

struct AtlasPage {
    std::string name;
    TexturePtr texture;
};

// One picture as a skin places it on a bone. Lengths already include the load scale;
// finishAttachment() derives the last two fields from the others.
struct AttachmentData {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color4F color{1, 1, 1, 1};
    const AtlasRegion* region = nullptr;  // nullptr: nothing to draw (not a region, or not in the atlas)
    Affine local;                         // region image pixels -> bone space
    Vec2 corners[4];                      // the quad in bone space
};

struct BoneData {
    std::string name;
    // -1 for a root; otherwise smaller than the bone's own index, which State::world() relies on.
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Whether the parent's rotation and scale reach this bone; its position follows the parent
    // either way.
    bool inheritRotation = true, inheritScale = true;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color{1, 1, 1, 1};
    // What the setup pose shows: a pointer into SkeletonData::skin, or nullptr for an empty slot.
    const AttachmentData* attachment = nullptr;
    BlendMode blend = BlendMode::Over;
};

// Easing between a key and the next one. For Bezier, a cubic runs from (0, 0) to (1, 1) with these
// two control points: x is the share of the time span, y the share of the value change.
struct Curve {
    enum Kind { Linear, Stepped, Bezier } kind = Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

// Keys of one property of one bone or slot. A stored timeline has at least one key and its times
// never decrease. The lists run in parallel: key i of a Translate timeline has its time in
// times[i] and its values in values[2 * i] and values[2 * i + 1]. Attachment timelines fill
// attachments instead of values.
struct Timeline {
    enum Kind { Rotate, Translate, Scale, Color, Attachment } kind;
    int target = 0;  // bone or slot
    std::vector<float> times;
    std::vector<float> values;  // 1, 2, 2 or 4 per key
    std::vector<Curve> curves;
    std::vector<const AttachmentData*> attachments;
};

struct AnimationData {
    // The latest key time over the timelines; 0 when there are none.
    float duration = 0;
    std::vector<Timeline> timelines;
};

// Owns everything that the raw pointers in slots, attachments and timelines lead to. A plain copy
// would still point into the original, so it is passed around by shared_ptr.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // Attachments of the default skin, per slot, by name.
    std::vector<std::map<std::string, AttachmentData>> skin;
    // A deque, because push_back must not move the regions that were already handed out by
    // pointer.
    std::deque<AtlasRegion> regions;
    std::vector<AtlasPage> pages;
    std::map<std::string, AnimationData> animations;
};

namespace {

// Puts the file name and a colon in front; the handler at the end of parse() recognises finished
// messages by that prefix.
[[noreturn]] void fail(const std::string& file, const std::string& what) {
    throw SkeletonError(file + ": " + what);
}

std::string trim(const std::string& s) {
    // Including \r makes atlases with Windows line ends read the same, and lets their blank lines
    // count as empty.
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Reads a comma-separated list. The wanted count is a minimum: further numbers are returned too,
// and the callers ignore them.
std::vector<int> ints(const std::string& value, std::size_t want, const std::string& file, int line) {
    std::vector<int> out;
    std::stringstream ss(value);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        char* end = nullptr;
        long v = std::strtol(part.c_str(), &end, 10);
        // An empty part, as in "1,,2", and trailing text, as in "12px", both fail.
        if (part.empty() || *end)
            fail(file, "atlas line " + std::to_string(line) + ": \"" + value + "\" is not a list of numbers");
        out.push_back(static_cast<int>(v));
    }
    if (out.size() < want)
        fail(file, "atlas line " + std::to_string(line) + ": \"" + value + "\" needs " +
                       std::to_string(want) + " numbers");
    return out;
}

// The text atlas: pages (a picture name, then page fields) and their regions (a name, then indented fields).
std::map<std::string, const AtlasRegion*> parseAtlas(const std::string& text, const std::string& dir,
                                                     SkeletonData& d, const std::string& file) {
    std::map<std::string, const AtlasRegion*> byName;
    std::stringstream in(text);
    std::string raw;
    // Two variables carry the reader's state. At the start and after a blank line the next bare
    // name is a page; later bare names are regions of that page. While region is nullptr, fields
    // belong to the page and are skipped.
    bool expectPage = true;
    AtlasRegion* region = nullptr;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (raw.size() > kMaxAtlasLine)
            fail(file, "atlas line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxAtlasLine) +
                           " characters");
        std::string line = trim(raw);
        if (line.empty()) {
            expectPage = true;
            region = nullptr;
            continue;
        }
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (expectPage) {
                // The page picture is requested here, relative to the atlas's directory. A missing
                // picture does not stop the parse; draw() handles it.
                d.pages.push_back({line, TextureCache::instance().add(dir + line)});
                expectPage = false;
            } else {
                if (d.pages.empty())
                    fail(file, "atlas line " + std::to_string(lineNo) + ": region before any page");
                // The region is stored first and filled in by the field lines that follow, through
                // the pointer.
                d.regions.push_back({});
                region = &d.regions.back();
                region->page = static_cast<int>(d.pages.size()) - 1;
                byName.emplace(line, region);  // the first of a name wins (indexed frames share names)
            }
            continue;
        }
        if (expectPage) fail(file, "atlas line " + std::to_string(lineNo) + ": a field before any page name");
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (!region) continue;  // page fields: size, format, filter, repeat, pma
        if (key == "rotate") {
            region->rotate = value == "true" || value == "90";
        } else if (key == "xy") {
            auto v = ints(value, 2, file, lineNo);
            region->x = v[0], region->y = v[1];
        } else if (key == "size") {
            auto v = ints(value, 2, file, lineNo);
            region->w = v[0], region->h = v[1];
        } else if (key == "bounds") {
            // "bounds" is "xy" and "size" on one line, as "offsets" further down is "offset" and
            // "orig"; either spelling fills the same fields.
            auto v = ints(value, 4, file, lineNo);
            region->x = v[0], region->y = v[1], region->w = v[2], region->h = v[3];
        } else if (key == "orig") {
            auto v = ints(value, 2, file, lineNo);
            region->origW = v[0], region->origH = v[1];
        } else if (key == "offset") {
            auto v = ints(value, 2, file, lineNo);
            region->offX = v[0], region->offY = v[1];
        } else if (key == "offsets") {
            auto v = ints(value, 4, file, lineNo);
            region->offX = v[0], region->offY = v[1], region->origW = v[2], region->origH = v[3];
        }
    }
    // Left until all lines are read, since the fields of a region may come in any order. A 40 x 20
    // region without an original size gets 40 x 20, meaning nothing was trimmed.
    for (auto& r : d.regions) {
        if (r.w < 0 || r.h < 0) fail(file, "atlas: a region has a negative size");
        if (r.origW <= 0) r.origW = r.w;
        if (r.origH <= 0) r.origH = r.h;
    }
    if (d.pages.empty()) fail(file, "atlas has no page");
    return byName;
}

// A member without copying it (a copy of a deeply nested value recurses once per level);
// a null value when absent.
const Json& member(const Json& j, const char* key) {
    // Static, so the reference to the null value outlives the call. In the other case the result
    // refers into j and lives only as long as it does.
    static const Json none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

// A null counts as absent. The error names only the key; parse() adds the file and the element
// being read.
float num(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw SkeletonError(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

std::string str(const Json& j, const char* key, const std::string& def = {}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) throw SkeletonError(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

// Reads two hex digits per channel, with alpha 1 when only six digits are given: "ff8000" gives
// red 1, green 128 / 255 = 0.502, blue 0, alpha 1.
Color4F colour(const std::string& hex) {
    if (hex.size() != 8 && hex.size() != 6) throw SkeletonError("colour \"" + hex + "\" is not rrggbbaa");
    auto byte = [&](std::size_t i) {
        char* end = nullptr;
        std::string part = hex.substr(i, 2);
        long v = std::strtol(part.c_str(), &end, 16);
        // strtol stops at the first character that is not a hex digit, so anything left over means
        // a bad pair.
        if (*end) throw SkeletonError("colour \"" + hex + "\" is not rrggbbaa");
        return v / 255.0f;
    };
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
}

// Accepts three forms: the word "stepped", a list of four numbers, or a number in "curve" with the
// rest in "c2", "c3" and "c4". An absent curve or another word means linear.
Curve curve(const Json& key) {
    Curve c;
    auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return c;
    if (it->is_string()) {
        if (*it == "stepped") c.kind = Curve::Stepped;
        return c;
    }
    if (it->is_array()) {
        if (it->size() < 4) throw SkeletonError("a bezier curve needs four numbers");
        c.kind = Curve::Bezier;
        c.cx1 = (*it)[0].get<float>(), c.cy1 = (*it)[1].get<float>();
        c.cx2 = (*it)[2].get<float>(), c.cy2 = (*it)[3].get<float>();
    } else if (it->is_number()) {
        c.kind = Curve::Bezier;
        c.cx1 = it->get<float>();
        // The defaults place the absent control values at the curve's ends, 0 for the first point
        // and 1 for the second.
        c.cy1 = num(key, "c2", 0), c.cx2 = num(key, "c3", 1), c.cy2 = num(key, "c4", 1);
    } else {
        throw SkeletonError("\"curve\" is neither \"stepped\" nor four numbers");
    }
    // Limiting x keeps x(s) monotone, as the bisection in bezierY() needs. The y values stay free,
    // so an easing may overshoot its target.
    c.cx1 = std::clamp(c.cx1, 0.0f, 1.0f), c.cx2 = std::clamp(c.cx2, 0.0f, 1.0f);
    return c;
}

float bezierY(const Curve& c, float x) {
    // x(s) is monotone for control x in [0, 1]: bisection.
    float lo = 0, hi = 1, s = x;
    // Eighteen halvings bring s to within 1 / 262144 of the solution, at a fixed cost per sample.
    for (int i = 0; i < 18; ++i) {
        s = (lo + hi) / 2;
        float u = 1 - s;
        // The end points are fixed at 0 and 1, so the first Bernstein term drops out and the last
        // is just s cubed.
        float xs = 3 * u * u * s * c.cx1 + 3 * u * s * s * c.cx2 + s * s * s;
        (xs < x ? lo : hi) = s;
    }
    float u = 1 - s;
    // At s = 0.5 the weights are 0.375, 0.375 and 0.125; with cy1 = 0 and cy2 = 1 that gives 0.5.
    return 3 * u * u * s * c.cy1 + 3 * u * s * s * c.cy2 + s * s * s;
}

// Works out once what stays the same in every pose, so that drawing only has to join it to the
// bone's transform. The region must be set before the call.
void finishAttachment(AttachmentData& a) {
    // Bone space <- attachment space <- region rectangle (trimmed whitespace restored by offset).
    const double r = a.rotation * kDeg, cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves to (x, y); the first two pairs are the images of the
    // x and y axes.
    Affine att{cs * a.scaleX, sn * a.scaleX, -sn * a.scaleY, cs * a.scaleY, a.x, a.y};
    const float hw = a.width / 2, hh = a.height / 2;
    // Counter-clockwise from the lower left, so 0 and 2 are opposite corners, which draw() uses
    // for its flat box.
    Vec2 q[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) a.corners[i] = att.apply(q[i]);
    // The corners are already set, so an attachment without a region still counts in
    // updateBounds().
    if (!a.region) return;
    const AtlasRegion& g = *a.region;
    // Attachment units per pixel of the untrimmed picture: a width of 50 over an original width of
    // 100 gives 0.5. The fallback avoids dividing by zero for regions of no size.
    const double kx = g.origW > 0 ? a.width / g.origW : 1, ky = g.origH > 0 ? a.height / g.origH : 1;
    // Packed rectangle in attachment space (y up): lower left and size.
    const double lx = -hw + g.offX * kx, ly = -hh + g.offY * ky;
    // Image pixel (0, 0) shows the difference: unrotated it is the picture's top left, (lx, ly + h
    // * ky); rotated it is the top right, (lx + w * kx, ly + h * ky).
    Affine packed;
    if (!g.rotate) {
        // Image pixels (y down) of a w x h rectangle.
        packed = Affine{kx, 0, 0, -ky, lx, ly + g.h * ky};
    } else {
        // The page holds the picture turned a quarter counter-clockwise: image x runs down the
        // picture, image y runs along it.
        packed = Affine{0, -ky, -kx, 0, lx + g.w * kx, ly + g.h * ky};
    }
    // The right-hand transform applies first: image pixels to attachment space, then to bone
    // space.
    a.local = att.concat(packed);
}

std::shared_ptr<SkeletonData> parse(const std::string& jsonText, const std::string& atlasText,
                                    const std::string& atlasDir, float scale, const std::string& file) {
    // Reads the sections in order of dependence: atlas, bones, slots, default skin, animations.
    // Each looks up names that the earlier ones have defined, so the order cannot be changed
    // freely.
    auto d = std::make_shared<SkeletonData>();
    // Stays outside the try block below, as the atlas errors already carry the file and line.
    auto regions = parseAtlas(atlasText, atlasDir, *d, file);

    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::exception& e) {  // also a number too large for a double (out_of_range)
        fail(file, std::string("not JSON (") + e.what() + ")");
    }
    if (!root.is_object()) fail(file, "not a skeleton object");
    // Names the element being read. The helpers throw without a location, and the handlers at the
    // end put this text in front.
    std::string where;
    try {
        std::map<std::string, int> boneIndex, slotIndex;
        where = "bones";
        const Json& bones = member(root, "bones");
        if (!bones.is_array() || bones.empty()) fail(file, "no \"bones\" list");
        for (const Json& b : bones) {
            BoneData bd;
            bd.name = str(b, "name");
            where = "bone \"" + bd.name + "\"";
            if (bd.name.empty()) fail(file, "a bone without a name");
            std::string parent = str(b, "parent");
            if (!parent.empty()) {
                // Only bones already read can be found, so a parent listed after its child fails
                // as unknown. That rules out cycles and lets world() finish in one pass.
                auto it = boneIndex.find(parent);
                if (it == boneIndex.end()) fail(file, where + ": unknown parent \"" + parent + "\"");
                bd.parent = it->second;
            }
            // The load scale goes into lengths only; angles and scale factors are ratios and stay
            // as they are.
            bd.x = num(b, "x", 0) * scale, bd.y = num(b, "y", 0) * scale;
            bd.rotation = num(b, "rotation", 0);
            bd.scaleX = num(b, "scaleX", 1), bd.scaleY = num(b, "scaleY", 1);
            bd.inheritRotation = b.value("inheritRotation", true);
            bd.inheritScale = b.value("inheritScale", true);
            // Read after the two booleans, and able only to switch inheritance off, never back on.
            std::string t = str(b, "transform", "normal");
            if (t == "onlyTranslation") bd.inheritRotation = bd.inheritScale = false;
            if (t == "noRotationOrReflection") bd.inheritRotation = false;
            if (t == "noScale" || t == "noScaleOrReflection") bd.inheritScale = false;
            // The bone's index is the list's size before the push_back below; the two must stay
            // together.
            if (!boneIndex.emplace(bd.name, static_cast<int>(d->bones.size())).second)
                fail(file, where + " appears twice");
            d->bones.push_back(bd);
        }

        where = "slots";
        const Json& slots = member(root, "slots");
        if (!slots.is_array() && !slots.is_null()) fail(file, "\"slots\" is not a list");
        // The names wait here because the skin that resolves them is read after the slots.
        std::vector<std::string> setupAttachment;
        for (const Json& s : slots) {
            SlotData sd;
            sd.name = str(s, "name");
            where = "slot \"" + sd.name + "\"";
            std::string bone = str(s, "bone");
            auto it = boneIndex.find(bone);
            if (it == boneIndex.end()) fail(file, where + ": unknown bone \"" + bone + "\"");
            sd.bone = it->second;
            sd.color = colour(str(s, "color", "ffffffff"));
            std::string blend = str(s, "blend", "normal");
            // Blend names other than "additive" are drawn as ordinary Over.
            sd.blend = blend == "additive" ? BlendMode::Add : BlendMode::Over;
            slotIndex[sd.name] = static_cast<int>(d->slots.size());
            setupAttachment.push_back(str(s, "attachment"));
            d->slots.push_back(sd);
        }
        // Sized once, before pointers into its maps are taken, and indexed like the slots.
        d->skin.resize(d->slots.size());

        where = "skins";
        const Json* skin = nullptr;
        if (auto it = root.find("skins"); it != root.end()) {
            // The file may hold skins as an object keyed by skin name, or as a list of objects
            // with "name" and "attachments". Only the skin called "default" is used, and without
            // one the slots stay empty.
            if (it->is_object()) {
                if (auto s = it->find("default"); s != it->end()) skin = &*s;
            } else if (it->is_array()) {
                for (const Json& s : *it)
                    if (s.value("name", "") == "default" && s.contains("attachments"))
                        skin = &s["attachments"];
            }
        }
        if (skin) {
            for (auto& [slotName, atts] : skin->items()) {
                auto si = slotIndex.find(slotName);
                if (si == slotIndex.end()) fail(file, "skin: unknown slot \"" + slotName + "\"");
                for (auto& [attName, a] : atts.items()) {
                    where = "attachment \"" + attName + "\" of slot \"" + slotName + "\"";
                    AttachmentData ad;
                    // Types other than "region" are still stored, without a region: animations can
                    // name them, they count in the bounds, and nothing is drawn for them.
                    std::string type = str(a, "type", "region");
                    ad.x = num(a, "x", 0) * scale, ad.y = num(a, "y", 0) * scale;
                    ad.rotation = num(a, "rotation", 0);
                    ad.scaleX = num(a, "scaleX", 1), ad.scaleY = num(a, "scaleY", 1);
                    ad.width = num(a, "width", 0) * scale, ad.height = num(a, "height", 0) * scale;
                    ad.color = colour(str(a, "color", "ffffffff"));
                    if (type == "region") {
                        // The atlas name is the first present of "path", "name" and the
                        // attachment's own key. A key "arm" with the name "parts/arm" and no path
                        // looks up "parts/arm". A miss is logged and the parse goes on.
                        std::string path = str(a, "path", str(a, "name", attName));
                        auto r = regions.find(path);
                        if (r == regions.end())
                            Log::instance().once("skeleton-region:" + file + ":" + path, "assets",
                                                 file + ": region \"" + path + "\" is not in the atlas");
                        else
                            ad.region = r->second;
                    }
                    // Must come before the copy into the skin, since the stored copy is the one
                    // used later.
                    finishAttachment(ad);
                    d->skin[si->second][attName] = ad;
                }
            }
        }
        // Runs once the skin is complete. Map entries keep their address, so the pointers hold for
        // the data's lifetime. A setup name that the skin lacks leaves the slot empty without an
        // error.
        for (std::size_t i = 0; i < d->slots.size(); ++i) {
            if (setupAttachment[i].empty()) continue;
            auto it = d->skin[i].find(setupAttachment[i]);
            if (it != d->skin[i].end()) d->slots[i].attachment = &it->second;
        }

        const Json& anims = member(root, "animations");
        if (!anims.is_object() && !anims.is_null()) fail(file, "\"animations\" is not an object");
        for (auto& item : anims.items()) {
            // Named, not a structured binding: the lambda below captures it.
            const std::string animName = item.key();
            const Json& a = item.value();
            AnimationData ad;
            // Checks that a timeline's value is a list, and sets the location text for errors in
            // its keys. It is called in the loop header, so it runs once per timeline.
            auto keys = [&](const Json& list, const std::string& what) -> const Json& {
                where = "animation \"" + animName + "\", " + what;
                if (!list.is_array()) fail(file, where + ": keys are not a list");
                return list;
            };
            if (auto bs = a.find("bones"); bs != a.end()) {
                for (auto& [boneName, tls] : bs->items()) {
                    auto bi = boneIndex.find(boneName);
                    if (bi == boneIndex.end())
                        fail(file, "animation \"" + animName + "\": unknown bone \"" + boneName + "\"");
                    for (auto& [kind, list] : tls.items()) {
                        Timeline t;
                        t.target = bi->second;
                        if (kind == "rotate")
                            t.kind = Timeline::Rotate;
                        else if (kind == "translate")
                            t.kind = Timeline::Translate;
                        else if (kind == "scale")
                            t.kind = Timeline::Scale;
                        else
                            continue;  // shear and the like: not drawn here
                        for (const Json& k : keys(list, kind + " of \"" + boneName + "\"")) {
                            t.times.push_back(num(k, "time", 0));
                            t.curves.push_back(curve(k));
                            if (t.kind == Timeline::Rotate) {
                                // The key may call its number "angle" or "value"; "angle" wins
                                // when both are present. It is an offset in degrees from the setup
                                // rotation.
                                t.values.push_back(num(k, "angle", num(k, "value", 0)));
                            } else {
                                // An absent coordinate changes nothing: 1 for a factor, 0 for an
                                // offset. Only offsets are lengths, so with a load scale of 0.5 a
                                // translate key of 10 stores 5, while a scale key of 10 stays 10.
                                float def = t.kind == Timeline::Scale ? 1 : 0,
                                      s = t.kind == Timeline::Translate ? scale : 1;
                                t.values.push_back(num(k, "x", def) * s);
                                t.values.push_back(num(k, "y", def) * s);
                            }
                        }
                        // Timelines without keys are dropped here, because the duration below
                        // reads times.back() and apply() reads times.front().
                        if (!t.times.empty()) ad.timelines.push_back(std::move(t));
                    }
                }
            }
            if (auto ss = a.find("slots"); ss != a.end()) {
                for (auto& [slotName, tls] : ss->items()) {
                    auto si = slotIndex.find(slotName);
                    if (si == slotIndex.end())
                        fail(file, "animation \"" + animName + "\": unknown slot \"" + slotName + "\"");
                    for (auto& [kind, list] : tls.items()) {
                        Timeline t;
                        t.target = si->second;
                        if (kind == "color" || kind == "rgba")
                            t.kind = Timeline::Color;
                        else if (kind == "attachment")
                            t.kind = Timeline::Attachment;
                        else
                            continue;
                        for (const Json& k : keys(list, kind + " of \"" + slotName + "\"")) {
                            t.times.push_back(num(k, "time", 0));
                            t.curves.push_back(curve(k));
                            if (t.kind == Timeline::Color) {
                                // A key without a colour means opaque white.
                                Color4F c = colour(str(k, "color", "ffffffff"));
                                t.values.insert(t.values.end(), {c.r, c.g, c.b, c.a});
                            } else {
                                std::string n = str(k, "name");
                                auto it = d->skin[si->second].find(n);
                                // A name that the slot's skin lacks gives nullptr, so from that
                                // key on the slot shows nothing.
                                t.attachments.push_back(it == d->skin[si->second].end() ? nullptr
                                                                                        : &it->second);
                            }
                        }
                        if (!t.times.empty()) ad.timelines.push_back(std::move(t));
                    }
                }
            }
            for (auto& t : ad.timelines) {
                // The binary search in apply() needs ordered times. Equal neighbours pass, and the
                // later key then takes effect.
                if (!std::is_sorted(t.times.begin(), t.times.end()))
                    fail(file, "animation \"" + animName + "\": key times go backwards");
                ad.duration = std::max(ad.duration, t.times.back());
            }
            d->animations[animName] = std::move(ad);
        }
    } catch (const SkeletonError& e) {
        std::string msg = e.what();
        // Messages from fail() are complete and go on unchanged; those of the helpers get the file
        // and location added.
        if (msg.rfind(file + ":", 0) == 0) throw;
        fail(file, where + ": " + msg);
    } catch (const Json::exception& e) {
        fail(file, where + ": " + e.what());
    }
    return d;
}

}  // namespace

std::shared_ptr<SkeletonData> parseSkeleton(const std::string& json, const std::string& atlasText,
                                            const std::string& atlasDir, float scale,
                                            const std::string& nameForErrors) {
    // Parses without the cache that create() uses, and lets SkeletonError reach the caller.
    return parse(json, atlasText, atlasDir, scale, nameForErrors);
}

// --- the node ---

struct SkeletonAnimation::State {
    std::shared_ptr<SkeletonData> data;  // nullptr: placeholder
    Size placeholderSize;
    TexturePtr placeholderTexture;

    // The bone's current values relative to its parent. The world transform, which leads to the
    // node's space, is stale until world() runs.
    struct Bone {
        float x, y, rotation, scaleX, scaleY;
        Affine world;
    };
    struct Slot {
        Color4F color;
        const AttachmentData* attachment;
    };
    // Both lists match the data's bones and slots index by index once setup() has run; a
    // placeholder leaves them empty.
    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // One animation on the track. The pointer leads into the shared data, which the same State
    // keeps alive; it is nullptr for a placeholder.
    struct Entry {
        std::string name;
        const AnimationData* anim = nullptr;
        float duration = 0;
        bool loop = false;
        float delay = 0;  // in the previous entry's time
        // Time since the entry started. It is not wrapped when looping; sampleTime() does that.
        float time = 0;
        // Set once the end of an entry that does not loop was reported, so that holding the last
        // pose does not report it again.
        bool ended = false;
    };
    std::optional<Entry> current;
    std::deque<Entry> queue;
    // The box in the node's own space, as of the last updateBounds().
    Rect bounds;

    // A placeholder accepts whatever name it is given, so a game runs on when its files are
    // absent.
    bool known(const std::string& name) const { return !data || data->animations.count(name); }
    // The name must have passed known(): at() throws for one that the data lacks.
    Entry entry(const std::string& name, bool loop) const {
        Entry e;
        e.name = name;
        e.loop = loop;
        if (data) {
            e.anim = &data->animations.at(name);
            e.duration = e.anim->duration;
        } else {
            e.duration = kPlaceholderLength;
        }
        return e;
    }

    // Overwrites all the values an animation can change, so nothing of the previous pose survives.
    // The world transforms are reset too and need world() afterwards.
    void setup() {
        if (!data) return;
        bones.resize(data->bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const BoneData& b = data->bones[i];
            bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, Affine{}};
        }
        slots.resize(data->slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i] = {data->slots[i].color, data->slots[i].attachment};
    }

    // Writes the animation's values at time t over a fresh setup pose. What has no timeline, or
    // has not reached its first key, keeps the setup value that setup() wrote just before.
    void apply(const AnimationData& a, float t) {
        for (const Timeline& tl : a.timelines) {
            const auto& ts = tl.times;
            if (t < ts.front()) continue;  // before the first key: setup pose
            // Finds the last key at or before t. With keys at 0, 1 and 2, a time of 1 gives key 1,
            // and 2.5 gives key 2, the last one, whose value is then held.
            std::size_t i = std::upper_bound(ts.begin(), ts.end(), t) - ts.begin() - 1;
            const bool last = i + 1 >= ts.size();
            float p = 0;
            if (!last) {
                const Curve& c = tl.curves[i];
                float span = ts[i + 1] - ts[i];
                // The share of the way to the next key: 1.5 between keys at 1 and 2 gives 0.5.
                // Stepped curves hold the earlier key, and Bezier ones bend the share.
                p = span > 0 ? (t - ts[i]) / span : 1;
                if (c.kind == Curve::Stepped)
                    p = 0;
                else if (c.kind == Curve::Bezier)
                    p = bezierY(c, p);
            }
            switch (tl.kind) {
                case Timeline::Rotate: {
                    float v = tl.values[i];
                    if (!last) {
                        float amount = tl.values[i + 1] - v;
                        // From 170 to -170 the difference is -340; rounding finds -1 turn, which
                        // leaves 20. Halfway the angle is therefore 180, not 0.
                        amount -= std::round(amount / 360) * 360;  // the short way round
                        v += amount * p;
                    }
                    Bone& b = bones[tl.target];
                    // Computed from the setup value and not from the bone's current one, so
                    // offsets do not pile up from frame to frame.
                    b.rotation = data->bones[tl.target].rotation + v;
                    break;
                }
                case Timeline::Translate:
                case Timeline::Scale: {
                    float x = tl.values[2 * i], y = tl.values[2 * i + 1];
                    if (!last) x += (tl.values[2 * i + 2] - x) * p, y += (tl.values[2 * i + 3] - y) * p;
                    Bone& b = bones[tl.target];
                    const BoneData& s = data->bones[tl.target];
                    // Translation keys add to the setup position, while scale keys multiply the
                    // setup scale.
                    if (tl.kind == Timeline::Translate)
                        b.x = s.x + x, b.y = s.y + y;
                    else
                        b.scaleX = s.scaleX * x, b.scaleY = s.scaleY * y;
                    break;
                }
                case Timeline::Color: {
                    const float* v = &tl.values[4 * i];
                    Color4F c{v[0], v[1], v[2], v[3]};
                    if (!last) {
                        const float* n = v + 4;
                        c = {c.r + (n[0] - c.r) * p, c.g + (n[1] - c.g) * p, c.b + (n[2] - c.b) * p,
                             c.a + (n[3] - c.a) * p};
                    }
                    // Colour keys replace the setup colour, unlike the bone keys, which are
                    // relative to it.
                    slots[tl.target].color = c;
                    break;
                }
                case Timeline::Attachment:
                    // Attachments cannot be blended: the key at or before t counts until the next
                    // one is reached.
                    slots[tl.target].attachment = tl.attachments[i];
                    break;
            }
        }
    }

    void world() {
        // One pass in list order is enough, because a parent comes before its children and its
        // world transform is already new.
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Bone& b = bones[i];
            const BoneData& d = data->bones[i];
            const double r = b.rotation * kDeg, cs = std::cos(r), sn = std::sin(r);
            Affine local{cs * b.scaleX, sn * b.scaleX, -sn * b.scaleY, cs * b.scaleY, b.x, b.y};
            if (d.parent < 0) {
                b.world = local;
                continue;
            }
            const Affine& p = bones[d.parent].world;
            // The position goes through the parent's full transform whatever the bone inherits. It
            // is therefore taken out of the local transform here and put back after the axes are
            // known.
            Vec2 origin = p.apply(Vec2(b.x, b.y));
            local.tx = local.ty = 0;
            Affine lin;
            if (d.inheritRotation && d.inheritScale) {
                lin = Affine{p.a, p.b, p.c, p.d, 0, 0}.concat(local);
            } else if (d.inheritRotation) {
                // Keeps only the direction of the parent's x axis, which leaves a pure rotation
                // without scale or mirroring.
                const double pr = std::atan2(p.b, p.a), pc = std::cos(pr), ps = std::sin(pr);
                lin = Affine{pc, ps, -ps, pc, 0, 0}.concat(local);
            } else if (d.inheritScale) {
                // Keeps only the lengths of the parent's axes. A parent turned by 90 degrees with
                // scale 2 has the axes (0, 2) and (-2, 0), and passes on 2 and 2 without the turn.
                lin = Affine{std::hypot(p.a, p.b), 0, 0, std::hypot(p.c, p.d), 0, 0}.concat(local);
            } else {
                lin = local;
            }
            lin.tx = origin.x, lin.ty = origin.y;
            b.world = lin;
        }
    }

    void updateBounds() {
        if (!data) {
            // The placeholder stands on the node's origin, centred left to right.
            bounds = Rect(-placeholderSize.width / 2, 0, placeholderSize.width, placeholderSize.height);
            return;
        }
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const AttachmentData* a = slots[i].attachment;
            // Only empty slots are left out; colour and transparency play no part in the box.
            if (!a) continue;
            const Affine& w = bones[data->slots[i].bone].world;
            for (const Vec2& c : a->corners) {
                Vec2 q = w.apply(c);
                x0 = std::min(x0, double(q.x)), x1 = std::max(x1, double(q.x));
                y0 = std::min(y0, double(q.y)), y1 = std::max(y1, double(q.y));
            }
        }
        // With no attachment shown the limits keep their starting order, and the box is empty.
        bounds = x1 >= x0 ? Rect(float(x0), float(y0), float(x1 - x0), float(y1 - y0)) : Rect();
    }

    // Needs a current entry. For a duration of 2 and a time of 5, a looping entry samples 1 and
    // one that does not loop stays at 2.
    float sampleTime() const {
        const Entry& e = *current;
        // Also keeps fmod from dividing by zero.
        if (e.duration <= 0) return 0;
        if (e.loop) return std::fmod(e.time, e.duration);
        return std::min(e.time, e.duration);
    }

    // Rebuilds the whole pose for the current time. The order is fixed: apply() writes over the
    // setup values, world() needs the final local ones, and the bounds need the world transforms.
    void pose() {
        if (data) {
            setup();
            if (current && current->anim) apply(*current->anim, sampleTime());
            world();
        }
        updateBounds();
    }
};

namespace {

struct Loaded {
    std::shared_ptr<SkeletonData> data;
};
// Parsed skeletons, shared by the nodes created from the same files and kept until the process
// ends.
std::map<std::string, Loaded>& loadedSkeletons() {
    static std::map<std::string, Loaded> m;
    return m;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() : state_(std::make_unique<State>()) {}
// Defined here, where State is a complete type, as destroying the owned State requires.
SkeletonAnimation::~SkeletonAnimation() = default;

Ptr<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale) {
    std::shared_ptr<SkeletonData> data;
    std::string jsonPath = Files::instance().assetPath(jsonFile),
                atlasPath = Files::instance().assetPath(atlasFile);
    // Parsed once per pair of files; failures are tried again (and logged once).
    const std::string key = jsonPath + "|" + atlasPath + "|" + std::to_string(scale);
    // The scale is part of the key because parse() multiplies it into the stored lengths, so each
    // scale needs its own data.
    auto& cache = loadedSkeletons();
    std::string json, atlas;
    if (auto it = cache.find(key); it != cache.end()) {
        data = it->second.data;
    } else if (jsonPath.empty() || !Files::readFile(jsonPath, json)) {
        Log::instance().once("missing-skeleton:" + jsonFile, "assets", "missing skeleton " + jsonFile);
    } else if (atlasPath.empty() || !Files::readFile(atlasPath, atlas)) {
        Log::instance().once("missing-skeleton:" + atlasFile, "assets", "missing atlas " + atlasFile);
    } else {
        try {
            // Page pictures are named relative to the atlas: "ui/hero.atlas" gives "ui/", with the
            // slash kept because the name is simply appended.
            auto slash = atlasFile.rfind('/');
            std::string dir = slash == std::string::npos ? std::string() : atlasFile.substr(0, slash + 1);
            data = parse(json, atlas, dir, scale, jsonFile);
            // Reached only when the parse succeeded, so a failure leaves no entry behind.
            cache[key] = {data};
        } catch (const SkeletonError& e) {
            Log::instance().once("bad-skeleton:" + jsonFile, "assets",
                                 std::string("malformed skeleton ") + e.what());
        }
    }
    // After a failure the data is nullptr here, and the result is a placeholder node.
    return createWithData(std::move(data), jsonFile, scale);
}

Ptr<SkeletonAnimation> SkeletonAnimation::createWithData(std::shared_ptr<SkeletonData> data,
                                                         const std::string& name, float scale) {
    auto node = engine::create<SkeletonAnimation>();
    node->file_ = name;
    State& s = *node->state_;
    s.data = std::move(data);
    if (!s.data) {
        // The size comes from the placeholder table under the skeleton's name, and is scaled as
        // the real skeleton would be.
        PlaceholderLook look = TextureCache::instance().placeholders().lookup(name);
        s.placeholderSize = Size(look.size.width * scale, look.size.height * scale);
        s.placeholderTexture = makePlaceholderTexture(name, look);
    }
    // Gives the node a setup pose and a bounding box before its first update.
    s.pose();
    return node;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

bool SkeletonAnimation::isPlaceholder() const {
    return !state_->data;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return state_->known(name);
}

// 0 for an unknown name; a placeholder answers with its fixed length for whatever name is asked.
float SkeletonAnimation::animationDuration(const std::string& name) const {
    if (!state_->known(name)) return 0;
    return state_->entry(name, false).duration;
}

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    State& s = *state_;
    if (!s.known(name)) {
        Log::instance().once("skeleton-animation:" + file_ + ":" + name, "assets",
                             "unknown animation \"" + name + "\" in " + file_);
        return;
    }
    // Replaces the running entry without reporting its end, and drops what was queued. An unknown
    // name returned above and left the track as it was.
    s.current = s.entry(name, loop);
    s.queue.clear();
    // Shows the first frame at once instead of at the next update.
    s.pose();
    markChanged();
}

void SkeletonAnimation::addAnimation(const std::string& name, bool loop, float delay) {
    State& s = *state_;
    if (!s.known(name)) {
        Log::instance().once("skeleton-animation:" + file_ + ":" + name, "assets",
                             "unknown animation \"" + name + "\" in " + file_);
        return;
    }
    State::Entry e = s.entry(name, loop);
    if (!s.current) {
        // An empty track starts it at once.
        s.current = e;
        s.pose();
        markChanged();
        return;
    }
    // The delay counts from the start of the entry before. After an entry of length 2, a delay of
    // 0 starts this one at 2, -0.5 at 1.5, and 0.3 at 0.3, cutting the earlier one short.
    const State::Entry& last = s.queue.empty() ? *s.current : s.queue.back();
    // Delay 0: after one full cycle of the entry before it.
    e.delay = delay <= 0 ? delay + last.duration : delay;
    s.queue.push_back(std::move(e));
}

void SkeletonAnimation::clearTrack() {
    // The pose stays where it is, as with the common runtimes.
    state_->current.reset();
    // update() returns at once without a current entry, so nothing rewrites the bones and slots.
    state_->queue.clear();
}

// Leaves the track alone: a current animation poses the bones again at the next update.
void SkeletonAnimation::setToSetupPose() {
    State& s = *state_;
    if (s.data) {
        s.setup();
        s.world();
    }
    s.updateBounds();
    markChanged();
}

std::string SkeletonAnimation::currentAnimation() const {
    return state_->current ? state_->current->name : std::string();
}

bool SkeletonAnimation::currentLoop() const {
    return state_->current && state_->current->loop;
}

float SkeletonAnimation::currentTime() const {
    return state_->current ? state_->current->time : 0;
}

// Gives a bone's pose in the node's space, with the rotation in degrees. Returns false and leaves
// out untouched for a placeholder or an unknown name.
bool SkeletonAnimation::bonePose(const std::string& bone, BonePose& out) const {
    const State& s = *state_;
    if (!s.data) return false;
    for (std::size_t i = 0; i < s.data->bones.size(); ++i) {
        if (s.data->bones[i].name != bone) continue;
        const Affine& w = s.bones[i].world;
        out.x = float(w.tx), out.y = float(w.ty);
        out.rotation = float(std::atan2(w.b, w.a) / kDeg);
        // Measured as lengths of the axes, so a mirrored bone reports positive scales.
        out.scaleX = float(std::hypot(w.a, w.b)), out.scaleY = float(std::hypot(w.c, w.d));
        return true;
    }
    return false;
}

void SkeletonAnimation::update(float dt) {
    State& s = *state_;
    if (!s.current) return;
    std::vector<std::string> ended;
    float delta = dt * timeScale_;
    // Time never runs backwards: a negative time scale holds the animation still.
    if (delta < 0) delta = 0;
    State::Entry* e = &*s.current;
    // Taken before the time moves, to tell at the end whether the shown pose can have changed.
    const float sampledBefore = s.sampleTime();
    float before = e->time;
    e->time += delta;
    // One step may run through several queued entries. Each round notes the ends that the current
    // entry reached, then moves on if the next one is due.
    for (;;) {
        // Cycle ends crossed in this step.
        if (e->duration > 0 && e->loop) {
            // In floating point: a very short cycle makes more of them than a long holds.
            const double cycles = std::floor(double(e->time) / e->duration) - std::floor(double(before) / e->duration);
            // From 1.5 to 5.5 with a duration of 2, the floors are 0 and 2, so two ends are noted.
            // The limit of 16 per entry and step bounds the work for tiny durations.
            for (int k = 0; k < std::min(cycles, 16.0); ++k) ended.push_back(e->name);
        } else if (!e->ended && e->time >= e->duration && (e->time > before || e->duration <= 0)) {
            // An entry of no length arrives here on its first update, even when no time has
            // passed.
            e->ended = true;
            ended.push_back(e->name);
        }
        if (s.queue.empty() || e->time < s.queue.front().delay) break;
        // The time beyond the switch belongs to the next entry: with a delay of 2 and a time of
        // 2.3 it starts at 0.3, so long frames do not make the sequence drift.
        float left = e->time - s.queue.front().delay;
        s.current = std::move(s.queue.front());
        s.queue.pop_front();
        e = &*s.current;
        // The new entry counts from its own start, so ends that fall within the carried-over time
        // are noted in the next round.
        before = 0;
        e->time = left;
        // Another animation poses from here on.
        if (s.data) markChanged();
    }
    // Posed once after all switches, so entries that were passed over within the step are never
    // sampled.
    s.pose();
    // A placeholder box never moves; a finished animation holds its last pose.
    if (s.data && s.sampleTime() != sampledBefore) markChanged();
    // Called last, with copied names: a listener may call setAnimation() and replace the current
    // entry without disturbing the loop above.
    if (endListener_)
        for (const auto& n : ended) endListener_(n);
}

void SkeletonAnimation::updateContentFromPose() {
    // Measures the bones and slots as they stand, without sampling the animation again.
    state_->updateBounds();
}

Rect SkeletonAnimation::boundingBox() const {
    // The stored box is in the node's own space; this gives the upright box around it in the
    // parent's.
    return nodeToParentTransform().applyRect(state_->bounds);
}

void SkeletonAnimation::draw(Canvas& canvas) {
    State& s = *state_;
    // A copy: the pushes below may move the canvas's state stack.
    const DrawState st = canvas.state();
    if (!s.data) {
        if (!s.placeholderTexture) return;
        const Texture& t = *s.placeholderTexture;
        // Stretches the texture to the placeholder's size and shifts it left by half the width,
        // matching the box from updateBounds().
        Affine place{s.placeholderSize.width / t.width(), 0, 0, s.placeholderSize.height / t.height(),
                     -s.placeholderSize.width / 2,        0};
        canvas.push(place, st.opacity, st.color);
        canvas.drawTexture(t, Rect(0, 0, float(t.width()), float(t.height())), kBlendPremultiplied);
        canvas.pop();
        return;
    }
    const Color3B nc = st.color;
    const float nr = nc.r / 255.0f, ng = nc.g / 255.0f, nb = nc.b / 255.0f;
    QuadPainter painter(canvas);
    // The order of the slots is the drawing order, so later ones cover earlier ones.
    for (std::size_t i = 0; i < s.slots.size(); ++i) {
        const AttachmentData* a = s.slots[i].attachment;
        if (!a || !a->region) continue;
        const AtlasRegion& g = *a->region;
        const AtlasPage& page = s.data->pages[g.page];
        const Color4F& sc = s.slots[i].color;
        // Slot, attachment and node colours multiply channel by channel: 0.5, 0.5 and 1 give 0.25.
        Tint tint{sc.r * a->color.r * nr, sc.g * a->color.g * ng, sc.b * a->color.b * nb, sc.a * a->color.a};
        // Written as a negation so that a NaN alpha is skipped as well.
        if (!(tint.a > 0)) continue;
        // Takes image pixels to bone space and then to the node's; the canvas transform is added
        // at the draw call.
        const Affine toNode = s.bones[s.data->slots[i].bone].world.concat(a->local);
        if (!page.texture || page.texture->isPlaceholder()) {
            // The page picture is missing: a flat box where the part would be.
            canvas.push(s.bones[s.data->slots[i].bone].world, st.opacity, st.color);
            // Opposite corners span the box in bone space; min and fabs keep it valid when a
            // negative scale swaps them.
            Vec2 c0 = a->corners[0], c2 = a->corners[2];
            canvas.fillRect(Rect(std::min(c0.x, c2.x), std::min(c0.y, c2.y), std::fabs(c2.x - c0.x),
                                 std::fabs(c2.y - c0.y)),
                            Color4B{200, 200, 200, static_cast<std::uint8_t>(160 * tint.a)});
            canvas.pop();
            continue;
        }
        // Made once per region and kept in the shared data, so other nodes with the same skeleton
        // reuse it. A rotated region occupies h x w on the page, hence the swapped size.
        if (!g.image) {
            Rect src = g.rotate ? Rect(float(g.x), float(g.y), float(g.h), float(g.w))
                                : Rect(float(g.x), float(g.y), float(g.w), float(g.h));
            g.image = QuadImage::of(page.texture, src);
        }
        painter.draw(*g.image, st.transform.concat(toNode), tint, s.data->slots[i].blend);
    }
}

// Without a current entry this writes an empty name, false and 0.
void SkeletonAnimation::dumpExtra(nlohmann::json& out) const {
    out["animation"] = currentAnimation();
    out["loop"] = currentLoop();
    out["time"] = currentTime();
}

}  // namespace engine
