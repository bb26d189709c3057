/*
 * Keeps bool, int and float settings in a map in memory and stores them as one XML file in the
 * writable folder. Getters and setters first run ensureLoaded, which reads the file at first use
 * and again when the folder changes; setters touch memory alone until flush writes the whole map.
 * A save goes through a synced temporary file and a rename, so a reader meets either the old file
 * or the new one. Loading tolerates damage: bad entries are skipped, unusable contents give an
 * empty map, and a copy of the damaged file is attempted before a flush can replace it.
 */
#include "engine/UserDefault.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {
constexpr const char* kRoot = "userDefaultRoot";
constexpr const char* kEntry = "entry";

// Converts strictly: the whole text must be the value, so for an int "12" passes while "", " 12",
// "+12" and "12px" fail. An unknown type name also fails, and `out` keeps its old value on
// failure.
bool parseValue(const std::string& type, const char* text, UserDefault::Value& out) {
    const char* end = text + strlen(text);
    if (type == "bool") {
        if (strcmp(text, "true") == 0)
            out = true;
        else if (strcmp(text, "false") == 0)
            out = false;
        else
            return false;
        return true;
    }
    if (type == "int") {
        int v = 0;
        auto r = std::from_chars(text, end, v);
        // An int that does not fit, such as "3000000000" with a 32-bit int, sets r.ec; trailing
        // characters leave r.ptr short of `end`.
        if (r.ec != std::errc() || r.ptr != end || text == end) return false;
        out = v;
        return true;
    }
    if (type == "float") {
        float v = 0;
        // from_chars ignores the locale, so the decimal separator is a point on every device,
        // matching what serialize writes.
        auto r = std::from_chars(text, end, v);
        if (r.ec != std::errc() || r.ptr != end || text == end) return false;
        out = v;
        return true;
    }
    return false;
}

// Writes all of `data` to fd; false on any short write.
bool writeAll(int fd, const std::string& data) {
    // write may take fewer bytes than offered, so `done` marks where to go on: with 100 bytes and
    // a first write of 60, the next one offers the 40 bytes from offset 60.
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal came before any byte was written; the same range is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Why a system call failed, for log lines.
std::string sysError(const char* what) { return std::string(what) + ": " + strerror(errno); }

// Syncs the folder so that a rename in it survives a power loss.
bool syncFolder(const std::string& dir, std::string& why) {
    // A rename changes the folder, not the file, so the folder itself needs a descriptor to sync.
    // O_DIRECTORY makes the open fail when the path is anything else.
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        why = sysError("cannot open the folder to sync it");
        return false;
    }
    bool ok = fsync(dfd) == 0;
    // The message is built before close, which could change errno.
    if (!ok) why = sysError("cannot sync the folder");
    close(dfd);
    return ok;
}

// Outcome of commitFile. After NotWritten the target name still holds its old contents, if it had
// any; after NotDurable it already holds the new ones.
enum class Commit { Done, NotWritten, NotDurable };

