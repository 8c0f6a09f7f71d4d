/*
 * Prepares a path for opening as a document and percent-encodes single bytes for URLs.
 */
#include "platform/common/DocumentUrl.h"

#include "platform/common/AbsolutePath.h"
#include "platform/platform.h"

namespace plat::detail {

std::string documentUrl(const std::string& path) {
    const std::string absolute = isAbsolutePath(path) ? path : currentDirectory() + "/" + path;
    // The check uses the joined path, but a directory, a missing file or a web address comes back
    // exactly as passed in.
    if (pathKind(absolute) != PathKind::File) return path;
    return fileUrl(absolute);
}

void appendUrlByte(std::string& url, char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                       b == '.' || b == '_' || b == '~' || b == '/';
    if (plain) {
        url += c;
    } else {
        // A space, byte 0x20, becomes %20.
        url += '%';
        url += hex[b >> 4];
        url += hex[b & 15];
    }
}

}  // namespace plat::detail
