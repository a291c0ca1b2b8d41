/*
 * Pins down how JSON text becomes a status, a message and a value, and how a file is replaced on
 * disk. JsonFile::read takes a path, while parse takes text already in memory plus a name to use
 * in messages; both report bad input through the returned status. Tests that need files put them
 * in a TempFolder of their own, so they share no state. The writeAtomic tests look at the folder
 * after the call, and the failing ones also search a LogCapture, which has to exist before the
 * call.
 */
#include "engine/io/JsonFile.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fs = std::filesystem;
using kestrune::engine::JsonFile;
using kestrune::engine::JsonReadResult;
using kestrune::engine::LogCapture;
using kestrune::engine::LogLevel;
using kestrune::test::TempFolder;
using Status = JsonReadResult::Status;

namespace {

// Gives valid JSON nested exactly this deep, so that depth alone decides the outcome: nested(3) is
// "[[[]]]".
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// Both the level and the text must match in the same entry, so a warning that mentions the path
// does not count.
bool loggedError(const LogCapture& log, std::string_view part) {
    for (const auto& e : log.entries()) {
        if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) return true;
    }
    return false;
}

} // namespace

TEST(JsonFile, ReadClassifiesEveryKindOfFile) {
    TempFolder tmp;
    struct Case {
        const char* label;
        std::optional<std::string> content; // nullopt: no file
        Status expected;
    };
    // Contents with a NUL pass their length, because building a string from a bare char pointer
    // stops at the NUL: 7 bytes of object, the NUL and 4 of junk make 12. The bracket rows hold
    // 200 openers inside a string. A depth count that ignored strings, or took the escaped quote
    // for the end of one, would report TooDeep there.
    const Case cases[] = {
        {"missing", std::nullopt, Status::Missing},
        {"empty", "", Status::Malformed},
        {"malformed", "{\"a\":}", Status::Malformed},
        {"truncated", "{\"charectorLevelPosition\":5,\"unlockingLevels\":", Status::Malformed},
        {"trailing garbage", "{\"a\":1} x", Status::Malformed},
        {"NUL then junk", std::string("{\"a\":1}\0junk", 12), Status::Malformed},
        {"NUL then nothing", std::string("{\"a\":1}\0", 8), Status::Malformed},
        {"NUL inside a string", std::string("[\"a\0b\"]", 7), Status::Malformed},
        {"trailing white space", "{\"a\":1} \n\t", Status::Ok},
        {"invalid utf8", "[\"\xff\"]", Status::Malformed},
        {"64 levels", nested(64), Status::Ok},
        {"65 levels", nested(65), Status::TooDeep},
        {"brackets in strings", "[\"" + std::string(200, '[') + "\"]", Status::Ok},
        {"escaped quote in string", "[\"\\\"" + std::string(200, '{') + "\"]", Status::Ok},
        {"good", "{\"charectorLevelPosition\":5,\"unlockingLevels\":7}", Status::Ok},
    };
    for (const auto& c : cases) {
        // The label doubles as the file name, so labels must stay unique; the read of good.json
        // after the loop depends on the row called "good".
        const fs::path file = tmp / (std::string(c.label) + ".json");
        if (c.content) TempFolder::write(file, *c.content);
        JsonReadResult result;
        EXPECT_NO_THROW(result = JsonFile::read(file)) << c.label;
        EXPECT_EQ(result.status, c.expected) << c.label << ": " << result.message;
        // A failed read still has to name its file and must leave no half-parsed value behind.
        if (c.expected != Status::Ok) {
            EXPECT_NE(result.message.find(file.string()), std::string::npos) << c.label << ": " << result.message;
            EXPECT_TRUE(result.value.is_null()) << c.label;
        }
    }
    const JsonReadResult good = JsonFile::read(tmp / "good.json");
    EXPECT_EQ(good.value.at("unlockingLevels"), 7);
}

TEST(JsonFile, MalformedMessageGivesTheBytePosition) {
    TempFolder tmp;
    TempFolder::write(tmp / "bad.json", "{\"a\":}");
    const JsonReadResult result = JsonFile::read(tmp / "bad.json");
    // The count starts at 1: the closing brace, where a value should stand, is the sixth byte of
    // {"a":}.
    EXPECT_NE(result.message.find("at byte 6"), std::string::npos) << result.message;
}

TEST(JsonFile, SizeLimitIsCheckedBeforeParsing) {
    TempFolder tmp;
    TempFolder::write(tmp / "a.json", "[1,2,3,4,5,6,7]"); // 15 bytes
    // The limit is inclusive. The text is valid JSON, so a limit one byte lower is the sole reason
    // for the rejections that follow.
    EXPECT_EQ(JsonFile::read(tmp / "a.json", 15).status, Status::Ok);
    EXPECT_EQ(JsonFile::read(tmp / "a.json", 14).status, Status::TooLarge);
    EXPECT_EQ(JsonFile::parse("[1,2,3,4,5,6,7]", "mem", 14).status, Status::TooLarge);
}

