/*
 * Checks that UTF-8 text is decoded to code points and appended to a list, with broken bytes
 * skipped. For example, C3 A4 gives (0x03 << 6) | 0x24 = 0xE4.
 */
#include "platform/sdl/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plat::sdl::appendCodePoints;

TEST(Utf8, DecodesTypedTextToCodePoints) {
    struct Case {
        std::string text;
        std::vector<int32_t> codes;
    };
    const std::vector<Case> cases{
        {" ", {32}},
        {"a b", {97, 32, 98}},
        {"\xC3\xA4\xC3\x9F", {0xE4, 0xDF}},       // ä ß
        {"\xE2\x82\xAC", {0x20AC}},               // €
        {"\xF0\x9F\x98\x80", {0x1F600}},          // four bytes
        {"\xC3", {}},                             // cut short
        {"\x80" "a", {97}},                       // stray continuation byte
        {"\xE2\x28\xA1" "b", {0x28, 98}},         // bad continuation: skip the lead, keep going
    };
    for (const auto& c : cases) {
        // The 7 already in the list must survive: the function appends and does not clear, even
        // when the text yields nothing.
        std::vector<int32_t> out{7};
        appendCodePoints(c.text, out);
        std::vector<int32_t> expected{7};
        expected.insert(expected.end(), c.codes.begin(), c.codes.end());
        EXPECT_EQ(out, expected) << "text of " << c.text.size() << " bytes";
    }
}
