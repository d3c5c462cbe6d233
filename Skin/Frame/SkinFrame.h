#pragma once
// The skinned frame of a form. Placed on a form, it takes over the form's
// window procedure: it answers the non-client size, hit-test, paint and
// activation messages itself, draws caption, borders and caption buttons
// from the skin's form picture (or a plain three-pixel look without a skin),
// keeps the window region, maximises to the work area, rolls up to the
// caption, and passes skin changes on to the skinned controls of the form.
// Everything it does not answer goes on to the form's own procedure.
//
//   ChangeSkinData:  objects from the skin (or the six plain buttons)
//                    -> size limits -> region -> repaint
//   messages:        HookWndProc, handlers in TskSkinFrameProc
//   caption objects: TskFrameObjects (placing: FrameObjectLayout.h)
//   painting:        TskFramePainter        region: TskFrameRegion
//   window states:   SkinFrameStates.cpp    show fade: TskFrameShowFade
//   object glows:    TskSkinFrameGlowLayers
//   layered border:  TskFrameLayerLink (the border itself: FormLayerBorder.h)
//   menus:           TskFrameMenuHost, TskFrameSystemMenu, TskFrameMainMenuKeys
//   MDI:             TskFrameMDI

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/WindowProcHook.h"
#include "Skin/Frame/ClientInActivePanel.h"
#include "Skin/Frame/FrameGeometry.h"
#include "Skin/Frame/FrameHitTest.h"
#include "Skin/Frame/FramePlacement.h"
#include "Skin/Frame/FrameSizeLimits.h"
#include "Skin/Menus/SkinMenuHost.h"

namespace corvane {

class IskFrameHint;
class TCanvas;
class TCustomImageList;
class TMenuItem;
class TPopupMenu;
class TskQuickButtonItems;
class TskSkinPopupMenu;
class TskTrayIcon;
class TTimer;
class TskSkinStatusBar;
class TskActiveSkinObject;
class TskFormLayerBorder;
class TskSkinData;
class TskSkinFrameGlowLayers;
class IskMainMenuBar;
class IskMDITabsBar;
class IskRibbon;
class TMDIClient;
class TskFrameLayerLink;
class TskFrameMDI;
class TskFrameObjects;
class TskFramePainter;
class TskFrameRegion;
class TskFrameShowFade;
class TskFrameMainMenuKeys;
class TskFrameMenuHost;
class TskFrameSystemMenu;

using TskAcceptToMDITabsBarEvent = std::function<void(bool& accept)>;

// The frame's caption icons: the form's biSystemMenu, biMinimize and
// biMaximize, and its own two.
using TskBorderIcons = unsigned;
constexpr TskBorderIcons biRollUp = 8, biMinimizeToTray = 16;

enum TskPositionInMonitor { skpDefault, skpScreenCenter, skpDesktopCenter };

using TskCaptionPaintEvent = std::function<void(TCanvas& canvas, const TRect& r, bool active)>;
using TskActivateCustomObjectEvent = std::function<void(const std::string& idName, bool& objectVisible)>;
using TskObjectEvent = std::function<void(const std::string& idName)>;
using TskObjectMouseEvent = std::function<void(const std::string& idName, int x, int y,
                                               const TRect& objectRect, TMouseButton button)>;
using TskObjectMoveEvent =
    std::function<void(const std::string& idName, int x, int y, const TRect& objectRect)>;
using TskPaintEvent =
    std::function<void(const std::string& idName, TCanvas& canvas, const TRect& objectRect)>;

class TskSkinFrame : public TComponent, public ISkinMenuHost {
public:
    // `owner` must be a form; anything else fails with std::bad_cast.
    explicit TskSkinFrame(TComponent* owner);
    ~TskSkinFrame() override;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    // --- skin --------------------------------------------------------------------------
    TskSkinData* SkinData() const override { return skinData_; }
    void SetSkinData(TskSkinData* value);
    // Stored only: the skin of the form's menus when set.
    TskSkinData* MenusSkinData() const override { return menusSkinData_; }
    void SetMenusSkinData(TskSkinData* value) { menusSkinData_ = value; }
    // Takes the objects, limits, region and look from the current skin.
    void ChangeSkinData();
    bool SkinUsed() const { return skinUsed_; }
    bool Skinnable() const { return skinnable_; }
    bool SkinChanging() const { return skinChanging_; }
    // Between the skinned frame and the system's (the skin's SkinnableForm
    // changed): a maximised form is maximised again under the new frame.
    void ChangeSkinnable(bool value);

