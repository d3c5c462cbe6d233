// The program's code as linked: the functions the hall and a room run lie
// side by side (Client/Program/HotFunctions.ld, written by
// scripts/hot-functions).

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "CorvaneTestPaths.h"

namespace {

const QString kClient = CORVANE_PROGRAM_DIR "/Client";

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Size of the named section of `file` (readelf's table), -1 when it has none.
long long SectionSize(const QString& file, const QString& name) {
    const QRegularExpression row("\\]\\s+" + QRegularExpression::escape(name) +
                                 "\\s+\\S+\\s+[0-9a-f]+\\s+[0-9a-f]+\\s+([0-9a-f]+)\\s");
    const QRegularExpressionMatch match = row.match(Output("readelf", {"-SW", file}));
    return match.hasMatch() ? match.captured(1).toLongLong(nullptr, 16) : -1;
}

// The functions the list names (their sections' names less the prefix).
QStringList ListedFunctions() {
    QFile list(CORVANE_TEST_DATA "/../Client/Program/HotFunctions.ld");
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QStringList functions;
    const QRegularExpression entry("^\\s*\\*\\(\\.text\\.(?:(?:unlikely|startup|hot|exit)\\.)?(\\S+)\\)$");
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line));
        if (match.hasMatch())
            functions << match.captured(1);
    }
    return functions;
}

TEST(ProgramCodeLayout, TheHotFunctionsLieTogetherAtTheStartOfTheCode) {
    const QStringList listed = ListedFunctions();
    ASSERT_GT(listed.size(), 100) << "Client/Program/HotFunctions.ld is missing or nearly empty";
    const long long hot = SectionSize(kClient, ".text.hot");
    const long long rest = SectionSize(kClient, ".text");
    ASSERT_GT(hot, 0) << "the link did not place the listed functions together";
    EXPECT_LT(hot, rest) << "the hot part is meant to be the smaller one";
}

// Functions renamed or removed since the list was written fall out of the
// hot part one by one; past a tenth, the list is written again.
TEST(ProgramCodeLayout, MostListedFunctionsStillExist) {
    const QStringList listed = ListedFunctions();
    ASSERT_FALSE(listed.isEmpty());
    QSet<QString> symbols;
    for (const QString& line : Output("nm", {"--defined-only", kClient}).split('\n'))
        symbols.insert(line.section(' ', 2));
    int gone = 0;
    for (const QString& function : listed)
        gone += symbols.contains(function) ? 0 : 1;
    EXPECT_LT(gone * 10, listed.size())
        << gone << " of " << listed.size() << " listed functions are gone: run scripts/hot-functions";
}

}  // namespace
