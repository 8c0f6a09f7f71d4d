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
constexpr std::string_view SuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr size_t SuffixLength = 16;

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

// The temporary folders and then the current directory that are directories
// without "~" in their name, each ending in "/" or "\\".
std::vector<std::string> candidateFolders() {
    std::vector<std::string> candidates = plat::temporaryFolders();
    candidates.push_back(plat::currentDirectory());
    std::vector<std::string> folders;
    for (std::string d : candidates) {
        if (!isDirectory(d) || d.find('~') != std::string::npos) continue;
        if (d.back() != '/' && d.back() != '\\') d += '/';
        folders.push_back(std::move(d));
    }
    return folders;
}

// Whether a new file could just be created in d (the probe is removed again).
bool acceptsNewFiles(const std::string& d, const UniqueSuffix& suffix) {
    const std::string probe = createUnique(d + "filewritingtest", "", {}, suffix);
    if (probe.empty()) return false;
    // A file that will not go within a second does not disqualify d.
    const int32_t noted = plat::clockMs();
    for (;;) {
        plat::removeFile(probe);
        if (plat::pathKind(probe) == plat::PathKind::None || plat::msBetween(noted, plat::clockMs()) > DeleteRetryMs) break;
        plat::restBriefly();
    }
    return true;
}

// The uniquely named copies earlier exports left when the manual's own name
// was taken: ours by their name (stem-<random suffix>.html), and only this
// user's plain files, so another user's file of that form stays.
void removeEarlierCopies(const std::string& dir, const std::string& stem) {
    plat::removeOwnFiles(dir, [&stem](std::string_view name) {
        const std::string start = stem + "-";
        constexpr std::string_view end = ".html";
        if (name.size() != start.size() + SuffixLength + end.size()) return false;
        if (!name.starts_with(start) || !name.ends_with(end)) return false;
        const std::string_view middle = name.substr(start.size(), SuffixLength);
        return middle.find_first_not_of(SuffixDigits) == std::string_view::npos;
    });
}

// Without a working opener the player still gets the manual: the box says
// why it is not shown and where it was written.
void tellWhereManualIs(const std::string& path, plat::OpenResult result) {
    const Edition edition = CurrentEdition();
    const std::string& why =
        result == plat::OpenResult::NoOpener ? edition.manualNotOpened : edition.manualOpenerFailed;
    plat::tellPlayer("Quilto", WithValue(why, path), edition.ok);
}

}  // namespace

std::string randomSuffix() {
    static std::random_device device;
    std::string out;
    std::uniform_int_distribution<size_t> pick(0, SuffixDigits.size() - 1);
    for (size_t i = 0; i < SuffixLength; ++i) out += SuffixDigits[pick(device)];
    return out;
}

std::string getTempDir(const UniqueSuffix& suffix) {
    for (const std::string& d : candidateFolders())
        if (acceptsNewFiles(d, suffix)) return d;
    return {};
}

void ExportHelp(const UniqueSuffix& suffix) {
    const std::string name = CurrentEdition().manual;
    // Only a file written whole just now is ever opened: a name in a shared
    // folder that could not be written may hold anything another user put there.
    std::string written;
    if (const auto document = plat::builtinFile(std::string(plat::BuiltinPrefix) + name)) {
        const std::string text = ManualForSystem(
            {reinterpret_cast<const char*>(document->data()), document->size()}, plat::systemFamily());
        const std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(text.data()), text.size()};
        // Keeps ".html" so that the copy opens as a web page should the rename fail.
        const std::string stem = name.substr(0, name.rfind('.'));
        for (const std::string& dir : candidateFolders()) {
            if (!acceptsNewFiles(dir, suffix)) continue;
            removeEarlierCopies(dir, stem);
            const std::string copy = createUnique(dir + stem + "-", ".html", bytes, suffix);
            if (copy.empty()) continue;  // full, or every name taken: the next folder
            written = plat::renameFile(copy, dir + name) ? dir + name : copy;
            break;
        }
    }
    if (written.empty()) {
        plat::tellPlayer("Quilto", CurrentEdition().manualNotWritten, CurrentEdition().ok);
        return;
    }
    if (const plat::OpenResult result = plat::openDocument(written); result != plat::OpenResult::Shown) {
        tellWhereManualIs(written, result);
    }
}
