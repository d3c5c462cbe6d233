#include "Skin/Engine/Data/SkinFieldVisitor.h"

#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {

void TskIniFieldReader::Integer(std::string_view key, std::int32_t& field, std::int32_t def) {
    field = ReadInteger(ini_, section_, key, def);
}
void TskIniFieldReader::Color(std::string_view key, TskColor& field, std::int32_t def) {
    field = SkinColorFromValue(ReadInteger(ini_, section_, key, def));
}
void TskIniFieldReader::String(std::string_view key, std::string& field, std::string_view def) {
    field = ReadString(ini_, section_, key, def);
}
void TskIniFieldReader::Boolean(std::string_view key, bool& field) {
    field = ReadBoolean(ini_, section_, key);
}
void TskIniFieldReader::Point(std::string_view key, TskPoint& field) {
    field = ReadPoint(ini_, section_, key);
}
void TskIniFieldReader::Rect(std::string_view key, TskRect& field) {
    field = ReadRect(ini_, section_, key);
}
void TskIniFieldReader::FontStyles(std::string_view key, TskFontStyles& field) {
    field = ReadFontStyles(ini_, section_, key);
}
void TskIniFieldReader::Alignment(std::string_view key, TskAlignment& field) {
    field = ReadAlignment(ini_, section_, key);
}
void TskIniFieldReader::StretchType(std::string_view key, TskStretchType& field) {
    field = ReadStretchType(ini_, section_, key);
}
void TskIniFieldReader::MorphKind(std::string_view key, TskMorphKind& field) {
    field = ReadMorphKind(ini_, section_, key);
}
void TskIniFieldReader::InActiveEffect(std::string_view key, TskInActiveEffect& field) {
    field = ReadInActiveEffect(ini_, section_, key);
}
void TskIniFieldReader::Command(std::string_view key, TskSkinCommand& field) {
    field = ReadSkinCommand(ini_, section_, key);
}

void TskIniFieldWriter::Integer(std::string_view key, std::int32_t& field, std::int32_t) {
    WriteInteger(ini_, section_, key, field);
}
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
