#pragma once
// The mixer behind the audio stand-in: it turns the game's audio calls into one stream
// of interleaved stereo 16-bit samples at 44,100 Hz, the same for the host's window
// and its capture. Sounds are loaded by name through the asset search path, once each.
// Wherever a sound is cut (stopped, all stopped, paused, the music switched, a volume
// changed) it fades over kFadeSamples, so nothing clicks. Nothing reads a clock: the
// caller decides how many samples each call mixes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    // Output channels, interleaved left then right.
    static constexpr int kChannels = 2;
    // Sample frames in one 1/60 s game frame.
    static constexpr int kFrameSamples = kSampleRate / 60;
    // A cut fades over this many sample frames (5 ms).
    static constexpr int kFadeSamples = 220;
    // Effects sounding at once; a new one beyond this fades the oldest out.
    static constexpr size_t kMaxEffects = 32;

    AudioMixer();
    ~AudioMixer();

    // A volume as the platform takes it: 0..1, anything below (NaN too) 0, above 1.
    static float clampVolume(float v);

    // Starts `file` from its beginning; a track already playing fades out (the same
    // track too: it starts again, as the platform's player does).
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    // 0..1, applied to the track playing and to later ones.
    void setMusicVolume(float v);
    // Starts an effect under the id the audio engine gave it. A one-shot ends with its
    // file; a looped one sounds until stopped.
    void playEffect(unsigned id, const std::string& file, bool loop);
    // Fades out the effect with that id; an unknown id is ignored.
    void stopEffect(unsigned id);
    void stopAllEffects();
    // 0..1, applied to every effect, those already sounding too.
    void setEffectsVolume(float v);
    // The app's pause: everything fades out and holds its place until resume(), which
    // fades it back in. Sounds started meanwhile wait for resume() too.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Resuming after a gap the mix did not see (a window that stopped playing): the
    // next samples fade in from silence instead of starting at full level.
    void fadeInFromSilence();

    // Mixes the next `frames` sample frames into `out` (2 x frames values).
    void mix(int16_t* out, size_t frames);
    // The next kFadeSamples as they would sound faded out from now, without moving on:
    // the last of the sound a listener hears when playing stops (2 x kFadeSamples values).
    // Silence while paused: the pause had its own fade.
    void fadeOutTail(int16_t* out) const;
    // Sample frames mixed so far.
    uint64_t position() const { return m_state.position; }
    // Voices still sounding or fading (music included).
    size_t voiceCount() const { return m_state.voices.size(); }

    // The decoded sound for a file name, loaded once; null when the file is missing or
    // not a playable WAV, with one log line per name.
    std::shared_ptr<const AudioClip> clip(const std::string& file);

private:
    // A gain that moves to its target in a straight line over a number of samples.
    struct Ramp {
        float value = 1, target = 1, step = 0;
        int left = 0;
        void to(float t, int samples);
        void jump(float t) { value = target = t, step = 0, left = 0; }
        bool silent() const { return left == 0 && value == 0.f; }
        float next() {
            const float v = value;
            if (left > 0 && --left == 0)
                value = target;
            else if (left > 0)
                value += step;
            return v;
        }
    };
    enum Group { kMusic = 0, kEffects = 1 };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Group group = kEffects;
        unsigned id = 0;
        bool loop = false;
        bool stopping = false;
        bool heard = false; // mixed at least once
        size_t pos = 0;
        Ramp env;
    };
    struct State {
        std::vector<Voice> voices;
        Ramp master, volume[2];
        uint64_t position = 0;
    };
    static void mixInto(State& s, int16_t* out, size_t frames);
    static void mixVoice(Voice& v, const float* gain, float* acc, size_t n);
    void startVoice(Group g, unsigned id, const std::string& file, bool loop);
    void stopVoice(Voice& v);
    void setVolume(Group g, float v);

    State m_state;
    bool m_paused = false;
    std::map<std::string, std::shared_ptr<const AudioClip>> m_clips;
};
} // namespace eng