    // --- size and state ------------------------------------------------------------------
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState value);
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    // Above 0: the form's client size after each skin application.
    int ClientWidth = 0, ClientHeight = 0;
    bool AlwaysResize = false;
    bool MaximizeOnFullScreen = false;
    TskPositionInMonitor PositionInMonitor = skpDefault;
    bool Magnetic = false;
    int MagneticSize = 5;

    // --- caption -----------------------------------------------------------------------
    TskBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TskBorderIcons value);
    bool HideCaptionButtons = false;
    bool ShowIcon = false;
    TFont& DefCaptionFont() { return defCaptionFont_; }
    TFont& DefInActiveCaptionFont() { return defInActiveCaptionFont_; }
    TBitmap& LogoBitMap() { return logo_; }
    bool LogoBitMapTransparent = false;
    TskCaptionPaintEvent OnCaptionPaint;
    // The small buttons at the left end of the caption, drawn only with an image list.
    TskQuickButtonItems& QuickButtons() { return *quickButtons_; }
    TCustomImageList* QuickImageList() const { return quickImageList_; }
    void SetQuickImageList(TCustomImageList* value);
    bool QuickButtonsShowHint = false;
    bool QuickButtonsShowDivider = true;
    // The skinned hint window (not owned; let go of when it is freed);
    // none: no hints.
    IskFrameHint* SkinHint() const { return skinHint_; }
    void SetSkinHint(IskFrameHint* value);
    // The caption objects show their hints through SkinHint.
    bool ShowObjectHint = false;
    bool UseFormCursorInNCArea = false;
    bool DisableSystemMenu = false;
    bool UseDefaultObjectHint = true;
    bool AlwaysMinimizeToTray = false;
    bool AlwaysShowInTray = false;

    // --- transparency ------------------------------------------------------------------
    bool AlphaBlend() const;
    void SetAlphaBlend(bool value);
    // Fades the form in when it is shown.
    bool AlphaBlendAnimation = false;
    int AlphaBlendValue() const;
    void SetAlphaBlendValue(int value);

    // --- inactive client ---------------------------------------------------------------
    // An inactive form's client area shows a frozen picture of itself.
    bool ClientInActiveEffect = false;
    TskClientInActiveEffect ClientInActiveEffectType = skieSemiTransparent;
    void ShowInactivePanel();
    void HideInactivePanel();
    TskClientInActivePanel* InactivePanel() const { return inactivePanel_.get(); }

    // --- events ------------------------------------------------------------------------
    TNotifyEvent OnChangeSkinData, OnBeforeChangeSkinData, OnAfterChangeSkinData;
    TNotifyEvent OnActivate, OnDeActivate;
    TNotifyEvent OnChangeRollUpState, OnMinimize, OnRestore, OnMaximize;
    TNotifyEvent OnMinimizeToTray, OnRestoreFromTray;
    TNotifyEvent OnSkinMenuOpen, OnSkinMenuClose;
    TskActivateCustomObjectEvent OnActivateCustomObject;
    TskObjectEvent OnMouseEnterEvent, OnMouseLeaveEvent;
    TskObjectMouseEvent OnMouseDownEvent, OnMouseUpEvent;
    TskObjectMoveEvent OnMouseMoveEvent;
    TskPaintEvent OnPaintEvent;

    // --- what the objects and the program use ------------------------------------------------
    TCustomForm& Form() const { return form_; }
    bool GetFormActive() const { return formActive_; }
    bool RolledUp() const { return rolledUp_; }
    bool FrameMaximized() const { return frameState_ == wsMaximized; }
    // Normal or maximised; an MDI child also records its minimised state.
    TWindowState FrameState() const { return frameState_; }
    // Minimised by the system, or an MDI child shrunk to its caption.
    bool FrameMinimized() const { return frameState_ == wsMinimized || form_.WindowState() == wsMinimized; }
    const TRect& RestoreBounds() const { return restoreBounds_; }
    void SetRollUpState(bool value);
    // Nothing without a tray icon.
    TskTrayIcon* TrayIcon() const { return trayIcon_; }
    void SetTrayIcon(TskTrayIcon* value);
    // Its size grip is switched off while the form is maximised.
    TskSkinStatusBar* StatusBar() const { return statusBar_; }
    void SetStatusBar(TskSkinStatusBar* value);
    void MinimizeToTray();
    void RestoreFromTray();
    // Redraws one object at once, over the window.
    void DrawSkinObject(TskActiveSkinObject& object);
    void RedrawFrame();
    // Hover tracking over the objects, in frame coordinates.
    void UpdateHotObject(int x, int y, bool inFrame);
    void ResetObjectStates();
    void StartFadeTimer();
    // The glows of the hot caption objects.
    TskSkinFrameGlowLayers& GlowLayers() const { return *glowLayers_; }
    void StartAnimationTimer();
    // The object opens a menu under `screenRect`: false while the frame has
    // no menu engine, and the object gives its pressed state up.
    bool PopupObjectMenu(TMenuItem* item, const TRect& screenRect, bool popupUp);
    // --- system and tray menus (TskFrameSystemMenu) ------------------------------------------
    // The program's own system menu (not owned; none: the standard items only).
    TPopupMenu* SystemMenu() const;
    void SetSystemMenu(TPopupMenu* value);
    // The standard items join the program's system menu.
    bool UseDefaultSysMenu = true;
    // The system menu's items, rebuilt for the current state each time.
    TMenuItem* GetSystemMenu();
    // The system menu at a screen point (a right click on the caption) or
    // beside a screen rectangle.
    void PopupSystemMenu(int x, int y);
    void PopupSystemMenuAtRect(const TRect& r);
    // Alt+Space: the system menu under the caption's system-menu objects.
    void ShowSystemMenuAtButton();
    // The form's shortcuts (installed as its OnShortCut): the frame's own
    // OnShortCut first, then Alt+Space.
    void FormShortCut(TMessage& message, bool& handled);
    TShortCutEvent OnShortCut;
    // A key while a menu of the frame is open: to its deepest level; Escape
    // past the last level closes the menu.
    void MenuKeyDown(int key);
    // The menu the frame gives a tray icon that has none of its own.
    TskSkinPopupMenu* TrayMenu() const;
    // The caption buttons' hints by command, from the skin's text table.
    void UpdateObjectHints();
    // The menu engine's settings.
    bool UseSkinFontInMenu() const;
    void SetUseSkinFontInMenu(bool value);
    int DefMenuItemHeight() const;
    void SetDefMenuItemHeight(int value);
    TFont& DefMenuItemFont();
    int MaxMenuItemsInWindow() const;
    void SetMaxMenuItemsInWindow(int value);
    // The menus' translucency and fade-in (the frame's value starts at 200).
    bool MenusAlphaBlend() const;
    void SetMenusAlphaBlend(bool value);
    bool MenusAlphaBlendAnimation() const;
    void SetMenusAlphaBlendAnimation(bool value);
    std::uint8_t MenusAlphaBlendValue() const;
    void SetMenusAlphaBlendValue(std::uint8_t value);
    // --- the menus' host ---------------------------------------------------------------------
    // The frame's menu engine: none yet, so menus of the frame do not open.
    TskSkinMenu* SkinMenu() override;
    TCustomForm* HostForm() const override { return &form_; }
    void SkinMenuOpen() override;
    // A skinned menu of the frame closed (message 1228): its button comes up.
    void SkinMenuClose() override;
    bool MenuActive() const;
    // Screen rectangle of an object rectangle.
    TRect ObjectScreenRect(const TRect& objectRect) const;
    void DrawFormIcon(TCanvas& canvas, int x, int y);
    TSize GetSmallIconSize() const { return {16, 16}; }
    // The form's icon, drawn at the small icon size, has pixels with alpha.
    bool IconHasAlphaChannel() const;

    void DoObjectPaint(const std::string& idName, TCanvas& canvas, const TRect& r);
    void DoObjectMouseDown(const std::string& idName, int x, int y, const TRect& r, TMouseButton b);
    void DoObjectMouseUp(const std::string& idName, int x, int y, const TRect& r, TMouseButton b);
    void DoObjectMouseMove(const std::string& idName, int x, int y, const TRect& r);
    void DoObjectMouseEnter(const std::string& idName);
    void DoObjectMouseLeave(const std::string& idName);

    const std::vector<std::unique_ptr<TskActiveSkinObject>>& SkinObjects() const;
    TskActiveSkinObject* FindObject(const std::string& idName) const;
    int HotObject() const;

    // --- layered border (TskFrameLayerLink) -------------------------------------------------
    TskFormLayerBorder* LayerBorder() const;
    // The skin's layer picture surrounds this form now: layered borders are
    // on, the skin has one, the form is skinned with a frame, not an MDI
    // child, the border is not suspended and layered windows show.
    bool IsLayeredBorderUsed() const;
    // Only the caption shows: a rolled-up full frame, or a minimised form
    // that is not the main form.
    bool IsCaptionOnlyState() const;
    // The application was restored: the main form's other forms are shown
    // again and the main form last, so their borders stack as the forms do.
    void RestoreLayeredForms();
    // Every visible stay-on-top form is brought back above the others.
    void BringStayOnTopForms();
    // The form's bounds are kept across a skin change or a switch of the
    // layered border, so the frame's outer edge stays where it was.
    void SaveFrameBounds();
    void RestoreFrameBounds();
    bool InSizeMove() const { return inSizeMove_; }
    // The show fade is running.
    bool ShowFadeRunning() const;
    bool MaximizedRolledUp() const { return maximizedRolledUp_; }
    // Where a form dragged to (left, top) goes with magnetic edges.
    TPoint MagneticPosition(int left, int top);

    // --- geometry and limits -------------------------------------------------------------
    int GetMinWidth() const;
    int GetMinHeight() const;
    int GetMaxWidth() const;
    int GetMaxHeight() const;
    bool IsSizeable() const;
    int GetDefCaptionHeight() const;
    int GetDefButtonSize() const;
    const TskFrameGeometry& Geometry() const { return geometry_; }
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    void CalcFrameGeometry();
    TRect MapSkinRect(const TRect& r) const;
    void LayoutObjects();
    void LayoutPlainCaption();
    const TRect& GetPlainCaptionRect() const { return plainCaptionRect_; }
    void UpdateRegion(bool relayout);
    // How many skin regions the frame made (a region is made only when what
    // it depends on changed).
    int RegionBuilds() const;
    TPoint ScreenToFrame(TPoint p) const;
    int SkinHitTest(TPoint p) const;
    int PlainHitTest(TPoint p) const;

    // --- painting --------------------------------------------------------------------------
    void PaintSkinFrame(TCanvas& canvas);
    void PaintPlainFrame(TCanvas& canvas);
    void PaintClientBackground(TCanvas& canvas);
    // The MDI client window's background: the skin's MDI picture when it has
    // one, else the form's background; the logo in the middle.
    void PaintMDIClientBackground(TCanvas& canvas);
    void SetCaptionActive(bool animate);

    // --- window states ---------------------------------------------------------------------
    void MaximizeFrame();
    void RestoreFrame();
    void MinimizeFrame();
    // The width one pixel away and back: the form lays itself out again and
    // the frame makes its region, caption layout and layered border anew,
    // once, for the size it returns to.
    void NudgeWidth();
    // The form took a new size: region, caption layout and layered border
    // follow it (not for the step away of a nudge).
    void FrameSized();
    void CentreInMonitor();
    // A full layered border is shown: it draws the frame and its objects.
    bool LayeredFullBorderShowing() const;
    // The command handlers of the system menu and the caption buttons.
    void RestoreCommand();
    void CloseCommand();

    // --- main menu bar (TskFrameMainMenuKeys) ---------------------------------------------
    // The bar showing the form's main menu (not owned; it unlinks itself).
    IskMainMenuBar* MainMenuBar() const;
    void SetMainMenuBar(IskMainMenuBar* value);
    // The bar's keyboard mode or one of its menus is running.
    bool MainMenuActive() const;
    void SetMainMenuActive(bool value);
    void SetMenuActive(bool value);
    TNotifyEvent OnMainMenuEnter;
    // The bar's keys go to it: hooked while the keyboard mode runs.
    void HookApp();
    // Leaves the keyboard mode: the bar's items come up.
    void SkinMainMenuClose();

    // --- MDI (TskFrameMDI) -------------------------------------------------------------------
    // The MDI tabs bar listing the children (not owned; it unlinks itself).
    IskMDITabsBar* MDITabsBar() const;
    void SetMDITabsBar(IskMDITabsBar* value);
    // The ribbon at the top of the form (not owned; it unlinks itself).
    IskRibbon* SkinRibbon() const;
    void SetSkinRibbon(IskRibbon* value);
    // A child's frame may keep its child off the tabs bar.
    TskAcceptToMDITabsBarEvent OnAcceptToMDITabsBar;
    bool MDIChildMaximized() const;
    // The main form's client area left by its aligned controls.
    void GetMDIClientArea(TRect& r) const;
    void RealignChildren();
    void AddChildMenuItem(TCustomForm* child);
    void RemoveChildMenuItem(TCustomForm* child);
    void RenameChildMenuItem(TCustomForm* child);
    void CheckChildMenuItems();
    void AddChildTab(TCustomForm* child);
    void RemoveChildTab(TCustomForm* child);
    void RedrawChildTab(TCustomForm* child);
    void RefreshMenuBar();
    void RefreshTabsBar();
    // The caption the frame shows: with a maximised child, the main form's
    // caption followed by the child's in brackets.
    std::string FrameCaption() const;
    // The form window's top left on the screen (an MDI child's lies in its
    // parent's client area).
    TPoint WindowOrigin() const;
    // A child of the main form went away: its item and tab go too.
    void MDIChildGone(TCustomForm* child);
    // The MDI client window's procedure while the frame holds it.
    void MDIClientWndProc(TMessage& m);

