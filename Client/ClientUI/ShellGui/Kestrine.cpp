/*
 * Builds, holds and tears down the program's shared state: skins, image lists, catalogues, the
 * filter words and the exception handler. The constructor makes empty components, DataModuleCreate
 * then loads them through Step, and DataModuleDestroy clears the program-wide pointers and frees
 * the catalogues. With windowPartsLater set, the second skin, the strips and the badge wait for
 * LoadWindowParts, which must run before DataModuleDestroy because it reads through resDll_. The
 * skins, the interface texts and the image lists stay until the module itself is destroyed.
 */
#include "Client/ClientUI/ShellGui/Kestrine.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/InterfaceTexts.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Common/Utility/LogWriter.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Strings.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Window/SkScreenFormList.h"
#include "Skin/Tabs/PngImage.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/PngImageStorage.h"

using namespace corvane;

// Non-owning views. DataModuleCreate points the seven after gKestrine at objects held by the
// module's unique_ptrs, and DataModuleDestroy nulls them; gKestrine is not set there.
TgKestrine* gKestrine = nullptr;
TResDLL* gResDll = nullptr;
TEmotionManager* gEmotionManager = nullptr;
TGiftInfoManager* gGiftInfoManager = nullptr;
TGiftInfoManager* gWorldGiftInfoManager = nullptr;
TColorWordManager* gColorWordManager = nullptr;
TStringList* FilterWords = nullptr;
TSealList* gSealList = nullptr;
std::string AppPath;
std::string UserConfigFile;
std::string UserId;
std::uint16_t LoginLineCode = 0;
TUserFont UserFont;

namespace {

// The size has to be set before a strip is loaded, since LoadImageListRes divides the strip by the
// list's width and height to count cells.
TImageList* NewImageList(TComponent* owner, int width, int height) {
    auto* list = new TImageList(owner);
    list->SetSize(width, height);
    return list;
}

// Both skins get the same switches, so a change here alters every window. The data is given the
// address of `forms`, which must therefore outlive it.
std::unique_ptr<TskSkinData> NewSkinData(TskScreenFormList& forms) {
    auto data = std::make_unique<TskSkinData>(&forms);
    data->SetSkinnableForm(true);
    data->EnableSkinEffects = true;
    data->ShowButtonGlowFrames = true;
    data->ShowCaptionButtonGlowFrames = true;
    data->SetShowLayeredBorders(true);
    data->SetAeroBlurEnabled(true);
    data->DlgTreeViewDrawSkin = true;
    data->DlgListViewDrawSkin = true;
    data->AnimationForAllWindows = false;
    data->SetSkinIndex(0);
    return data;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// skinForms must stay declared ahead of both skin data, whose initialisers dereference it. An
// empty `log` falls back to WriteLog.
TgKestrine::TgKestrine(TComponent* owner, TLog log)
    : TComponent(owner),
      imgLstUserOrder(NewImageList(this, 16, 16)),
      FaceList(NewImageList(this, 40, 40)),
      imgLstMicro(NewImageList(this, 16, 16)),
      PngSeal(new TskPngImageList(this)),
      imgSeal(NewImageList(this, 65, 32)),
      skinForms(std::make_unique<TskScreenFormList>()),
      storedSkin1(std::make_unique<TskCompressedStoredSkin>()),
      skinData1(NewSkinData(*skinForms)),
      storedSkin2(std::make_unique<TskCompressedStoredSkin>()),
      skinData2(NewSkinData(*skinForms)),
      pngUserList(new TskPngImageStorage(this)),
      imgLstNavigation(NewImageList(this, 42, 41)),
      log_(log ? std::move(log) : TLog(&WriteLog)) {
    PngSeal->SetPngWidth(45);
    PngSeal->SetPngHeight(22);
    const auto skinLog = [this](const std::string& line) { log_(line); };
    storedSkin1->SetLog(skinLog);
    storedSkin2->SetLog(skinLog);
    skinData1->SetLog(skinLog);
    skinData2->SetLog(skinLog);
}

TgKestrine::~TgKestrine() {
    DataModuleDestroy();
    // The handler refers to this module.
    if (handlerSet_ && Application)
        Application->OnException = nullptr;
    // Another module may have taken the pointer by now; only this module's own address is cleared.
    if (gKestrine == this)
        gKestrine = nullptr;
}

// Nothing thrown by a step reaches the caller, so later steps still run. What is not a
// std::exception is wrapped in one, so that the log line has a message.
void TgKestrine::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ApplicationException(this, e);
    } catch (...) {
        ApplicationException(this, std::runtime_error("unknown exception"));
    }
}

