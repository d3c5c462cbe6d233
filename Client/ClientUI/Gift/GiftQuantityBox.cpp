#include "Client/ClientUI/Gift/GiftQuantityBox.h"

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Strings.h"
#include "Skin/BoxControls/SkinComboBox.h"

using namespace corvane;

void SetUpGiftQuantityBox(TskSkinComboBox* box) {
    // Any quantity may be typed; the list offers the usual ones.
    box->SetStyle(skcbEditStyle);
    static constexpr const char* kQuantities[] = {"1",    "11",   "38",   "99",   "438",  "520", "999",
                                                  "1314", "3344", "5151", "6666", "8888", "9999"};
    for (const char* quantity : kQuantities)
        box->Items().Add(quantity);
    box->SetDropDownCount(8);
    box->SetItemIndex(0);
    box->OnKeyPress = [](TObject*, char16_t& key) {
        if (!IsGiftQuantityKey(key))
            key = 0;
    };
}

bool IsGiftQuantityKey(char16_t key) {
    return key == u'\b' || key == u' ' || (key >= u'0' && key <= u'9');
}

int GiftQuantity(std::string_view text) {
    return StrToIntDef(TrimControls(text), 1);
}
