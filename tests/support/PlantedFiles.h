#pragma once
// What a hostile user can leave where a file is to be written, each with the words a
// refusal gives for it and a check that it is still there, untouched.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct PlantedObstacle {
    const char* name; // also a file name for it
    const char* why;  // as the refusal words it
    void (*plant)(const std::string& path);
    bool (*stillThere)(const std::filesystem::path& path);
};

inline const std::vector<PlantedObstacle>& plantedObstacles() {
    namespace fs = std::filesystem;
    static const std::vector<PlantedObstacle> table = {
        {"folder", "it is a folder", [](const std::string& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
        {"fifo", "it is a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"socket", "it is a special file",
         [](const std::string& p) {
             // A socket is the special file a test can make without privileges.
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             std::strncpy(addr.sun_path, p.c_str(), sizeof addr.sun_path - 1);
             bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
             close(fd);
         },
         [](const fs::path& p) { return fs::is_socket(fs::symlink_status(p)); }},
    };
    return table;
}

} // namespace testsupport