TEST(JsonFile, DirectoryIsUnreadable) {
    TempFolder tmp;
    // The path exists but has no bytes to read, so the status must differ from Missing.
    fs::create_directory(tmp / "dir.json");
    EXPECT_EQ(JsonFile::read(tmp / "dir.json").status, Status::Unreadable);
}

TEST(JsonFile, HostileDepthIsRejectedWithoutRecursing) {
    // The brackets are never closed, so the text is malformed as well as too deep. TooDeep must
    // win, which means the depth is judged before a parser can complain about the missing end.
    const std::string deep = std::string(1'000'000, '[');
    const JsonReadResult result = JsonFile::parse(deep, "scene.json");
    EXPECT_EQ(result.status, Status::TooDeep);
    EXPECT_NE(result.message.find("scene.json"), std::string::npos);
    // At 20 bytes the text is far below the 1024 limit, which leaves the last argument to decide:
    // 10 levels fail at 9 and pass at 10.
    EXPECT_EQ(JsonFile::parse(nested(10), "mem", 1024, 9).status, Status::TooDeep);
    EXPECT_EQ(JsonFile::parse(nested(10), "mem", 1024, 10).status, Status::Ok);
}

TEST(JsonFile, ParseReadsOnlyTheGivenView) {
    // A string_view has no terminator. Reading past its 3 bytes would meet "garbage" and turn a
    // good result into Malformed.
    const std::string text = "[1]garbage";
    const JsonReadResult result = JsonFile::parse(std::string_view(text).substr(0, 3), "mem");
    ASSERT_EQ(result.status, Status::Ok) << result.message;
    EXPECT_EQ(result.value, nlohmann::json::array({1}));
}

TEST(JsonFile, WriteAtomicReplacesContentAndLeavesNoTemp) {
    TempFolder tmp;
    const fs::path file = tmp / "saveData.json";
    // The old content is longer on purpose: writing over it in place without truncating would
    // leave its tail after the new text.
    TempFolder::write(file, "{\"old\":true, \"padding\":\"longer than the new content\"}");
    ASSERT_TRUE(JsonFile::writeAtomic(file, "{\"a\":1}"));
    EXPECT_EQ(TempFolder::read(file), "{\"a\":1}");
    EXPECT_FALSE(fs::exists(tmp / "saveData.json.tmp"));
    // Counting the entries also catches a temporary file left under some other name.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

TEST(JsonFile, WriteAtomicCreatesMissingFolders) {
    TempFolder tmp;
    const fs::path file = tmp / "a" / "b" / "saveData.json";
    ASSERT_TRUE(JsonFile::writeAtomic(file, "{}"));
    EXPECT_EQ(TempFolder::read(file), "{}");
}

TEST(JsonFile, WriteAtomicOverADirectoryFailsAndKeepsIt) {
    TempFolder tmp;
    const fs::path target = tmp / "saveData.json";
    fs::create_directory(target);
    // A file inside makes the directory non-empty and shows that the failed write did not clear it
    // away to make room.
    TempFolder::write(target / "inside", "kept");
    LogCapture log;
    EXPECT_FALSE(JsonFile::writeAtomic(target, "{}"));
    EXPECT_TRUE(loggedError(log, target.string()));
    EXPECT_EQ(TempFolder::read(target / "inside"), "kept");
    EXPECT_FALSE(fs::exists(tmp / "saveData.json.tmp"));
}

TEST(JsonFile, WriteAtomicUnderAFileFailsAndLogs) {
    TempFolder tmp;
    // A regular file stands where the parent folder should be, so the folder can be neither used
    // nor created.
    TempFolder::write(tmp / "plain", "x");
    LogCapture log;
    EXPECT_FALSE(JsonFile::writeAtomic(tmp / "plain" / "saveData.json", "{}"));
    EXPECT_TRUE(loggedError(log, "saveData.json"));
    EXPECT_EQ(TempFolder::read(tmp / "plain"), "x");
}

// The parser stops at a NUL byte; what follows must not pass as part of a good file.
TEST(JsonFile, ANulByteIsAnErrorNamingItsOffset) {
    // The object fills offsets 0 to 47, which puts the NUL at offset 48. This message counts from
    // 0, whereas the parser's "at byte 8" below counts from 1: the x is the eighth byte, at offset
    // 7.
    const std::string text("{\"charectorLevelPosition\":5,\"unlockingLevels\":7}\0\xff junk", 54);
    const JsonReadResult r = JsonFile::parse(text, "save.json");
    EXPECT_EQ(r.status, Status::Malformed);
    EXPECT_NE(r.message.find("byte offset 48"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("save.json"), std::string::npos) << r.message;
    const JsonReadResult junk = JsonFile::parse("{\"a\":1}x", "s.json");
    EXPECT_NE(junk.message.find("at byte 8"), std::string::npos) << junk.message;
}
