#pragma once
// The host's hold on the game's writable folder: two hosts playing on one folder would
// each write back the store they loaded and the last one would win, so a second host
// is turned away. The hold is a lock the kernel keeps on the folder itself (no file is
// left in it) and drops when the process ends, however it ends, so a host that died
// never blocks the next one. (On a phone the game has its folder to itself.)
#include <string>

namespace host {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder for this process. False with a message when another process
    // holds it ("DIR is in use by process 1234 ...") or it cannot be opened.
    bool acquire(const std::string& dir, std::string& error);
    // Lets the folder go (also done by the destructor).
    void release();
    // The process that holds the folder, or 0 when none is known.
    static long holder(const std::string& dir);

private:
    int m_fd = -1;
};

} // namespace host
