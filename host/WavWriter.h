#pragma once
// A 16-bit PCM WAV file made from samples that come in during a run. They are spooled
// to an anonymous temporary file as they come (a long run holds no sound in memory);
// finish() writes the target through the engine's one safe file writer, so the target
// is either the whole capture or as it was, never half written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace host {

class WavWriter {
public:
    WavWriter(int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Starts a capture for `path` (written at finish()); false with a message naming
    // the path when its folder cannot be written or no spool can be made.
    bool open(const std::string& path, std::string& error);
    // Appends interleaved samples (a whole number of sample frames). Past the WAV
    // format's 4 GiB of data the rest is left out and wasCut() turns true.
    void append(const int16_t* samples, size_t count);
    bool wasCut() const { return m_cut; }
    // Writes the file; false (the target as it was) with a message naming the path.
    bool finish(std::string& error);
    // Bytes of sample data so far.
    uint64_t dataBytes() const { return m_dataBytes; }

private:
    int m_rate, m_channels;
    std::FILE* m_spool = nullptr;
    std::string m_path;
    uint64_t m_dataBytes = 0;
    bool m_cut = false, m_failed = false;
};

} // namespace host
