#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ErrorText.h"

namespace host {

DataFolderLock::~DataFolderLock() { release(); }

void DataFolderLock::release() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

long DataFolderLock::holder(const std::string& dir) {
    struct stat st;
    if (stat(dir.c_str(), &st) != 0) return 0;
    // The kernel lists every lock with its process and the file's device and inode:
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF" (waiters' lines have "->").
    std::ifstream locks("/proc/locks");
    std::string line;
    long sameInode = 0;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string id, kind, mode, access, file;
        long pid = 0;
        if (!(in >> id >> kind) || kind == "->" || kind != "FLOCK") continue;
        if (!(in >> mode >> access >> pid >> file)) continue;
        unsigned maj = 0, min = 0;
        unsigned long ino = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%lu", &maj, &min, &ino) != 3) continue;
        if (ino != st.st_ino || pid <= 0) continue;
        if (maj == major(st.st_dev) && min == minor(st.st_dev)) return pid;
        // Some file systems (btrfs subvolumes) list another device than stat gives.
        if (!sameInode) sameInode = pid;
    }
    return sameInode;
}

bool DataFolderLock::acquire(const std::string& dir, std::string& error) {
    release();
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "--data: cannot open the folder " + printable(dir) + ": " + strerror(errno);
        return false;
    }
    // Twice: a holder that ends between our try and the look-up leaves no one to name.
    int e = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        e = errno;
        if (e != EWOULDBLOCK) break;
        if (const long pid = holder(dir)) {
            close(fd);
            error = "--data: the folder " + printable(dir) + " is in use by process " + std::to_string(pid) +
                    " (another host plays on it); wait for it to end or give another folder";
            return false;
        }
    }
    close(fd);
    if (e == EWOULDBLOCK)
        error = "--data: the folder " + printable(dir) + " is in use by another process";
    else
        error = "--data: cannot lock the folder " + printable(dir) + ": " + strerror(e);
    return false;
}

} // namespace host
