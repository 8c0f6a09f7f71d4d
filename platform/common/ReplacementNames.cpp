/*
 * Builds the name of a temporary file beside a given path and reads the writer's process id back
 * out of such a name, refusing spellings the builder would not produce.
 */
#include "platform/common/ReplacementNames.h"

#include <charconv>

namespace plat::detail {
namespace {

constexpr std::string_view FreshMark = ".tmp";

// `text` as a number when it reads exactly as std::to_string writes one (so
// "007" or "+7" is nobody's pid), else -1.
int64_t plainNumber(std::string_view text) {
    int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses as 12 but stops short of the end, and "-5" parses whole but is negative, so
    // neither counts.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return -1;
    return std::to_string(value) == text ? value : -1;
}

}  // namespace

std::string freshSibling(const std::string& path, int64_t pid, int32_t attempt) {
    return path + std::string(FreshMark) + std::to_string(pid) + "-" + std::to_string(attempt);
}

// With base "a.txt", "a.txt.tmp42-3" gives 42. "a.txt.tmp42" lacks the counter and "a.txt.tmp0-3"
// names pid 0, so both give -1.
int64_t writerOf(std::string_view name, std::string_view base, int64_t largestPid) {
    if (!name.starts_with(base)) return -1;
    name.remove_prefix(base.size());
    if (!name.starts_with(FreshMark)) return -1;
    name.remove_prefix(FreshMark.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || plainNumber(name.substr(dash + 1)) < 0) return -1;
    const int64_t pid = plainNumber(name.substr(0, dash));
    return pid > 0 && pid <= largestPid ? pid : -1;
}

}  // namespace plat::detail
