#pragma once
// The platform's single-line edit (see CustomEdit.h).

#include "Platform/Gui/CustomEdit.h"

class QLineEdit;

namespace corvane {

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
    QLineEdit* LineEdit() const;
};

}  // namespace corvane
