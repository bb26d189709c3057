#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {
// Mixing runs in blocks of this many sample frames, its scratch on the stack.
constexpr size_t kBlock = 256;
// Voices kept at most, counting those fading out; beyond it the oldest goes at once.
constexpr size_t kMaxVoices = 2 * AudioMixer::kMaxEffects + 2;

// Several voice lines can overlap with the music and a tap: above three quarters of
// full scale the sum bends smoothly towards full scale instead of being cut flat, so
// a loud moment is never a harsh click. Below it every sample is exactly the sum.
float limitPeak(float x) {
    constexpr float kKnee = 24576.f, kRoom = 32767.f - kKnee;
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float y = kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
    return x < 0 ? -y : y;
}

} // namespace

float AudioMixer::clampVolume(float v) {
    if (!(v >= 0.f)) return 0.f; // NaN too
    return v > 1.f ? 1.f : v;
}

void AudioMixer::Ramp::to(float t, int samples) {
    target = t;
    if (samples <= 0 || value == t) {
        jump(t);
        return;
    }
    left = samples;
    step = (t - value) / float(samples);
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

std::shared_ptr<const AudioClip> AudioMixer::clip(const std::string& file) {
    auto found = m_clips.find(file);
    if (found != m_clips.end()) return found->second;
    std::shared_ptr<const AudioClip> c;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    std::string bytes, why;
    if (path.empty()) {
        engLog("audio: no sound file \"%s\"; it stays silent", file.c_str());
    } else if (!FileUtils::readFile(path, bytes, 64u << 20, &why)) {
        engLog("audio: cannot read \"%s\" (%s); it stays silent", file.c_str(), why.c_str());
    } else {
        auto decoded = std::make_shared<AudioClip>();
        if (AudioClip::fromWav(bytes, *decoded, why))
            c = std::move(decoded);
        else
            engLog("audio: \"%s\" is not a playable sound (%s); it stays silent", file.c_str(), why.c_str());
    }
    m_clips.emplace(file, c);
    return c;
}

void AudioMixer::startVoice(Group g, unsigned id, const std::string& file, bool loop) {
    std::shared_ptr<const AudioClip> c = clip(file);
    if (!c || c->frames() == 0) return;
    auto& voices = m_state.voices;
    if (g == kEffects) {
        size_t sounding = 0;
        for (const Voice& v : voices)
            sounding += v.group == kEffects && !v.stopping;
        if (sounding >= kMaxEffects)
            for (Voice& v : voices)
                if (v.group == kEffects && !v.stopping) {
                    stopVoice(v);
                    break;
                }
    }
    if (voices.size() >= kMaxVoices) {
        auto oldest = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return v.stopping; });
        voices.erase(oldest != voices.end() ? oldest : voices.begin());
    }
    Voice v;
    v.clip = std::move(c);
    v.group = g;
    v.id = id;
    v.loop = loop;
    voices.push_back(std::move(v));
}

void AudioMixer::stopVoice(Voice& v) {
    v.stopping = true;
    v.env.to(0, v.heard ? kFadeSamples : 0);
}

void AudioMixer::setVolume(Group g, float v) {
    // A volume set before anything of its group was heard (the launch's music volume
    // right after the track starts) takes effect at once; otherwise it slides.
    bool heard = false;
    for (const Voice& x : m_state.voices)
        heard |= x.group == g && x.heard;
    m_state.volume[g].to(clampVolume(v), heard ? kFadeSamples : 0);
}

void AudioMixer::playMusic(const std::string& file, bool loop) {
    stopMusic();
    startVoice(kMusic, 0, file, loop);
}

void AudioMixer::stopMusic() {
    for (Voice& v : m_state.voices)
        if (v.group == kMusic) stopVoice(v);
}

void AudioMixer::setMusicVolume(float v) { setVolume(kMusic, v); }

void AudioMixer::playEffect(unsigned id, const std::string& file, bool loop) { startVoice(kEffects, id, file, loop); }

void AudioMixer::stopEffect(unsigned id) {
    for (Voice& v : m_state.voices)
        if (v.group == kEffects && v.id == id) stopVoice(v);
}

void AudioMixer::stopAllEffects() {
    for (Voice& v : m_state.voices)
        if (v.group == kEffects) stopVoice(v);
}

void AudioMixer::setEffectsVolume(float v) { setVolume(kEffects, v); }

void AudioMixer::pause() {
    m_paused = true;
    m_state.master.to(0, kFadeSamples);
}

void AudioMixer::resume() {
    m_paused = false;
    m_state.master.to(1, kFadeSamples);
}

void AudioMixer::fadeInFromSilence() {
    m_state.master.jump(0);
    if (!m_paused) m_state.master.to(1, kFadeSamples);
}

void AudioMixer::mixVoice(Voice& v, const float* gain, float* acc, size_t n) {
    const AudioClip& c = *v.clip;
    const int16_t* d = c.data();
    const size_t len = c.frames();
    const bool stereo = c.channels() == 2;
    v.heard = true;
    size_t i = 0;
    while (i < n && v.pos < len) {
        const size_t run = std::min(n - i, len - v.pos);
        float* a = acc + 2 * i;
        const float* g = gain + i;
        if (stereo) {
            const int16_t* s = d + 2 * v.pos;
            for (size_t k = 0; k < run; ++k) {
                const float e = g[k] * v.env.next();
                a[2 * k] += float(s[2 * k]) * e;
                a[2 * k + 1] += float(s[2 * k + 1]) * e;
            }
        } else {
            const int16_t* s = d + v.pos;
            for (size_t k = 0; k < run; ++k) {
                const float x = float(s[k]) * g[k] * v.env.next();
                a[2 * k] += x;
                a[2 * k + 1] += x;
            }
        }
        v.pos += run;
        i += run;
        if (v.pos == len) {
            if (!v.loop) {
                // Ended: nothing more to hear, so it goes without a fade.
                v.stopping = true;
                v.env.jump(0);
                return;
            }
            v.pos = 0;
        }
    }
}

void AudioMixer::mixInto(State& s, int16_t* out, size_t frames) {
    float acc[2 * kBlock];
    float gain[2][kBlock];
    while (frames > 0) {
        size_t n = std::min(frames, kBlock);
        if (s.master.silent()) {
            // Paused: silence, and every sound keeps its place.
            std::fill(out, out + 2 * n, int16_t(0));
        } else {
            for (size_t i = 0; i < n; ++i) {
                const float m = s.master.next();
                gain[kMusic][i] = m * s.volume[kMusic].next();
                gain[kEffects][i] = m * s.volume[kEffects].next();
                // A pause ends the block where its fade ends, so the sounds hold at
                // the same place however the samples are asked for.
                if (s.master.silent()) n = i + 1;
            }
            std::fill(acc, acc + 2 * n, 0.f);
            for (Voice& v : s.voices)
                mixVoice(v, gain[v.group], acc, n);
            std::erase_if(s.voices, [](const Voice& v) { return v.stopping && v.env.silent(); });
            for (size_t k = 0; k < 2 * n; ++k)
                out[k] = int16_t(std::lrint(limitPeak(acc[k])));
        }
        s.position += n;
        out += 2 * n;
        frames -= n;
    }
}

void AudioMixer::mix(int16_t* out, size_t frames) { mixInto(m_state, out, frames); }

void AudioMixer::fadeOutTail(int16_t* out) const {
    if (m_paused) {
        std::fill(out, out + kChannels * kFadeSamples, int16_t(0));
        return;
    }
    State copy = m_state;
    copy.master.to(0, kFadeSamples);
    mixInto(copy, out, kFadeSamples);
}

} // namespace eng
