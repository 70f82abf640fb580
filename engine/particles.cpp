/*
 * Loads emitter settings from a property list, simulates the particles and draws each visible one
 * as a tinted, textured square. Loading falls back to default settings and a generated disc when
 * the file or its picture cannot be used. Entering the scene starts a per-frame update that emits,
 * ages and moves the particles, and marks the node changed while there is something to redraw.
 * Random values come from one shared stream, so the order and number of draws at a particle's
 * birth shape everything emitted later.
 */
#include "engine/particles.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/plist.h"
#include "engine/quad_painter.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180;

// Used as base + variance * rnd(), so a variance reaches to both sides of its base. Adding,
// dropping or moving a call shifts the values that later particles get.
float rnd() {
    return static_cast<float>(Random::particles().minusOneToOne());
}

// --- reading the property list ---

struct Reader {
    // Both members are references, so a Reader must not outlive the parsed root or the file name.
    const PlistValue& dict;
    const std::string& file;

    // A missing key returns false and leaves out untouched, which is how defaults survive. A key
    // that is present but unusable throws instead.
    bool number(const char* key, float& out) const {
        if (!dict.has(key)) return false;
        const PlistValue& v = dict[key];
        double d = 0;
        switch (v.type()) {
            case PlistValue::Type::Integer:
            case PlistValue::Type::Real:
            case PlistValue::Type::Bool:
                d = v.asReal();
                break;
            case PlistValue::Type::String: {
                const std::string s = v.asString();
                char* end = nullptr;
                d = std::strtod(s.c_str(), &end);
                // strtod stops at the first character it cannot use, so "12px" leaves end on the p
                // and fails. Empty text needs its own test, because end then already points at the
                // terminator.
                if (s.empty() || *end != '\0') fail(key, "is not a number");
                break;
            }
            default:
                fail(key, "is not a number");
        }
        // strtod also accepts "inf" and "nan". A nan would slip through the range tests on
        // maxParticles, as comparisons with it are false.
        if (!std::isfinite(d)) fail(key, "is not a finite number");
        out = static_cast<float>(d);
        return true;
    }
    // Ignores whether the key was there. A misspelt key in the calls below would therefore pass
    // silently and keep the default.
    void get(const char* key, float& out) const { number(key, out); }
    [[noreturn]] void fail(const char* key, const char* what) const {
        throw PlistError(file + ": field \"" + key + "\" " + what);
    }
};

// On failure why holds the reason, and out may hold part of the data, so callers must look at the
// result first.
bool inflateAll(const std::string& in, std::string& out, std::string& why) {
    z_stream zs{};
    // 15 + 32: zlib or gzip header, detected.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        why = "inflate failed";
        return false;
    }
    // zlib's pointer type is not const here, but inflate does not write to its input.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    char buf[16384];
    int rc;
    out.clear();
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        // The whole input was handed over at once, so a truncated stream ends here: with nothing
        // left to read, inflate returns Z_BUF_ERROR.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // avail_out is the space left: 384 of 16384 means 16000 new bytes.
        out.append(buf, sizeof buf - zs.avail_out);
        // Stopping past 64 MiB leaves rc at Z_OK unless the stream ended in this same round, so an
        // endless picture is reported as damaged.
        if (out.size() > (64u << 20)) break;  // a picture, not a bomb
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        why = "compressed data is damaged";
        return false;
    }
    return true;
}

struct PngStream {
    const std::string* data;
    std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
    auto* s = static_cast<PngStream*>(closure);
    // cairo expects exactly length bytes, so a short read is an error, not a partial success.
    if (s->at + length > s->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, s->data->data() + s->at, length);
    s->at += length;
    return CAIRO_STATUS_SUCCESS;
}

TexturePtr pngFromMemory(const std::string& bytes, const std::string& name) {
    PngStream stream{&bytes};
    cairo_surface_t* img = cairo_image_surface_create_from_png_stream(readPng, &stream);
    // cairo reports failure through an error surface, not a null pointer, and that surface is
    // released like any other.
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return nullptr;
    }
    // PNGs without alpha load in another format. They are repainted so that the texture has ARGB32
    // pixels.
    if (cairo_image_surface_get_format(img) != CAIRO_FORMAT_ARGB32) {
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(img);
        img = argb;
    }
    return std::make_shared<Texture>(img, name);
}

