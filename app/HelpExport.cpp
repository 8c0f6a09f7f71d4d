#include "app/HelpExport.h"

#include "app/Edition.h"
#include "app/ManualText.h"
#include "platform/platform.h"

#include <random>
#include <vector>

namespace {

constexpr int32_t DeleteRetryMs = 1000;
// A clash with a file already there is retried under another suffix; a few
// tries suffice unless something keeps the name taken on purpose.
constexpr int32_t NameAttempts = 8;

bool isDirectory(const std::string& path) {
    switch (plat::pathKind(path)) {
        case plat::PathKind::Directory: return true;
        // A link to a directory (the user's own TMPDIR, a /tmp that is a link)
        // still counts: the trailing "/" makes the look-up resolve it.
        case plat::PathKind::Other: return plat::pathKind(path + "/") == plat::PathKind::Directory;
        default: return false;
    }
}

// Creates a new empty file at prefix + suffix + extension; its name, or "".
std::string createUnique(const std::string& prefix, const std::string& extension,
                         std::span<const uint8_t> bytes, const UniqueSuffix& suffix) {
    for (int32_t attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string name = prefix + suffix() + extension;
        if (plat::writeNewFile(name, bytes)) return name;
    }
    return {};
}

// Without a working opener the player still gets the manual: the box says
// why it is not shown and where it was written, or that it could not be
// written at all.
void tellWhereManualIs(const std::string& path, bool written, plat::OpenResult result) {
    const Edition edition = CurrentEdition();
    if (!written) {
        plat::tellPlayer("Quilto", edition.manualNotWritten);
        return;
    }
    const std::string& why =
        result == plat::OpenResult::NoOpener ? edition.manualNotOpened : edition.manualOpenerFailed;
    plat::tellPlayer("Quilto", WithValue(why, path));
}

}  // namespace

std::string randomSuffix() {
    static std::random_device device;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    std::uniform_int_distribution<size_t> pick(0, sizeof digits - 2);
    for (int i = 0; i < 16; ++i) out += digits[pick(device)];
    return out;
}

std::string getTempDir(const UniqueSuffix& suffix) {
    std::vector<std::string> candidates = plat::temporaryFolders();
    candidates.push_back(plat::currentDirectory());
    for (std::string d : candidates) {
        if (!isDirectory(d) || d.find('~') != std::string::npos) continue;
        if (d.back() != '/' && d.back() != '\\') d += '/';
        const std::string probe = createUnique(d + "filewritingtest", "", {}, suffix);
        if (probe.empty()) continue;
        // A file that will not go within a second does not disqualify d.
        const int32_t noted = plat::clockMs();
        for (;;) {
            plat::removeFile(probe);
            if (plat::pathKind(probe) == plat::PathKind::None || plat::msBetween(noted, plat::clockMs()) > DeleteRetryMs) break;
            plat::restBriefly();
        }
        return d;
    }
    return {};
}

void ExportHelp(const UniqueSuffix& suffix) {
    const std::string name = CurrentEdition().manual;
    const std::string dir = getTempDir(suffix);
    const std::string path = dir + name;
    std::string opened = path;
    bool written = false;
    if (const auto document = plat::builtinFile(std::string(plat::BuiltinPrefix) + name)) {
        const std::string text = ManualForSystem(
            {reinterpret_cast<const char*>(document->data()), document->size()}, plat::systemFamily());
        // Keeps ".html" so that the copy opens as a web page should the rename fail.
        const std::string stem = name.substr(0, name.rfind('.'));
        const std::string copy = createUnique(dir + stem + "-", ".html",
                                              {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, suffix);
        written = !copy.empty();
        if (written && !plat::renameFile(copy, path)) opened = copy;
    }
    if (const plat::OpenResult result = plat::openDocument(opened); result != plat::OpenResult::Shown) {
        tellWhereManualIs(opened, written, result);
    }
}
