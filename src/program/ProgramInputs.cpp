/*
 * Checks a language code against a fixed list of codes, and a project's design against what
 * evaluation needs, in the same way for the command-line tool and for the report of a project
 * file. A refused code gives none; a refused design throws DesignInputError with a one-line
 * message.
 */
#include "program/ProgramInputs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tarnello {

namespace {

// The message of LanguageCodeRefusal spells these codes out by hand, so a code added here must be
// added there too.
constexpr std::array<std::string_view, 8> kLanguageCodes = {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"};

} // namespace

std::optional<std::string> ProgramLanguageCode(std::string_view value) {
    std::string code(value);
    // Uppercased byte by byte through unsigned char, so "fr" and "Fr" both give "FR".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) == kLanguageCodes.end())
        return std::nullopt;
    return code;
}

std::string LanguageCodeRefusal(std::string_view value) {
    return "--lang '" + std::string(value) + "' is not a language: use EN, FR, DE, ES, PL, IT, PT or RU";
}

void CheckDesignActions(const DesignInputs& inputs, const std::string& where) {
    // ASD counts only M and N, and the buckling length is checked for EN 1993-5 alone.
    if (inputs.method == DesignMethod::Asd) {
        if (inputs.asdActions.MAsd <= 0 && inputs.asdActions.NAsd <= 0)
            throw DesignInputError(where + "no action given: M or N must be above 0");
        return;
    }
    const Ec3Actions& a = inputs.ec3Actions;
    // Any one positive action is enough; zero or negative values count as no action.
    if (a.MEd <= 0 && a.VEd <= 0 && a.NEd <= 0)
        throw DesignInputError(where + "no action given: M_Ed, V_Ed or N_Ed must be above 0");
    if (a.NEd > 0 && inputs.ec3.VerifyBuckling && inputs.ec3.BucklingLength <= 0)
        throw DesignInputError(where + "an axial force needs the buckling length (or --no-buckling-check)");
}

void CheckProjectDesign(const ProjectData& project) {
    if (project.inputs.choice.section < 0) throw DesignInputError(std::string(kProjectNamesNoSection));
    if (project.inputs.choice.grade < 0) throw DesignInputError(std::string(kProjectNamesNoGrade));
    CheckDesignActions(project.inputs, "");
}

} // namespace tarnello