// The picture embedded in the file: base64 of a gzip'ed (or plain) PNG.
TexturePtr embeddedPicture(const std::string& text, const std::string& file) {
    std::string bytes, why;
    // The test for empty bytes also protects the look at bytes[0] below.
    if (!base64Decode(text, bytes) || bytes.empty()) {
        why = "not base64";
    } else {
        // gzip data begins with 0x1f and zlib data usually with 0x78. A PNG begins with 0x89, so a
        // plain one is not mistaken for either.
        const bool compressed =
            static_cast<unsigned char>(bytes[0]) == 0x1f || static_cast<unsigned char>(bytes[0]) == 0x78;
        std::string png;
        if (!compressed || inflateAll(bytes, png, why)) {
            const std::string& picture = compressed ? png : bytes;
            long w = 0, h = 0;
            // The size is read from the header before decoding, so an oversized picture is refused
            // before its pixels are allocated.
            if (pngHeaderSize(reinterpret_cast<const unsigned char*>(picture.data()), picture.size(), w, h) &&
                (w > kMaxTextureSide || h > kMaxTextureSide))
                why = format("%ldx%ld, larger than %d pixels a side", w, h, kMaxTextureSide);
            else if (auto t = pngFromMemory(picture, file + "#texture"))
                return t;
            // Keeps a more exact reason, such as the size or damaged compression, when one is
            // already set.
            if (why.empty()) why = "not a PNG";
        }
    }
    Log::instance().once("particle-texture:" + file, "assets",
                         "embedded picture of " + file + " unusable (" + why + ")");
    return nullptr;
}

// A white disc with a soft rim: stands in for a missing particle picture.
TexturePtr softDisc() {
    // Built on the first call and then shared by the systems that need it.
    static TexturePtr disc = [] {
        const int n = 32;
        auto t = Texture::createEmpty(n, n, "particle-disc");
        cairo_surface_t* s = t->surface();
        // cairo requires a flush before its pixels are touched directly and mark_dirty afterwards.
        cairo_surface_flush(s);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        // The stride is in bytes and may be padded, so rows are stepped by it in pixels instead of
        // by n.
        const int stride = cairo_image_surface_get_stride(s) / 4;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Samples pixel centres on a -1 to 1 scale: column 0 gives -0.96875, column 16
                // gives 0.03125.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1 - r, 0.0f, 1.0f);
                // Smooths both ends of the fade: 0.5 stays 0.5, while 0.25 drops to 0.15625.
                a = a * a * (3 - 2 * a);
                std::uint32_t v = static_cast<std::uint32_t>(std::lround(a * 255));
                // ARGB32 is premultiplied, so white at alpha v has v in all four channels.
                px[y * stride + x] = (v << 24) | (v << 16) | (v << 8) | v;
            }
        cairo_surface_mark_dirty(s);
        return t;
    }();
    return disc;
}

Color4F clampColor(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// Clamped at birth: 0.9 with variance 0.2 and a draw of 1 gives 1.1, stored as 1.
Color4F vary(Color4F c, Color4F v) {
    // One draw per channel, in a fixed order: r, g, b, a.
    float r = c.r + v.r * rnd();
    float g = c.g + v.g * rnd();
    float b = c.b + v.b * rnd();
    float a = c.a + v.a * rnd();
    return clampColor({r, g, b, a});
}

}  // namespace

// The rate that keeps the system about full: 100 particles living 2 seconds need 50 a second. A
// zero life would divide by zero, so the count itself serves as the rate.
float ParticleConfig::emissionRate() const {
    return life > 0 ? maxParticles / life : float(maxParticles);
}

