#include "WavWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {
constexpr size_t kHeaderBytes = 44;
constexpr size_t kBufferBytes = 1 << 16;
// The RIFF size field (data + 36) must fit in 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

bool writeAll(int fd, const uint8_t* p, size_t n, off_t at) {
    while (n > 0) {
        ssize_t w = at >= 0 ? pwrite(fd, p, n, at) : write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
        if (at >= 0) at += w;
    }
    return true;
}
} // namespace

WavWriter::WavWriter(int sampleRate, int channels) : m_rate(sampleRate), m_channels(channels) {}

WavWriter::~WavWriter() { discard(); }

void WavWriter::discard() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    if (!m_temp.empty()) unlink(m_temp.c_str());
    m_temp.clear();
}

bool WavWriter::open(const std::string& path, std::string& error) {
    discard();
    m_path = path;
    m_error.clear();
    m_dataBytes = 0;
    m_cut = false;
    std::vector<char> name(path.begin(), path.end());
    const char suffix[] = ".part-XXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    m_fd = mkstemp(name.data());
    if (m_fd < 0) {
        error = "cannot write " + path + ": " + strerror(errno);
        return false;
    }
    m_temp = name.data();
    // mkstemp makes the file private; a capture is an ordinary output file.
    fchmod(m_fd, 0644);
    uint8_t placeholder[kHeaderBytes] = {};
    if (!writeAll(m_fd, placeholder, sizeof placeholder, -1)) {
        error = "cannot write " + path + ": " + strerror(errno);
        discard();
        return false;
    }
    m_buffer.reserve(kBufferBytes);
    return true;
}

bool WavWriter::flushBuffer() {
    if (m_fd < 0 || !m_error.empty()) return false;
    if (!m_buffer.empty() && !writeAll(m_fd, m_buffer.data(), m_buffer.size(), -1)) m_error = strerror(errno);
    m_buffer.clear();
    return m_error.empty();
}

void WavWriter::append(const int16_t* samples, size_t count) {
    if (m_fd < 0) return;
    const uint64_t block = 2u * uint64_t(m_channels);
    uint64_t room = (kMaxDataBytes - m_dataBytes) / block * block;
    if (2u * uint64_t(count) > room) {
        m_cut = true;
        count = size_t(room / 2);
    }
    for (size_t i = 0; i < count; ++i) {
        if (m_buffer.size() + 2 > kBufferBytes && !flushBuffer()) return;
        const uint16_t v = uint16_t(samples[i]);
        m_buffer.push_back(uint8_t(v));
        m_buffer.push_back(uint8_t(v >> 8));
    }
    m_dataBytes += 2u * uint64_t(count);
}

bool WavWriter::finish(std::string& error) {
    if (m_fd < 0) {
        error = "cannot write " + m_path + ": not open";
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
    put32(h + 28, uint32_t(m_rate * m_channels * 2));
    put16(h + 32, uint32_t(m_channels * 2));
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, uint32_t(m_dataBytes));
    bool ok = flushBuffer() && writeAll(m_fd, h, sizeof h, 0) && fsync(m_fd) == 0;
    if (!ok && m_error.empty()) m_error = strerror(errno);
    if (close(m_fd) != 0 && ok) {
        ok = false;
        m_error = strerror(errno);
    }
    m_fd = -1;
    if (ok && rename(m_temp.c_str(), m_path.c_str()) != 0) {
        ok = false;
        m_error = strerror(errno);
    }
    if (!ok) {
        error = "cannot write " + m_path + ": " + m_error;
        discard();
        return false;
    }
    m_temp.clear();
    return true;
}

} // namespace host
