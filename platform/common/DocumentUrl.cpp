#include "platform/common/DocumentUrl.h"

#include "platform/common/AbsolutePath.h"
#include "platform/platform.h"

namespace plat::detail {

std::string documentUrl(const std::string& path) {
    const std::string absolute = isAbsolutePath(path) ? path : currentDirectory() + "/" + path;
    if (pathKind(absolute) != PathKind::File) return path;
    return fileUrl(absolute);
}

}  // namespace plat::detail
