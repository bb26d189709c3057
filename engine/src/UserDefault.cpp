/*
 * Keeps a map of typed values (bool, int, float) in memory and stores it as an XML file in the
 * writable folder. Getters, setters, all and flush start with ensureLoaded, which reads the file
 * on first use and again when the folder changes; setters touch only memory, and flush is what
 * writes. A file that cannot be read whole is copied aside, and if no copy can be made the store
 * is marked stuck. While it is stuck, flush saves only after unstick has looked at the file again
 * and found it readable, kept or gone.
 */
#include "engine/UserDefault.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// The type names must match the ones serialize writes. Returns false for an unknown type or bad
// text and leaves `out` untouched then, so the caller can skip the entry.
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
        // The whole text must be the number: "12abc" stops before `end` and fails, as do " 5" and
        // "+5", since from_chars skips neither blanks nor a plus sign. A number too big for int
        // sets r.ec instead of wrapping.
        if (r.ec != std::errc() || r.ptr != end || text == end) return false;
        out = v;
        return true;
    }
    if (type == "float") {
        float v = 0;
        auto r = std::from_chars(text, end, v);
        if (r.ec != std::errc() || r.ptr != end || text == end) return false;
        out = v;
        return true;
    }
    return false;
}

// Why a system call failed, for log lines.
std::string sysError(const char* what) { return std::string(what) + ": " + strerror(errno); }

// The store and its kept copy are private data, synced so a power loss keeps them.
constexpr FileUtils::WriteOptions kStoreWrite{true, true};

