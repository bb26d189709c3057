#pragma once
// Where files are: the asset search path (read-only pictures, plists, sounds) and the
// writable folder. Names from the game are plain file names; a name that tries to
// leave its folder ("..", an absolute path) is refused with a log line.
#include <functional>
#include <string>
#include <string_view>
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

    // The one way every file is written. The bytes go into a temporary file beside the
    // target, created exclusively under a unique name (so a link or a pipe planted at
    // any name is never opened, and two writers never share one), which is then renamed
    // over the target: a reader sees the old file or the new one, never half of one,
    // and a link at the target is replaced, never followed. A target that is a folder,
    // a FIFO or another special file is refused and left alone.
    struct WriteOptions {
        // The file and then its folder are synced, so the new file survives a power loss.
        bool synced = false;
        // Mode 0600 (private data); otherwise 0666 less the process's umask.
        bool ownerOnly = false;
    };
    enum class WriteResult {
        Done,
        NotWritten, // the target is as it was
        NotDurable, // renamed in place, but the folder sync failed (synced writes only)
    };
    // `fill` writes the contents to the open temporary file; false means it failed.
    // On anything but Done `why` (when given) says what was wrong, without the path:
    // "it is a folder", "cannot create a temporary file: No space left on device"...
    static WriteResult writeFile(const std::string& fullPath, const std::function<bool(int fd)>& fill,
                                 const WriteOptions& options, std::string* why = nullptr);
    static WriteResult writeFile(const std::string& fullPath, std::string_view data, const WriteOptions& options,
                                 std::string* why = nullptr);
    // Why writeFile would refuse this target ("it is a folder", "it is a FIFO", "it is
    // a special file"), or "" when a file may go there.
    static std::string refusedTarget(const std::string& fullPath);
    // Temporary files are named target + kTempInfix + "<pid>." + a random part.
    static constexpr const char* kTempInfix = ".tmp.";
    // Removes the temporary files of `name` in `dir` left by writers that died mid-write
    // (their process is gone). A live writer's file is left alone.
    static void removeStaleTemporaryFiles(const std::string& dir, const std::string& name);

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};
} // namespace eng
