// Closing the hall: without a login it closes unasked; with one, the exit
// dialog's result decides, and "change account" starts a new instance.

#include <gtest/gtest.h>

#include "Client/ClientUI/HallGui/HallCloseQuery.h"

namespace {

TEST(HallCloseQueryTest, TheExitDialogsResultDecidesOnlyWhenSomebodyIsLoggedIn) {
    const struct {
        bool loggedIn;
        int result;
        bool closes;
        int dialogs;
        int started;
    } cases[] = {
        {false, 0, true, 0, 0},  // nobody logged in: no question
        {true, 1, true, 1, 0},   // exit
        {true, 6, true, 1, 1},   // change account
        {true, 2, false, 1, 0},  // the dialog closed otherwise: stay
        {true, 0, false, 1, 0},
    };
    for (const auto& c : cases) {
        int dialogs = 0;
        int started = 0;
        const THallCloseQuery query(
            [&] {
                ++dialogs;
                return c.result;
            },
            [&] { ++started; });
        EXPECT_EQ(query.CanClose(c.loggedIn), c.closes) << c.result;
        EXPECT_EQ(dialogs, c.dialogs) << c.result;
        EXPECT_EQ(started, c.started) << c.result;
    }
}

}  // namespace
