/*
 * Checks the mapping from Windows library names to Linux ones, and the loading and lookup on top
 * of it.
 */
#include "Platform/Base/Library.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace corvane;

// The folder and a .dll ending in any case are dropped, then lib and .so are added; the name keeps
// its own letter case.
TEST(Library, MapsTheSystemsFileNames) {
    EXPECT_EQ(PlatformLibraryName("Tarnwick.dll"), "libTarnwick.so");
    EXPECT_EQ(PlatformLibraryName("CORVANE.DLL"), "libCORVANE.so");
    EXPECT_EQ(PlatformLibraryName("Kestrine"), "libKestrine.so");
    EXPECT_EQ(PlatformLibraryName("C:\\x\\Tarnwick.dll"), "libTarnwick.so");
}

TEST(Library, AMissingFileIsEmpty) {
    EXPECT_EQ(TLibrary::Load("NoSuchLibrary.dll", "/nonexistent"), nullptr);
}

TEST(Library, ResolveFillsAFunctionOrSaysItIsMissing) {
    // The C library is in every process; its functions have known types.
    std::unique_ptr<TLibrary> libc = TLibrary::LoadSystem("libc.so.6");
    ASSERT_NE(libc, nullptr);
    decltype(&::strlen) length = nullptr;
    ASSERT_TRUE(libc->Resolve(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);
    // Starts as a valid function, so the null check proves that a failed Resolve clears the
    // pointer.
    decltype(&::strlen) missing = &::strlen;
    EXPECT_FALSE(libc->Resolve(missing, "no_such_function_here"));
    EXPECT_EQ(missing, nullptr);
}
