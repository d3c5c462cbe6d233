/*
 * Turns a compressed skin into the loaded state that forms and controls draw from, and tells the
 * forms about each stage by synchronous messages. A load clears the old skin between the first
 * message and the read, inflates the stream, points the pictures into it, and fills the
 * descriptions from the ini text it carries. The flag empty_ drops only as the last step of a
 * read, so a throw or a refused version leaves it set. Form list and sender point at each other,
 * and each unhooks itself from the other when it goes.
 */
#include "Skin/Engine/Data/SkinData.h"

#include <iostream>

#include "Skin/Engine/Data/SkinElementTypes.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {
namespace {

constexpr std::string_view kLayerWindowClass = "TskFormLayerWindow";

// Linear search, so the first of two equal names wins. The result is a position in the list and
// holds only until the next load rebuilds it.
template <class List>
int IndexOfName(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->IDName == name)
            return static_cast<int>(i);
    }
    return -1;
}

// A list section: each entry of a known type becomes a description, appended
// and then read from the section of its name.
template <class Description>
void LoadList(const TskSkinIni& ini, std::string_view section,
              std::unique_ptr<Description> (*create)(std::string_view, std::string),
              std::vector<std::unique_ptr<Description>>& list) {
    std::int32_t count = ReadListCount(ini, section, "count");
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name, type;
        TskSkinData::SplitNameType(ini.ReadString(section, std::to_string(i), ""), name, type);
        // An entry without a colon arrives here with an empty type. Entries that yield no
        // description are skipped, so list positions can fall behind the ini numbers: if entry 1
        // of 0, 1, 2 is skipped, entry 2 lands at position 1.
        auto description = create(type, std::move(name));
        if (!description)
            continue;
        // Appended before it is read; if the read throws, the half-filled entry goes when
        // LoadCompressedStoredSkin clears everything.
        list.push_back(std::move(description));
        list.back()->LoadFromIni(ini);
    }
}

}  // namespace

// Without this, a sender that outlives the list would send through, and later erase itself from,
// freed memory.
ISkinFormList::~ISkinFormList() {
    for (TskSkinData* sender : senders_)
        sender->forms_ = nullptr;
}

TskSkinData::TskSkinData(ISkinFormList* forms, ISkinForm* ownerForm)
    : owner_(ownerForm), log_([](const std::string& line) { std::cerr << "skin: " << line << "\n"; }) {
    // Goes through the setter rather than the initializer list, so that the list also records this
    // object as a sender.
    SetFormList(forms);
}

TskSkinData::~TskSkinData() {
    // Must come first: the message needs forms_ to reach its targets, and handlers may still look
    // into the skin. Leaving the list next keeps it from holding a pointer to a dead sender.
    SendSkinDataMessage(WM_SKINDATA_FREED);
    SetFormList(nullptr);
    empty_ = true;
    ClearLists();
}

// Keeps both sides in step: this object is in the senders_ of exactly the list forms_ points to.
// The early return prevents a second registration with the same list.
void TskSkinData::SetFormList(ISkinFormList* forms) {
    if (forms == forms_)
        return;
    if (forms_)
        std::erase(forms_->senders_, this);
    forms_ = forms;
    if (forms_)
        forms_->senders_.push_back(this);
}

// A null value only drops the reference; the skin already loaded stays.
void TskSkinData::SetCompressedStoredSkin(TskCompressedStoredSkin* value) {
    compressedStoredSkin_ = value;
    if (value)
        LoadCompressedStoredSkin(*value);
}

void TskSkinData::SetSkinList(TskCompressedSkinList* value) {
    skinList_ = value;
    LoadSkinListItem();
}

// Without a list the value is stored unchecked, and LoadSkinListItem tests it once a list is set.
// With a list of 3 skins, 2 is accepted and loaded, while -1 and 3 are ignored and the old index
// stays.
void TskSkinData::SetSkinIndex(std::int32_t value) {
    if (value == skinIndex_)
        return;
    if (!skinList_) {
        skinIndex_ = value;
        return;
    }
    if (value < 0 || value >= skinList_->Skins().Count())
        return;
    skinIndex_ = value;
    LoadSkinListItem();
}

void TskSkinData::LoadSkinListItem() {
    if (skinList_ && skinIndex_ >= 0 && skinIndex_ < skinList_->Skins().Count())
        LoadCompressedStoredSkin(skinList_->Skins().GetItem(skinIndex_).Skin());
}