// Throws PlistError when the text or a field is unusable; only maxParticles is required. An
// unusable embedded picture does not throw: it is logged and *embeddedTexture stays null.
ParticleConfig parseParticleConfig(const std::string& plistXml, const std::string& file,
                                   TexturePtr* embeddedTexture) {
    PlistValue root = parsePlist(plistXml, file);
    if (!root.isDict()) throw PlistError(file + ": not a dictionary of emitter fields");
    Reader r{root, file};
    ParticleConfig c;
    float v = 0;
    if (!r.number("maxParticles", v)) r.fail("maxParticles", "is missing");
    // Tested before the fraction is cut off, so 0.5 is refused and 1.5 becomes 1.
    if (v < 1 || v > 100000) r.fail("maxParticles", "is out of range");
    c.maxParticles = static_cast<int>(v);
    if (r.number("emitterType", v)) {
        if (v != 0 && v != 1) r.fail("emitterType", "is neither 0 (gravity) nor 1 (radius)");
        c.emitterType = static_cast<int>(v);
    }
    r.get("duration", c.duration);
    r.get("angle", c.angle);
    r.get("angleVariance", c.angleVariance);
    r.get("speed", c.speed);
    r.get("speedVariance", c.speedVariance);
    r.get("gravityx", c.gravity.x);
    r.get("gravityy", c.gravity.y);
    r.get("radialAcceleration", c.radialAccel);
    r.get("radialAccelVariance", c.radialAccelVariance);
    r.get("tangentialAcceleration", c.tangentialAccel);
    r.get("tangentialAccelVariance", c.tangentialAccelVariance);
    r.get("maxRadius", c.maxRadius);
    r.get("maxRadiusVariance", c.maxRadiusVariance);
    r.get("minRadius", c.minRadius);
    r.get("minRadiusVariance", c.minRadiusVariance);
    r.get("rotatePerSecond", c.rotatePerSecond);
    r.get("rotatePerSecondVariance", c.rotatePerSecondVariance);
    r.get("particleLifespan", c.life);
    r.get("particleLifespanVariance", c.lifeVariance);
    // The variance can still push a single lifespan below zero; addParticle() floors it.
    if (c.life < 0) r.fail("particleLifespan", "is negative");
    r.get("startParticleSize", c.startSize);
    r.get("startParticleSizeVariance", c.startSizeVariance);
    r.get("finishParticleSize", c.endSize);
    r.get("finishParticleSizeVariance", c.endSizeVariance);
    r.get("rotationStart", c.startSpin);
    r.get("rotationStartVariance", c.startSpinVariance);
    r.get("rotationEnd", c.endSpin);
    r.get("rotationEndVariance", c.endSpinVariance);
    auto colour = [&](const std::string& prefix, Color4F& out) {
        r.get((prefix + "Red").c_str(), out.r);
        r.get((prefix + "Green").c_str(), out.g);
        r.get((prefix + "Blue").c_str(), out.b);
        r.get((prefix + "Alpha").c_str(), out.a);
    };
    colour("startColor", c.startColor);
    colour("startColorVariance", c.startColorVariance);
    colour("finishColor", c.endColor);
    colour("finishColorVariance", c.endColorVariance);
    r.get("sourcePositionVariancex", c.sourcePositionVariance.x);
    r.get("sourcePositionVariancey", c.sourcePositionVariance.y);
    // Any whole value is passed on (an unknown one is drawn over, logged); past an int's range it is no
    // factor at all, and would not even convert.
    auto factor = [&](const char* key, BlendFactor& out) {
        if (!r.number(key, v)) return;
        // 2147483648 is a power of two and exact as a float, whereas the largest int is not and
        // would round up to it. Hence the strict comparison.
        if (!(std::fabs(v) < 2147483648.0f)) r.fail(key, "is not a blend factor");
        out = static_cast<BlendFactor>(static_cast<int>(v));
    };
    factor("blendFuncSource", c.blend.src);
    factor("blendFuncDestination", c.blend.dst);
    c.textureFileName = root["textureFileName"].asString();
    if (embeddedTexture) {
        *embeddedTexture = nullptr;
        std::string data = root["textureImageData"].asString();
        if (!data.empty()) *embeddedTexture = embeddedPicture(data, file);
    }
    return c;
}

