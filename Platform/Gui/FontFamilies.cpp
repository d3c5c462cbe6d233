#include "Platform/Gui/FontFamilies.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

namespace corvane {

TFontFamily DescribeFontFamily(const std::string& name, const TFontFamilyTraits& traits) {
    TFontFamily family;
    family.Name = name;
    // Outline fonts count as TrueType; everything else is a bitmap (raster) font.
    family.FontType = traits.Scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    family.CharSet = traits.Symbol ? SYMBOL_CHARSET : traits.Latin ? ANSI_CHARSET : DEFAULT_CHARSET;
    family.Pitch = traits.FixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
    return family;
}

std::vector<TFontFamily> EnumFontFamilies() {
    std::vector<TFontFamily> result;
    for (const QString& name : QFontDatabase::families()) {
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
        TFontFamilyTraits traits;
        traits.Scalable = QFontDatabase::isSmoothlyScalable(name);
        traits.FixedPitch = QFontDatabase::isFixedPitch(name);
        traits.Latin = systems.contains(QFontDatabase::Latin);
        traits.Symbol = systems.contains(QFontDatabase::Symbol);
        result.push_back(DescribeFontFamily(name.toStdString(), traits));
    }
    return result;
}

}  // namespace corvane
