#pragma once
// One loaded skin: the frame pictures, the numbered pictures, the form frame,
// the pop-up, layer-frame and hint-window descriptions, the skin colours and
// the two lists of named element descriptions. Skinned controls and forms
// find their element with IndexOfControl / IndexOfObject (exact,
// case-sensitive, first match, -1 when absent) and treat an Empty skin like
// none. Every load and every change of a form-wide switch is told to every
// form by the skin messages (SkinMessages.h), sent synchronously.
//
// A load that fails (corrupt stream, bad picture, truncated stream, a point
// or rectangle that is not a number) throws EskSkinError and leaves the
// component Empty and cleared: the caller catches it and carries on without
// that skin.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Data/CompressedSkinList.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Engine/Data/SkinDataControl.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Engine/Data/SkinMessages.h"
#include "Skin/Engine/Data/SkinStreamBuffer.h"
#include "Skin/Engine/Data/StreamPicture.h"

namespace corvane {

class TskSkinIni;

class TskSkinData {
public:
    // `forms`: the application's forms; `ownerForm`: the owner when it is a
    // form (nullptr otherwise, as for the program's data module).
    explicit TskSkinData(ISkinFormList* forms = nullptr, ISkinForm* ownerForm = nullptr);
    // Announces the end to the forms (WM_SKINDATA_FREED) while everything is
    // still in place, so that their controls drop this skin.
    ~TskSkinData();
    TskSkinData(const TskSkinData&) = delete;
    TskSkinData& operator=(const TskSkinData&) = delete;

    // The list this object sends through; it tells this object when it goes.
    ISkinFormList* FormList() const { return forms_; }
    void SetFormList(ISkinFormList* forms);
    void SetOwnerForm(ISkinForm* owner) { owner_ = owner; }
    void SetLog(TskSkinLog log) { log_ = std::move(log); }

    // --- loading -----------------------------------------------------------
    std::function<void(TskSkinData&)> OnLoadData;

    TskCompressedStoredSkin* CompressedStoredSkin() const { return compressedStoredSkin_; }
    // Stores the holder and, when not null, loads its skin at once.
    void SetCompressedStoredSkin(TskCompressedStoredSkin* value);
    TskCompressedSkinList* SkinList() const { return skinList_; }
    void SetSkinList(TskCompressedSkinList* value);
    std::int32_t SkinIndex() const { return skinIndex_; }
    void SetSkinIndex(std::int32_t value);
    // Loads the skin held by `source`; nothing at all for an empty holder.
    void LoadCompressedStoredSkin(const TskCompressedStoredSkin& source);

    // A component this one refers to is going away: drop the reference.
    void ComponentRemoved(const void* component);

    // --- state ---------------------------------------------------------------
    bool Empty() const { return empty_; }
    bool Changing() const { return changing_; }

    // --- lookups -------------------------------------------------------------
    int IndexOfControl(std::string_view name) const;
    int IndexOfObject(std::string_view name) const;
    const std::vector<std::unique_ptr<TskDataSkinControl>>& CtrlList() const { return ctrlList_; }
    const std::vector<std::unique_ptr<TskDataSkinObject>>& ObjectList() const { return objectList_; }
    // The numbered picture `index`, or nullptr for -1 and every index out of range.
    const TPixelImage* ActivePicture(std::int32_t index) const;

    // --- pictures and the ini's fixed sections -----------------------------
    // Each picture is decoded when it is first asked for (from any thread).
    // Each picture keeps its place for the life of this object, so that one
    // still held while another skin loads shows that skin's picture of the
    // same kind or number rather than freed memory.
    const TPixelImage& Picture() const { return picture_.Image(); }
    const TPixelImage& InActivePicture() const { return inActivePicture_.Image(); }
    const TPixelImage& Mask() const { return mask_.Image(); }
    std::size_t ActivePictureCount() const { return activePictureCount_; }
    // Whether the numbered picture `index` was decoded already (false out of range).
    bool ActivePictureDecoded(std::int32_t index) const;
    const std::string& PictureName() const { return pictureName_; }
    const std::string& InActivePictureName() const { return inActivePictureName_; }
    const std::string& MaskName() const { return maskName_; }
    const std::vector<std::string>& ActivePictureNames() const { return activePictureNames_; }

