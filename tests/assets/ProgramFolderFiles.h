#pragma once
// Reading the program folder's data files in tests: whole files, GBK text,
// the sections of an ini text, pictures.

#include <QImage>
#include <map>
#include <string>

namespace corvane {

std::string ProgramFile(const std::string& relative);
bool ProgramFileExists(const std::string& relative);
std::string ReadBytes(const std::string& path);
// A GBK file of the program folder as UTF-8 text.
std::string ReadGbkFile(const std::string& relative);

using TIniSections = std::map<std::string, std::map<std::string, std::string>>;
// Sections and keys of an ini text (UTF-8), as the platform's profile
// routines see them; ";" starts a comment line.
TIniSections ParseIni(const std::string& text);

QImage LoadPicture(const std::string& relative);
// Number of frames of a picture; a GIF that animates has more than one.
int FrameCount(const std::string& relative);

}  // namespace corvane