// Loading problems are logged once per file and do not reach the caller as exceptions.
Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    ParticleConfig config;
    TexturePtr texture;
    bool ok = false;
    std::string path = Files::instance().assetPath(plistFile);
    std::string text;
    if (path.empty()) {
        Log::instance().once("missing-particles:" + plistFile, "assets",
                             "missing particle file " + plistFile + ", default burst");
    } else if (!Files::readFile(path, text)) {
        Log::instance().once("missing-particles:" + plistFile, "assets",
                             "cannot read particle file " + plistFile + ", default burst");
    } else {
        try {
            config = parseParticleConfig(text, plistFile, &texture);
            ok = true;
        } catch (const std::exception& e) {
            Log::instance().once("bad-particles:" + plistFile, "assets",
                                 std::string("malformed particle file: ") + e.what() + ", default burst");
        }
    }
    // Clears both together, so that nothing from a failed load is mixed with the defaults.
    if (!ok) {
        config = ParticleConfig{};
        texture = nullptr;
    }
    // An embedded picture wins over a named one. For "fx/smoke.plist" naming "dot.png",
    // "fx/dot.png" is tried first, then "dot.png".
    if (!texture && !config.textureFileName.empty()) {
        // The picture sits next to the file or at the top of the assets.
        std::string name = config.textureFileName;
        auto slash = plistFile.rfind('/');
        if (slash != std::string::npos &&
            !Files::instance().assetPath(plistFile.substr(0, slash + 1) + name).empty())
            name = plistFile.substr(0, slash + 1) + name;
        texture = TextureCache::instance().add(name);
        if (texture && texture->isPlaceholder()) texture = nullptr;  // a labelled box makes no particle
    }
    auto p = createWithConfig(config, texture);
    p->file_ = plistFile;
    return p;
}

Ptr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config, TexturePtr texture) {
    auto p = engine::create<ParticleSystem>();
    p->config_ = config;
    // A config built by hand skips the parser's range test, and a negative count would turn into a
    // huge size_t in update().
    p->config_.maxParticles = std::max(1, config.maxParticles);
    p->texture_ = texture ? std::move(texture) : softDisc();
    // The cap limits memory claimed up front; the vector still grows past 4096 when needed.
    p->particles_.reserve(static_cast<std::size_t>(std::min(p->config_.maxParticles, 4096)));
    return p;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Repeated at each entry, because cleanup() on removal drops the timer.
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Must come before the clear, since an empty system has nothing on screen to redraw.
    if (!particles_.empty()) markChanged();
    particles_.clear();
}

