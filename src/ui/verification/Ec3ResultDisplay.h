#pragma once
// What the results tab shows after an EN 1993-5 run with display: the text and colour of every value and
// result label, the enabling of the result groups, the water-pressure group with its caption, the summary
// line, the verdict picture and the per-check pictures, and the two memos that restate the inputs and units.
// Built from the run's results as plain data, then applied to the page by object name.

#include "base/LanguageTexts.h"
#include "design/ResultRows.h"
#include "design/ResultView.h"
#include "sections/SectionProperties.h"
#include "verification/ec3/Ec3Types.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace tarnello::ui {

// Colours of the verdicts (ARGB).
inline const QColor kPassColour = QColor::fromRgba(0xFF008000);
inline const QColor kFailColour = QColor::fromRgba(0xFFFF4500);
inline const QColor kNotApplicableColour = QColor::fromRgba(0xFF808080);
inline const QColor kPassSummaryColour = QColor::fromRgba(0xFF4169E1);

struct Ec3DisplayInputs {
    Ec3DisplayInputs(const CurrentSectionRecord& section, const ClassificationState& strength,
                     const Ec3Results& results, const Ec3Actions& actions, const Ec3Parameters& parameters,
                     const RhoPTable& rhoP, const LanguageTexts& texts, const std::vector<ResultRow>& rows,
                     const ResultSummary& summary)
        : Section(section), Strength(strength), Results(results), Actions(actions), Parameters(parameters),
          RhoP(rhoP), Texts(texts), Rows(rows), Summary(summary) {}

    const CurrentSectionRecord& Section;
    const ClassificationState& Strength;
    const Ec3Results& Results;
    const Ec3Actions& Actions;
    const Ec3Parameters& Parameters;
    const RhoPTable& RhoP;
    const LanguageTexts& Texts;
    // The presentation of the results: the sentence and outcome of each check, the summary and verdict.
    const std::vector<ResultRow>& Rows;
    const ResultSummary& Summary;
    bool IsUType = false;
    double GradeFy = 0; // MPa
    double LossTotal = 0;
    bool MetricUnits = true;
    QChar DecimalSeparator = QLatin1Char('.');
    QString LengthUnit;
    QString StressUnit;
    // The texts of the action fields as the user sees them.
    QString MEdText, VEdText, NEdText, WaterPressureText;
    // The view of the checks (design/ResultView) in the display units: the resistances are shown as its
    // texts, the texts the report prints.
    const std::vector<CheckView>* Checks = nullptr;
    bool SectionSelected = true; // an entry of the section list is selected
    bool ChartTabActive = false;
};

struct LabelShow {
    QString text;
    QColor colour; // invalid: the style's text colour
};

struct PictureShow {
    bool visible = false;
    bool passed = false;
};

struct Ec3Display {
    QHash<QString, LabelShow> labels;
    QHash<QString, bool> groupsEnabled;
    bool waterGroupVisible = false;
    bool waterGroupEnabled = false;
    QString waterGroupCaption;
    bool buckleLinesBlack = false; // separator lines of the buckling group
    QString summary;
    QColor summaryColour;
    bool verdictPassed = false;
    bool verdictShown = true; // no verdict picture while the summary asks for the actions
    QHash<QString, PictureShow> pictures;
    QString betaBHint; // hint slot of Lbl_betaB_a: language text 43 while the water group is visible
};

// The display of a finished run with display.
Ec3Display BuildEc3Display(const Ec3DisplayInputs& in);

// Per-check pictures (shown when the results tab is shown).
QHash<QString, PictureShow> Ec3CheckPictures(const Ec3DisplayInputs& in, const Ec3Display& shown);

class WidgetWriter;

// Writes the display into the window (label texts and colours, groups, pictures, summary, verdict).
void ApplyEc3Display(const Ec3Display& display, WidgetWriter& writer);

} // namespace tarnello::ui