    const std::string& SkinName() const { return skinName_; }
    const std::string& SkinAuthor() const { return skinAuthor_; }
    const std::string& AuthorEmail() const { return authorEmail_; }
    const std::string& AuthorURL() const { return authorURL_; }
    const std::string& SkinComments() const { return skinComments_; }

    const TskFormInfo& FormInfo() const { return formInfo_; }
    const TskDataSkinPopupWindow& PopupWindow() const { return popupWindow_; }
    const TskDataSkinLayerFrame& LayerFrame() const { return layerFrame_; }
    const TskDataSkinHintWindow& HintWindow() const { return hintWindow_; }
    const TskSkinColors& SkinColors() const { return skinColors_; }

    // --- switches --------------------------------------------------------------
    bool SkinnableForm() const { return skinnableForm_; }
    void SetSkinnableForm(bool value);
    bool ShowLayeredBorders() const { return showLayeredBorders_; }
    void SetShowLayeredBorders(bool value);
    bool AeroBlurEnabled() const { return aeroBlurEnabled_; }
    void SetAeroBlurEnabled(bool value);
    TskResourceStrData* ResourceStrData() const { return resourceStrData_; }
    // Stores the table and tells the forms, also when it is unchanged.
    void SetResourceStrData(TskResourceStrData* value);

    bool EnableSkinEffects = true;
    bool ShowButtonGlowFrames = true;
    bool ShowCaptionButtonGlowFrames = true;
    bool AnimationForAllWindows = false;
    bool DlgTreeViewDrawSkin = true;
    std::string DlgTreeViewItemSkinDataName = "listbox";
    bool DlgListViewDrawSkin = true;
    std::string DlgListViewItemSkinDataName = "listbox";

    // --- operations of the load ------------------------------------------------
    // Sends `msg` to the forms: the owner form first when it is one and layered
    // borders are off; then every other form except the layered border windows,
    // in list order, or in reverse order when layered borders are on and the
    // skin has a layered frame.
    void SendSkinDataMessage(std::uint32_t msg);
    void ClearLists();
    void ClearAll();
    // "name:type" split at the first ":"; both empty without a ":".
    static void SplitNameType(std::string_view entry, std::string& name, std::string& typeName);

private:
    friend class ISkinFormList;  // forgotten by a list that goes away
    void ReadSkin(const TskCompressedStoredSkin& source);
    void LoadFormInfo(const TskSkinIni& ini);
    void LoadObjects(const TskSkinIni& ini);
    void LoadControls(const TskSkinIni& ini);
    void LoadSkinListItem();

    ISkinFormList* forms_ = nullptr;
    ISkinForm* owner_ = nullptr;
    TskSkinLog log_;

    TskCompressedSkinList* skinList_ = nullptr;
    std::int32_t skinIndex_ = 0;
    bool skinnableForm_ = true;
    TskCompressedStoredSkin* compressedStoredSkin_ = nullptr;
    TskResourceStrData* resourceStrData_ = nullptr;
    TskSkinColors skinColors_;
    bool showLayeredBorders_ = true;
    bool aeroBlurEnabled_ = true;
    TskDataSkinPopupWindow popupWindow_;
    TskDataSkinLayerFrame layerFrame_;
    TskDataSkinHintWindow hintWindow_;
    bool empty_ = true;
    bool changing_ = false;
    // The inflated skin stream the pictures are decoded from; it outlives them.
    TskSkinStreamBuffer stream_;
    TskStreamPicture picture_;
    TskStreamPicture inActivePicture_;
    TskStreamPicture mask_;
    std::deque<TskStreamPicture> activePictures_;  // the first activePictureCount_ are the skin's
    std::size_t activePictureCount_ = 0;
    std::string pictureName_;
    std::string inActivePictureName_;
    std::string maskName_;
    std::vector<std::string> activePictureNames_;
    std::vector<std::unique_ptr<TskDataSkinObject>> objectList_;
    std::vector<std::unique_ptr<TskDataSkinControl>> ctrlList_;
    TskFormInfo formInfo_;
    std::string skinName_;
    std::string skinAuthor_;
    std::string authorEmail_;
    std::string authorURL_;
    std::string skinComments_;
};

}  // namespace corvane
