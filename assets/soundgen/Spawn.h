#pragma once
// Runs a build tool (espeak-ng, sox) directly, without a shell, so the words and file
// names it is given are never read as commands.
#include <string>
#include <vector>

namespace soundgen {

// Runs argv[0] (looked up on PATH) with its standard output discarded and its
// standard error kept in `errorText`. Returns the exit status, or -1 when it could
// not be started or was killed.
int runTool(const std::vector<std::string>& argv, const std::string& errorFile, std::string& errorText);

} // namespace soundgen
