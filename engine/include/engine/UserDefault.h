#pragma once
// The persistent key-value store of bool, int and float keys. Values live in memory;
// flush() writes them to "UserDefault.xml" in the writable folder by writing a
// temporary file, syncing it and renaming it over the old one, so a crash at any
// moment leaves either the old or the new store. A missing file means an empty store;
// an unreadable or corrupt file logs one line and also gives an empty store (the
// defaults), never a crash; the next flush replaces such a file. Loading is lazy:
// the first access after the writable folder is set (or changed) reads the file.
// Reading a key stored with another type gives the default. Without a writable
// folder the store lives in memory only and flush() fails.
// File format: <userDefaultRoot><entry key="name" type="bool|int|float">value</entry>...
// with "true"/"false" for bools and shortest round-trip decimal text for numbers.
#include <map>
#include <string>
#include <variant>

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
    // Returns false (with a log line) when the file could not be written.
    bool flush();
    // Every key and its value (for the state dump).
    using Value = std::variant<bool, int, float>;
    const std::map<std::string, Value>& all();
    // Forgets the in-memory copy; the next access reloads from the writable folder.
    void purge();
    // Parses store text; false (an empty map and a reason in `error`) on malformed
    // input: bad XML, another root, an unknown element, a missing key, a bad value.
    static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& error);
    // The file text for these values (what flush() writes).
    static std::string serialize(const std::map<std::string, Value>& values);
    static constexpr const char* kFileName = "UserDefault.xml";
    // Files larger than this are treated as corrupt.
    static constexpr size_t kMaxFileBytes = 1 << 20;

private:
    void ensureLoaded();
    std::map<std::string, Value> m_values;
    bool m_loaded = false;
    std::string m_dir; // the writable folder the values were loaded from
};
} // namespace eng
