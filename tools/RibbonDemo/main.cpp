// RibbonDemo [skin.skn]: a form with the skinned ribbon and its application
// menu, drawn from the given skin file (without one, the plain look).

#include <QApplication>
#include <cstdio>

#include "Platform/Gui/Application.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "tools/RibbonDemo/RibbonDemoForm.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    corvane::TApplication application;
    corvane::TskSkinData skin;
    corvane::TskSkinData* used = nullptr;
    if (argc > 1) {
        corvane::TskCompressedStoredSkin stored;
        if (!stored.LoadFromCompressedFile(argv[1]).Ok()) {
            std::fprintf(stderr, "cannot load the skin %s\n", argv[1]);
            return 1;
        }
        skin.LoadCompressedStoredSkin(stored);
        used = &skin;
    }
    auto* form = new corvane::TRibbonDemoForm(&application, used);
    application.SetMainForm(form);
    form->AfterConstruction();
    application.Run();
    return 0;
}
