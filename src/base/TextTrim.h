#pragma once
// Blanks around a text typed or read from a file (spaces, tabs, line ends), which no reader takes as part
// of a number, a name or a column heading.

#include <cctype>
#include <string_view>

namespace tarnello {

inline std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace tarnello
