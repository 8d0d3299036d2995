/*
 * Checks when a String merely points at text and when it owns a buffer made through a factory.
 */
#include "ClientFixture.h"

TEST(String, BorrowsTheCallersText)
{
    const std::string Text = "Bob";
    const String Borrowed = Text;
    // Compares pointers, not characters: copying a borrowing String must not copy the text.
    EXPECT_EQ(String(Borrowed).Text(), Text.c_str());
    EXPECT_EQ(Borrowed.Factory, nullptr);
    EXPECT_THAT(String(), Reads(""));
    EXPECT_THAT(String(static_cast<const char*>(nullptr)), Reads(""));
}

// The address sanitizer sees a buffer that is freed twice or never.
TEST(String, EachCopyOfAHandedOutTextOwnsItsBuffer)
{
    const Client Stream;
    const Reply_Name Failed = Stream.GetSubjectName(0);
    ASSERT_NE(Failed.Name.Factory, nullptr);
    EXPECT_STREQ(Failed.Name.OwnedText, "");

    String Original("Bob", *Failed.Name.Factory);
    Original.BorrowedText = "ignored";
    String Copy = Original;
    EXPECT_NE(Copy.OwnedText, Original.OwnedText);
    // Borrowed text replaces the owned buffer, and Copy must survive that, then a self-assignment
    // and a move.
    Original = "Ann";
    Copy = *&Copy;
    const std::string Kept = String(std::move(Copy));
    EXPECT_EQ(Kept, "Bob");
    EXPECT_THAT(Original, Reads("Ann"));
}
