#include "engine/UserDefault.h"

#include <cerrno>
#include <charconv>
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

// Writes all of `data` to fd; false on any short write.
bool writeAll(int fd, const std::string& data) {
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
} // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault u;
    return &u;
}

bool UserDefault::parse(const std::string& text, std::map<std::string, Value>& out, std::string& error) {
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
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue; // whitespace, comments
        if (strcmp(n.name(), kEntry) != 0) {
            error = std::string("unexpected element <") + n.name() + ">";
            out.clear();
            return false;
        }
        std::string key = n.attribute("key").as_string();
        std::string type = n.attribute("type").as_string();
        Value v;
        if (key.empty()) {
            error = "an entry has no key";
            out.clear();
            return false;
        }
        if (!parseValue(type, n.child_value(), v)) {
            error = "bad " + (type.empty() ? std::string("(untyped)") : type) + " value for key \"" + key + "\"";
            out.clear();
            return false;
        }
        out[key] = v;
    }
    return true;
}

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

void UserDefault::ensureLoaded() {
    std::string dir = FileUtils::getInstance()->getWritablePath();
    if (m_loaded && dir == m_dir) return;
    m_loaded = true;
    m_dir = dir;
    m_values.clear();
    if (dir.empty()) return; // no writable folder yet: memory only
    std::string path = dir + kFileName;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            Log::instance().debug("UserDefault: cannot read %s (%s); starting from defaults", kFileName,
                                  strerror(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Log::instance().debug("UserDefault: %s is not a regular file; starting from defaults", kFileName);
        return;
    }
    if (size_t(st.st_size) > kMaxFileBytes) {
        Log::instance().debug("UserDefault: %s is larger than %zu bytes; starting from defaults", kFileName,
                              kMaxFileBytes);
        return;
    }
    std::string text;
    if (!FileUtils::readFile(path, text, kMaxFileBytes)) {
        Log::instance().debug("UserDefault: cannot read %s; starting from defaults", kFileName);
        return;
    }
    std::string error;
    if (!parse(text, m_values, error))
        Log::instance().debug("UserDefault: corrupt %s (%s); starting from defaults", kFileName, error.c_str());
}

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

const std::map<std::string, UserDefault::Value>& UserDefault::all() {
    ensureLoaded();
    return m_values;
}

void UserDefault::purge() {
    m_values.clear();
    m_loaded = false;
    m_dir.clear();
}

bool UserDefault::flush() {
    ensureLoaded();
    if (m_dir.empty()) {
        Log::instance().debug("UserDefault: no writable folder; store not saved");
        return false;
    }
    const std::string path = m_dir + kFileName;
    const std::string tmp = path + ".tmp";
    const std::string text = serialize(m_values);

    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::instance().debug("UserDefault: cannot write %s.tmp (%s); store not saved", kFileName, strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && fsync(fd) == 0;
    int err = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // The rename is the commit point: before it the old file is whole, after it the new one.
    if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
        if (ok) err = errno;
        unlink(tmp.c_str());
        Log::instance().debug("UserDefault: cannot save %s (%s)", kFileName, strerror(err));
        return false;
    }
    // Make the rename itself durable.
    int dfd = open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

} // namespace eng
