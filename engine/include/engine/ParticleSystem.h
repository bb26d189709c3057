#pragma once
// A particle emitter loaded from a particle plist (the usual XML plist keys:
// emitterType, maxParticles, duration, particleLifespan(+Variance), speed, angle,
// gravityx/y, radial/tangential acceleration, start/finish colours and sizes,
// rotation, radius mode keys, blend function, textureFileName and the embedded
// gzip+base64 textureImageData). Simulated on each frame step from the scheduler's
// dt; random values come from the engine's generator. A missing or broken plist logs
// one line and gives an idle placeholder system that draws nothing harmful.
// Rules: the emission rate is maxParticles / life per second; a duration below 0 runs
// for ever, otherwise emission stops once that many seconds have passed. Particles
// live in the emitter's own space (they move and turn with it). With auto-remove on,
// a stopped system removes itself from its parent once its last particle is gone.
// The texture is textureFileName from the pack when the file exists, else the
// embedded picture, else a small white dot. Out-of-range numbers are clamped
// (maxParticles to kMaxParticles) and NaNs replaced by the defaults.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {
class Texture2D;

struct ParticleConfig {
    int emitterType = 0; // 0 gravity, 1 radius
    int maxParticles = 100;
    float duration = -1; // -1: forever
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    float speed = 100, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 sourcePosVar;
    float startSize = 16, startSizeVar = 0, endSize = -1, endSizeVar = 0; // endSize -1: same as start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend = BlendFunc::additive();
    std::string textureFile;
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos, startPos, dir;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0, timeToLive = 0;
    };
    static constexpr int kMaxParticles = 10000;
    // Never null: a missing or broken file gives an idle system with no particles.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    // Parses plist text into `out` (keys it lacks keep their defaults); `embeddedTexture`
    // receives the base64 textureImageData text, if any. False with a reason in `error`
    // on malformed input (never throws, never logs).
    static bool parsePlist(const std::string& xml, ParticleConfig& out, std::string& embeddedTexture,
                           std::string& error);
    // Base64 text of a (usually gzip'd) PNG to the PNG bytes; false when it is not that.
    static bool decodeEmbeddedImage(const std::string& base64, std::string& png);
    ~ParticleSystem() override;
    const char* typeName() const override { return "ParticleSystem"; }

    // Seconds of emission; below 0 for ever.
    void setDuration(float d) { m_config.duration = d; }
    float getDuration() const { return m_config.duration; }
    // Restarts emission from the beginning (the particle count goes back to 0).
    void resetSystem();
    // Stops emitting; living particles play out.
    void stopSystem();
    bool isActive() const { return m_active; }
    unsigned getParticleCount() const { return unsigned(m_particles.size()); }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    const std::string& getFile() const { return m_file; }
    const ParticleConfig& config() const { return m_config; }
    ParticleConfig& config() { return m_config; }
    const std::vector<Particle>& particles() const { return m_particles; }
    Texture2D* getTexture() const { return m_texture; }
    void setBlendFunc(const BlendFunc& b) { m_config.blend = b; }

    void update(float dt) override;
    void onEnter() override;

private:
    void addParticle();
    void loadTexture(const std::string& embedded);
    float emissionRate() const;
    ParticleConfig m_config;
    std::vector<Particle> m_particles;
    Texture2D* m_texture = nullptr;
    std::string m_file;
    float m_elapsed = 0, m_emitCounter = 0;
    bool m_active = false, m_autoRemove = false;
};
} // namespace eng
