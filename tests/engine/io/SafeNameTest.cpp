/*
 * Checks which strings may serve as a single file name and how a doubtful name is shown in a
 * message. The two go together: the validity table prints its failing names through
 * SafeName::quoted.
 */
#include "engine/io/SafeName.h"

#include <gtest/gtest.h>

#include <string>

using kestrune::engine::SafeName;

TEST(SafeName, AcceptsPlainNamesAndRejectsAnythingThatCouldLeaveTheFolder) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The length limit is inclusive, 128 passing and 129 not. Dots matter at the front, so "a..b"
    // is fine while ".hidden" is not. Bytes above ASCII are refused, as the two-byte UTF-8 letter
    // at the end shows.
    const Case cases[] = {
        {"saveData.json", true},
        {"Dust", true},
        {"level 3 (copy)", true},
        {"a..b", true},
        {std::string(128, 'x'), true},
        {std::string(129, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"../saveData.json", false},
        {"dir/file", false},
        {"dir\\file", false},
        {"/etc/passwd", false},
        {"C:\\x", false},
        {std::string("a\0b", 3), false},
        {"tab\there", false},
        {"line\n", false},
        {"del\x7f", false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeName::isValid(c.name), c.valid) << SafeName::quoted(c.name);
    }
}

TEST(SafeName, QuotedEscapesUnprintableBytesAndCutsLongNames) {
    // The quote inside the name becomes \x22, so the bare quotes in the result can only be its two
    // ends.
    EXPECT_EQ(SafeName::quoted(std::string("a\0\n\"b", 5)), "\"a\\x00\\x0a\\x22b\"");
    const std::string shown = SafeName::quoted(std::string(1000, 'x'));
    // 64 characters are kept; the dots and both quotes come on top, 69 in all.
    EXPECT_EQ(shown, "\"" + std::string(64, 'x') + "...\"");
}
