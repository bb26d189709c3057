/*
 * Reads, writes and looks up files through POSIX calls. A write fills a temporary file beside the
 * target, then renames it over the target, so a reader finds either the old content or the new.
 * The temporary name carries the writer's process id, which the clean-up function later parses to
 * tell leftovers from files still being written. Lookup tries the stored search folders in order,
 * after a check that keeps names from climbing out through "..". Failures come back as return
 * values, with a reason in words where the caller passes a string for it.
 */
#include "engine/FileUtils.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {

namespace {
std::string withSlash(const std::string& dir) {
    // An empty folder stays empty: adding a slash would turn a relative path into one from the
    // root.
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}

// Why a system call failed.
std::string sysError(const char* what) { return std::string(what) + ": " + strerror(errno); }

// write() may take fewer bytes than asked, so the loop goes on from `done`. A signal arriving
// before any byte was written gives EINTR, which is retried rather than reported.
bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/a.txt" the slash is at 0, and substr(0, 0) would give an empty name instead of the
    // root.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

// Returns why a path must not be replaced, or an empty string when it may be. A path that lstat
// cannot reach also passes: usually the file is just new, and other trouble surfaces when the
// temporary file is created. Links are not followed, so a link passes and the rename replaces the
// link itself, not what it points to.
std::string FileUtils::refusedTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a FIFO";
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return "";
    return "it is a special file";
}

namespace {

// After a rename the new folder entry can still be lost in a crash until the folder itself is
// synced.
bool syncFolder(const std::string& dir, std::string& why) {
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        why = sysError("cannot open the folder to sync it");
        return false;
    }
    bool ok = fsync(dfd) == 0;
    // The text is built before close(), which could overwrite errno.
    if (!ok) why = sysError("cannot sync the folder");
    close(dfd);
    return ok;
}

// The mode new shared files get: 0666 less the umask, read once (umask can only be
// read by setting it).
mode_t sharedFileMode() {
    static const mode_t mode = [] {
        mode_t m = umask(022);
        umask(m);
        // With a umask of 022 this gives 0644.
        return mode_t(0666 & ~m);
    }();
    return mode;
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
    // c_str() would end at the NUL, so the name opened would differ from the name checked.
    if (name.find('\0') != std::string::npos) return false;
    // No path component may be "..".
    size_t start = 0;
    // `<=` lets the last component be checked even when it is empty; `start` then passes the size
    // and the loop ends. In "a/../b" the second round compares positions 2 to 4 and refuses, while
    // "..a" passes because the whole component is compared.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// The first folder holding the file wins, so the order given to setSearchPaths is the priority. A
// refused name and a missing file both give an empty string.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeRelativeName(name)) {
        Log::instance().debug("FileUtils: refused unsafe file name \"%s\"", name.c_str());
        return "";
    }
    for (const std::string& dir : m_searchPaths) {
        std::string p = dir + name;
        if (isFileExist(p)) return p;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& fullPath) const {
    struct stat st;
    // stat follows links, so a link to a regular file counts as existing.
    return !fullPath.empty() && stat(fullPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileUtils::getWritablePath() const { return m_writable; }

void FileUtils::setWritablePath(const std::string& dir) { m_writable = withSlash(dir); }

bool FileUtils::readFile(const std::string& fullPath, std::string& out, size_t maxBytes, std::string* why) {
    out.clear();
    // Every failure leaves `out` empty, so no caller sees half a file. The reason is formed before
    // close() can change errno.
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
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read.
    if (fstat(fd, &st) != 0) return fail(strerror(errno), fd);
    if (!S_ISREG(st.st_mode)) return fail("not a regular file", fd);
    const std::string tooBig = "larger than " + std::to_string(maxBytes) + " bytes";
    // Tested before reserve, so an oversized file costs no memory.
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

FileUtils::WriteResult FileUtils::writeFile(const std::string& fullPath, const std::function<bool(int fd)>& fill,
                                            const WriteOptions& options, std::string* why) {
    std::string reason;
    auto failed = [&](WriteResult r) {
        if (why) *why = reason;
        return r;
    };
    if (fullPath.empty() || fullPath.back() == '/') {
        reason = "no file name";
        return failed(WriteResult::NotWritten);
    }
    reason = refusedTarget(fullPath);
    if (!reason.empty()) return failed(WriteResult::NotWritten);
    // Being in the target's folder keeps the rename within one file system, where it is atomic.
    // For "save.dat" and process 1234 the name is "save.dat", the infix, then "1234." and six
    // characters chosen by mkostemp.
    std::string tmpl = fullPath + kTempInfix + std::to_string(getpid()) + ".XXXXXX";
    int fd = mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = sysError("cannot create a temporary file");
        return failed(WriteResult::NotWritten);
    }
    bool ok = true;
    // mkostemp creates the file with mode 0600, so owner-only files need no change.
    if (!options.ownerOnly && fchmod(fd, sharedFileMode()) != 0) {
        ok = false;
        reason = sysError("cannot set the temporary file's mode");
    }
    if (ok && !fill(fd)) {
        ok = false;
        reason = sysError("cannot write the temporary file");
    }
    if (ok && options.synced && fsync(fd) != 0) {
        ok = false;
        reason = sysError("cannot sync the temporary file");
    }
    // Closed on every path, but an earlier reason is not overwritten.
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = sysError("cannot close the temporary file");
    }
    // Checked again: something may have been put there meanwhile. A FIFO would simply be
    // replaced, but a refusal names it.
    if (ok) {
        reason = refusedTarget(fullPath);
        ok = reason.empty();
    }
    // The rename is the commit point: before it the old file is whole, after it the new one.
    if (ok && rename(tmpl.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        reason = sysError("cannot rename the temporary file");
    }
    if (!ok) {
        unlink(tmpl.c_str());
        return failed(WriteResult::NotWritten);
    }
    // The new content is already in place here, hence a result different from NotWritten.
    if (options.synced && !syncFolder(folderOf(fullPath), reason)) return failed(WriteResult::NotDurable);
    return WriteResult::Done;
}

FileUtils::WriteResult FileUtils::writeFile(const std::string& fullPath, std::string_view data,
                                            const WriteOptions& options, std::string* why) {
    // The view is used only during this call, so the caller's bytes need not outlive it.
    return writeFile(
        fullPath, [data](int fd) { return writeAll(fd, data); }, options, why);
}

void FileUtils::removeStaleTemporaryFiles(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    const std::string prefix = name + kTempInfix;
    const pid_t self = getpid();
    while (dirent* e = readdir(d)) {
        const char* entry = e->d_name;
        if (strncmp(entry, prefix.c_str(), prefix.size()) != 0) continue;
        const char* digits = entry + prefix.size();
        char* end = nullptr;
        errno = 0;
        long pid = strtol(digits, &end, 10);
        // Requires digits followed by the dot that starts the random part; other names are left
        // alone.
        if (end == digits || *end != '.' || errno != 0 || pid <= 0) continue;
        // Our own pid: this thread is not writing, so the file is an earlier process's.
        bool gone = pid == self || (kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        // Signal 0 only probes. An error other than ESRCH, such as EPERM, means the process
        // exists, so its file stays.
        if (gone) unlinkat(dirfd(d), entry, 0);
    }
    closedir(d);
}

} // namespace eng
