#pragma once
// Shared pieces of the fuzz targets: a private scratch folder per process (on tmpfs
// where there is one, since the store syncs every write), and a reader that cuts the
// input into typed pieces.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

// "<dir>/" made once per process; the same folder for every input of the run.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
        std::string tmpl = std::string(base) + "/game-fuzz-XXXXXX";
        if (!mkdtemp(tmpl.data())) abort();
        return tmpl + "/";
    }();
    return dir;
}

// Removes every file directly in the scratch folder (the folder itself stays).
inline void clearScratch() {
    DIR* d = opendir(scratchDir().c_str());
    if (!d) abort();
    while (dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) unlinkat(dirfd(d), e->d_name, 0);
    closedir(d);
}

// Takes bytes off the front of the input; past its end every read gives zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    template <class T> T raw() {
        T v{};
        uint8_t buf[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T); ++i)
            buf[i] = byte();
        memcpy(&v, buf, sizeof(T));
        return v;
    }
    // Up to `max` bytes, ended early by a NUL (which is used up).
    std::string text(size_t max) {
        std::string s;
        while (!empty() && s.size() < max) {
            uint8_t c = byte();
            if (c == 0) break;
            s.push_back(char(c));
        }
        return s;
    }
    std::string rest() {
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), m_pos < m_size ? m_size - m_pos : 0);
        m_pos = m_size;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz
