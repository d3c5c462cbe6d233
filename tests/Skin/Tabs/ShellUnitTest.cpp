/*
 * Checks that the first shell unit runs its two start steps on creation and its two end steps on
 * destruction, while a nested second one runs nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Skin/Tabs/SkinShellUnit.h"

namespace corvane::test {
namespace {

TEST(ShellUnitTest, StartsOnceInOrderAndShutsDownAtTheEnd) {
    std::vector<std::string> steps;
    auto record = [&](const char* step) { return [&steps, step] { steps.push_back(step); }; };
    // Started() is static state, so no other unit may be alive here.
    ASSERT_FALSE(TskShellUnit::Started());
    {
        TskShellUnit unit(
            {record("root"), record("apartment"), record("free root"), record("leave apartment")});
        EXPECT_TRUE(unit.Owner());
        EXPECT_TRUE(TskShellUnit::Started());
        EXPECT_EQ(TskShellUnit::StartThread(), std::this_thread::get_id());
        {
            // Had this unit run a step, "again" would show up in steps.
            TskShellUnit second({record("again"), record("again"), record("again"), record("again")});
            EXPECT_FALSE(second.Owner());
        }
        EXPECT_TRUE(TskShellUnit::Started());
        EXPECT_EQ(steps, (std::vector<std::string>{"root", "apartment"}));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"root", "apartment", "free root", "leave apartment"}));
    EXPECT_FALSE(TskShellUnit::Started());
}

}  // namespace
}  // namespace corvane::test
