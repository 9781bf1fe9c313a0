#include "platform/Utf8Cut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Cut(const std::string& text, std::size_t room, TUtf8Cut how) {
    return std::string(Utf8Cut(text, room, how));
}

TEST(Utf8Cut, EndsBetweenCharacters) {
    const std::string accented = "a\xC3\xA9z";  // "aéz"
    for (const TUtf8Cut how : {TUtf8Cut::WithinRoom, TUtf8Cut::KeepFirstCharacter}) {
        SCOPED_TRACE(static_cast<int>(how));
        EXPECT_EQ(Cut(accented, 4, how), accented);  // it fits
        EXPECT_EQ(Cut(accented, 9, how), accented);
        EXPECT_EQ(Cut(accented, 3, how), "a\xC3\xA9");
        EXPECT_EQ(Cut(accented, 2, how), "a");  // inside the "é": back to its start
        EXPECT_EQ(Cut("abcdef", 3, how), "abc");
        EXPECT_EQ(Cut("", 0, how), "");
    }
}

TEST(Utf8Cut, AFirstCharacterLongerThanTheRoom) {
    const std::string face = "\xF0\x9F\x98\x80x";  // a four-byte character, then "x"
    // A cut at 0: a text may end up empty, a name keeps its first character whole.
    EXPECT_EQ(Cut(face, 2, TUtf8Cut::WithinRoom), "");
    EXPECT_EQ(Cut(face, 2, TUtf8Cut::KeepFirstCharacter), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Cut(face, 0, TUtf8Cut::WithinRoom), "");
    EXPECT_EQ(Cut(face, 0, TUtf8Cut::KeepFirstCharacter), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Cut("ab", 0, TUtf8Cut::WithinRoom), "");
    EXPECT_EQ(Cut("ab", 0, TUtf8Cut::KeepFirstCharacter), "a");
}

TEST(Utf8Cut, StrayContinuationBytes) {
    // Not UTF-8: a text goes back over the whole run and the "a" it seems to continue, a name
    // at most three bytes.
    const std::string stray = "a" + std::string(6, '\x80');
    EXPECT_EQ(Cut(stray, 5, TUtf8Cut::WithinRoom), "");
    EXPECT_EQ(Cut(stray, 5, TUtf8Cut::KeepFirstCharacter), "a\x80");
    // Nothing but the run: a name keeps at most four bytes of it.
    const std::string run(6, '\x80');
    EXPECT_EQ(Cut(run, 2, TUtf8Cut::WithinRoom), "");
    EXPECT_EQ(Cut(run, 2, TUtf8Cut::KeepFirstCharacter), std::string(4, '\x80'));
}

}  // namespace
