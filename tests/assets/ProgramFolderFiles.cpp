/*
 * Gives the asset tests one way into the folder named by CORVANE_PROGRAM_DIR, with ProgramFile
 * turning relative names into full paths. GBK text is converted to UTF-8 before it is parsed, so
 * later steps deal with one encoding. A missing file gives empty text or a null picture, not an
 * exception.
 */
#include "tests/assets/ProgramFolderFiles.h"
#include "CorvaneTestPaths.h"

#include <QImageReader>
#include <QString>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Base/Text.h"

namespace corvane {

std::string ProgramFile(const std::string& relative) {
    return std::string(CORVANE_PROGRAM_DIR) + "/" + relative;
}

bool ProgramFileExists(const std::string& relative) {
    return std::filesystem::is_regular_file(ProgramFile(relative));
}

// Takes a full path, so callers go through ProgramFile first.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string ReadGbkFile(const std::string& relative) {
    return GbkToUtf8(ReadBytes(ProgramFile(relative)));
}

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

TIniSections ParseIni(const std::string& text) {
    TIniSections sections;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == ';')
            continue;
        // A lone "[" fails the second test, so the substr length can't go below zero.
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Creates the section even if no keys follow.
            sections[section];
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            // Splits at the first equals sign: "a=b=c" gives key "a" and value "b=c". A repeated
            // key keeps its last value.
            sections[section][Trimmed(line.substr(0, eq))] = Trimmed(line.substr(eq + 1));
        }
    }
    return sections;
}

QImage LoadPicture(const std::string& relative) {
    return QImage(QString::fromStdString(ProgramFile(relative)));
}

int FrameCount(const std::string& relative) {
    QImageReader reader(QString::fromStdString(ProgramFile(relative)));
    return reader.imageCount();
}

}  // namespace corvane