// Copies the open file, from its start, to the corrupt-store name.
bool keepCopy(int srcFd, const std::string& dir, std::string& why) {
    auto copy = [srcFd](int out) {
        // readStore has usually moved the offset by now. Without the rewind the copy would begin
        // where reading stopped and miss what came before.
        if (lseek(srcFd, 0, SEEK_SET) != 0) return false;
        char buf[65536];
        for (;;) {
            ssize_t n = read(srcFd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            // write may take fewer bytes than asked: with n = 65536 and a first write of 40000,
            // the next pass sends the remaining 25536 from buf + 40000.
            for (ssize_t done = 0; done < n;) {
                ssize_t w = write(out, buf + done, size_t(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w < 0) return false;
                done += w;
            }
        }
    };
    // NotDurable counts as kept, because the copy is in place and only its survival of a power
    // loss is in doubt.
    return FileUtils::writeFile(dir + UserDefault::kCorruptFileName, copy, kStoreWrite, &why) !=
           FileUtils::WriteResult::NotWritten;
}

// What reading the store file found.
enum class Found {
    Nothing, // no file (or a link, a folder or a pipe, which hold no store)
    Whole,   // every entry read
    Kept,    // not read whole, and a copy is kept aside
    Stuck,   // not read whole and no copy could be kept: saving would lose it
};

// The log lines are collected, not printed, so the caller decides: load logs them, while unstick
// drops them and logs one line of its own.
struct StoreRead {
    Found found = Found::Nothing;
    std::string why;                // for Stuck: what went wrong
    std::vector<std::string> lines; // what the log should say of it
};

// Reads the store file of `dir` into `values` (what could be read of it). A file that
// could not be read whole is copied aside before anything can overwrite it.
StoreRead readStore(const std::string& dir, std::map<std::string, UserDefault::Value>& values) {
    StoreRead r;
    values.clear();
    const std::string name = UserDefault::kFileName;
    const std::string path = dir + name;
    auto say = [&r](const std::string& line) { r.lines.push_back("UserDefault: " + line); };
    // Fills `r` and returns it, so each `return stuck(...)` ends the read with the log line
    // already added. It does not close the descriptor; callers do that first.
    auto stuck = [&](const std::string& why) {
        r.found = Found::Stuck;
        r.why = why;
        say(name + ": " + why + "; starting from defaults, and it is not saved over until it can be read or kept");
        return r;
    };
    // Not through a link (the next flush replaces a link, never its target), and
    // without waiting on a pipe planted at the name.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // No file is the normal first start: found stays Nothing, which lets flush create the
        // store. Errors other than this and a link may hide a real store, so they end as Stuck.
        if (errno == ENOENT) return r;
        if (errno == ELOOP) {
            say(name + " is a symbolic link, not followed; starting from defaults");
            return r;
        }
        return stuck(sysError("cannot read it"));
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        // The text is built before close, which may change errno.
        std::string why = sysError("cannot read it");
        close(fd);
        return stuck(why);
    }
    // A folder opens read-only without error, and O_NONBLOCK lets a pipe open at once, so both get
    // as far as this test.
    if (!S_ISREG(st.st_mode)) {
        say(name + " is not a regular file; starting from defaults");
        close(fd);
        return r;
    }
    const std::string tooBig = "larger than " + std::to_string(UserDefault::kMaxFileBytes) + " bytes";
    std::string problem, text;
    // Checked before reading so that a huge file is never pulled into memory. The same limit is
    // tested again in the loop, since the file can grow after fstat.
    if (size_t(st.st_size) > UserDefault::kMaxFileBytes) {
        problem = tooBig;
    } else {
        char buf[65536];
        for (;;) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Nothing known about the contents, so nothing can be kept of them either.
                std::string why = sysError("cannot read it");
                close(fd);
                return stuck(why);
            }
            if (n == 0) break;
            text.append(buf, size_t(n));
            if (text.size() > UserDefault::kMaxFileBytes) {
                problem = tooBig;
                break;
            }
        }
    }
    std::vector<std::string> skipped;
    // Text that was cut short or never read is not parsed. When parse refuses the document, the
    // values are cleared and the run starts from defaults.
    if (problem.empty() && !UserDefault::parse(text, values, problem, &skipped)) values.clear();
    for (const std::string& s : skipped)
        say(name + ": skipped " + s + "; the other keys kept");
    r.found = Found::Whole;
    // Skipped entries alone also call for a copy: the next flush writes only what is in the map,
    // so they would vanish from the store. The copy is read from the descriptor still open, hence
    // from the same file that was just examined.
    if (!problem.empty() || !skipped.empty()) {
        std::string why;
        r.found = keepCopy(fd, dir, why) ? Found::Kept : Found::Stuck;
        std::string copy = r.found == Found::Kept ? std::string("a copy kept as ") + UserDefault::kCorruptFileName
                                                  : "no copy could be kept (" + why + ")";
        if (r.found == Found::Stuck) {
            r.why = (problem.empty() ? std::string("it has bad entries") : "it is unreadable (" + problem + ")") +
                    " and " + copy;
            copy += "; it is not saved over until it can be read or kept";
        }
        if (!problem.empty())
            say(name + " is unreadable (" + problem + "); " + copy + "; starting from defaults");
        else
            say(name + " had bad entries; " + copy);
    }
    close(fd);
    return r;
}
} // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault u;
    return &u;
}

// Fails only when the document as a whole is unusable, with the reason in `error`. Bad entries do
// not fail it: each adds a line to `skipped`, which may be null, and the rest are still read.
bool UserDefault::parse(const std::string& text, std::map<std::string, Value>& out, std::string& error,
                        std::vector<std::string>* skipped) {
    out.clear();
    pugi::xml_document doc;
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
        // pugixml gives "" for a missing attribute, so an entry without a key and one with an
        // empty key are treated alike. A missing type likewise reaches parseValue as "" and is
        // refused there.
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
        if (!parseValue(type, n.child_value(), v)) {
            skip("key \"" + key + "\": bad " + (type.empty() ? std::string("(untyped)") : type) + " value");
            continue;
        }
        // When a key occurs twice, the later good entry wins; a later bad one leaves the earlier
        // value in place.
        out[key] = v;
    }
    return true;
}

// Writes the form parse reads back: an int 7 under the key lives becomes an entry with key lives,
// type int and text 7. The map is ordered, so entries come out sorted by key.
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
            // to_chars writes no terminator, so one byte of the buffer is held back for the zero
            // stored at r.ptr.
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

// Compares the writable folder on each call. If it has changed, the values in memory are dropped,
// unsaved ones too, and the new folder's store is loaded.
void UserDefault::ensureLoaded() {
    std::string dir = FileUtils::getInstance()->getWritablePath();
    if (m_loaded && dir == m_dir) return;
    m_loaded = true;
    m_dir = dir;
    m_values.clear();
    m_stuck = false;
    if (!dir.empty()) load(dir); // no writable folder yet: memory only
}

