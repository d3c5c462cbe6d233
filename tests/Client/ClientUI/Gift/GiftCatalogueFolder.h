/*
 * Creates a temporary folder for the running test, fills it with a gift catalogue and flat-colour
 * bitmaps, and removes it on destruction. Write does the whole job in one call: it builds the XML,
 * paints the pictures and loads the result into the caller's catalogue. Windows are then given
 * Folder() as their picture path, so the object must outlive any window that still reads from it.
 */
#pragma once
// A program folder's "GiftItem" for the gift windows under test: a
// catalogue of its own with flat-colour pictures ("<id>.bmp" and "%3d.bmp",
// gift n painted in colour n) for the gifts that have one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Platform/Base/Colors.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"

namespace gift_test {

struct TGiftLine {
    int id, category, type;
    const char* name;
    int value;
    bool picture;
};

class TGiftCatalogueFolder {
public:
    // The process ID and the test's name keep parallel runs apart. current_test_info() is null
    // outside a running test, so the object must be created inside one.
    TGiftCatalogueFolder() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("corvane-giftroom-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    ~TGiftCatalogueFolder() { std::filesystem::remove_all(folder_); }
    TGiftCatalogueFolder(const TGiftCatalogueFolder&) = delete;
    TGiftCatalogueFolder& operator=(const TGiftCatalogueFolder&) = delete;

    // Gift 13 gives 260 % 256 = 4 as its red part. IDs 64 apart share a colour, so gifts compared
    // in one test need closer numbers.
    static corvane::TColor ColorOf(int id) { return corvane::RGB(id * 20 % 256, 40, 200); }

    // Writes the catalogue and the pictures and loads them into `catalogue`.
    void Write(TGiftInfoManager& catalogue, std::initializer_list<TGiftLine> gifts) const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<giftlist>\n";
        for (const TGiftLine& g : gifts) {
            // Each gift gets a category element of its own, even when several share a category
            // number. The name is inserted as it is and must hold no quotes or XML markup.
            xml += "<category id=\"" + std::to_string(g.category) + "\" name=\"c\"><gift id=\"" +
                   std::to_string(g.id) + "\" name=\"" + g.name + "\" unit=\"个\" type=\"" +
                   std::to_string(g.type) + "\" value=\"" + std::to_string(g.value) +
                   "\" simple=\"0\"/></category>\n";
            if (g.picture) {
                Paint(GiftPictureName(static_cast<std::uint16_t>(g.id)), ColorOf(g.id));
                Paint(std::to_string(g.id) + ".bmp", ColorOf(g.id));
            }
        }
        xml += "</giftlist>\n";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the catalogue reads it.
        std::ofstream(folder_ / "gift.xml", std::ios::binary) << xml;
        catalogue.LoadFromFile((folder_ / "gift.xml").string());
    }
    std::string Folder() const { return folder_.string() + "/"; }

private:
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. A failed
    // save ends this Paint call and marks the test failed, but Write carries on.
    void Paint(const std::string& file, corvane::TColor color) const {
        corvane::TBitmap bitmap(30, 30, corvane::pf24bit);
        bitmap.Canvas().Brush().SetColor(color);
        bitmap.Canvas().FillRect({0, 0, 30, 30});
        ASSERT_TRUE(bitmap.SaveToFile((folder_ / file).string()));
    }

    std::filesystem::path folder_;
};

}  // namespace gift_test
