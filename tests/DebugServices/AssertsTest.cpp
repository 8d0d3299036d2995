/*
 * Checks where assert reports go: to standard error by default, or to the handler installed for
 * their kind. The handlers are global to the process, so the fixture removes both after each test.
 * Its mocks are strict, so a report that reaches the wrong handler fails the test.
 */
#include "CapturedOutput.h"

#include <DebugServices/Asserts.h>

#include <gmock/gmock.h>

#include <iostream>
#include <thread>

namespace
{

using namespace DebugServices;
using testing::StrEq;

class VMockHandler : public IAssertHandler
{
public:
    MOCK_METHOD(void, Handle, (const char*, const char*, std::int32_t), (override));
};

class Asserts : public testing::Test
{
protected:
    ~Asserts() override
    {
        // This body runs before the members are destroyed, so no handler is left pointing at a
        // dead mock.
        SetAssertFailHandler(nullptr);
        SetAssertWarnHandler(nullptr);
    }

    testing::StrictMock<VMockHandler> First;
    testing::StrictMock<VMockHandler> Second;
    VCapturedOutput Errors{std::cerr};
};

TEST_F(Asserts, GoToStandardErrorWithADecimalLineNumber)
{
    // In hexadecimal, 12 would print as "c". The capture swaps only the stream's buffer, so the
    // flag must be reset by hand below.
    std::cerr << std::hex;
    CallAssertFailHandler("x > 0", "main", 12);
    CallAssertWarnHandler("y", "util", -17);
    std::cerr << std::dec;
    EXPECT_EQ(Errors.Take(), "main:12: Assert failure: x > 0\nutil:-17: Assert warning: y\n");
}

TEST_F(Asserts, EachKindHasItsOwnHandlerThatCanBeReplacedAndRemoved)
{
    EXPECT_CALL(First, Handle(StrEq("failed"), StrEq("a"), 1));
    EXPECT_CALL(Second, Handle(StrEq("warned"), StrEq("c"), 3));

    EXPECT_EQ(SetAssertFailHandler(&Second), nullptr);
    // Each setter returns the handler it displaces. Second is replaced before any failure is
    // reported, so it sees only the warning.
    EXPECT_EQ(SetAssertFailHandler(&First), &Second);
    CallAssertFailHandler("failed", "a", 1);
    CallAssertWarnHandler("warned", "b", 2);

    EXPECT_EQ(SetAssertWarnHandler(&Second), nullptr);
    EXPECT_EQ(SetAssertFailHandler(nullptr), &First);
    CallAssertWarnHandler("warned", "c", 3);
    CallAssertFailHandler("failed", "d", 4);

    EXPECT_EQ(SetAssertWarnHandler(nullptr), &Second);
    EXPECT_EQ(Errors.Take(), "b:2: Assert warning: warned\nd:4: Assert failure: failed\n");
}

TEST_F(Asserts, AReportThatRacesWithAReplacementReachesOneHandler)
{
    int Handled = 0;
    for (VMockHandler* pHandler : {&First, &Second})
    {
        EXPECT_CALL(*pHandler, Handle).WillRepeatedly([&] { ++Handled; });
    }

    // Installed before the thread starts, and never null during the race, so each of the 1000
    // reports has a handler to reach.
    SetAssertFailHandler(&First);
    const std::jthread Replacer([&] {
        for (int Round = 0; Round < 1000; ++Round)
        {
            SetAssertFailHandler(Round % 2 ? &First : &Second);
        }
    });
    for (int Round = 0; Round < 1000; ++Round)
    {
        CallAssertFailHandler("x", "file", Round);
    }
    EXPECT_EQ(Handled, 1000);
}

} // namespace
