/*
 * Keeps the wanted state of the sound, that is the music file, both volumes and the looped
 * effects, whether or not a mixer exists to play it. The play, stop and volume calls update that
 * state, forward to m_mixer if there is one, and pass through record. setMixing creates or drops
 * the mixer and rebuilds its sounds from the kept state, so a new setting that affects the sound
 * has to be restored there too.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/Director.h"

namespace eng {

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine a;
    return &a;
}

// Callers pass volume -1 where none applies and id 0 where no single effect is meant.
void AudioEngine::record(const char* call, const std::string& file, bool loop, unsigned id, float vol) {
    if (!m_calls.isRecording()) return;
    Call c;
    c.frame = Director::getInstance()->getFrameCount();
    c.call = call;
    c.file = file;
    c.loop = loop;
    c.id = id;
    c.volume = vol;
    m_calls.push(std::move(c));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    m_musicFile = file;
    m_musicLoop = loop;
    if (m_mixer) m_mixer->playMusic(file, loop);
    record("playBackgroundMusic", file, loop, 0, -1);
}

void AudioEngine::stopBackgroundMusic() {
    m_musicFile.clear();
    m_musicLoop = false;
    if (m_mixer) m_mixer->stopMusic();
    record("stopBackgroundMusic", "", false, 0, -1);
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    // The clamped value is what gets stored, sent and recorded: 1.5 becomes 1 and NaN becomes 0.
    m_musicVolume = AudioMixer::clampVolume(v);
    if (m_mixer) m_mixer->setMusicVolume(m_musicVolume);
    record("setBackgroundMusicVolume", "", false, 0, m_musicVolume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    unsigned id = m_nextId++;
    // Only looped effects are tracked: a one-shot has no length here and ends at once.
    if (loop) m_playing.push_back(Playing{id, true, file});
    if (m_mixer) m_mixer->playEffect(id, file, loop);
    record("playEffect", file, loop, id, -1);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(), [id](const Playing& p) { return p.id == id; }),
                    m_playing.end());
    // One-shots are not in m_playing, so the mixer is told even when the id matched nothing there.
    if (m_mixer) m_mixer->stopEffect(id);
    record("stopEffect", "", false, id, -1);
}

void AudioEngine::stopAllEffects() {
    m_playing.clear();
    if (m_mixer) m_mixer->stopAllEffects();
    record("stopAllEffects", "", false, 0, -1);
}

void AudioEngine::setEffectsVolume(float v) {
    m_effectsVolume = AudioMixer::clampVolume(v);
    if (m_mixer) m_mixer->setEffectsVolume(m_effectsVolume);
    record("setEffectsVolume", "", false, 0, m_effectsVolume);
}

std::vector<unsigned> AudioEngine::playingLoopedEffects() const {
    std::vector<unsigned> ids;
    for (const Playing& p : m_playing)
        if (p.loop) ids.push_back(p.id);
    return ids;
}

void AudioEngine::reset() {
    m_calls.clear();
    m_musicFile.clear();
    m_musicLoop = false;
    m_musicVolume = 1;
    m_effectsVolume = 1;
    m_nextId = 1;
    m_playing.clear();
    // A fresh mixer drops every voice at once, and mixing stays on if it was on.
    if (m_mixer) m_mixer = std::make_unique<AudioMixer>();
}

void AudioEngine::setMixing(bool on) {
    if (!on) {
        m_mixer.reset();
        return;
    }
    if (m_mixer) return;
    m_mixer = std::make_unique<AudioMixer>();
    // Sounds start again from their beginning. The volumes are set before the new mixer has mixed
    // a block, so they apply at once without a slide.
    if (!m_musicFile.empty()) m_mixer->playMusic(m_musicFile, m_musicLoop);
    m_mixer->setMusicVolume(m_musicVolume);
    m_mixer->setEffectsVolume(m_effectsVolume);
    for (const Playing& p : m_playing)
        m_mixer->playEffect(p.id, p.file, p.loop);
}

} // namespace eng
