#pragma once
// The persistent key-value store of bool, int and float keys. Values live in memory;
// flush() writes them to "UserDefault.xml" in the writable folder through a temporary
// file of its own (created exclusively under a unique name, never through a link),
// synced, renamed over the old one, and the folder synced, so a crash at any moment
// leaves either the old or the new store, and two processes sharing the folder each
// leave one whole store of their own.
// The store never drops a key it once saved:
// - a flush whose text would be larger than the reader takes is refused, with a log
//   line, and the old file kept;
// - a bad entry is skipped with a log line naming its key, the others are kept;
// - a file that cannot be used at all (not XML, another root, too big) gives an empty
//   store with one log line; it, or a file with bad entries, is first copied to
//   "UserDefault.xml.corrupt", before any flush can overwrite it. A link or a folder at
//   the name is not read (a flush replaces a link, never its target);
// - a file that could not be read whole and could not be kept aside either (it cannot
//   be read, or the copy cannot be written) is never saved over: the game plays on the
//   defaults and every flush is refused, with a line, until the file can be read (its
//   keys then come back under this run's) or kept.
// Temporary files of writers that died mid-flush are removed at the next load.
// Loading is lazy: the first access after the writable folder is set (or changed)
// reads the file. Reading a key stored with another type gives the default. Without a
// writable folder the store lives in memory only and flush() fails.
// File format: <userDefaultRoot><entry key="name" type="bool|int|float">value</entry>...
// with "true"/"false" for bools and shortest round-trip decimal text for numbers.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/FileUtils.h"

namespace eng {
class UserDefault {
public:
    // The process-wide store.
    static UserDefault* getInstance();
    // Getters return `def` when the key is absent or holds another type.
    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    float getFloatForKey(const std::string& key, float def = 0.f);
    // Setters change memory only (a key may change its type); flush() saves.
    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    // True only once the new store is durable (file and folder synced). False, with a
    // log line, when anything failed: the file is then the old store whole, or (when
    // only the folder sync failed) the new one, not yet safe from a power loss.
    bool flush();
    // Every key and its value (for the state dump).
    using Value = std::variant<bool, int, float>;
    const std::map<std::string, Value>& all();
    // Forgets the in-memory copy; the next access reloads from the writable folder.
    void purge();
    // Parses store text. False (an empty map and a reason in `error`) when the text as
    // a whole is unusable: bad XML or another root. An entry that is bad on its own (an
    // unknown element, a missing key, an unknown type, a bad value) is left out and,
    // when `skipped` is given, one reason naming its key is added there.
    static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& error,
                      std::vector<std::string>* skipped = nullptr);
    // The file text for these values (what flush() writes).
    static std::string serialize(const std::map<std::string, Value>& values);
    static constexpr const char* kFileName = "UserDefault.xml";
    // Where a store that could not be read whole is kept.
    static constexpr const char* kCorruptFileName = "UserDefault.xml.corrupt";
    // Temporary files are named kFileName + kTempInfix + "<pid>." + a random part.
    static constexpr const char* kTempInfix = FileUtils::kTempInfix;
    // The largest file the reader takes, and so the largest store flush() writes.
    static constexpr size_t kMaxFileBytes = 1 << 20;

private:
    void ensureLoaded();
    void load(const std::string& dir);
    // Before a flush over a store that was neither read nor kept: tries both again.
    bool unstick();
    std::map<std::string, Value> m_values;
    bool m_loaded = false;
    bool m_stuck = false; // the file on disk is neither read nor kept: never save over it
    std::string m_dir;    // the writable folder the values were loaded from
};
} // namespace eng
