#pragma once
// Generated language texts for the tests and benchmarks, in place of the shipped language files.

#include "base/LanguageTexts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarnello::test {

// Texts "T0", "T1", ...: a result shows by its "T<n>" which text it took.
LanguageTexts NumberedTexts(std::size_t count = 400);

// Lines "Text 0", "Text 1", ... of a language file, with texts 3 to 6 reading "Remark 3" ... "Remark 6" (the
// grade remarks) and text 8 "Cannot read the database".
std::vector<std::string> MakeLanguageLines(std::size_t count = 340);

// Writes the check number of the lines 0..lastLine on line lastLine + 1, adding lines when there are too
// few.
void PutCheckNumber(std::vector<std::string>& lines, int lastLine);

// The bytes of a language file holding `lines`: UTF-8 with a byte order mark, each line ended by CR LF.
std::string LanguageFileBytes(const std::vector<std::string>& lines);

} // namespace tarnello::test
