#include "RealInput.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>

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

bool TRealInput::DoubleClick(int button) {
    return Run({"click", "--repeat", "2", "--delay", "80", std::to_string(button)});
}

bool TRealInput::Type(const std::string& text) {
    // A character outside the keyboard map is typed by remapping a spare key
    // for it; a busy client can read that key before it has seen the new
    // map and lose the character. Such text goes slower, one character at a
    // time after the map has settled.
    const bool keyboardOnly =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return Run({"type", "--delay", keyboardOnly ? "20" : "150", text});
}

bool TRealInput::Key(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"key", "--delay", "40"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Run(args);
}

}  // namespace corvane
