/*
 * Makes room before adding, so even capacity 0 keeps the newest line.
 */
#include "Client/ClientUI/Chat/MsgArray.h"

int TMsgArray::Add(const std::string& text) {
    while (Count() > 0 && Count() >= capacity_)
        Delete(0);
    return TStringList::Add(text);
}
