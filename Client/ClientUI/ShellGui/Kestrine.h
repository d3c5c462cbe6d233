#pragma once
// The program's data module: the two skins every window is drawn with, the
// shared image lists, and the program-wide catalogues, lists and values the
// login road writes and the room windows read. Created first and destroyed
// last; everything here lives on the main thread.
//
// Creation goes on past a step that fails: the failure is logged and that
// step's object is left empty (a skin without looks, an empty list), so every
// program-wide object exists afterwards and later code may use it unguarded.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Client/ClientUI/Shell/KeyedList.h"
#include "Client/ClientUI/Shell/SealInfo.h"
#include "Platform/Gui/Component.h"

class TResDLL;
class TEmotionManager;
class TGiftInfoManager;
class TColorWordManager;

namespace corvane {
class TCustomImageList;
class TImageList;
class TskCompressedStoredSkin;
class TskResourceStrData;
class TskScreenFormList;
class TskPngImageList;
class TskPngImageStorage;
class TskSkinData;
class TStringList;
}  // namespace corvane

// Font texts of the chat line, the horn, the room notice and
// the system notice.
struct TUserFont {
    std::string Chat;
    std::string Laba;
    std::string RoomNotice;
    std::string SystemNotice;
};

using TSealList = TKeyedList<TSealInfo>;

class TgKestrine : public corvane::TComponent {
public:
    using TLog = std::function<void(std::string_view)>;

    // Makes the components, empty; `log` receives the lines of failures
    // (the program's log by default).
    explicit TgKestrine(corvane::TComponent* owner, TLog log = {});
    ~TgKestrine() override;

    // The create event: every step in order; `programFolder` is the
    // executable's folder (with or without a trailing "/"). With
    // `windowPartsLater`, the second skin and the image lists, which only the
    // hall and the room windows show, wait for LoadWindowParts.
    void DataModuleCreate(const std::string& programFolder, bool windowPartsLater = false);
    // Loads the second skin and fills the image lists, once, when
    // DataModuleCreate left them for later.
    void LoadWindowParts();
    // The destroy event: frees what the data module owns and clears the
    // program-wide pointers to it.
    void DataModuleDestroy();
    // The application's handler of exceptions the message loop leaves: one
    // log line with the message; nothing is shown.
    void ApplicationException(corvane::TObject* sender, const std::exception& e);

    corvane::TImageList* imgLstUserOrder;  // 16 x 16: level icons, then order icons
    corvane::TImageList* FaceList;         // 40 x 40: cell n is avatar n
    corvane::TImageList* imgLstMicro;      // 16 x 16
    corvane::TskPngImageList* PngSeal;     // 45 x 22, filled by the room window
    corvane::TImageList* imgSeal;          // 65 x 32, filled by the room window
    // The texts of the skin library's menus, hints and message box buttons;
    // both skin data refer to them, so they outlive both.
    std::unique_ptr<corvane::TskResourceStrData> interfaceTexts;
    // The program's forms, which both skin data tell of a reload or of their
    // end; it outlives both.
    std::unique_ptr<corvane::TskScreenFormList> skinForms;
    // Each skin data refers to its stored skin, which therefore outlives it.
    std::unique_ptr<corvane::TskCompressedStoredSkin> storedSkin1;
    std::unique_ptr<corvane::TskSkinData> skinData1;
    std::unique_ptr<corvane::TskCompressedStoredSkin> storedSkin2;
    std::unique_ptr<corvane::TskSkinData> skinData2;  // the room window's frame
    corvane::TskPngImageStorage* pngUserList;
    corvane::TImageList* imgLstNavigation;  // 42 x 41

private:
    // Runs one creation step; a failure goes to the exception handler.
    void Step(const std::function<void()>& step);
    void LoadSkin(corvane::TskCompressedStoredSkin& stored, corvane::TskSkinData& data,
                  const std::string& file);
    void LoadFilterWords(const std::string& file);
    void FillImageLists();
    void LoadUserListBadge();

    TLog log_;
    bool handlerSet_ = false;
    bool windowPartsLoaded_ = true;
    std::unique_ptr<TResDLL> resDll_;
    std::unique_ptr<TEmotionManager> emotionManager_;
    std::unique_ptr<TGiftInfoManager> giftInfoManager_;
    std::unique_ptr<TGiftInfoManager> worldGiftInfoManager_;
    std::unique_ptr<TColorWordManager> colorWordManager_;
    std::unique_ptr<corvane::TStringList> filterWords_;
    std::unique_ptr<TSealList> sealList_;
};

// The data module and what it owns (null before its creation and after its
// destruction).
extern TgKestrine* gKestrine;
extern TResDLL* gResDll;  // over "Kestrine.DLL" in the program folder
extern TEmotionManager* gEmotionManager;
extern TGiftInfoManager* gGiftInfoManager;       // "GiftItem\gift.xml"
extern TGiftInfoManager* gWorldGiftInfoManager;  // "GiftItem\WorldGift.xml"
extern TColorWordManager* gColorWordManager;
extern corvane::TStringList* FilterWords;  // each entry is shown as "***"
extern TSealList* gSealList;

// Values of the last successful login.
extern std::string AppPath;  // the program folder, trailing separator
extern std::string UserConfigFile;
extern std::string UserId;
extern std::uint16_t LoginLineCode;
extern TUserFont UserFont;

// The unit's shut-down: clears the texts above.
void FinalizeKestrine();