// Writes a file in `dir` whole or not at all: `fill` writes a temporary file that only
// this call can have made (created exclusively under a unique name, so a link planted
// there is never followed and two processes never share one), which is synced and
// renamed to `name`; then the folder is synced. NotDurable: renamed, folder not synced.
Commit commitFile(const std::string& dir, const std::string& name, const std::function<bool(int)>& fill,
                  std::string& why) {
    // `dir` is joined without a separator, so it must end in one. The pid stands between the infix
    // and the dot because removeStaleTemporaryFiles reads it back from there to learn whether the
    // writer still lives.
    std::string tmpl = dir + name + UserDefault::kTempInfix + std::to_string(getpid()) + ".XXXXXX";
    // mkostemp replaces the six X in place, so it needs a writable, null-terminated buffer;
    // afterwards `path` holds the real name for the rename and the unlink.
    std::vector<char> path(tmpl.begin(), tmpl.end());
    path.push_back(0);
    int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        why = sysError("cannot create a temporary file");
        return Commit::NotWritten;
    }
    bool ok = fill(fd);
    // The reason is taken from errno, so `fill` has to return false with errno still set by the
    // call that failed.
    if (!ok) why = sysError("cannot write the temporary file");
    // Data must reach the disk before the rename does; otherwise a power loss could leave the
    // final name on a file with missing contents.
    if (ok && fsync(fd) != 0) {
        ok = false;
        why = sysError("cannot sync the temporary file");
    }
    // The descriptor is closed on every path, but a close error is reported only when nothing
    // failed earlier, so the first cause stays in `why`.
    if (close(fd) != 0 && ok) {
        ok = false;
        why = sysError("cannot close the temporary file");
    }
    // The rename is the commit point: before it the old file is whole, after it the new one.
    if (ok && rename(path.data(), (dir + name).c_str()) != 0) {
        ok = false;
        why = sysError("cannot rename the temporary file");
    }
    if (!ok) {
        // A failed attempt removes its own temporary file, since stale cleanup would skip it while
        // this process lives and another process is looking.
        unlink(path.data());
        return Commit::NotWritten;
    }
    return syncFolder(dir, why) ? Commit::Done : Commit::NotDurable;
}

// Temporary files left by writers that died mid-flush (their process is gone). A live
// writer's file is left alone: another process may share the folder.
void removeStaleTemporaryFiles(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    // Must match how commitFile builds its names for kFileName; temporary files of the
    // corrupt-store copy match only if that name shares this prefix.
    const std::string prefix = std::string(UserDefault::kFileName) + UserDefault::kTempInfix;
    const pid_t self = getpid();
    while (dirent* e = readdir(d)) {
        const char* name = e->d_name;
        if (strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        const char* digits = name + prefix.size();
        char* end = nullptr;
        errno = 0;
        // Reads the writer's pid: for a rest of "4321.Ab12Cd" it yields 4321 and `end` stops at
        // the dot. A name with no digits, no dot after them, or a number that is zero, negative or
        // out of range is not ours to delete.
        long pid = strtol(digits, &end, 10);
        if (end == digits || *end != '.' || errno != 0 || pid <= 0) continue;
        // Our own pid: this thread is not flushing, so the file is an earlier process's.
        bool gone = pid == self || (kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        if (gone) unlinkat(dirfd(d), name, 0);
    }
    closedir(d);
}

// Copies the open file, from its start, to the corrupt-store name.
bool keepCopy(int srcFd, const std::string& dir, std::string& why) {
    auto copy = [srcFd](int out) {
        // load has usually read part or all of this descriptor already, so without the rewind the
        // copy would miss the beginning.
        if (lseek(srcFd, 0, SEEK_SET) != 0) return false;
        char buf[65536];
        for (;;) {
            ssize_t n = read(srcFd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            if (!writeAll(out, std::string(buf, size_t(n)))) return false;
        }
    };
    // NotDurable counts as kept: the copy is in place under its name, just not confirmed to
    // survive a power loss.
    return commitFile(dir, UserDefault::kCorruptFileName, copy, why) != Commit::NotWritten;
}
} // namespace

UserDefault* UserDefault::getInstance() {
    // Built on the first call and shared by all callers afterwards; construction is thread-safe by
    // the language's rule for local statics.
    static UserDefault u;
    return &u;
}

// Returns false, with `out` empty and `error` set, only when the document as a whole is unusable.
// A bad entry costs just itself: it is described in `skipped`, which may be null, and the rest is
// still read.
bool UserDefault::parse(const std::string& text, std::map<std::string, Value>& out, std::string& error,
                        std::vector<std::string>* skipped) {
    out.clear();
    pugi::xml_document doc;
    // The encoding is fixed to UTF-8, which serialize writes, rather than detected from the bytes.
    pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        error = std::string("not well-formed XML: ") + res.description() + " at byte " + std::to_string(res.offset);
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root || strcmp(root.name(), kRoot) != 0) {
        error = std::string("root element is not <") + kRoot + ">";
        return false;
    }
    auto skip = [skipped](const std::string& why) {
        if (skipped) skipped->push_back(why);
    };
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue; // whitespace, comments
        // Read before the element name is checked, so that the message about an unexpected element
        // can still name its key.
        std::string key = n.attribute("key").as_string();
        if (strcmp(n.name(), kEntry) != 0) {
            skip(std::string("an unexpected element <") + n.name() + ">" +
                 (key.empty() ? std::string() : " for key \"" + key + "\""));
            continue;
        }
        if (key.empty()) {
            skip("an entry with no key");
            continue;
        }
        std::string type = n.attribute("type").as_string();
        Value v;
        // child_value gives an empty string for an element without text, so an entry of type int
        // with no content is reported as bad instead of becoming 0.
        if (!parseValue(type, n.child_value(), v)) {
            skip("key \"" + key + "\": bad " + (type.empty() ? std::string("(untyped)") : type) + " value");
            continue;
        }
        // When a key occurs twice, the later valid entry wins; a later bad one leaves the earlier
        // value alone.
        out[key] = v;
    }
    return true;
}

