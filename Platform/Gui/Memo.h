#pragma once
// The platform's memo (see CustomMemo.h).

#include "Platform/Gui/CustomMemo.h"

class QPlainTextEdit;

namespace corvane {

class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
    QPlainTextEdit* TextEdit() const;
};

}  // namespace corvane
