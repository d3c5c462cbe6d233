// What the program loads before its first line runs: the window stack, not
// the network stack. Qt Network and what it brings (Kerberos, proxy
// resolution) load with the page-fetch module on the first page.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "CorvaneTestPaths.h"

namespace {

// The loader's list of the libraries of `file` and what they bring (what ldd
// shows), without running anything of it.
QString LoadedLibraries(const QString& file) {
    QProcess loader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
    loader.setProcessEnvironment(environment);
    loader.start("/lib64/ld-linux-x86-64.so.2", {"--list", file});
    if (!loader.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(loader.readAllStandardOutput());
}

TEST(ProgramLibraries, StartWithTheWindowStackAndWithoutTheNetworkStack) {
    const QString loaded = LoadedLibraries(CORVANE_PROGRAM_DIR "/Client");
    ASSERT_TRUE(loaded.contains("libQt6Widgets.so")) << loaded.toStdString();
    for (const char* library : {"libQt6Network.so", "libgssapi_krb5.so", "libkrb5.so", "libproxy.so"})
        EXPECT_FALSE(loaded.contains(library)) << library;
}

TEST(ProgramLibraries, ThePageFetchModuleBringsTheNetworkStack) {
    EXPECT_TRUE(LoadedLibraries(CORVANE_PROGRAM_DIR "/libClientPageFetch.so").contains("libQt6Network.so"));
}

}  // namespace
