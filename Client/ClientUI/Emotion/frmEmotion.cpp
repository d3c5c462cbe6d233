/*
 * Runs the pop-up that offers emotions in tabs. The constructor makes one tab and frame per
 * catalogue group, then pictures are loaded in small batches, each batch posting a message for the
 * next. FinishLoading picks the opening tab and lays the frames out. A click in a frame comes back
 * through Choose, which closes the picker before telling the opener.
 */
#include "Client/ClientUI/Emotion/frmEmotion.h"

#include <utility>

#include "Client/ClientUI/Emotion/FrameEmotion.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

TfrmEmotion* frmEmotion = nullptr;

namespace {

// Asks the picker to load the next few pictures.
constexpr UINT kLoadEmotions = WM_USER + 1;

// A Type text as the group's number; 1 when it is not a number.
int GroupNumber(const std::string& type) {
    return StrToIntDef(TrimControls(type), 1);
}

}  // namespace

TfrmEmotion::TfrmEmotion(TComponent* owner, TEmotionManager& manager, const std::string& folder,
                         TskSkinData* skin, TLoadPictures load)
    : TForm(owner), manager_(manager), folder_(folder) {
    if (!skin && gKestrine)
        skin = gKestrine->skinData1.get();
    SetCaption("选择表情");
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetShowInTaskBar(false);
    SetOwnerWindow(GetDesktopWindow());

    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetName("SkinFrame");
    SkinFrame->SetSkinData(skin);
    // The skin's frame decides the border; the client area keeps its size.
    SetClientSize(PickerWidth, PickerHeight);

    lblLoading = new TskSkinStdLabel(this);
    lblLoading->SetParent(this);
    lblLoading->SetBounds(16, 16, 200, 16);
    lblLoading->SetCaption("正在加载表情......");
    lblLoading->SetSkinData(skin);

    pgTab = new TskSkinPageControl(this);
    pgTab->SetParent(this);
    pgTab->SetAlign(alClient);
    pgTab->SetSkinDataName("tab");
    pgTab->SetSkinData(skin);
    // The tabs fill the client area, so they stay hidden while the loading label is to be seen.
    pgTab->SetVisible(false);

    // Close in turn runs OnClose, so losing the activation also clears the previews.
    OnDeactivate = [this](TObject*) { Close(); };
    OnClose = [this](TObject*, TCloseAction&) { HidePreviews(); };

    // The manager belongs to the caller and may be loaded already; its catalogue is needed before
    // CreateTabs, which reads the groups from it.
    if (!manager_.Loaded())
        manager_.LoadFromFolder(folder_);
    CreateTabs(skin);
    if (load == TLoadPictures::Now)
        StartLoading();
}

TfrmEmotion::~TfrmEmotion() {
    // Another picker may have been put in the global, so it is cleared when it still points here.
    if (frmEmotion == this)
        frmEmotion = nullptr;
}

// sheets_ and frames_ grow together: tab i has its sheet and its frame at index i, which
// LoadNextBatch and FinishLoading rely on.
void TfrmEmotion::CreateTabs(TskSkinData* skin) {
    const auto& tabs = manager_.Tabs();
    for (int i = 0; i < tabs.Count(); ++i) {
        auto* sheet = new TskSkinTabSheet(this);
        sheet->SetPageControl(pgTab);
        sheet->SetCaption(tabs[i].TabName);
        auto* frame = new TframeEmotion(this, folder_, skin);
        frame->SetName("FframeEmotion" + std::to_string(i));
        frame->SetParent(sheet);
        frame->SetAlign(alClient);
        frame->OnSelect = [this](const TFaceInfo& face) { Choose(face); };
        frame->OnCloseClick = [this](TObject*) { Close(); };
        sheets_.push_back(sheet);
        frames_.push_back(frame);
    }
}

void TfrmEmotion::WndProc(TMessage& message) {
    if (message.Msg == kLoadEmotions) {
        LoadNextBatch();
        return;
    }
    TForm::WndProc(message);
}

void TfrmEmotion::StartLoading() {
    // The constructor and each PopupAt may call this; the exchange lets the first call post the
    // message and makes later ones do nothing.
    if (!std::exchange(loadStarted_, true))
        PostMessage(Handle(), kLoadEmotions);
}

void TfrmEmotion::LoadNextBatch() {
    if (loaded_)
        return;
    const auto& faces = manager_.Faces();
    // nextFace_ carries the position from one message to the next, and emotions that are skipped
    // count too. Seven emotions take three turns: 0 to 2, 3 to 5, then 6 and the finish.
    for (int n = 0; n < LoadBatch && nextFace_ < faces.Count(); ++n, ++nextFace_) {
        const TFaceInfo& face = faces[nextFace_];
        const int group = GroupNumber(face.Type);
        // Group numbers count from 1: type "3" goes to frame 2, and a number without a tab is
        // passed over.
        if (group >= 1 && group <= FrameCount())
            Frame(group - 1)->AddEmotion(face);
    }
    if (nextFace_ < faces.Count())
        PostMessage(Handle(), kLoadEmotions);
    else
        FinishLoading();
}

int TfrmEmotion::DefaultTab() const {
    for (int i = 0; i < FrameCount(); ++i) {
        const TframeEmotion& frame = *Frame(i);
        // An empty frame is ruled out at the start; otherwise one members' emotion is enough to
        // end the inner loop and rule the tab out.
        bool open = frame.EmotionCount() > 0;
        for (int e = 0; open && e < frame.EmotionCount(); ++e)
            open = !IsMembersEmotion(frame.Emotion(e).Type);
        if (open)
            return i;
    }
    return 0;
}

void TfrmEmotion::FinishLoading() {
    loaded_ = true;
    // A user's first pick must be one he may send.
    if (FrameCount() > 0)
        pgTab->SetActivePage(sheets_[static_cast<std::size_t>(DefaultTab())]);
    if (!pgTab->Visible()) {
        pgTab->SetVisible(true);
        LayOutFrames();
    }
}

void TfrmEmotion::LayOutFrames() {
    for (TframeEmotion* frame : frames_)
        frame->LayOut();
}

TPoint TfrmEmotion::PopupOrigin(TPoint at, TSize size, TSize screen) {
    TPoint origin = at;
    // Opened at x 1800 on a 1920 wide screen, a picker of 460 would end at 2260, so it moves to
    // 1340 and ends at the pointer instead.
    if (at.X + size.cx > screen.cx)
        origin.X = at.X - size.cx;
    if (at.Y + size.cy > screen.cy)
        origin.Y = at.Y - size.cy;
    return origin;
}

void TfrmEmotion::PopupAt(TPoint at) {
    const TPoint origin = PopupOrigin(at, {Width(), Height()}, {Screen->Width(), Screen->Height()});
    SetBounds(origin.X, origin.Y, Width(), Height());
    StartLoading();
    pgTab->SetVisible(loaded_);
    // Each opening goes back to the first page of each tab. While pictures are still loading,
    // FinishLoading does this later.
    if (loaded_)
        LayOutFrames();
    Show();
    ActivateWindow(WA_ACTIVE);
}

void TfrmEmotion::Choose(const TFaceInfo& face) {
    // The handler may reopen the picker for another window: close first.
    const TFaceInfo chosen = face;
    Close();
    if (OnSelect)
        OnSelect(chosen);
}

void TfrmEmotion::HidePreviews() {
    // This also resets each frame's previewed emotion, so after reopening a click needs a mouse
    // move first.
    for (TframeEmotion* frame : frames_)
        frame->HidePreview();
}
