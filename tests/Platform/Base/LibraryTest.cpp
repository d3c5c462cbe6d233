#include "Platform/Base/Library.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(Library, MapsTheSystemsFileNames) {
    EXPECT_EQ(PlatformLibraryName("Tarnwick.dll"), "libTarnwick.so");
    EXPECT_EQ(PlatformLibraryName("CORVANE.DLL"), "libCORVANE.so");
    EXPECT_EQ(PlatformLibraryName("Kestrine"), "libKestrine.so");
    EXPECT_EQ(PlatformLibraryName("C:\\x\\Tarnwick.dll"), "libTarnwick.so");
}

TEST(Library, AMissingFileIsEmpty) {
    EXPECT_EQ(TLibrary::Load("NoSuchLibrary.dll", "/nonexistent"), nullptr);
}
