#pragma once
// The hall and a room window built of plain Qt widgets, of the same sizes and
// with the same kinds and numbers of widgets as the program's (the hall's top
// bar, navigation list, search and page; the room's top bar, two chat views,
// chat editor with its font bar, user list and columns), filled with as many
// rows and lines: the yardstick of the memory benchmark and of the room at
// rest.

#include <QListWidget>
#include <QTextEdit>
#include <QWidget>
#include <memory>

namespace bench {

std::unique_ptr<QWidget> PlainHall();

struct TPlainRoom {
    std::unique_ptr<QWidget> window;
    QListWidget* users = nullptr;  // one row: the user himself
    QTextEdit* editor = nullptr;   // the chat editor
};
TPlainRoom PlainRoom();

}  // namespace bench
