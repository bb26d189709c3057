/*
 * Looks up relative file names in an ordered list of directories and reads whole files under a
 * size cap. Names pass isSafeRelativeName before fullPathForFilename joins them to a search path,
 * and the resulting full path is what readFile expects. readFile itself neither checks names nor
 * searches; it opens the path it is given.
 */
#include "engine/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {

namespace {
std::string withSlash(const std::string& dir) {
    // An empty directory stays empty: adding a slash would turn a path relative to the working
    // directory into one from the root.
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}
} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils f;
    return &f;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    m_searchPaths.clear();
    for (const std::string& d : dirs)
        m_searchPaths.push_back(withSlash(d));
}

bool FileUtils::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // C file calls stop at the first NUL, so the name opened would differ from the name checked.
    if (name.find('\0') != std::string::npos) return false;
    // No path component may be "..".
    size_t start = 0;
    // "a/../b" is refused at its second component, while "a..b" is a single component and passes.
    // After a trailing slash start equals size, which compare still accepts as an empty component.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeRelativeName(name)) {
        Log::instance().debug("FileUtils: refused unsafe file name \"%s\"", name.c_str());
        return "";
    }
    for (const std::string& dir : m_searchPaths) {
        std::string p = dir + name;
        // The first directory that has the file wins, so earlier paths shadow later ones.
        if (isFileExist(p)) return p;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& fullPath) const {
    struct stat st;
    return !fullPath.empty() && stat(fullPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileUtils::getWritablePath() const { return m_writable; }

void FileUtils::setWritablePath(const std::string& dir) { m_writable = withSlash(dir); }

bool FileUtils::readFile(const std::string& fullPath, std::string& out, size_t maxBytes, std::string* why) {
    out.clear();
    // Callers build the reason before this closes fd, so close cannot overwrite the errno it came
    // from.
    auto fail = [&](const std::string& reason, int fd) {
        if (fd >= 0) close(fd);
        out.clear();
        if (why) *why = reason;
        return false;
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(errno == ENOENT ? "not found" : strerror(errno), -1);
    struct stat st;
    if (fstat(fd, &st) != 0) return fail(strerror(errno), fd);
    if (!S_ISREG(st.st_mode)) return fail("not a regular file", fd);
    const std::string tooBig = "larger than " + std::to_string(maxBytes) + " bytes";
    if (size_t(st.st_size) > maxBytes) return fail(tooBig, fd);
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(strerror(errno), fd);
        }
        if (n == 0) break;
        // The file may grow while we read it; the cap still holds.
        if (out.size() + size_t(n) > maxBytes) return fail(tooBig, fd);
        out.append(buf, size_t(n));
    }
    close(fd);
    return true;
}

} // namespace eng
