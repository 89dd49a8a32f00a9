/*
 * Turns a section name into caption text and a sketch file base name by spelling out its trailing
 * marks, cutting to 18 characters and trimming blanks; the file name also has "/" replaced by "-".
 */
#include "sections/SectionSketchName.h"

namespace tarnello {
namespace {

constexpr std::size_t kCut = 18;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

std::string cut(std::string text) {
    if (text.size() > kCut) text.resize(kCut);
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string spellMarks(const std::string& text) {
    // "**" is replaced first so it is not taken as two "*" marks. Example: "AB 123**" becomes "AB
    // 123 - on request", 19 characters, cut to "AB 123 - on reques".
    return cut(replaceAll(cut(replaceAll(text, "**", " - on request")), "*", " - old"));
}

} // namespace

std::string SectionCaptionText(const std::string& sectionName) {
    return spellMarks(sectionName);
}

std::string SectionSketchCaption(const std::string& sectionName) {
    return " " + trim(SectionCaptionText(sectionName)) + "  ";
}

std::string SectionSketchBaseName(const std::string& sectionName) {
    return trim(cut(replaceAll(SectionCaptionText(sectionName), "/", "-")));
}

} // namespace tarnello
