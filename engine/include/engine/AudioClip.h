#pragma once
// One decoded sound: 16-bit samples at the mixer's 44,100 Hz, mono or stereo
// (interleaved left, right). Sound files are RIFF WAV with 16-bit PCM data, whatever
// their name's extension says; another rate is resampled on load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    // The longest sound accepted, in seconds at 44,100 Hz (a clip is held whole).
    static constexpr size_t kMaxSeconds = 600;
    // Decodes a whole WAV file. Takes mono or stereo 16-bit PCM (plain or extensible
    // format) at 8,000 to 192,000 Hz; anything else is refused with `why` saying what
    // was wrong. A data chunk that claims more than the file holds is cut to what is there.
    static bool fromWav(const std::string& bytes, AudioClip& out, std::string& why);

    int channels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    size_t frames() const { return m_channels ? m_samples.size() / size_t(m_channels) : 0; }
    const int16_t* data() const { return m_samples.data(); }
    // Builds a clip from interleaved samples at 44,100 Hz (1 or 2 channels).
    AudioClip(std::vector<int16_t> samples, int channels);
    AudioClip() = default;

private:
    std::vector<int16_t> m_samples;
    int m_channels = 0;
};
} // namespace eng