// Only addresses are compared, so the component itself is not touched. The loaded skin remains in
// use.
void TskSkinData::ComponentRemoved(const void* component) {
    if (component == compressedStoredSkin_)
        compressedStoredSkin_ = nullptr;
    if (component == resourceStrData_)
        resourceStrData_ = nullptr;
    if (component == skinList_)
        skinList_ = nullptr;
}

void TskSkinData::LoadCompressedStoredSkin(const TskCompressedStoredSkin& source) {
    if (source.IsEmpty())
        return;
    // Set before the first message, so that a form asking during it already finds the skin Empty
    // and Changing, although the old data is not cleared until the handlers return.
    empty_ = true;
    changing_ = true;
    SendSkinDataMessage(WM_BEFORE_CHANGE_SKINDATA);
    ClearAll();
    try {
        ReadSkin(source);
    } catch (...) {
        // The forms dropped the old skin on the first message; leave them a
        // clean, empty one rather than half a skin.
        ClearAll();
        changing_ = false;
        throw;
    }
    if (empty_) {  // refused stream version
        changing_ = false;
        return;
    }
    // The handler sees the complete new skin, with Empty false and Changing still true, before any
    // form hears of it; what it alters is what the forms then pick up.
    if (OnLoadData)
        OnLoadData(*this);
    SendSkinDataMessage(WM_CHANGE_SKINDATA);
    // Changing is still true while forms handle WM_CHANGE_SKINDATA and already false for
    // WM_AFTER_CHANGE_SKINDATA.
    changing_ = false;
    SendSkinDataMessage(WM_AFTER_CHANGE_SKINDATA);
}

void TskSkinData::ReadSkin(const TskCompressedStoredSkin& source) {
    TskSkinStreamBuffer stream = source.Inflate();
    TskSkinStreamLayout layout;
    if (!ReadSkinStreamLayout(stream.Bytes(), layout, SkinPictureBudget(source.CompressedStream().size()))) {
        if (log_)
            log_("skin stream version " + std::to_string(layout.Version) + " is not supported");
        return;
    }
    // The buffer moves into the member first because the pictures keep the address of stream_ and
    // decode from it later, long after this method has returned.
    stream_ = std::move(stream);
    picture_.Reset(&stream_, layout.Picture);
    inActivePicture_.Reset(&stream_, layout.InActivePicture);
    mask_.Reset(&stream_, layout.Mask);
    // The deque only grows, which leaves existing elements where they are. After a skin with 12
    // pictures, one with 5 keeps 12 slots but sets the count to 5, so ActivePicture(7) returns
    // nullptr.
    while (activePictures_.size() < layout.ActivePictures.size())
        activePictures_.emplace_back();
    for (std::size_t i = 0; i < layout.ActivePictures.size(); ++i)
        activePictures_[i].Reset(&stream_, layout.ActivePictures[i]);
    activePictureCount_ = layout.ActivePictures.size();

    // The ini refers to its bytes in the stream, handed back once it is read.
    TskSkinIni ini = TskSkinIni::ViewGbk(
        std::string_view(reinterpret_cast<const char*>(layout.IniText.data()), layout.IniText.size()));
    skinName_ = ini.ReadString("VERSION", "skinname", "");
    skinAuthor_ = ini.ReadString("VERSION", "skinauthor", "");
    authorEmail_ = ini.ReadString("VERSION", "authoremail", "");
    authorURL_ = ini.ReadString("VERSION", "authorurl", "");
    skinComments_ = ini.ReadString("VERSION", "skincomments", "");
    pictureName_ = ini.ReadString("PICTURES", "picture", "");
    inActivePictureName_ = ini.ReadString("PICTURES", "inactivepicture", "");
    maskName_ = ini.ReadString("PICTURES", "mask", "");
    ReadStrings(ini, "PICTURES", "activepictures", activePictureNames_);
    // Has to follow the reading of maskName_, since LoadFormInfo passes on whether the skin names
    // a mask.
    LoadFormInfo(ini);
    popupWindow_.LoadFromIni(ini);
    layerFrame_.LoadFromIni(ini);
    hintWindow_.LoadFromIni(ini);
    skinColors_.LoadFromIni(ini);
    LoadObjects(ini);
    LoadControls(ini);
    // The ini must let go of its view before the bytes under it are given back.
    ini = TskSkinIni();
    stream_.GiveBack(layout.IniText);
    empty_ = false;
}

void TskSkinData::LoadFormInfo(const TskSkinIni& ini) {
    formInfo_.LoadFromIni(ini, !maskName_.empty());
}

