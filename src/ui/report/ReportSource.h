#pragma once
// Everything the printed report of a design is made from: the design's inputs and their evaluation (the
// same evaluation the results tab shows), the catalogue, the language texts, the unit system and number
// format, and the few texts of the window that the evaluation does not hold. The window fills it from its
// design controller; a program without a window (a project file written to PDF) fills it itself and calls
// WriteReportPdf (report/ReportOutput.h).

#include "base/DisplayUnits.h"
#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "design/DesignInputs.h"
#include "design/Evaluation.h"
#include "sections/SectionDatabase.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarnello::ui {

struct ReportSource {
    const SectionDatabase* database = nullptr; // required
    const LanguageTexts* texts = nullptr;      // required
    DesignInputs inputs;
    // The evaluation of `inputs` with the result texts (Evaluate(..., withTexts = true)), as the design
    // controller holds it after its last evaluation.
    DesignEvaluation evaluation;
    UnitChoice units = UnitChoice::Metric;
    DisplayFormat format;

    bool sectionListed = true; // false: the section list is empty, the report is one empty page
    bool printFormulas = true; // the bracketed formulas (the "Print formulas" menu item)
    // The folder of the print sketches ("<program folder>/data/300/"); the sketch of the section is
    // "<name>.png", or "<name>-imp.png" in imperial units.
    QString printSketchFolder;
    QString versionText; // right of the page header; empty: the program's version text
    QString projectFile; // the name of the project file the design was opened from or saved to; empty: none
    // The partial-factor set chosen (database index); none: the set whose factors match, else typed values.
    std::optional<int> partialFactorSet;
    QDateTime printedAt; // invalid: now
    QString gradeText;   // the grade as the grade list names it; empty: the catalogue's grade name

    // The texts of the action and length fields as the window shows them; an empty text is written from
    // the input value in the field's own format.
    QString MEdText, VEdText, NEdText, BucklingLengthText, WaterPressureText;
    QString MAsdText, NAsdText, EAsdText, PileLengthText;
    // Notes of the data-input tab printed with the losses and the steel quantities (empty: none).
    QString lossNote, frontLossNote, backLossNote, pileLengthNote;
};

} // namespace tarnello::ui
