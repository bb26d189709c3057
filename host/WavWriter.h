#pragma once
// A 16-bit PCM WAV file written as it grows. The samples go into a temporary file
// beside the target; finish() completes the header and renames it into place, so the
// target is either the whole capture or untouched, never half written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

class WavWriter {
public:
    WavWriter(int sampleRate, int channels);
    ~WavWriter(); // an unfinished temporary is removed
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates the temporary next to `path`; false with a message naming the path.
    bool open(const std::string& path, std::string& error);
    // Appends interleaved samples (a whole number of sample frames). Past the WAV
    // format's 4 GiB of data the rest is left out and wasCut() turns true.
    void append(const int16_t* samples, size_t count);
    bool wasCut() const { return m_cut; }
    // Writes the header, flushes to disk and renames the file into place; false (the
    // target untouched) when any write failed.
    bool finish(std::string& error);
    // Bytes of sample data so far.
    uint64_t dataBytes() const { return m_dataBytes; }

private:
    bool flushBuffer();
    void discard();
    int m_rate, m_channels;
    int m_fd = -1;
    std::string m_path, m_temp, m_error;
    std::vector<uint8_t> m_buffer;
    uint64_t m_dataBytes = 0;
    bool m_cut = false;
};

} // namespace host
