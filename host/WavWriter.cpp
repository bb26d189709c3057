/*
 * Spools samples to a temporary file during a run, then turns the spool into a WAV file in one
 * step. A capture runs open(), any number of append() calls, then finish(). m_dataBytes links
 * them: append() advances it, and finish() uses it both for the header's sizes and as the number
 * of bytes to copy from the spool.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "ErrorText.h"
#include "engine/FileUtils.h"

namespace host {

namespace {
constexpr size_t kHeaderBytes = 44;
// The RIFF size field (data + 36) must fit in 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

// Low byte first, as RIFF requires on any machine; bits above the low 16 are dropped. 44100 is
// 0xAC44, so put32 stores 44 AC 00 00.
void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

// write() may take only part of the buffer or be interrupted by a signal, so it loops until all n
// bytes are out.
bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}
} // namespace

WavWriter::WavWriter(int sampleRate, int channels) : m_rate(sampleRate), m_channels(channels) {}

WavWriter::~WavWriter() {
    if (m_spool) std::fclose(m_spool);
}

bool WavWriter::open(const std::string& path, std::string& error) {
    if (m_spool) std::fclose(m_spool);
    m_path = path;
    m_dataBytes = 0;
    m_cut = m_failed = false;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = std::filesystem::path(".");
    // Checked up front, so an unwritable folder is reported before the run rather than after it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write " + printable(path) + ": " + strerror(errno);
        return false;
    }
    // Removed by the system when closed, or when the process dies mid-run.
    m_spool = std::tmpfile();
    if (!m_spool) {
        error = "cannot write " + printable(path) + ": no temporary file for the samples: " + strerror(errno);
        return false;
    }
    return true;
}

void WavWriter::append(const int16_t* samples, size_t count) {
    if (!m_spool || m_failed) return;
    const uint64_t block = 2u * uint64_t(m_channels);
    // Rounded down to whole sample frames, so a cut never splits one. In stereo a block is 4 bytes
    // and the limit 4294967259, which gives 4294967256; once that is reached, room is 0 and later
    // calls add nothing.
    const uint64_t room = (kMaxDataBytes - m_dataBytes) / block * block;
    if (2u * uint64_t(count) > room) {
        m_cut = true;
        count = size_t(room / 2);
    }
    uint8_t buf[4096];
    for (size_t i = 0; i < count;) {
        size_t n = 0;
        for (; i < count && n < sizeof buf; ++i, n += 2)
            put16(buf + n, uint16_t(samples[i]));
        // A short write makes the failure permanent: later appends do nothing and finish() reports
        // it.
        if (std::fwrite(buf, 1, n, m_spool) != n) {
            m_failed = true;
            return;
        }
    }
    m_dataBytes += 2u * uint64_t(count);
}

bool WavWriter::finish(std::string& error) {
    if (!m_spool || m_failed || std::fflush(m_spool) != 0 || std::fseek(m_spool, 0, SEEK_SET) != 0) {
        error = "cannot write " + printable(m_path) + ": the samples could not be kept (" + strerror(errno) + ")";
        return false;
    }
    uint8_t h[kHeaderBytes];
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, uint32_t(36 + m_dataBytes));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1); // PCM
    put16(h + 22, uint32_t(m_channels));
    put32(h + 24, uint32_t(m_rate));
    // Bytes per second: 44100 Hz in stereo gives 176400, with 4 bytes per sample frame in the next
    // field.
    put32(h + 28, uint32_t(m_rate * m_channels * 2));
    put16(h + 32, uint32_t(m_channels * 2));
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, uint32_t(m_dataBytes));
    std::FILE* spool = m_spool;
    const uint64_t total = m_dataBytes;
    auto fill = [&](int fd) {
        if (!writeAll(fd, h, sizeof h)) return false;
        std::vector<uint8_t> buf(1 << 16);
        for (uint64_t left = total; left > 0;) {
            const size_t n = std::fread(buf.data(), 1, size_t(std::min<uint64_t>(left, buf.size())), spool);
            // Reading nothing while bytes are still owed means the spool is shorter than the
            // header promises, so the write fails.
            if (n == 0 || !writeAll(fd, buf.data(), n)) return false;
            left -= n;
        }
        return true;
    };
    std::string why;
    const bool ok = eng::FileUtils::writeFile(m_path, fill, eng::FileUtils::WriteOptions{}, &why) ==
                    eng::FileUtils::WriteResult::Done;
    // The spool is spent whether or not the write succeeded; another finish() fails until open()
    // starts a new capture.
    std::fclose(m_spool);
    m_spool = nullptr;
    if (!ok) error = "cannot write " + printable(m_path) + ": " + why;
    return ok;
}

} // namespace host
