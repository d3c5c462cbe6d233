/*
 * Tests a skin for picture numbers that do not exist, rectangles outside their picture, unknown
 * element types and missing sections, and returns one text line per problem. A compressed skin is
 * unpacked and read into a stream first; the checker then loads each description from the ini
 * text, lets a collector visit its fields and compares what was collected with the pictures.
 * Errors thrown as EskSkinError become lines too, so one bad part does not hide the others. An
 * empty result means that no problem was found.
 */
#include "Skin/Engine/Data/SkinCheck.h"

#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinElementTypes.h"
#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {
namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction is unsigned. "bgpictureindex" has 14
    // characters and the suffix 12, so the comparison starts at position 2.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string RectText(const TskRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// Collects the picture indexes and rectangles of one description.
class TFieldCollector : public TskNullFieldVisitor {
public:
    // Serves both lists: a rectangle entry leaves index at 0, and an index entry leaves rect at
    // its default.
    struct Field {
        std::string key;
        std::int32_t index = 0;
        TskRect rect;
    };
    std::vector<Field> indexes;
    std::vector<Field> rects;

    void Integer(std::string_view key, std::int32_t& field, std::int32_t) override {
        if (EndsWith(key, "pictureindex"))
            indexes.push_back({std::string(key), field, {}});
    }
    void Rect(std::string_view key, TskRect& field) override {
        rects.push_back({std::string(key), 0, field});
    }
};

class TChecker {
public:
    explicit TChecker(const TskSkinStream& stream) : stream_(stream) {}

    const TPixelImage* Numbered(std::int32_t index) const {
        // With 3 pictures, 0 to 2 give a pointer into the stream, while -1 and 3 give null.
        if (index < 0 || static_cast<std::size_t>(index) >= stream_.ActivePictures.size())
            return nullptr;
        return &stream_.ActivePictures[static_cast<std::size_t>(index)];
    }

    void CheckIndexes(const std::string& where, const TFieldCollector& c) {
        for (const auto& f : c.indexes) {
            if (f.index != -1 && !Numbered(f.index))
                Problem(where + ": " + f.key + " " + std::to_string(f.index) + " is not a picture (" +
                        std::to_string(stream_.ActivePictures.size()) + " pictures)");
        }
    }

    void CheckRect(const std::string& where, const std::string& key, const TskRect& r, const TPixelImage* pic,
                   const std::string& picName) {
        // A null picture has no size to compare with; a number out of range is reported by
        // CheckIndexes instead.
        if (r.IsEmpty() || !pic)
            return;
        // Right and Bottom are exclusive: in a picture 100 wide, a right edge of 100 passes and
        // 101 is reported.
        if (r.Left < 0 || r.Top < 0 || r.Right > pic->Width() || r.Bottom > pic->Height())
            Problem(where + ": " + key + " " + RectText(r) + " lies outside " + picName + " (" +
                    std::to_string(pic->Width()) + " x " + std::to_string(pic->Height()) + ")");
    }

    // All rectangles of a description in one picture.
    template <class T>
    void CheckIn(const std::string& where, T& description, const TPixelImage* pic,
                 const std::string& picName) {
        TFieldCollector c;
        description.VisitFields(c);
        CheckIndexes(where, c);
        for (const auto& f : c.rects)
            CheckRect(where, f.key, f.rect, pic, picName);
    }

    template <class T>
    void CheckIn(const std::string& where, T& description, std::int32_t pictureIndex) {
        CheckIn(where, description, Numbered(pictureIndex), "picture " + std::to_string(pictureIndex));
    }

    void CheckObject(const std::string& where, TskDataSkinObject& object) {
        TFieldCollector c;
        object.VisitFields(c);
        CheckIndexes(where, c);
        const TPixelImage* active = Numbered(object.ActivePictureIndex);
        std::string activeName = "picture " + std::to_string(object.ActivePictureIndex);
        for (const auto& f : c.rects) {
            // The key is compared whole, so "activeskinrect" does not match and goes to the active
            // picture with the rest.
            if (f.key == "skinrect" && !object.SkinRectInAPicture)
                CheckRect(where, f.key, f.rect, &stream_.Picture, "the main picture");
            else
                CheckRect(where, f.key, f.rect, active, activeName);
        }
    }

