/*
 * Lists the installed font families as platform-style records. EnumFontFamilies asks Qt's font
 * database about each name, strips the foundry with FamilyName and has DescribeFontFamily turn the
 * traits into type, character set and pitch.
 */
#include "Platform/Gui/FontFamilies.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <set>

namespace corvane {

TFontFamily DescribeFontFamily(const std::string& name, const TFontFamilyTraits& traits) {
    TFontFamily family;
    family.Name = name;
    // Outline fonts count as TrueType; everything else is a bitmap (raster) font.
    family.FontType = traits.Scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    // Symbol is tested first, so a symbol font that also covers Latin is still reported as
    // SYMBOL_CHARSET.
    family.CharSet = traits.Symbol ? SYMBOL_CHARSET : traits.Latin ? ANSI_CHARSET : DEFAULT_CHARSET;
    family.Pitch = traits.FixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
    return family;
}

std::string FamilyName(const std::string& databaseName) {
    // The database tells families of several foundries apart as "Name [foundry]".
    const std::size_t bracket = databaseName.rfind(" [");
    // "Fixed [Misc]" becomes "Fixed". A name that starts with the bracket is left whole, since
    // cutting it would leave nothing.
    if (bracket == std::string::npos || bracket == 0 || databaseName.back() != ']')
        return databaseName;
    return databaseName.substr(0, bracket);
}

std::vector<TFontFamily> EnumFontFamilies() {
    std::vector<TFontFamily> result;
    std::set<std::string> seen;
    for (const QString& name : QFontDatabase::families()) {
        const std::string family = FamilyName(name.toStdString());
        // Of several foundries' versions the first one listed supplies the traits. The database is
        // asked by its full name, not the shortened one.
        if (!seen.insert(family).second)
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
        TFontFamilyTraits traits;
        traits.Scalable = QFontDatabase::isSmoothlyScalable(name);
        traits.FixedPitch = QFontDatabase::isFixedPitch(name);
        traits.Latin = systems.contains(QFontDatabase::Latin);
        traits.Symbol = systems.contains(QFontDatabase::Symbol);
        result.push_back(DescribeFontFamily(family, traits));
    }
    return result;
}

}  // namespace corvane
