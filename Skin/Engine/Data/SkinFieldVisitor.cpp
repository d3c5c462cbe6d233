/*
 * Implements the two visitors that carry fields between a description and an ini section. The
 * reader looks up each key in the section found by its constructor and overwrites the field
 * whether or not the key exists, so values held before a load do not survive for visited fields.
 * The writer goes the other way through the matching write functions and ignores the defaults.
 */
#include "Skin/Engine/Data/SkinFieldVisitor.h"

#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {

void TskIniFieldReader::Integer(std::string_view key, std::int32_t& field, std::int32_t def) {
    field = IntegerValue(Find(key), def);
}
// A stored number and the default take the same path through SkinColorFromValue, so def must be in
// the stored form and not a finished colour. TskSkinColors therefore passes its defaults through
// SkinColorValue.
void TskIniFieldReader::Color(std::string_view key, TskColor& field, std::int32_t def) {
    field = SkinColorFromValue(IntegerValue(Find(key), def));
}
void TskIniFieldReader::String(std::string_view key, std::string& field, std::string_view def) {
    const std::string_view* value = Find(key);
    // Only a missing key gives the default; a value found empty is kept as an empty string. The
    // characters are copied, so the field does not depend on the ini afterwards.
    field = value ? *value : def;
}
// From here on the readers take no default: the value for a missing key is chosen by the
// conversion function, not by the initializer of the field.
void TskIniFieldReader::Boolean(std::string_view key, bool& field) {
    field = BooleanValue(Find(key));
}
void TskIniFieldReader::Point(std::string_view key, TskPoint& field) {
    field = PointValue(Find(key));
}
void TskIniFieldReader::Rect(std::string_view key, TskRect& field) {
    field = RectValue(Find(key));
}
void TskIniFieldReader::FontStyles(std::string_view key, TskFontStyles& field) {
    field = FontStylesValue(Find(key));
}
void TskIniFieldReader::Alignment(std::string_view key, TskAlignment& field) {
    field = AlignmentValue(Find(key));
}
void TskIniFieldReader::StretchType(std::string_view key, TskStretchType& field) {
    field = StretchTypeValue(Find(key));
}
void TskIniFieldReader::MorphKind(std::string_view key, TskMorphKind& field) {
    field = MorphKindValue(Find(key));
}
void TskIniFieldReader::InActiveEffect(std::string_view key, TskInActiveEffect& field) {
    field = InActiveEffectValue(Find(key));
}
void TskIniFieldReader::Command(std::string_view key, TskSkinCommand& field) {
    field = SkinCommandValue(Find(key));
}

// The default is unnamed because a field equal to it is written too, so the saved section does not
// rely on a reader using the same default.
void TskIniFieldWriter::Integer(std::string_view key, std::int32_t& field, std::int32_t) {
    WriteInteger(ini_, section_, key, field);
}
// Mirrors the reader: the colour is turned back into its stored number before it is written.
void TskIniFieldWriter::Color(std::string_view key, TskColor& field, std::int32_t) {
    WriteInteger(ini_, section_, key, SkinColorValue(field));
}
void TskIniFieldWriter::String(std::string_view key, std::string& field, std::string_view) {
    ini_.WriteString(section_, key, field);
}
void TskIniFieldWriter::Boolean(std::string_view key, bool& field) {
    WriteBoolean(ini_, section_, key, field);
}
void TskIniFieldWriter::Point(std::string_view key, TskPoint& field) {
    WritePoint(ini_, section_, key, field);
}
void TskIniFieldWriter::Rect(std::string_view key, TskRect& field) {
    WriteRect(ini_, section_, key, field);
}
void TskIniFieldWriter::FontStyles(std::string_view key, TskFontStyles& field) {
    WriteFontStyles(ini_, section_, key, field);
}
void TskIniFieldWriter::Alignment(std::string_view key, TskAlignment& field) {
    WriteAlignment(ini_, section_, key, field);
}
void TskIniFieldWriter::StretchType(std::string_view key, TskStretchType& field) {
    WriteStretchType(ini_, section_, key, field);
}
void TskIniFieldWriter::MorphKind(std::string_view key, TskMorphKind& field) {
    WriteMorphKind(ini_, section_, key, field);
}
void TskIniFieldWriter::Command(std::string_view key, TskSkinCommand& field) {
    WriteSkinCommand(ini_, section_, key, field);
}

}  // namespace corvane