    void CheckFixedSections(const TskSkinIni& ini) {
        TskFormInfo form;
        form.LoadFromIni(ini, false);
        CheckIn("FORMINFO", form, &stream_.Picture, "the main picture");
        TskDataSkinPopupWindow popup;
        popup.LoadFromIni(ini);
        // The picture number is read only after LoadFromIni has filled it, so the load has to come
        // first.
        CheckIn("POPUPWINDOW", popup, popup.WindowPictureIndex);
        TskDataSkinLayerFrame layer;
        layer.LoadFromIni(ini);
        CheckIn("LAYERFRAME", layer, layer.PictureIndex);
        TskDataSkinHintWindow hint;
        hint.LoadFromIni(ini);
        CheckIn("HINTWINDOW", hint, hint.WindowPictureIndex);
    }

    template <class Create, class Check>
    void CheckList(const TskSkinIni& ini, const char* section, Create create, Check check) {
        std::int32_t count = ReadListCount(ini, section, "count");
        for (std::int32_t i = 0; i < count; ++i) {
            std::string entry = ini.ReadString(section, std::to_string(i), "");
            std::string where = std::string(section) + " entry " + std::to_string(i) + " \"" + entry + "\"";
            std::string name, type;
            TskSkinData::SplitNameType(entry, name, type);
            auto description = create(type, name);
            // An entry holds the name and the type, but the factories take the type first. A null
            // result stands for an unknown type and costs only this entry.
            if (!description) {
                Problem(where + ": unknown type \"" + type + "\"");
                continue;
            }
            // An EskSkinError thrown here leaves the loop and ends in the Guard around the list,
            // so the remaining entries of that list are not examined.
            description->LoadFromIni(ini);
            check("[" + name + "]", *description);
        }
    }

    void Run() {
        TskSkinIni ini = TskSkinIni::FromGbk(stream_.IniText);
        // A missing section is noted but does not stop the run.
        if (!CheckSkinIniSections(ini))
            Problem(
                "the ini lacks one of the sections VERSION, PICTURES, FORMINFO, SKINOBJECTS, SKINCONTROLS");
        // Each part has its own guard, so a failure in the fixed sections still lets objects and
        // controls be checked.
        Guard([&] { CheckFixedSections(ini); });
        Guard([&] {
            CheckList(ini, "SKINOBJECTS", CreateSkinObject,
                      [&](const std::string& where, TskDataSkinObject& o) { CheckObject(where, o); });
        });
        Guard([&] {
            CheckList(
                ini, "SKINCONTROLS", CreateSkinControl,
                [&](const std::string& where, TskDataSkinControl& c) { CheckIn(where, c, c.PictureIndex); });
        });
    }

    std::vector<std::string> problems;

private:
    template <class F>
    void Guard(F f) {
        try {
            f();
        } catch (const EskSkinError& e) {
            Problem(e.what());
        }
    }
    void Problem(std::string text) { problems.push_back(std::move(text)); }

    // Held by reference, so the stream has to outlive the checker.
    const TskSkinStream& stream_;
};

}  // namespace

std::vector<std::string> CheckSkinStream(const TskSkinStream& stream) {
    TChecker checker(stream);
    checker.Run();
    return checker.problems;
}

std::vector<std::string> CheckCompressedSkin(const TskCompressedStoredSkin& skin) {
    if (skin.IsEmpty())
        return {"the skin holds no bytes"};
    try {
        std::vector<std::uint8_t> bytes;
        skin.DecompressToStream(bytes);
        TskSkinStream stream;
        // The picture budget is worked out from the compressed size, not from the unpacked bytes.
        // A false result is reported as an unsupported version.
        if (!ReadSkinStream(bytes, stream, SkinPictureBudget(skin.CompressedStream().size())))
            return {"skin stream version " + std::to_string(stream.Version) + " is not supported"};
        return CheckSkinStream(stream);
    } catch (const EskSkinError& e) {
        return {e.what()};
    }
}

}  // namespace corvane