void TskSkinData::LoadObjects(const TskSkinIni& ini) {
    LoadList(ini, "SKINOBJECTS", CreateSkinObject, objectList_);
}

void TskSkinData::LoadControls(const TskSkinIni& ini) {
    LoadList(ini, "SKINCONTROLS", CreateSkinControl, ctrlList_);
}

int TskSkinData::IndexOfControl(std::string_view name) const {
    return IndexOfName(ctrlList_, name);
}

int TskSkinData::IndexOfObject(std::string_view name) const {
    return IndexOfName(objectList_, name);
}

// Bounded by activePictureCount_, not by the deque's size, which may include slots left from a
// larger skin.
const TPixelImage* TskSkinData::ActivePicture(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= activePictureCount_)
        return nullptr;
    return &activePictures_[static_cast<std::size_t>(index)].Image();
}

bool TskSkinData::ActivePictureDecoded(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < activePictureCount_ &&
           activePictures_[static_cast<std::size_t>(index)].Decoded();
}

void TskSkinData::SetSkinnableForm(bool value) {
    if (value == skinnableForm_)
        return;
    skinnableForm_ = value;
    SendSkinDataMessage(WM_CHANGE_FORMSKINNABLE);
}

void TskSkinData::SetShowLayeredBorders(bool value) {
    if (value == showLayeredBorders_)
        return;
    // Stored before sending, so the message already follows the order of the new setting:
    // switching the borders off reaches the owner form first.
    showLayeredBorders_ = value;
    SendSkinDataMessage(WM_CHANGE_LAYEREDBORDERS);
}

void TskSkinData::SetAeroBlurEnabled(bool value) {
    if (value == aeroBlurEnabled_)
        return;
    aeroBlurEnabled_ = value;
    SendSkinDataMessage(WM_CHANGE_AEROBLUR);
}

void TskSkinData::SetResourceStrData(TskResourceStrData* value) {
    resourceStrData_ = value;
    SendSkinDataMessage(WM_CHANGE_RESSTRDATA);
}

void TskSkinData::SendSkinDataMessage(std::uint32_t msg) {
    auto wParam = reinterpret_cast<std::uintptr_t>(this);
    ISkinForm* served = nullptr;
    if (owner_ && !showLayeredBorders_) {
        owner_->SendMessage(msg, wParam, kSkinMessageLParam);
        served = owner_;
    }
    // Targets are gathered before any is sent to, so a handler that adds a form does not disturb
    // the loop, and the new form does not get this message. With forms A, B, C and owner B the
    // order is B, A, C with layered borders off, and C, B, A with them on and a layer frame
    // picture present.
    std::vector<ISkinForm*> targets;
    if (forms_) {
        for (ISkinForm* form : forms_->Forms()) {
            if (form && form != served && form->FormClassName() != kLayerWindowClass)
                targets.push_back(form);
        }
    }
    if (showLayeredBorders_ && layerFrame_.PictureIndex != -1) {
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            (*it)->SendMessage(msg, wParam, kSkinMessageLParam);
    } else {
        for (ISkinForm* form : targets)
            form->SendMessage(msg, wParam, kSkinMessageLParam);
    }
}

void TskSkinData::ClearLists() {
    ctrlList_.clear();
    objectList_.clear();
    // The slots are detached from the stream but not removed, because callers may still hold a
    // reference to a picture.
    for (TskStreamPicture& picture : activePictures_)
        picture.Reset(nullptr, {});
    activePictureCount_ = 0;
    activePictureNames_.clear();
    layerFrame_.PictureIndex = -1;
    popupWindow_.WindowPictureIndex = -1;
    hintWindow_.WindowPictureIndex = -1;
    skinColors_.SetDefaultColors();
}

// The pictures are reset before stream_ is replaced, since they refer to it.
void TskSkinData::ClearAll() {
    ClearLists();
    picture_.Reset(nullptr, {});
    mask_.Reset(nullptr, {});
    inActivePicture_.Reset(nullptr, {});
    stream_ = TskSkinStreamBuffer();
    pictureName_.clear();
    maskName_.clear();
    empty_ = true;
}

// Both outputs are cleared first, so entry must not view either of them. Only the first colon
// splits and nothing is trimmed: "a:b:c" gives "a" and "b:c".
void TskSkinData::SplitNameType(std::string_view entry, std::string& name, std::string& typeName) {
    name.clear();
    typeName.clear();
    std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos)
        return;
    name = std::string(entry.substr(0, colon));
    typeName = std::string(entry.substr(colon + 1));
}

}  // namespace corvane
