// The MDI side of forms: the main form's client window and its children.
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

int TCustomForm::MDIChildCount() const {
    return mdiClient_ ? mdiClient_->ChildCount() : 0;
}

TCustomForm* TCustomForm::MDIChildren(int index) const {
    return mdiClient_ ? mdiClient_->Children(index) : nullptr;
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    return mdiClient_ ? mdiClient_->ActiveChild() : nullptr;
}

void TCustomForm::Tile() {
    if (mdiClient_)
        mdiClient_->Tile();
}

void TCustomForm::Cascade() {
    if (mdiClient_)
        mdiClient_->Cascade();
}

void TCustomForm::Next() {
    if (mdiClient_)
        mdiClient_->Next();
}

void TCustomForm::AttachToMDIClient() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || !main->mdiClient_)
        throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    main->mdiClient_->AddChild(this);
}

// A child shown or hidden is told as a top-level form would be, and the
// client moves the activation.
void TCustomForm::MDIChildVisibleChanged() {
    const bool shown = Visible();
    if (shown)
        DoShow();
    else
        DoHide();
    TMessage show{WM_SHOWWINDOW, shown ? 1u : 0u, 0, 0};
    TWindowSystem::Instance().Deliver(this, show);
    if (auto* client = dynamic_cast<TMDIClient*>(Parent()))
        client->ChildVisibilityChanged(this);
}

}  // namespace corvane
