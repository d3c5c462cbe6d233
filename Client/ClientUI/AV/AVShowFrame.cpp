/*
 * Builds the video window's parts in code and wires their clicks, presses and engine events to the
 * frame's handlers. The constructor makes the name bar, the video area with the pictures and
 * spectrum lying on it, the tool strip and the user menu, in an order that later steps rely on,
 * then puts the window in its empty state. The parts are created with the frame as their owner and
 * kept as plain pointers, so the destructor deletes nothing itself.
 */
#include "Client/ClientUI/AV/AVShowFrame.h"

#include <memory>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/FrequencyBarsPanel.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Picture.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

// The video area gets what the name bar leaves, 206 - 20 = 186 pixels in height. The spectrum's
// bottom edge, 161 + 20 = 181, therefore lies inside it.
constexpr int kFrameWidth = 242;
constexpr int kFrameHeight = 206;
constexpr int kBottomHeight = 20;
constexpr int kTopLeft = 10;
constexpr int kTopWidth = 231;
constexpr int kTopHeight = 24;
constexpr int kToolSize = 22;
constexpr int kSpectrumLeft = 3;
constexpr int kSpectrumTop = 161;
constexpr int kSpectrumWidth = 70;
constexpr int kSpectrumHeight = 20;
constexpr int kBarButtonWidth = 20;

// Gives null while gKestrine is null; the builders pass that on to the parts as it is.
TskSkinData* ControlSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

// The owner and the parent are separate on purpose: the frame owns the part, while the parent is
// the panel it is shown in and whose coordinates its bounds use.
TskSkinPanel* NewPanel(TComponent* owner, TWinControl* parent, const char* element, TskSkinData* skin) {
    auto* panel = new TskSkinPanel(owner);
    panel->SetParent(parent);
    panel->SetSkinDataName(element);
    panel->SetSkinData(skin);
    return panel;
}

TskSkinSpeedButton* NewButton(TComponent* owner, TWinControl* parent, const char* element, TskSkinData* skin,
                              int left, int top, int width, int height) {
    auto* button = new TskSkinSpeedButton(owner);
    button->SetParent(parent);
    button->SetSkinDataName(element);
    button->SetSkinData(skin);
    button->SetBounds(left, top, width, height);
    return button;
}

TImage* NewStretchedImage(TComponent* owner, TWinControl* parent) {
    auto* image = new TImage(owner);
    image->SetParent(parent);
    image->SetStretch(true);
    return image;
}

// The graphic is handed over only after it has loaded, so without the resource library, or after a
// failed load, the image keeps what it had.
void LoadGif(TImage& image, const char* name) {
    if (gResDll == nullptr)
        return;
    auto gif = std::make_unique<TGifImage>();
    if (gResDll->LoadGifRes(*gif, name, "GIF"))
        image.Picture().SetGraphic(std::move(gif));
}

}  // namespace

TframeAVShow::TframeAVShow(TComponent* owner) : TFrame(owner) {
    SetBounds(0, 0, kFrameWidth, kFrameHeight);
    TskSkinData* skin = ControlSkin();
    // The video area must be built before the tool strip, whose panel is parented to it, and all
    // buttons must exist before ShowTools and EnableGifts use them.
    BuildNameBar(skin);
    BuildVideoClient(skin);
    BuildToolStrip(skin);
    BuildMenu();
    LoadPictures();
    ShowTools(false);
    EnableGifts(false);
    pnlSpectrum->SetVisible(false);
}

TframeAVShow::~TframeAVShow() = default;