// Leftover temporary files of both names are cleared before the read. Only Stuck sets m_stuck;
// after Kept the store may be overwritten, as its contents exist in the copy.
void UserDefault::load(const std::string& dir) {
    FileUtils::removeStaleTemporaryFiles(dir, kFileName);
    FileUtils::removeStaleTemporaryFiles(dir, kCorruptFileName);
    StoreRead r = readStore(dir, m_values);
    for (const std::string& line : r.lines)
        Log::instance().debug("%s", line.c_str());
    m_stuck = r.found == Found::Stuck;
}

// Returns true when saving over the file loses nothing any more. It reads into a map of its own,
// because readStore clears the map it is given and m_values holds what this run has set.
bool UserDefault::unstick() {
    std::map<std::string, Value> onDisk;
    StoreRead r = readStore(m_dir, onDisk);
    Log& log = Log::instance();
    switch (r.found) {
    case Found::Stuck:
        log.debug("UserDefault: not saved: %s can be neither read nor kept aside (%s); the file is left as it is",
                  kFileName, r.why.c_str());
        return false;
    case Found::Whole:
        // Readable at last: its keys come back, under what this run has set.
        for (const auto& [key, value] : m_values)
            onDisk[key] = value;
        // With music = false and level = 3 on disk and level = 5 in memory, the result is music =
        // false and level = 5.
        m_values.swap(onDisk);
        log.debug("UserDefault: %s can be read now; its keys are kept", kFileName);
        break;
    case Found::Kept:
        log.debug("UserDefault: %s is kept aside now, as %s", kFileName, kCorruptFileName);
        break;
    case Found::Nothing:
        break;
    }
    m_stuck = false;
    return true;
}

// A key stored under another type gives the default too; nothing is converted, so an int 1 does
// not read as true. The lookup uses find, so asking for a missing key does not add it.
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

// Replaces the type along with the value, so a key that held an int becomes a bool. The change
// stays in memory until flush.
void UserDefault::setBoolForKey(const std::string& key, bool v) {
    ensureLoaded();
    m_values[key] = v;
}

void UserDefault::setIntegerForKey(const std::string& key, int v) {
    ensureLoaded();
    m_values[key] = v;
}

void UserDefault::setFloatForKey(const std::string& key, float v) {
    ensureLoaded();
    m_values[key] = v;
}

// The reference is to the live map, so later sets, a purge or a change of folder show through it.
const std::map<std::string, UserDefault::Value>& UserDefault::all() {
    ensureLoaded();
    return m_values;
}

// Drops memory only and leaves the file alone. The next access loads the store again, without
// values that were not flushed.
void UserDefault::purge() {
    m_values.clear();
    m_loaded = false;
    m_stuck = false;
    m_dir.clear();
}

// True means written and synced. A NotDurable result returns false even though the new file is
// already in place, so false does not prove that the old one is still there.
bool UserDefault::flush() {
    ensureLoaded();
    Log& log = Log::instance();
    if (m_dir.empty()) {
        log.debug("UserDefault: no writable folder; store not saved");
        return false;
    }
    // Saving over a store that was neither read nor kept would lose it.
    if (m_stuck && !unstick()) return false;
    const std::string text = serialize(m_values);
    // The reader refuses larger files, so writing one would lose every key at the next start.
    if (text.size() > kMaxFileBytes) {
        log.debug("UserDefault: the store would take %zu bytes, more than the %zu %s may hold; not saved, the old "
                  "file kept",
                  text.size(), kMaxFileBytes, kFileName);
        return false;
    }
    std::string why;
    switch (FileUtils::writeFile(m_dir + kFileName, text, kStoreWrite, &why)) {
    case FileUtils::WriteResult::Done:
        return true;
    case FileUtils::WriteResult::NotWritten:
        log.debug("UserDefault: cannot save %s (%s); the old file kept", kFileName, why.c_str());
        return false;
    case FileUtils::WriteResult::NotDurable:
        log.debug("UserDefault: saved %s but %s; it may not survive a power loss", kFileName, why.c_str());
        return false;
    }
    return false;
}

} // namespace eng
