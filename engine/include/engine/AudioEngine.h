#pragma once
// The audio stand-in: background music and effects. For tests and the host's state
// dump, calls can be recorded in order with the frame they were made in, the most
// recent up to a limit; the shipped library records none (limit 0). The host can also
// have them mixed into sound (setMixing); the shipped library never does, the
// platform plays there. Effect ids start at 1 and grow by one per play.
// Recorded call names are the method names ("playBackgroundMusic",
// "stopBackgroundMusic", "setBackgroundMusicVolume", "playEffect", "stopEffect",
// "stopAllEffects", "setEffectsVolume"). Volumes are 0..1, clamped.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecentList.h"

namespace eng {
class AudioMixer;

class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    // One recorded call; `frame` is the director's frame count when it was made.
    struct Call {
        unsigned long frame = 0;
        std::string call; // "playBackgroundMusic", "playEffect", "stopEffect", ...
        std::string file;
        bool loop = false;
        unsigned id = 0;
        float volume = -1; // -1 when the call has no volume
    };
    // The process-wide audio engine.
    static AudioEngine* getInstance();
    // The music track; the recorded state keeps the file until stopBackgroundMusic().
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // Stops the music; the current track becomes "".
    void stopBackgroundMusic();
    // Music volume 0..1 (clamped; NaN counts as 0), 1 at start.
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    // Returns the new effect's id. A looped effect plays until it or all effects stop.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Stops one effect by id; an unknown id is ignored (still recorded).
    void stopEffect(unsigned id);
    // Stops every effect, looped ones included.
    void stopAllEffects();
    // Effects volume 0..1 (clamped), 1 at start.
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return m_effectsVolume; }

    // The current music track ("" when none) and whether it loops.
    const std::string& getMusicFile() const { return m_musicFile; }
    bool isMusicLooping() const { return m_musicLoop; }
    // Effects started and not stopped (looped ones stay until stopped).
    std::vector<unsigned> playingLoopedEffects() const;
    // The recorded calls since the last reset, oldest first: the most recent
    // recordLimit() of them.
    const std::deque<Call>& calls() const { return m_calls.items(); }
    // How many calls to keep; 0 (the default) records none. A lower limit drops the
    // oldest kept calls at once.
    void setRecordLimit(size_t calls) { m_calls.setLimit(calls); }
    size_t recordLimit() const { return m_calls.limit(); }
    // Calls pushed out of the recording by the limit since the last reset.
    uint64_t droppedCalls() const { return m_calls.dropped(); }
    // Back to a fresh process: no calls, no music, volumes 1, next id 1. The record
    // limit and whether calls are mixed stay (a fresh mixer when they are).
    void reset();

    // When on, every call also drives a mixer, which starts with the current music
    // (from its beginning), looped effects and volumes. Off at start; turning it off
    // drops the mixer.
    void setMixing(bool on);
    // The mixer while mixing is on, else null.
    AudioMixer* mixer() { return m_mixer.get(); }

private:
    void record(const char* call, const std::string& file, bool loop, unsigned id, float vol);
    RecentList<Call> m_calls;
    std::string m_musicFile;
    bool m_musicLoop = false;
    float m_musicVolume = 1, m_effectsVolume = 1;
    unsigned m_nextId = 1;
    struct Playing {
        unsigned id;
        bool loop;
        std::string file;
    };
    std::vector<Playing> m_playing;
    std::unique_ptr<AudioMixer> m_mixer;
};
} // namespace eng
