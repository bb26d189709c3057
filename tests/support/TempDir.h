#pragma once
// Test folders go under $TMPDIR (else /tmp), a fresh one per call, so parallel runs
// and a CI's own temporary folder are respected.
#include <cstdlib>
#include <string>

namespace testsupport {

// A new empty folder "<TMPDIR>/<prefix>-XXXXXX"; "" when it cannot be made.
inline std::string makeTempDir(const std::string& prefix) {
    const char* env = std::getenv("TMPDIR");
    std::string tmpl = std::string(env && *env ? env : "/tmp") + "/" + prefix + "-XXXXXX";
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

} // namespace testsupport
