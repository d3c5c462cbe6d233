// Installing the host's application object and taking it back.

#include <gtest/gtest.h>

#include "Corvane/Library/LibraryApplication.h"
#include "Platform/Host/ManualHost.h"

// The objects are compared by address: the slot must hand out the very host it was given, and nil
// must bring back the object it was built on.
TEST(ApplicationSlotTest, HostAndThenNilLeaveTheSlotAsBefore) {
    TLibraryApplication own;
    TApplicationSlot slot(own);
    corvane::TManualHost host("/host/");
    EXPECT_EQ(&slot.Current(), &own);
    slot.SetApplication(&host);
    EXPECT_EQ(&slot.Current(), &host);
    EXPECT_EQ(slot.Current().ProgramFolder(), "/host/");
    slot.SetApplication(nullptr);
    EXPECT_EQ(&slot.Current(), &own);
    slot.SetApplication(nullptr);  // nil again changes nothing
    EXPECT_EQ(&slot.Current(), &own);
}

// With no loop, a timer id of 0 and a false PostMessage report the refusal, while the program
// folder still works.
TEST(ApplicationSlotTest, TheLibrarysOwnObjectHasNoLoop) {
    TLibraryApplication own;
    EXPECT_EQ(own.StartTimer(20, [] {}), 0u);
    EXPECT_FALSE(own.PostMessage(1, 2, 3, 4));
    EXPECT_FALSE(own.ProgramFolder().empty());
    EXPECT_EQ(own.ProgramFolder().back(), '/');
}
