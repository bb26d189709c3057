#pragma once
// Where files are: the asset search path (read-only pictures, plists, sounds) and the
// writable folder. Names from the game are plain file names; a name that tries to
// leave its folder ("..", an absolute path) is refused with a log line.
#include <string>
#include <vector>

namespace eng {
class FileUtils {
public:
    // The process-wide file locator.
    static FileUtils* getInstance();
    // Folders searched in order for assets; a trailing '/' is added where missing.
    void setSearchPaths(const std::vector<std::string>& dirs);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // Full path of an asset (first folder that has it), or "" when it is not found or
    // the name is unsafe (then with a log line).
    std::string fullPathForFilename(const std::string& name) const;
    // True for an existing regular file.
    bool isFileExist(const std::string& fullPath) const;
    // The writable folder, with a trailing '/'; "" until set.
    std::string getWritablePath() const;
    // Sets the writable folder (a trailing '/' is added); "" means none.
    void setWritablePath(const std::string& dir);
    // True when `name` is a safe relative name (no "..", not absolute, not empty).
    static bool isSafeRelativeName(const std::string& name);
    // Whole file into `out`; false when unreadable or larger than maxBytes. Never blocks
    // on a pipe or device planted at the path. On failure `why` (when given) says what
    // was wrong: "not found", "not a regular file", "larger than N bytes", or the
    // system's error text.
    static bool readFile(const std::string& fullPath, std::string& out, size_t maxBytes = 64u << 20,
                         std::string* why = nullptr);

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};
} // namespace eng
