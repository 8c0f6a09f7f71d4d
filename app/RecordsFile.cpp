#include "app/RecordsFile.h"

#include "app/Edition.h"
#include "app/Globals.h"
#include "platform/platform.h"

#include <cstdio>

Records PlayerRecords;

namespace {

// Twenty times of nine levels fill about two kilobytes.
constexpr size_t MostBytes = 16 * 1024;
constexpr int32_t MostAside = 100;
// False while a file we could not read stays in the way: saving would lose it.
bool mayReplace = true;

void sayKeptAside(const std::string& path, const std::string& aside) {
    // Translators: a line on standard error; keep "Quilto: " at its start. The first %s is the
    // records file, the second the name it is kept under.
    const std::string_view text = GameLanguage.translated(
        "standard error", "Quilto: the records file %s was not readable, so it is kept as %s and new records begin\n");
    // Each half takes its own value, so a "%s" inside the first path stays as it is.
    const size_t at = text.find("%s");
    const size_t split = at == std::string_view::npos ? text.size() : at + 2;
    const std::string said = WithValue(text.substr(0, split), path) + WithValue(text.substr(split), aside);
    std::fputs(said.c_str(), stderr);
}

}  // namespace

std::string RecordsFilePath() { return plat::gameFilePath(plat::GameFile::Records); }

std::string AsideName(const std::string& path) {
    if (plat::pathKind(path + ".damaged") == plat::PathKind::None) return path + ".damaged";
    for (int32_t n = 2; n <= MostAside; ++n)
        if (const std::string name = path + ".damaged-" + std::to_string(n); plat::pathKind(name) == plat::PathKind::None)
            return name;
    return {};
}

void ReadRecordsFile() {
    PlayerRecords = Records{};
    mayReplace = true;
    const std::string path = RecordsFilePath();
    if (path.empty() || plat::pathKind(path) == plat::PathKind::None) return;
    // One past the cap, to tell a full file from a longer one.
    const auto bytes = plat::readFileStartNoLink(path, MostBytes + 1);
    if (bytes && bytes->size() <= MostBytes) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (const auto records = ReadRecordsText(text)) {
            PlayerRecords = *records;
            return;
        }
    }
    const std::string aside = AsideName(path);
    if (!aside.empty() && plat::renameFile(path, aside)) {
        sayKeptAside(path, aside);
        return;
    }
    mayReplace = false;
    // Translators: a line on standard error; keep "Quilto: " at its start. %s is the records file.
    std::fputs(WithValue(GameLanguage.translated("standard error",
                                                 "Quilto: the records file %s is not readable and cannot be moved "
                                                 "aside, so no records will be saved\n"),
                         path)
                   .c_str(),
               stderr);
}

bool SaveRecordsFile() {
    const std::string path = RecordsFilePath();
    if (!mayReplace || path.empty() || !plat::makeFolders(plat::folderOf(path))) return false;
    // A file put aside stays where it is; whatever else is there is not overwritten.
    const auto kind = plat::pathKind(path);
    if (kind != plat::PathKind::None && kind != plat::PathKind::File) {
        const std::string aside = AsideName(path);
        if (aside.empty() || !plat::renameFile(path, aside)) return false;
        sayKeptAside(path, aside);
    }
    const std::string text = RecordsText(PlayerRecords);
    return plat::replaceFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
