/*
 * Reads particle settings from a plist, finds a texture for them and simulates the particles frame
 * by frame. Loading runs from file text through a key-value map to a clamped config, which the
 * emitter and the simulation then read. A file that cannot be used leaves an inactive node with
 * room for no particles rather than a failed creation. Once entered, the node is updated by the
 * scheduler: each update first emits, then ages and moves the particles, and may finally detach
 * the node from its parent.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <pugixml.hpp>
#include <zlib.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr size_t kMaxPlistBytes = 8u << 20;
constexpr size_t kMaxImageBytes = 16u << 20;

// One plist value: its text, or 1/0 for <true/>/<false/>.
struct Value {
    std::string text;
};

// Accepts the text only if a number fills it apart from outer whitespace: " 12 " gives 12, while
// "12px" and blank text fail. from_chars does not depend on the locale, so the decimal point is a
// dot everywhere, but it rejects a leading plus, which is why that is skipped by hand.
bool parseNumber(const std::string& s, double& out) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    size_t e = s.find_last_not_of(" \t\r\n");
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    if (*first == '+') ++first;
    auto res = std::from_chars(first, last, out);
    return res.ec == std::errc() && res.ptr == last;
}

// Holds a reference to the map, not a copy, so the map must outlive the reader.
class Reader {
public:
    explicit Reader(const std::map<std::string, Value>& v) : m_values(v) {}
    // The number under `key` clamped to [lo, hi]; `fallback` when absent, not a number or NaN.
    float number(const char* key, float fallback, float lo, float hi) const {
        auto it = m_values.find(key);
        double d = 0;
        if (it == m_values.end() || !parseNumber(it->second.text, d) || std::isnan(d)) return fallback;
        // Clamping happens in double, before narrowing, so a text such as 1e300 lands on the upper
        // limit instead of overflowing the float.
        return float(std::clamp(d, double(lo), double(hi)));
    }
    bool has(const char* key) const { return m_values.count(key) != 0; }
    std::string text(const char* key) const {
        auto it = m_values.find(key);
        return it == m_values.end() ? std::string() : it->second.text;
    }

private:
    const std::map<std::string, Value>& m_values;
};

// Translates OpenGL blend constants. For a number outside the table it returns false and leaves
// the output untouched.
bool blendFactorFor(int gl, BlendFactor& out) {
    switch (gl) {
    case 0:
        out = BlendFactor::Zero;
        return true;
    case 1:
        out = BlendFactor::One;
        return true;
    case 0x300:
        out = BlendFactor::SrcColor;
        return true;
    case 0x301:
        out = BlendFactor::OneMinusSrcColor;
        return true;
    case 0x302:
        out = BlendFactor::SrcAlpha;
        return true;
    case 0x303:
        out = BlendFactor::OneMinusSrcAlpha;
        return true;
    case 0x304:
        out = BlendFactor::DstAlpha;
        return true;
    case 0x305:
        out = BlendFactor::OneMinusDstAlpha;
        return true;
    case 0x306:
        out = BlendFactor::DstColor;
        return true;
    case 0x307:
        out = BlendFactor::OneMinusDstColor;
        return true;
    default:
        return false;
    }
}

// Builds four keys from the prefix, such as "startColorRed". The lower limit is a parameter
// because colours stay in 0 to 1 while their variances may reach down to -1. Each channel falls
// back on its own.
Color4F readColour(const Reader& r, const std::string& prefix, const Color4F& fallback, float lo) {
    auto k = [&](const char* ch) { return prefix + ch; };
    Color4F c;
    c.r = r.number(k("Red").c_str(), fallback.r, lo, 1);
    c.g = r.number(k("Green").c_str(), fallback.g, lo, 1);
    c.b = r.number(k("Blue").c_str(), fallback.b, lo, 1);
    c.a = r.number(k("Alpha").c_str(), fallback.a, lo, 1);
    return c;
}

// A value in [-1, 1), as the particle variances want.
float minus1to1() { return Random::instance().nextStreamFloat() * 2.0f - 1.0f; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A soft white dot for systems whose texture could not be found.
Texture2D* whiteDot() {
    constexpr int kSide = 16;
    Image img(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres are mapped to -1..1 around the middle of the image. The alpha below is
            // full out to two thirds of the radius and then fades to 0 at the edge: distance 0.8
            // gives (1 - 0.8) * 3 = 0.6, stored as 153.
            float dx = (x + 0.5f) / (kSide / 2.0f) - 1, dy = (y + 0.5f) / (kSide / 2.0f) - 1;
            float a = clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3);
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(a * 255));
        }
    }
    auto* tex = new Texture2D();
    tex->initWithImage(img, "particle white dot");
    return tex;
}

} // namespace

// Fills the config only on success; on failure the caller's config is unchanged and the error text
// says why. The embedded texture text is cleared first, so a failed parse never leaves an earlier
// one behind.
bool ParticleSystem::parsePlist(const std::string& xml, ParticleConfig& out, std::string& embeddedTexture,
                                std::string& error) {
    embeddedTexture.clear();
    if (xml.size() > kMaxPlistBytes) {
        error = "plist larger than " + std::to_string(kMaxPlistBytes) + " bytes";
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        error = std::string("malformed XML (") + res.description() + " at byte " + std::to_string(res.offset) + ")";
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    // A dict at the top level, without the plist element around it, is accepted too.
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        error = "no <plist><dict> in the file";
        return false;
    }
    std::map<std::string, Value> values;
    // A plist dict is a flat run of siblings, key then value, so each value is the node right
    // after its key.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v || std::string(v.name()) == "key") continue; // a key without a value
        std::string type = v.name();
        Value val;
        if (type == "true") {
            val.text = "1";
        } else if (type == "false") {
            val.text = "0";
        } else if (type == "real" || type == "integer" || type == "string") {
            val.text = v.child_value();
        } else {
            continue; // arrays and nested dicts carry nothing we use
        }
        // When a key is repeated, the later usable value replaces the earlier one.
        values[k.child_value()] = val;
    }
    static const char* const kKnown[] = {"maxParticles", "particleLifespan",  "emitterType",     "duration",
                                         "speed",        "startParticleSize", "textureFileName", "textureImageData"};
    // One known key is enough. This turns away well-formed plists of some other kind, which would
    // otherwise load as a system made of defaults.
    bool any = false;
    for (const char* k : kKnown)
        any = any || values.count(k);
    if (!any) {
        error = "no particle settings in the dict";
        return false;
    }

    Reader r(values);
    // These limits keep the later arithmetic finite even when the file holds absurd numbers.
    constexpr float kBig = 1e6f, kSize = 4096, kTime = 1e4f;
    ParticleConfig c;
    c.emitterType = r.number("emitterType", 0, 0, 1) >= 0.5f ? 1 : 0;
    c.maxParticles = int(std::lround(r.number("maxParticles", float(c.maxParticles), 0, kMaxParticles)));
    // A negative duration is let through on purpose: update() tests the duration only when it is 0
    // or more, so a negative one emits until stopped.
    c.duration = r.number("duration", c.duration, -kTime, kTime);
    c.life = r.number("particleLifespan", c.life, 0, kTime);
    c.lifeVar = r.number("particleLifespanVariance", 0, -kTime, kTime);
    c.angle = r.number("angle", c.angle, -kBig, kBig);
    c.angleVar = r.number("angleVariance", 0, -kBig, kBig);
    c.speed = r.number("speed", c.speed, -kBig, kBig);
    c.speedVar = r.number("speedVariance", 0, -kBig, kBig);
    c.gravity = Vec2(r.number("gravityx", 0, -kBig, kBig), r.number("gravityy", 0, -kBig, kBig));
    c.radialAccel = r.number("radialAcceleration", 0, -kBig, kBig);
    c.radialAccelVar = r.number("radialAccelVariance", 0, -kBig, kBig);
    c.tangentialAccel = r.number("tangentialAcceleration", 0, -kBig, kBig);
    c.tangentialAccelVar = r.number("tangentialAccelVariance", 0, -kBig, kBig);
    c.sourcePosVar =
        Vec2(r.number("sourcePositionVariancex", 0, -kBig, kBig), r.number("sourcePositionVariancey", 0, -kBig, kBig));
    c.startSize = r.number("startParticleSize", c.startSize, 0, kSize);
    c.startSizeVar = r.number("startParticleSizeVariance", 0, -kSize, kSize);
    // The lower limit is -1 rather than 0 because addParticle() takes exactly -1 to mean that the
    // size stays constant.
    c.endSize = r.number("finishParticleSize", c.endSize, -1, kSize);
    // The key is accepted with either a small or a capital first letter; the small one wins when
    // both are there.
    c.endSizeVar = r.has("finishParticleSizeVariance") ? r.number("finishParticleSizeVariance", 0, -kSize, kSize)
                                                       : r.number("FinishParticleSizeVariance", 0, -kSize, kSize);
    c.startSpin = r.number("rotationStart", 0, -kBig, kBig);
    c.startSpinVar = r.number("rotationStartVariance", 0, -kBig, kBig);
    c.endSpin = r.number("rotationEnd", 0, -kBig, kBig);
    c.endSpinVar = r.number("rotationEndVariance", 0, -kBig, kBig);
    c.startColor = readColour(r, "startColor", c.startColor, 0);
    c.startColorVar = readColour(r, "startColorVariance", c.startColorVar, -1);
    c.endColor = readColour(r, "finishColor", c.endColor, 0);
    c.endColorVar = readColour(r, "finishColorVariance", c.endColorVar, -1);
    c.maxRadius = r.number("maxRadius", 0, -kBig, kBig);
    c.maxRadiusVar = r.number("maxRadiusVariance", 0, -kBig, kBig);
    c.minRadius = r.number("minRadius", 0, -kBig, kBig);
    c.rotatePerSecond = r.number("rotatePerSecond", 0, -kBig, kBig);
    c.rotatePerSecondVar = r.number("rotatePerSecondVariance", 0, -kBig, kBig);
    BlendFactor src, dst;
    // An absent factor reads as -1, which the table rejects. The pair is replaced only when both
    // factors are known, so a half-specified blend keeps the default for both.
    if (blendFactorFor(int(r.number("blendFuncSource", -1, -1, 0xffff)), src) &&
        blendFactorFor(int(r.number("blendFuncDestination", -1, -1, 0xffff)), dst)) {
        c.blend = BlendFunc{src, dst};
    }
    // Designers write full paths; the pack keeps pictures by their bare names.
    std::string tex = r.text("textureFileName");
    // Either kind of slash ends the folder part, so "art\fire.png" becomes "fire.png" on any
    // platform.
    size_t slash = tex.find_last_of("/\\");
    c.textureFile = slash == std::string::npos ? tex : tex.substr(slash + 1);
    embeddedTexture = r.text("textureImageData");
    out = c;
    return true;
}

// Decodes base64 and, unless the result already starts as a PNG, inflates it. The output is empty
// whenever this returns false. Whether the inflated bytes really are a picture is left to the
// image loader.
bool ParticleSystem::decodeEmbeddedImage(const std::string& base64, std::string& png) {
    png.clear();
    std::string raw;
    raw.reserve(base64.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : base64) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=')
            break;
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t')
            continue;
        else
            return false;
        // Each character adds six bits, and a byte is taken off the top once eight are waiting.
        // "iV" gives 34 and 21, so the accumulator is 34 * 64 + 21 = 2197 with 12 bits; shifted
        // right by 4 that is 137, or 0x89, the first byte of a PNG. Older bits run off the top of
        // the unsigned value harmlessly.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            raw.push_back(char((acc >> bits) & 0xff));
        }
    }
    if (raw.empty()) return false;
    static const char kPngMagic[] = "\x89PNG";
    if (raw.compare(0, 4, kPngMagic) == 0) {
        png = raw; // stored without compression
        return true;
    }
    z_stream zs{};
    // 15 + 32: a gzip or a zlib stream, told apart by its header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(raw.data());
    zs.avail_in = uInt(raw.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        png.append(buf, sizeof buf - zs.avail_out);
        // A small stream can inflate enormously, so the size is checked after every chunk and can
        // pass the limit by at most one buffer. The code set here only has to differ from
        // Z_STREAM_END, so that the check below discards the output.
        if (png.size() > kMaxImageBytes) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break; // truncated
    }
    inflateEnd(&zs);
    // Only a stream that reached its end marker counts; partial output is dropped.
    if (rc != Z_STREAM_END) {
        png.clear();
        return false;
    }
    return true;
}

// Null comes back only when the node itself fails to initialise. A missing or malformed file still
// gives a usable, empty node.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = new ParticleSystem();
    if (!ps->initWithFile(plistFile)) {
        delete ps;
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    m_file = plistFile;
    m_particles.clear();
    m_elapsed = m_emitCounter = 0;
    m_active = false;
    // Until the file is read: a system with room for nothing, harmless as a node.
    m_config = ParticleConfig();
    m_config.maxParticles = 0;
    std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    std::string xml, embedded, error;
    if (path.empty()) {
        engLog("ParticleSystem: missing particle file %s", plistFile.c_str());
        return true;
    }
    if (!FileUtils::readFile(path, xml, kMaxPlistBytes)) {
        engLog("ParticleSystem: cannot read particle file %s", plistFile.c_str());
        return true;
    }
    ParticleConfig parsed;
    if (!parsePlist(xml, parsed, embedded, error)) {
        engLog("ParticleSystem: bad particle file %s: %s", plistFile.c_str(), error.c_str());
        return true;
    }
    m_config = parsed;
    // The reservation stops at 1000 so that a huge limit in the file costs memory only if that
    // many particles really live.
    m_particles.reserve(size_t(std::min(m_config.maxParticles, 1000)));
    loadTexture(embedded);
    m_active = true;
    return true;
}

// Tries the named file, then the embedded picture, then a generated dot, so a texture is set on
// return. The cached texture is retained because the cache has its own reference; the ones made
// here keep the reference from new. Either way the destructor releases exactly one.
void ParticleSystem::loadTexture(const std::string& embedded) {
    if (m_texture) m_texture->release();
    m_texture = nullptr;
    const std::string& name = m_config.textureFile;
    if (!name.empty() && !FileUtils::getInstance()->fullPathForFilename(name).empty()) {
        m_texture = Director::getInstance()->getTextureCache()->addImage(name);
        if (m_texture) m_texture->retain();
    }
    if (!m_texture && !embedded.empty()) {
        std::string png;
        Image img;
        if (decodeEmbeddedImage(embedded, png) &&
            img.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), png.size())) {
            m_texture = new Texture2D();
            m_texture->initWithImage(img, name.empty() ? m_file + " (embedded)" : name);
        } else {
            engLog("ParticleSystem: %s: the embedded texture is not a readable picture", m_file.c_str());
        }
    }
    if (!m_texture) {
        // With embedded data present, its failure has already been logged above, so this avoids a
        // second message.
        if (!name.empty() && embedded.empty())
            engLog("ParticleSystem: %s: missing texture %s, drawing dots", m_file.c_str(), name.c_str());
        m_texture = whiteDot();
    }
}

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    // A system whose file failed has room for 0 particles and therefore stays inactive through a
    // reset.
    m_active = m_config.maxParticles > 0;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

// Ends emission only. Particles already alive keep moving in update() until their time runs out.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_config.duration;
    m_emitCounter = 0;
}

// The rate at which births balance deaths when the system is full: 100 particles living 2 seconds
// need 50 per second.
float ParticleSystem::emissionRate() const {
    if (m_config.maxParticles <= 0) return 0;
    // A zero life would divide by zero: emit everything within one frame instead.
    if (!(m_config.life > 1e-4f)) return float(m_config.maxParticles) * 60.0f;
    return float(m_config.maxParticles) / m_config.life;
}

// The random draws come from the generator's stream, which bypasses its queued values. Adding or
// moving a draw changes what a given seed produces for everything drawn after it.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * minus1to1());
    p.pos = Vec2(c.sourcePosVar.x * minus1to1(), c.sourcePosVar.y * minus1to1());
    auto colour = [](const Color4F& base, const Color4F& var) {
        Color4F out;
        out.r = clamp01(base.r + var.r * minus1to1());
        out.g = clamp01(base.g + var.g * minus1to1());
        out.b = clamp01(base.b + var.b * minus1to1());
        out.a = clamp01(base.a + var.a * minus1to1());
        return out;
    };
    Color4F start = colour(c.startColor, c.startColorVar);
    Color4F end = colour(c.endColor, c.endColorVar);
    p.color = start;
    // Variance can push the lifetime to 0, and the rates below divide by it, so 1 stands in as the
    // divisor.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    // Rates are per second and reach the end value as the particle dies: red going from 1 to 0
    // over 2 seconds gets -0.5.
    p.deltaColor =
        Color4F{(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl, (end.a - start.a) / ttl};
    float startSize = std::max(0.0f, c.startSize + c.startSizeVar * minus1to1());
    p.size = startSize;
    if (c.endSize == -1) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * minus1to1());
        p.deltaSize = (endSize - startSize) / ttl;
    }
    float startSpin = c.startSpin + c.startSpinVar * minus1to1();
    float endSpin = c.endSpin + c.endSpinVar * minus1to1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    p.startPos = Vec2();
    float a = (c.angle + c.angleVar * minus1to1()) * kPi / 180.0f;
    // Type 0 particles fly with a velocity and accelerations; the others circle the origin while
    // their radius shrinks or grows to its end value. Only the fields of the chosen mode are
    // filled, and update() reads the same split.
    if (c.emitterType == 0) {
        float s = c.speed + c.speedVar * minus1to1();
        p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
        p.radialAccel = c.radialAccel + c.radialAccelVar * minus1to1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * minus1to1();
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVar * minus1to1();
        float endRadius = c.minRadius;
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = a;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * minus1to1()) * kPi / 180.0f;
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    // After a long stall, at most one second is simulated in a single step.
    dt = std::min(dt, 1.0f);
    const ParticleConfig& c = m_config;
    if (m_active) {
        float rate = emissionRate();
        if (rate > 0) {
            float every = 1.0f / rate;
            // Time is saved up only while there is room, so a full system does not collect a burst
            // for later. With 50 per second and a step of 0.05, two particles are born and 0.01
            // carries over to the next update.
            if (m_particles.size() < size_t(c.maxParticles)) m_emitCounter += dt;
            while (m_particles.size() < size_t(c.maxParticles) && m_emitCounter > every) {
                addParticle();
                m_emitCounter -= every;
            }
        }
        m_elapsed += dt;
        // The check follows emission, so even a duration of 0 gets one update's worth of
        // particles.
        if (c.duration >= 0 && c.duration < m_elapsed) stopSystem();
    }
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // As in the usual emitters, the last particle takes the dead one's place.
            p = m_particles.back();
            m_particles.pop_back();
            // The index stays put, because the particle just moved into this slot has not been
            // updated yet.
            continue;
        }
        if (c.emitterType == 0) {
            Vec2 radial;
            float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // At the origin there is no outward direction, and dividing by the length would give
            // NaN.
            if (len > 1e-6f) radial = Vec2(p.pos.x / len, p.pos.y / len);
            // The outward direction turned by 90 degrees: for (1, 0) it points along (0, 1),
            // scaled by the acceleration.
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            radial = radial * p.radialAccel;
            Vec2 acc = radial + tangential + c.gravity;
            // Velocity changes before position, so the new velocity already counts in this step.
            p.dir = p.dir + acc * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Removal waits until emission has stopped and the last particle is gone, and it must stay the
    // final step because it detaches this node.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) {
        // Keep this object alive until the frame ends: the scheduler is still inside our update.
        retain();
        autorelease();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

} // namespace eng
