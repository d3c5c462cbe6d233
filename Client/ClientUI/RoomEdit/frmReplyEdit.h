#pragma once
// "编辑常用语": edits one list of quick or automatic replies. The list is
// read again from the shared Reply.dat when the editor opens and saved to it
// only by "确定"; "取消" leaves the file as it was.

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinListView;
}  // namespace corvane
class TReply;
class TfrmReplyInput;

class TfrmReplyEdit : public corvane::TForm {
public:
    static constexpr int DialogWidth = 520;
    static constexpr int DialogHeight = 300;
    static constexpr int ContentColumnWidth = 400;

    explicit TfrmReplyEdit(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);
    ~TfrmReplyEdit() override;

    // The store edited (not owned), its texts as they are in the file now.
    void SetReply(TReply* reply);
    // The reply input, made on first use.
    TfrmReplyInput& Input();

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinListView* lvReply;
    corvane::TskSkinButton* btnAdd;
    corvane::TskSkinButton* btnModify;
    corvane::TskSkinButton* btnDelete;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;

private:
    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();
    void btnOKClick();
    void FocusItem(int index);

    corvane::TskSkinData* skin_;
    TReply* reply_ = nullptr;
    TfrmReplyInput* input_ = nullptr;
};
