#include "RealInput.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace corvane {

bool TRealInput::Run(const std::vector<std::string>& args) {
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), list);
    bool ok = xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
              xdotool.exitCode() == 0;
    EXPECT_TRUE(ok) << "xdotool " << list.join(' ').toStdString() << ": "
                    << xdotool.readAllStandardError().toStdString();
    return ok;
}

bool TRealInput::MoveTo(TPoint p) {
    return Run({"mousemove", std::to_string(p.X), std::to_string(p.Y)});
}

bool TRealInput::Press(int button) {
    return Run({"mousedown", std::to_string(button)});
}

bool TRealInput::Release(int button) {
    return Run({"mouseup", std::to_string(button)});
}

bool TRealInput::Type(const std::string& text) {
    return Run({"type", "--delay", "20", text});
}

bool TRealInput::Key(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"key", "--delay", "40"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Run(args);
}

}  // namespace corvane
