/*
 * Checks Catalogue against .mo files that moFile assembles in memory, so that each byte's position
 * is known and can be damaged on purpose. Sample supplies the entries for both the lookup test and
 * the refusal test. The lookups run in both byte orders and expect the original text back where
 * there is no translation. The last test goes through Language instead and reads the built-in
 * German catalogue.
 */
#include "app/Catalogue.h"
#include "app/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A .mo file as msgfmt writes one: header, the two tables of (length,
// offset), then the NUL-terminated strings; originals sorted.
std::vector<uint8_t> moFile(Entries entries, bool bigEndian = false) {
    std::ranges::sort(entries);
    const uint32_t n = static_cast<uint32_t>(entries.size());
    std::vector<uint8_t> out;
    const auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // The first word, 0x950412de, comes out as de 12 04 95 in little-endian order and as
            // 95 04 12 de in big-endian order.
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out.push_back(static_cast<uint8_t>(v >> shift));
        }
    };
    // The header is seven words of four bytes, and each table entry takes eight. For the five
    // entries of Sample the tables start at 28 and 68 and the strings at 108.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * n;
    uint32_t strings = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    // Offsets are handed out for all originals and then all translations. The loop that writes the
    // strings must keep this order, or the offsets would point at the wrong text.
    for (const bool translated : {false, true}) {
        for (const auto& [original, translation] : entries) {
            const std::string& s = translated ? translation : original;
            word(static_cast<uint32_t>(s.size()));
            word(strings);
            // The stored length leaves out the closing NUL, but the next offset has to step over
            // it.
            strings += static_cast<uint32_t>(s.size()) + 1;
        }
    }
    for (const bool translated : {false, true}) {
        for (const auto& [original, translation] : entries) {
            const std::string& s = translated ? translation : original;
            out.insert(out.end(), s.begin(), s.end());
            out.push_back(0);
        }
    }
    return out;
}

// A context is joined to its original by \x04, and plural forms are separated by a NUL. That NUL
// is added as a one-character string because a plain literal would be cut off there.
const Entries Sample{
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"button\x04Yes", "Ja"},
    {"Yes", "Jawohl"},
    {"level title\x04%(name)s (%(count)d piece)" + std::string(1, '\0') + "%(name)s (%(count)d pieces)",
     "%(name)s (%(count)d Teil)" + std::string(1, '\0') + "%(name)s (%(count)d Teile)"},
    {"picture\x04The solution", "Die Lösung"},
};

}  // namespace

TEST(CatalogueTest, FindsTextsByContextAndKeepsTheUntranslated) {
    for (const bool bigEndian : {false, true}) {
        const auto bytes = moFile(Sample, bigEndian);
        const auto catalogue = Catalogue::build(bytes);
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_EQ(catalogue->find("button", "Yes"), "Ja");
        EXPECT_EQ(catalogue->find("", "Yes"), "Jawohl");
        EXPECT_EQ(catalogue->find("picture", "The solution"), "Die Lösung");
        // The singular alone finds the entry, and only the first plural form comes back.
        EXPECT_EQ(catalogue->find("level title", "%(name)s (%(count)d piece)"), "%(name)s (%(count)d Teil)");
        EXPECT_EQ(catalogue->find("button", "No"), "No");
        EXPECT_EQ(catalogue->find("picture", "Yes"), "Yes");  // another context's text is not this one's
        // Joined without the separator, these two parts would spell the key of the button entry;
        // they must not match it.
        EXPECT_EQ(catalogue->find("butto", "n\x04Yes"), "n\x04Yes");
    }
    const auto empty = Catalogue::build(moFile({}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->find("button", "Yes"), "Yes");
}

TEST(CatalogueTest, RefusesBytesThatAreNoCatalogue) {
    const auto good = moFile(Sample);
    // Every change is made to a fresh copy, so each refusal has a single cause.
    const auto broken = [&](auto change) {
        auto bytes = good;
        change(bytes);
        return Catalogue::build(bytes) == nullptr;
    };
    EXPECT_TRUE(broken([](auto& b) { b.resize(20); }));                       // shorter than the header
    EXPECT_TRUE(broken([](auto& b) { b[0] = 0; }));                            // not the magic number
    // Byte 7 is the top byte of the little-endian revision word, whose upper half is the major
    // number.
    EXPECT_TRUE(broken([](auto& b) { b[7] = 2; }));                            // an unknown major revision
    // 200 entries would need 3200 bytes for the tables alone.
    EXPECT_TRUE(broken([](auto& b) { b[8] = 200; }));                          // more entries than bytes
    // Index 89 is the second byte of the offset in the third translation entry, which raises that
    // offset to at least 0x7f00, far beyond the end.
    EXPECT_TRUE(broken([](auto& b) { b[28 + 8 * 5 + 8 * 2 + 4 + 1] = 0x7f; })); // a string outside the file
    EXPECT_TRUE(broken([](auto& b) { b.at(b.size() - 1) = 'x'; }));            // a string without its NUL
    EXPECT_TRUE(broken([&](auto& b) { b.resize(b.size() - 1); }));
    // The unchanged copy must be accepted, which shows that the refusals above come from the
    // changes.
    EXPECT_FALSE(broken([](auto&) {}));
}

// The built-in German catalogue gives the game's German texts as they stand.
TEST(CatalogueTest, TheBuiltInGermanCatalogueHasTheGamesTexts) {
    const Language german = Language::build("de");
    ASSERT_TRUE(german.catalogue);
    EXPECT_EQ(german.translated("quit question", "Do you want to quit Quilto?"), "Wollen Sie das Programm beenden?");
    EXPECT_EQ(german.translated("button", "Yes"), "Ja");
    EXPECT_EQ(german.translated("button", "No"), "Nein");
    EXPECT_EQ(german.translated("manual file name", "Quilto-Reference.html"), "Quilto-Referenz.html");
    const Language english = Language::build("en");
    EXPECT_EQ(english.translated("button", "Yes"), "Yes");
}
