/*
 * Checks where a built-in file comes from when the program does not carry it, and which files the
 * loading of a picture asks for. The tests install lambdas as the fallback and as the size table,
 * note every name these are asked for, and compare the notes with the expected names in order.
 * Both hooks outlast the call that sets them, so the tests take them out again by installing empty
 * ones.
 */
#include "platform/common/BuiltinFallback.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// Stands in for the page's fetch: knows one file and notes every question.
class FallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::detail::useBuiltinFallback([this](std::string_view name) -> std::optional<std::span<const uint8_t>> {
            asked.emplace_back(name);
            if (name == "Audio/Far.ogg") return std::span<const uint8_t>(far);
            return std::nullopt;
        });
    }
    // The lambda holds this fixture's address, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { plat::detail::useBuiltinFallback({}); }

    // Static, so that a span handed out by the fallback stays valid after the fixture that gave it
    // is gone.
    static constexpr std::array<uint8_t, 3> far{7, 8, 9};
    std::vector<std::string> asked;
};

}  // namespace

TEST_F(FallbackTest, AFileNotInTheProgramIsAskedForOnceAndThenKept) {
    const auto first = plat::builtinFile("incbin::Audio/Far.ogg");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(std::vector<uint8_t>(first->begin(), first->end()), (std::vector<uint8_t>{7, 8, 9}));
    const auto again = plat::builtinFile("incbin::Audio/Far.ogg");
    ASSERT_TRUE(again.has_value());
    // Equal addresses, not just equal bytes: the second lookup hands out the very data of the
    // first. The single entry in asked also shows that the "incbin::" prefix is cut off before the
    // fallback is asked.
    EXPECT_EQ(again->data(), first->data());
    EXPECT_EQ(asked, std::vector<std::string>{"Audio/Far.ogg"});
}

TEST_F(FallbackTest, OnlyBuiltInNamesMissingFromTheProgramAreAskedFor) {
    static constexpr std::array<uint8_t, 1> carried{1};
    plat::registerBuiltinFile("Images/Near.png", carried);
    EXPECT_EQ(plat::builtinFile("incbin::Images/Near.png")->data(), carried.data());
    // The fallback does know this name, so the empty result comes from the missing prefix alone,
    // and the question never reaches asked.
    EXPECT_FALSE(plat::builtinFile("Audio/Far.ogg").has_value()) << "a plain path is no built-in file";
    EXPECT_FALSE(plat::builtinFile("incbin::Images/None.png").has_value());
    EXPECT_FALSE(plat::builtinFile("incbin::Images/None.png").has_value());
    EXPECT_EQ(asked, (std::vector<std::string>{"Images/None.png", "Images/None.png"}))
        << "a file the source lacks stays missing, and is not remembered as present";
}

namespace {

// The header of a PNG as far as the sizes go: signature, IHDR and its fields.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    // After the eight signature bytes comes the chunk length, 13: four bytes each for width and
    // height, and five for the fields after them.
    std::vector<uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the highest byte first: a width of 9 becomes 0, 0, 0, 9.
    for (const uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    // Bit depth 8 and colour type 6 (RGBA), three zero fields, then four bytes in the place of the
    // checksum.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

}  // namespace

// A page sizes a fetched picture from its table: at the 2x set only the 2x
// file is fetched; without a table, or when the 2x file does not fit the
// plain size, the plain file is fetched as before.
TEST(FetchedPictures, ThePlainFileIsFetchedOnlyWhenItsPixelsOrSizesAreNeeded) {
    struct Case {
        const char* name;
        int32_t set;
        bool sized;           // the table knows the plain picture
        uint32_t detailedWidth;  // of the 2x file
        std::vector<std::string> asked;
        int32_t detail;
    };
    // The plain picture is 4x2, so a fitting 2x file is 8x4. In the last row it is 9 wide, which
    // is not twice 4, so the plain file is fetched after all. Each row has its own name, because a
    // file already fetched may be kept and then not asked for again.
    const Case cases[] = {
        {"Images/A.png", 2, true, 8, {"2x/Images/A.png"}, 2},
        {"Images/B.png", 1, true, 8, {"Images/B.png"}, 1},
        {"Images/C.png", 2, false, 8, {"Images/C.png", "2x/Images/C.png"}, 2},
        {"Images/D.png", 2, true, 9, {"2x/Images/D.png", "Images/D.png"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plain = c.name, detailed = std::string("2x/") + c.name;
        std::map<std::string, std::vector<uint8_t>> files{{plain, pngHeader(4, 2)},
                                                          {detailed, pngHeader(c.detailedWidth, 4)}};
        std::vector<std::string> asked;
        plat::detail::useBuiltinFallback([&](std::string_view name) -> std::optional<std::span<const uint8_t>> {
            asked.emplace_back(name);
            const auto found = files.find(std::string(name));
            if (found == files.end()) return std::nullopt;
            return std::span<const uint8_t>(found->second);
        });
        plat::detail::useBuiltinSizes([&](std::string_view name) -> std::optional<plat::detail::PictureInfo> {
            if (!c.sized || name != plain) return std::nullopt;
            return plat::detail::PictureInfo{4, 2, true};
        });
        plat::usePictureSet(c.set);
        const auto picture = plat::loadPicture(std::string("incbin::") + c.name);
        // Everything is undone before the checks: a failing ASSERT_TRUE leaves the test at once,
        // and the hooks refer to variables of this loop pass.
        plat::detail::resetPictureSet();
        plat::detail::useBuiltinFallback({});
        plat::detail::useBuiltinSizes({});
        ASSERT_TRUE(picture);
        // The size is that of the plain picture even when the 8x4 file was used; only detail tells
        // the two apart.
        EXPECT_EQ(picture->width, 4);
        EXPECT_EQ(picture->height, 2);
        EXPECT_EQ(picture->detail, c.detail);
        EXPECT_EQ(asked, c.asked);
    }
}
