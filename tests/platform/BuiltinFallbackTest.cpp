#include "platform/common/BuiltinFallback.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <array>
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
    void TearDown() override { plat::detail::useBuiltinFallback({}); }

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
    EXPECT_EQ(again->data(), first->data());
    EXPECT_EQ(asked, std::vector<std::string>{"Audio/Far.ogg"});
}

TEST_F(FallbackTest, OnlyBuiltInNamesMissingFromTheProgramAreAskedFor) {
    static constexpr std::array<uint8_t, 1> carried{1};
    plat::registerBuiltinFile("Images/Near.png", carried);
    EXPECT_EQ(plat::builtinFile("incbin::Images/Near.png")->data(), carried.data());
    EXPECT_FALSE(plat::builtinFile("Audio/Far.ogg").has_value()) << "a plain path is no built-in file";
    EXPECT_FALSE(plat::builtinFile("incbin::Images/None.png").has_value());
    EXPECT_FALSE(plat::builtinFile("incbin::Images/None.png").has_value());
    EXPECT_EQ(asked, (std::vector<std::string>{"Images/None.png", "Images/None.png"}))
        << "a file the source lacks stays missing, and is not remembered as present";
}