void TframeAVShow::BuildNameBar(TskSkinData* skin) {
    pnlVideoBottom = NewPanel(this, this, "panel_video_bottom", skin);
    pnlVideoBottom->SetBounds(0, kFrameHeight - kBottomHeight, kFrameWidth, kBottomHeight);
    pnlVideoBottom->SetAlign(alBottom);
    imgGif = new TImage(this);
    imgGif->SetParent(pnlVideoBottom);
    imgGif->SetBounds(5, 2, 16, 16);
    // With a width of 242 this is 242 - 60 - 4 = 178, so the buttons start at 178, 198 and 218.
    // The name label runs from 24 to 174, which leaves a gap of 4 before the first button.
    const int buttonsLeft = kFrameWidth - 3 * kBarButtonWidth - 4;
    lblName = new TLabel(this);
    lblName->SetParent(pnlVideoBottom);
    lblName->SetAutoSize(false);
    lblName->SetBounds(24, 3, buttonsLeft - 28, 14);
    lblName->SetAlignment(taCenter);
    lblName->SetTransparent(true);
    lblName->SetCursor(crHandPoint);
    lblName->Font().SetName("宋体");
    lblName->Font().SetHeight(12);
    lblName->Font().SetStyle(fsUnderline);
    // The label stretches with the window while the three buttons below keep their distance from
    // the right edge, so a wider window gives its extra room to the name.
    lblName->SetAnchors(akLeft | akTop | akRight);
    lblName->OnClick = [this](TObject*) { NameClick(); };
    btnGift1 =
        NewButton(this, pnlVideoBottom, "toolbutton_video_gift1", skin, buttonsLeft, 1, kBarButtonWidth, 18);
    btnGift2 = NewButton(this, pnlVideoBottom, "toolbutton_video_gift2", skin, buttonsLeft + kBarButtonWidth,
                         1, kBarButtonWidth, 18);
    btnVideoRecvMenu = NewButton(this, pnlVideoBottom, "button_video_menu", skin,
                                 buttonsLeft + 2 * kBarButtonWidth, 1, kBarButtonWidth, 18);
    for (TControl* c : {static_cast<TControl*>(btnGift1), static_cast<TControl*>(btnGift2),
                        static_cast<TControl*>(btnVideoRecvMenu)})
        c->SetAnchors(akTop | akRight);
    btnGift1->OnClick = [this](TObject*) { btnGift1Click(); };
    btnGift2->OnClick = [this](TObject*) { btnGift2Click(); };
    btnVideoRecvMenu->OnClick = [this](TObject*) { btnVideoRecvMenuClick(); };
}

void TframeAVShow::BuildVideoClient(TskSkinData* skin) {
    pnlVideoClient = NewPanel(this, this, "panel_video_client", skin);
    pnlVideoClient->SetBounds(0, 0, kFrameWidth, kFrameHeight - kBottomHeight);
    pnlVideoClient->SetAlign(alClient);
    avngn = new TAVEngine2(this);
    avngn->SetParent(pnlVideoClient);
    avngn->SetAlign(alClient);
    // A click on the video counts as a click on the name and selects the user in the same way.
    avngn->OnClick = [this](TObject*) { NameClick(); };
    avngn->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        DragMouseDown(button, shift, x, y, true);
    };
    avngn->OnVideoOut = [this] { AVVideoOut(); };
    avngn->OnRefused = [this] { AVRefused(); };
    avngn->OnFFTOut = [this](const std::int16_t* data, std::uint32_t length) { AVFFTOut(data, length); };
    imgFlash = NewStretchedImage(this, avngn);
    imgFlash->SetAlign(alClient);
    imgFlash->SetVisible(false);
    // This picture gets no alignment, unlike imgFlash; pnlVideoClientResize has to size it by
    // hand.
    imgVideoBack = NewStretchedImage(this, avngn);
    // The pictures lie on the video: a click or press on them is one on it.
    for (TImage* picture : {imgFlash, imgVideoBack}) {
        // The handlers are copied, so the control's own must be set before this loop; one assigned
        // to the control later would not reach the pictures.
        picture->OnClick = avngn->OnClick;
        picture->OnMouseDown = avngn->OnMouseDown;
    }
    pnlSpectrum = new TSpectrumPanel(this);
    pnlSpectrum->SetParent(avngn);
    pnlSpectrum->SetSkinDataName("gauge_spectrum");
    pnlSpectrum->SetSkinData(skin);
    pnlSpectrum->SetBounds(kSpectrumLeft, kSpectrumTop, kSpectrumWidth, kSpectrumHeight);
    pnlSpectrum->SetSpacing(1);
    pnlVideoClient->OnResize = [this](TObject*) { pnlVideoClientResize(); };
    // Gives the background picture its first size. The tool strip does not exist yet at this
    // point, which is why the method tests pnlVideoTop for null.
    pnlVideoClientResize();
}

