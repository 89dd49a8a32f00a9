/*
 * Returns text number `number` from the loaded lines and throws LanguageTextError, giving the
 * number and the line count, when it lies outside them.
 */
#include "app/LanguageTexts.h"

namespace tarnello {

const std::string& LanguageTexts::Text(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= m_lines.size())
        throw LanguageTextError("language text " + std::to_string(number) + " is missing: the file has " +
                                std::to_string(m_lines.size()) + " lines");
    return m_lines[static_cast<std::size_t>(number)];
}

} // namespace tarnello