private:
    // The frame's parts work on its state.
    friend class TskSkinFrameProc;
    friend class TskFrameLayerLink;
    friend class TskFrameMDI;
    friend class TskFrameObjects;
    friend class TskFramePainter;
    friend class TskFrameRegion;

    void HookWndProc(TMessage& m);
    void CallOld(TMessage& m);
    void ApplyWindowState(TWindowState value);
    void ApplySizeLimits();
    void StopTimers();
    bool HasFrame() const;
    bool IsFormMinimized() const;
    TskSizeLimitInput LimitInput() const;
    TskHitTestState HitTestState() const;
    TRect MonitorRect(bool workArea) const;
    void PlaceFloatingObjects();
    // The layered border draws the whole frame now (no non-client area).
    bool LayeredFullBorder() const;

    TCustomForm& form_;
    // In front of the form's window procedure while the frame lives.
    TWindowProcHook hook_;
    // Expires with the frame: the window procedure learns that a message freed it.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    TskSkinData* skinData_ = nullptr;
    TskSkinData* menusSkinData_ = nullptr;
    bool skinnable_ = true;
    bool skinUsed_ = false;
    bool skinChanging_ = false;
    bool formActive_ = false;
    TWindowState windowState_ = wsNormal;
    IskFrameHint* skinHint_ = nullptr;
    TComponent* skinHintComponent_ = nullptr;
    TWindowState frameState_ = wsNormal;
    bool rolledUp_ = false;
    bool maximizedRolledUp_ = false;
    bool rolledUpBeforeMaximize_ = false;
    TRect restoreBounds_;
    int heightBeforeRollUp_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    TskBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize | biRollUp;
    TFont defCaptionFont_;
    TFont defInActiveCaptionFont_;
    TBitmap logo_;
    bool inSizeMove_ = false;
    bool sizedInLoop_ = false;
    // Within NudgeWidth's step away; a size change there waits for the step back.
    bool nudging_ = false;
    bool nudgeSizePending_ = false;
    bool positionPending_ = true;
    TskFrameGeometry geometry_;
    TRect plainCaptionRect_;
    TCustomImageList* quickImageList_ = nullptr;
    TComponentPtr<TskClientInActivePanel> inactivePanel_;
    TskTrayIcon* trayIcon_ = nullptr;
    TskSkinStatusBar* statusBar_ = nullptr;
    // The parts, each with one job.
    std::unique_ptr<TskFrameObjects> objects_;
    std::unique_ptr<TskFrameRegion> region_;
    std::unique_ptr<TskFramePainter> painter_;
    std::unique_ptr<TskFrameShowFade> showFade_;
    std::unique_ptr<TskSkinFrameGlowLayers> glowLayers_;
    std::unique_ptr<TskFrameMenuHost> menus_;
    std::unique_ptr<TskFrameMainMenuKeys> mainMenuKeys_;
    std::unique_ptr<TskFrameSystemMenu> systemMenu_;
    std::unique_ptr<TskQuickButtonItems> quickButtons_;
    std::unique_ptr<TskFrameMDI> mdi_;
    std::unique_ptr<TskFrameLayerLink> layer_;
};

}  // namespace corvane
