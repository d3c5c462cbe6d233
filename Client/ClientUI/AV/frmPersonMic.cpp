/*
 * Lists users in a four-column report and passes the ticked ones to a handler. SetManage copies
 * the records into rows, so the list is a snapshot: a later change in the table shows only after
 * SetManage is called again. Each row keeps its user id as caption text, which the disconnect
 * button turns back into a number.
 */
#include "Client/ClientUI/AV/frmPersonMic.h"

#include <cstdlib>
#include <string>

#include "Client/ClientUI/AV/PersonMicManage.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Strings.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

constexpr int kClientWidth = 364;
constexpr int kClientHeight = 301;

struct TColumn {
    const char* Caption;
    int Width;
    TAlignment Alignment;
};
// The first column shows a row's caption and the others its sub-items, so this order must match
// the order in which SetManage fills them.
constexpr TColumn kColumns[] = {{"用户号", 90, taLeftJustify},
                                {"昵称", 105, taLeftJustify},
                                {"等级", 60, taCenter},
                                {"连接时间", 80, taCenter}};

// Two digits for each part, as in 09:05:03; empty when the time has no calendar form.
std::string ClockText(const TDateTime& time) {
    const auto calendar = time.ToCalendar();
    if (!calendar)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", calendar->Hour, calendar->Minute, calendar->Second);
    return text;
}

// The whole text must be a decimal number: "1024" gives 1024, while empty text or "12a" gives 0,
// which the disconnect button takes as no user.
int NumberOrZero(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

TfrmPersonMic::TfrmPersonMic(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    SetCaption("我的私麦");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);
    SetClientSize(kClientWidth, kClientHeight);
    Label1 = new TLabel(this);
    Label1->SetParent(this);
    Label1->SetCaption("正在观看您私麦的用户：");
    Label1->SetBounds(8, 8, 240, 16);
    Label1->SetTransparent(true);
    lvPersonMic = new TskSkinListView(this);
    lvPersonMic->SetParent(this);
    // The list ends at 28 + 229 = 257, which leaves room for the button that starts at 265.
    lvPersonMic->SetBounds(8, 28, kClientWidth - 16, kClientHeight - 72);
    lvPersonMic->SetSkinData(skin);
    lvPersonMic->SetViewStyle(vsReport);
    lvPersonMic->SetCheckboxes(true);
    lvPersonMic->SetGridLines(true);
    lvPersonMic->SetReadOnly(true);
    lvPersonMic->SetRowSelect(true);
    for (const TColumn& c : kColumns) {
        TListColumn* column = lvPersonMic->Columns().Add();
        column->SetCaption(c.Caption);
        column->SetWidth(c.Width);
        column->SetAlignment(c.Alignment);
    }
    btnCutPersonMic = new TskSkinButton(this);
    btnCutPersonMic->SetParent(this);
    btnCutPersonMic->SetCaption("断开");
    btnCutPersonMic->SetSkinData(skin);
    btnCutPersonMic->SetBounds(kClientWidth - 88, kClientHeight - 36, 80, 26);
    btnCutPersonMic->OnClick = [this](TObject*) { btnCutPersonMicClick(); };
}

void TfrmPersonMic::SetManage(const TPersonMicManage* manage) {
    manage_ = manage;
    TListItems& items = lvPersonMic->Items();
    // Cleared before the null test, so that passing null leaves an empty list instead of the old
    // rows.
    items.Clear();
    if (manage_ == nullptr)
        return;
    for (int i = 0; i < manage_->GetCount(); ++i) {
        const TPersonMicInfo& info = manage_->GetItem(i);
        TListItem* row = items.Add();
        row->SetCaption(std::to_string(info.UserId));
        row->SubItems().Add(info.NickName);
        row->SubItems().Add(GetLevelName(info.Level));
        row->SubItems().Add(ClockText(info.ConnectTime));
        row->SetChecked(false);
    }
}

void TfrmPersonMic::btnCutPersonMicClick() {
    TListItems& items = lvPersonMic->Items();
    for (int i = items.Count() - 1; i >= 0; --i) {
        TListItem* row = items.Item(i);
        if (!row->Checked())
            continue;
        // The id comes from the row itself and not from the table, whose order may have changed
        // since the rows were made.
        const int userId = NumberOrZero(row->Caption());
        if (OnDisconnect && userId > 0)
            OnDisconnect(userId);
        items.Delete(i);
    }
}