// Ends emission only. Particles already alive go on moving and fading in update() until their time
// is up.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * rnd());
    // A particle with no lifespan would divide by zero in the rates below; it dies in the next
    // ageing pass anyway.
    const float ttl = p.timeToLive > 0 ? p.timeToLive : 1;
    p.pos = Vec2(c.sourcePositionVariance.x * rnd(), c.sourcePositionVariance.y * rnd());
    p.start = Vec2();
    Color4F start = vary(c.startColor, c.startColorVariance);
    Color4F end = vary(c.endColor, c.endColorVariance);
    p.color = start;
    // Change per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                    (end.a - start.a) / ttl};
    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * rnd());
    // An end size of -1 keeps the start size.
    if (c.endSize == -1) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * rnd());
        p.deltaSize = (endSize - p.size) / ttl;
    }
    float startSpin = c.startSpin + c.startSpinVariance * rnd();
    float endSpin = c.endSpin + c.endSpinVariance * rnd();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    // Radians from here on, while rotation stays in degrees until draw().
    const float a = (c.angle + c.angleVariance * rnd()) * kDeg;
    if (c.emitterType == 0) {
        float speed = c.speed + c.speedVariance * rnd();
        p.dir = Vec2(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = c.radialAccel + c.radialAccelVariance * rnd();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * rnd();
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVariance * rnd();
        float endRadius = c.minRadius + c.minRadiusVariance * rnd();
        p.radius = startRadius;
        // From radius 100 to 20 in 2 seconds is -40 a second. A minRadius of -1 keeps the starting
        // radius.
        p.deltaRadius = c.minRadius == -1 ? 0 : (endRadius - startRadius) / ttl;
        p.angle = a;
        // Stored in radians per second despite the name, because update() adds it to an angle in
        // radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * rnd()) * kDeg;
        p.start = p.pos;  // the source variance offsets the circle's centre
        // The minus signs put angle 0 to the left of the centre: radius 50 around (0, 0) gives
        // (-50, 0). update() must use the same form or particles would jump.
        p.pos = p.start + Vec2(-std::cos(a) * p.radius, -std::sin(a) * p.radius);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Written this way round so that a nan is rejected along with zero and negative steps.
    if (!(dt > 0)) return;
    // Live particles move, and the last one's end shows too.
    if (!particles_.empty()) markChanged();
    const ParticleConfig& c = config_;
    const std::size_t max = static_cast<std::size_t>(c.maxParticles);
    if (active_) {
        const float rate = c.emissionRate();
        if (rate > 0) {
            const float every = 1 / rate;
            // At 50 a second, every is 0.02. A step of 0.05 from zero emits two particles and
            // carries about 0.01 into the next frame.
            if (particles_.size() < max) emitCounter_ += dt;
            while (particles_.size() < max && emitCounter_ > every) {
                addParticle();
                emitCounter_ -= every;
            }
            // While the system is full, at most one interval is kept, so a freed slot does not set
            // off a burst.
            if (particles_.size() >= max) emitCounter_ = std::min(emitCounter_, every);
        }
        elapsed_ += dt;
        // A duration of -1 never stops by itself. Because the test follows emission, a duration of
        // 0 still emits during one update.
        if (c.duration != -1 && elapsed_ >= c.duration) stopSystem();
    }

    // Particles emitted just above are aged and moved by this step too.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, so i stays put to process it next. Removal is
            // cheap, but the drawing order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (c.emitterType == 0) {
            Vec2 radial;
            const float len = p.pos.length();
            // A particle exactly on the emitter has no outward direction; both radial and
            // tangential pull are then zero and gravity alone acts.
            if (len > 0) radial = p.pos * (1 / len);
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            Vec2 accel = radial * p.radialAccel + tangential + c.gravity;
            // Velocity changes before position: speed 100 upward under gravity -50 for 0.1 s
            // becomes 95 and moves the particle 9.5.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = p.start + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Catches the case where the system was empty at the start and has just emitted.
    if (!particles_.empty()) markChanged();
    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        // Not from inside our own update: the parent may hold the last reference.
        director().post([w = weak_from_this()] {
            if (auto n = w.lock()) n->removeFromParent();
        });
        // Makes sure the removal is posted once, even if more updates come before it runs.
        autoRemove_ = false;
    }
}

void ParticleSystem::draw(Canvas& canvas) {
    if (particles_.empty() || !texture_) return;
    const BlendMode mode = blendMode(config_.blend);
    auto image = QuadImage::of(texture_, Rect(0, 0, float(texture_->width()), float(texture_->height())));
    if (!image || image->width() <= 0) return;
    const double iw = 1.0 / image->width(), ih = 1.0 / image->height();
    const Affine& node = canvas.state().transform;
    QuadPainter painter(canvas);
    for (const Particle& p : particles_) {
        if (!(p.size > 0) || !(p.color.a > 0)) continue;
        const double s = p.size, half = s / 2;
        // Image pixels -> a square of side size centred on the particle, turned clockwise.
        const double rad = p.rotation * kDeg, cs = std::cos(rad), sn = std::sin(rad);
        // The minus flips the image, whose rows run downward while y runs up. Both sides are
        // scaled to s, so a picture that is not square is stretched into one. Size 16 from 32
        // pixels gives 0.5 and -0.5; unrotated at (10, 20), pixel (0, 0) lands on (2, 28) and (32,
        // 32) on (18, 12).
        const double sx = s * iw, sy = -s * ih;
        Affine local{cs * sx,
                     -sn * sx,
                     sn * sy,
                     cs * sy,
                     cs * -half + sn * half + p.pos.x,
                     -sn * -half + cs * half + p.pos.y};
        // local applies first, placing the image in the node's space, and the canvas transform
        // follows.
        painter.draw(*image, node.concat(local), Tint{p.color.r, p.color.g, p.color.b, p.color.a}, mode);
    }
}

void ParticleSystem::dumpExtra(nlohmann::json& out) const {
    // active can be false while count is above zero: emission has stopped but the last particles
    // are still showing.
    out["active"] = active_;
    out["count"] = particles_.size();
}

}  // namespace engine
