// The names replaceFile gives its fresh files beside the file it replaces:
// path + ".tmp" + the writer's process id + "-" + a counter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::detail {
std::string freshSibling(const std::string& path, int64_t pid, int32_t attempt);
// The writer's process id in a name freshSibling(base, …) gives, or -1 for any
// other name (also one whose numbers are not written as it writes them).
int64_t writerOf(std::string_view name, std::string_view base, int64_t largestPid);
}  // namespace plat::detail