// Produces the format parse reads. The map iterates in key order, so equal maps give identical
// text.
std::string UserDefault::serialize(const std::map<std::string, Value>& values) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child(kRoot);
    for (const auto& [key, value] : values) {
        pugi::xml_node e = root.append_child(kEntry);
        e.append_attribute("key") = key.c_str();
        char buf[64];
        const char* type = "bool";
        if (const bool* b = std::get_if<bool>(&value)) {
            snprintf(buf, sizeof buf, "%s", *b ? "true" : "false");
        } else if (const int* i = std::get_if<int>(&value)) {
            type = "int";
            // to_chars adds no terminator, so one byte of the buffer is held back for the zero
            // written at r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf - 1, *i);
            *r.ptr = 0;
        } else {
            type = "float";
            // Shortest text that reads back to the same float.
            auto r = std::to_chars(buf, buf + sizeof buf - 1, std::get<float>(value));
            *r.ptr = 0;
        }
        e.append_attribute("type") = type;
        e.text().set(buf);
    }
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_default, pugi::encoding_utf8);
    return os.str();
}

// Each public access goes through here first. A changed writable path counts as not loaded: the
// values in memory, including unsaved ones, are dropped and the new folder's file is read.
void UserDefault::ensureLoaded() {
    std::string dir = FileUtils::getInstance()->getWritablePath();
    if (m_loaded && dir == m_dir) return;
    // Set before loading, so a missing or unreadable file is tried once and not again at each
    // access.
    m_loaded = true;
    m_dir = dir;
    m_values.clear();
    if (!dir.empty()) load(dir); // no writable folder yet: memory only
}