void TgKestrine::DataModuleCreate(const std::string& programFolder, bool windowPartsLater) {
    LoginLineCode = 0;
    if (Application) {
        Application->OnException = [this](TObject* sender, const std::exception& e) {
            ApplicationException(sender, e);
        };
        // Lets the destructor remove only a handler this module installed.
        handlerSet_ = true;
    }
    // Set before the first load, as every path below is built by appending to it.
    AppPath = WithTrailingSlash(programFolder);
    // A step that may fail is logged and creation goes on, so every object
    // below exists whatever happens.
    resDll_ = std::make_unique<TResDLL>(AppPath + "Kestrine.DLL");
    gResDll = resDll_.get();
    Step([&] { LoadSkin(*storedSkin1, *skinData1, AppPath + "SkinRes/Default/skin1.skn"); });
    // The member starts as true, so LoadWindowParts does nothing before this point, while resDll_
    // is still null.
    windowPartsLoaded_ = !windowPartsLater;
    if (!windowPartsLater)
        Step([&] { LoadSkin(*storedSkin2, *skinData2, AppPath + "SkinRes/Default/skin2.skn"); });
    interfaceTexts = ChineseInterfaceTexts();
    skinData1->SetResourceStrData(interfaceTexts.get());
    skinData2->SetResourceStrData(interfaceTexts.get());
    emotionManager_ = std::make_unique<TEmotionManager>();
    giftInfoManager_ = std::make_unique<TGiftInfoManager>();
    worldGiftInfoManager_ = std::make_unique<TGiftInfoManager>();
    colorWordManager_ = std::make_unique<TColorWordManager>();
    gEmotionManager = emotionManager_.get();
    gGiftInfoManager = giftInfoManager_.get();
    gWorldGiftInfoManager = worldGiftInfoManager_.get();
    gColorWordManager = colorWordManager_.get();
    filterWords_ = std::make_unique<TStringList>();
    FilterWords = filterWords_.get();
    Step([&] { LoadFilterWords(AppPath + "Filter.txt"); });
    sealList_ = std::make_unique<TSealList>();
    gSealList = sealList_.get();
    // The catalogues and their pointers are in place by now; only the work LoadWindowParts repeats
    // is left out.
    if (windowPartsLater)
        return;
    Step([&] { FillImageLists(); });
    Step([&] { LoadUserListBadge(); });
}

void TgKestrine::LoadWindowParts() {
    // The flag is raised before the steps run, so a step that fails is logged once and not tried
    // again by a later call.
    if (std::exchange(windowPartsLoaded_, true))
        return;
    Step([&] { LoadSkin(*storedSkin2, *skinData2, AppPath + "SkinRes/Default/skin2.skn"); });
    Step([&] { FillImageLists(); });
    Step([&] { LoadUserListBadge(); });
}

// The user list's manager badge, "PngImage0", kept in the resource pack.
void TgKestrine::LoadUserListBadge() {
    // The item is added only after the bytes have been found and decoded, so a missing or
    // unreadable badge leaves no empty entry in the storage.
    const std::optional<std::vector<std::uint8_t>> bytes = resDll_->GetResStream("PngImage0", "PNG");
    TskPngImage badge;
    if (!bytes || !badge.LoadFromBytes(*bytes))
        return;
    TskPngStorageImageItem* item = pngUserList->PngImages().Add();
    item->SetName("PngImage0");
    item->SetPngImage(badge);
}

// A missing file returns without a log line. The file is loaded before it is attached, so if
// loading throws, the data is never given the stored skin.
void TgKestrine::LoadSkin(TskCompressedStoredSkin& stored, TskSkinData& data, const std::string& file) {
    const std::string path = FindExistingPath(file);
    if (!std::filesystem::is_regular_file(path))
        return;
    stored.LoadFromCompressedFile(path);
    data.SetCompressedStoredSkin(&stored);
}

void TgKestrine::LoadFilterWords(const std::string& file) {
    std::ifstream in(FindExistingPath(file), std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start < text.size()) {
        // Splitting raw bytes before conversion works because the second byte of a GBK character
        // is never a line feed or carriage return. For "ab\r\n\r\ncd" the ends are 3, 5 and 8:
        // "ab" is added, the blank line skipped, and "cd" taken although no line feed follows it.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A blank line would turn every gap between characters into "***".
        if (!line.empty())
            filterWords_->Add(GbkToUtf8(line));
        start = end + 1;
    }
}

void TgKestrine::FillImageLists() {
    // UserLevel must precede UserOrder, as both fill one list and the level icons come first. A
    // 400 x 40 UserHead strip gives FaceList 10 cells. A strip that is not found adds nothing and
    // the loop goes on.
    const std::pair<TCustomImageList*, const char*> strips[] = {{imgLstUserOrder, "UserLevel"},
                                                                {imgLstUserOrder, "UserOrder"},
                                                                {imgLstNavigation, "HallNavigation"},
                                                                {imgLstMicro, "MicroType"},
                                                                {FaceList, "UserHead"}};
    for (const auto& [list, name] : strips)
        resDll_->LoadImageListRes(*list, name, "BMP");
}

// Pointers are nulled before the objects go, so no destructor can reach a half-freed one through
// them. A second call is harmless, which the module's destructor relies on.
void TgKestrine::DataModuleDestroy() {
    gResDll = nullptr;
    gSealList = nullptr;
    gEmotionManager = nullptr;
    gGiftInfoManager = nullptr;
    gWorldGiftInfoManager = nullptr;
    gColorWordManager = nullptr;
    FilterWords = nullptr;
    // Frees the pack too: image list cells not drawn until now come out clear.
    resDll_.reset();
    sealList_.reset();
    emotionManager_.reset();
    giftInfoManager_.reset();
    worldGiftInfoManager_.reset();
    colorWordManager_.reset();
    filterWords_.reset();
}

void TgKestrine::ApplicationException(TObject*, const std::exception& e) {
    log_(e.what());
}

// LoginLineCode is not reset here; DataModuleCreate zeroes it.
void FinalizeKestrine() {
    AppPath.clear();
    UserConfigFile.clear();
    UserId.clear();
    UserFont = TUserFont{};
}
