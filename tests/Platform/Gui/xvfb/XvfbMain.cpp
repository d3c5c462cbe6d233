// Runs the real-window-system tests only inside the X server that
// scripts/xvfb-run-tests prepares; elsewhere (the headless run, a developer's
// own desktop) it reports itself skipped to CTest.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSkipped = 77;

bool InPreparedServer() {
    const char* prepared = std::getenv("CORVANE_XVFB");
    const char* display = std::getenv("DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return prepared && std::strcmp(prepared, "1") == 0 && display && *display &&
           !(platform && std::strcmp(platform, "offscreen") == 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!InPreparedServer()) {
        std::printf("skipped: run through scripts/xvfb-run-tests (needs Xvfb with openbox)\n");
        return kSkipped;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