// Fills m_values from the file, or leaves it empty; problems go to the log and not to the caller,
// which then sees its defaults.
void UserDefault::load(const std::string& dir) {
    Log& log = Log::instance();
    removeStaleTemporaryFiles(dir);
    const std::string path = dir + kFileName;
    // Not through a link (the next flush replaces a link, never its target), and
    // without waiting on a pipe planted at the name.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP)
            log.debug("UserDefault: %s is a symbolic link, not followed; starting from defaults", kFileName);
        else if (errno != ENOENT)
            log.debug("UserDefault: cannot read %s (%s); starting from defaults", kFileName, strerror(errno));
        return;
    }
    struct stat st;
    // The check uses the open descriptor, not the path, so it describes the same file that is read
    // below even if the name is replaced meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log.debug("UserDefault: %s is not a regular file; starting from defaults", kFileName);
        close(fd);
        return;
    }
    std::string problem, text;
    // Refuses by the reported size before reading anything; exactly kMaxFileBytes is still
    // accepted.
    if (size_t(st.st_size) > kMaxFileBytes) {
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        char buf[65536];
        for (;;) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Nothing known about the contents: leave the file as it is.
                log.debug("UserDefault: cannot read %s (%s); starting from defaults", kFileName, strerror(errno));
                close(fd);
                return;
            }
            if (n == 0) break;
            text.append(buf, size_t(n));
            // Checked again while reading, because the file can grow after fstat.
            if (text.size() > kMaxFileBytes) {
                problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
                break;
            }
        }
    }
    std::vector<std::string> skipped;
    if (problem.empty() && !parse(text, m_values, problem, &skipped)) m_values.clear();
    for (const std::string& s : skipped)
        log.debug("UserDefault: %s: skipped %s; the other keys kept", kFileName, s.c_str());
    // Skipped entries matter here as well: the next flush writes just the keys that were
    // understood, so the copy is where the skipped ones remain. A new copy replaces an older one
    // of the same name.
    if (!problem.empty() || !skipped.empty()) {
        // Kept before any flush can overwrite what could not be read.
        std::string why;
        bool kept = keepCopy(fd, dir, why);
        std::string copy = kept ? std::string("a copy kept as ") + kCorruptFileName
                                : "no copy could be kept (" + why + ")";
        if (!problem.empty())
            log.debug("UserDefault: %s is unreadable (%s); %s; starting from defaults", kFileName, problem.c_str(),
                      copy.c_str());
        else
            log.debug("UserDefault: %s had bad entries; %s", kFileName, copy.c_str());
    }
    close(fd);
}

// Types are not converted: a key stored as int 1 gives `def` here, just as a missing key does.
bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : def;
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    // get_if yields null when the stored type differs, so a float 3.0 is not read as 3.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float UserDefault::getFloatForKey(const std::string& key, float def) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

// Changes memory only; flush must follow for the value to outlive the process. The stored type
// becomes bool even if the key held another.
void UserDefault::setBoolForKey(const std::string& key, bool v) {
    ensureLoaded();
    m_values[key] = v;
}

void UserDefault::setIntegerForKey(const std::string& key, int v) {
    // Loading comes before the assignment; a later first load would clear the map and lose the new
    // value.
    ensureLoaded();
    m_values[key] = v;
}

void UserDefault::setFloatForKey(const std::string& key, float v) {
    ensureLoaded();
    m_values[key] = v;
}

// Returns the live map, not a copy: later setters show through the reference, and purge or a
// change of folder empties it.
const std::map<std::string, UserDefault::Value>& UserDefault::all() {
    ensureLoaded();
    return m_values;
}

// Forgets the values in memory, unsaved ones included, and leaves the file alone. The next access
// reads it again.
void UserDefault::purge() {
    m_values.clear();
    m_loaded = false;
    m_dir.clear();
}

// True means written and synced. False covers two states: the old file still stands, or the new
// one is in place without a confirmed folder sync; the log tells which.
bool UserDefault::flush() {
    // Needed even for a bare flush: after purge the map is empty, and saving it unloaded would
    // overwrite the stored keys with nothing.
    ensureLoaded();
    Log& log = Log::instance();
    if (m_dir.empty()) {
        log.debug("UserDefault: no writable folder; store not saved");
        return false;
    }
    const std::string text = serialize(m_values);
    // The reader refuses larger files, so writing one would lose every key at the next start.
    if (text.size() > kMaxFileBytes) {
        log.debug("UserDefault: the store would take %zu bytes, more than the %zu %s may hold; not saved, the old "
                  "file kept",
                  text.size(), kMaxFileBytes, kFileName);
        return false;
    }
    std::string why;
    switch (commitFile(m_dir, kFileName, [&text](int fd) { return writeAll(fd, text); }, why)) {
    case Commit::Done:
        return true;
    case Commit::NotWritten:
        log.debug("UserDefault: cannot save %s (%s); the old file kept", kFileName, why.c_str());
        return false;
    case Commit::NotDurable:
        log.debug("UserDefault: saved %s but %s; it may not survive a power loss", kFileName, why.c_str());
        return false;
    }
    return false;
}

} // namespace eng