void TframeAVShow::BuildToolStrip(TskSkinData* skin) {
    pnlVideoTop = NewPanel(this, pnlVideoClient, "panel_video_top", skin);
    pnlVideoTop->SetBounds(kTopLeft, 1, kTopWidth, kTopHeight);
    pnlVideoTop->SetVisible(false);
    // A step of 24 puts the four tools at 2, 26, 50 and 74. The close button stands apart at 231 -
    // 22 - 2 = 207 and stays at the right edge when the strip is widened to the video.
    const int step = kToolSize + 2;
    btnZoomIn = NewButton(this, pnlVideoTop, "toolbutton_video_zoomin", skin, 2, 1, kToolSize, kToolSize);
    btnVideoSwitch =
        NewButton(this, pnlVideoTop, "toolbutton_video_switch", skin, 2 + step, 1, kToolSize, kToolSize);
    btnVideoSwitch->SetCheckedMode(true);
    btnAudioSwitch = NewButton(this, pnlVideoTop, "toolbutton_video_audioswitch", skin, 2 + 2 * step, 1,
                               kToolSize, kToolSize);
    btnAudioSwitch->SetCheckedMode(true);
    // Down means silent: it matches FAudioOn, which starts false, and OpenAV sets the button down
    // for the user's own microphone.
    btnAudioSwitch->SetDown(true);
    btnCaptureVideo =
        NewButton(this, pnlVideoTop, "toolbutton_video_capture", skin, 2 + 3 * step, 1, kToolSize, kToolSize);
    btnCloseVideo = NewButton(this, pnlVideoTop, "toolbutton_video_close", skin, kTopWidth - kToolSize - 2, 1,
                              kToolSize, kToolSize);
    btnCloseVideo->SetAnchors(akTop | akRight);
    btnCloseVideo->SetHint("关闭");
    btnCloseVideo->SetShowHint(true);
    // ShowTools leaves this button alone; only MakeMovable shows it, for private windows.
    btnCloseVideo->SetVisible(false);
    btnZoomIn->OnClick = [this](TObject*) { btnZoomInClick(); };
    btnVideoSwitch->OnClick = [this](TObject*) { btnVideoSwitchClick(); };
    btnAudioSwitch->OnClick = [this](TObject*) { btnAudioSwitchClick(); };
    btnCaptureVideo->OnClick = [this](TObject*) { btnCaptureVideoClick(); };
    btnCloseVideo->OnClick = [this](TObject*) { btnCloseVideoClick(); };
}

void TframeAVShow::BuildMenu() {
    popMenu = new TskSkinPopupMenu(this);
    popMenu->SetSkinData(ControlSkin());
    // Items appear in the order of these calls and are owned by the menu, not by the frame.
    auto add = [this](const char* caption, TNotifyEvent onClick) {
        auto* item = new TMenuItem(popMenu);
        item->SetCaption(caption);
        item->OnClick = std::move(onClick);
        popMenu->Items()->Add(item);
        return item;
    };
    // The lambda looks up the event when the item is clicked, not now, so the room can assign or
    // change its handlers after the window is built.
    N1 = add("选中聊天", [this](TObject*) { RaiseSelectUser(OnSelectUserToChat); });
    N2 = add("选中赠送", [this](TObject*) { RaiseSelectUser(OnSelectUserToGift); });
    // Kept in a member because btnVideoRecvMenuClick hides this item when the microphone kind is
    // not 1.
    N4 = add("取消主持", [this](TObject*) { RaiseSelectUser(OnCancelMic); });
    add("-", {});
    N3 = add("用户定位", [this](TObject*) { RaiseSelectUser(OnFindUserInUserList); });
}

// The waiting picture (a dozen frames) is decoded when a video is first
// opened (ShowWaiting): most windows of a room never show one.
void TframeAVShow::LoadPictures() {
    LoadGif(*imgVideoBack, "gifVideoBack");
}

void TframeAVShow::ShowWaiting() {
    // Once decoded, the picture stays in imgFlash for later openings; after a failed load it is
    // still empty, so the next opening tries again.
    if (imgFlash->Picture().Empty())
        LoadGif(*imgFlash, "gifVideoWait");
    imgFlash->SetVisible(true);
}

void TframeAVShow::pnlVideoClientResize() {
    imgVideoBack->SetBounds(0, 0, avngn->Width(), avngn->Height());
    // The strip keeps the video's width.
    if (pnlVideoTop != nullptr && pnlVideoTop->Visible())
        UpdateToolStrip();
}

void TframeAVShow::SetEngineFactory(media::AVEngineFactory factory, media::TAVIdentity identity) {
    avngn->SetEngineFactory(std::move(factory), identity);
}

void TframeAVShow::MakeMovable() {
    movable_ = true;
    // Passes false for a press off the video, so DragMouseDown checks the position against the
    // drag band instead of the microphone kind.
    auto drag = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        DragMouseDown(button, shift, x, y, false);
    };
    OnMouseDown = drag;
    pnlVideoBottom->OnMouseDown = drag;
    lblName->OnMouseDown = drag;
    // The button sits on the tool strip, so it is seen only while UpdateToolStrip shows the strip.
    btnCloseVideo->SetVisible(true);
}
