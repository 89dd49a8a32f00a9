// The view of a finished verification that the report and the text output print: worked formulas whose
// printed operands give the printed result to its last digit, for designs of the shipped catalogue that
// use every reduction (water pressure with rho_p, the Class 3 yield strength of a Class 4 section, beta_B,
// corrosion), the checks listed for every outcome, and the verdict that names the governing check.

#include "design/ResultView.h"

#include "base/TextIds.h"
#include "corrosion/LossModel.h"
#include "sections/SectionDatabaseReader.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarnello {
namespace {

TEST(WorkedFormula, TheArithmeticOfAPrintedFormula) {
    const DisplayFormat point;
    const DisplayFormat comma{",", "."};
    const struct {
        const char* text;
        const DisplayFormat& format;
        double value;
    } cases[] = {
        {"1 + 2 * 3", point, 7},
        {"(1 + 2) * 3", point, 9},
        {"2 * 3^2", point, 18},
        {"8 / 4 / 2", point, 1},
        {"1 - 2 - 3", point, -4},
        {"sqrt(16) / (2 * 1.00)", point, 2},
        {"210000 * 2 * pi^2 / 4^2", point, 210000 * 2 * 9.869604401089358 / 16},
        {"-(2) * 3", point, -6},
        {"1,5 * 2", comma, 3},
    };
    for (const auto& c : cases) {
        const auto value = EvaluateArithmetic(c.text, c.format);
        ASSERT_TRUE(value) << c.text;
        EXPECT_NEAR(*value, c.value, 1e-9) << c.text;
    }
    for (const char* junk : {"", "1 +", "2 * (3", "sqrt 4", "1.5.2", "abc", "1,5"})
        EXPECT_FALSE(EvaluateArithmetic(junk, point)) << junk;
}

// rho_p printed with its three decimals gives 0.995 * 355 = 353.2, not the 353.4 the run used: rho_p gets a
// fourth decimal, f_y (exact in print) keeps its one.
TEST(WorkedFormula, AnOperandThatLosesDigitsInPrintGetsMore) {
    const WorkedFormula formula{"f_y,red", "{0} * {1}", {{"rho_p", 0.99549, 3}, {"f_y", 355, 1}},
                                353.39895, 1,           "MPa"};
    EXPECT_EQ(formula.Text(DisplayFormat{}), "f_y,red = rho_p * f_y = 0.9955 * 355.0 = 353.4 MPa");
    EXPECT_EQ(formula.Text(DisplayFormat{",", "."}), "f_y,red = rho_p * f_y = 0,9955 * 355,0 = 353,4 MPa");
}

// The numbers of a worked formula and its printed result: "symbol = symbols = numbers = result unit".
void ExpectReproduces(const std::string& text, const std::string& where) {
    const std::size_t last = text.rfind(" = ");
    const std::size_t before = text.rfind(" = ", last - 1);
    ASSERT_NE(before, std::string::npos) << where << ": " << text;
    const std::string numbers = text.substr(before + 3, last - before - 3);
    std::string result = text.substr(last + 3);
    result = result.substr(0, result.find(' '));
    const std::size_t dot = result.find('.');
    const int decimals = dot == std::string::npos ? 0 : int(result.size() - dot - 1);
    const auto value = EvaluateArithmetic(numbers, DisplayFormat{});
    ASSERT_TRUE(value) << where << ": " << text;
    EXPECT_EQ(FormatFixed(*value, decimals, DisplayFormat{}), result) << where << ": " << text;
}

int Named(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string n = names[i];
        while (!n.empty() && n.back() == ' ')
            n.pop_back();
        if (n == name) return int(i);
    }
    return -1;
}

struct Shipped {
    LanguageTexts texts = LanguageTexts(std::vector<std::string>(340, "t"));
    SectionDatabase db;
    bool loaded = false;
    Shipped() {
        const std::filesystem::path file =
            std::filesystem::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName;
        if (!std::filesystem::exists(file)) return;
        auto read = LoadSectionDatabase(file, texts);
        loaded = read.ok();
        db = std::move(read.database);
    }
};

struct Design {
    const char* name;
    const char* section;
    const char* grade;
    Ec3Actions actions;
    double bucklingLength = 0;
    double water = 0;
    double betaB = 1;
    int serviceLife = 0;
    int frontWater = -1;                      // entry of the water table for the front face; -1: soil 0
    std::vector<const char*> formulaSymbols;  // formulas that must be there
    std::vector<const char*> namedQuantities; // symbols the formulas must name
};

TEST(ResultView, EveryFormulaOfTheShippedCatalogueReproducesItsValue) {
    const Shipped shipped;
    if (!shipped.loaded) GTEST_SKIP() << "the shipped database is built with the program";
    const Design designs[] = {
        // Water pressure without corrosion: (b / t_min) eps = 390 / 12 * 0.814 = 26.5 lies in the rho_p grid.
        {"water pressure with rho_p",
         "Z700-420-12.0",
         "S355GP",
         {350, 160, 150},
         12,
         6,
         1,
         0,
         -1,
         {"M_c,Rd", "f_y,red", "M_c,Rd,red", "V_pl,Rd", "N_pl,Rd", "N_cr"},
         {"rho_p", "f_y,red", "W_pl"}},
        // The failing design of the report: sea water in front, polluted soil behind, 50 years, w = 6 m; the
        // reduced section is Class 4 and verified at its Class 3 yield strength.
        {"water pressure, failing in buckling",
         "Z700-420-12.0",
         "S355GP",
         {350, 160, 150},
         12,
         6,
         1,
         50,
         2,
         {"M_c,Rd", "(b / t_min) * epsilon", "V_b,Rd", "V_pl,Rd", "N_pl,Rd", "N_cr", "lambda", "chi",
          "interaction"},
         {"f_y(Class 3)", "W_el,red"}},
        {"corrosion with shear, axial force and their interactions",
         "Z700-380-11.5",
         "S240GP",
         {300, 400, 900},
         4,
         0,
         1,
         25,
         2,
         {"M_c,Rd", "V_pl,Rd", "rho", "M_V,Rd", "N_pl,Rd", "M_N,Rd", "f_y,red(V)", "M_N,V,Rd"},
         {"A_v,red", "f_y"}},
        {"U-type with beta_B < 1", "", "S355GP", {300, 100, 200}, 10, 0, 0.7, 0, -1, {"M_c,Rd"}, {"beta_B"}},
        {"Class 4 at the Class 3 yield strength",
         "Z700-380-9.5",
         "S390GP",
         {400, 150, 100},
         8,
         0,
         1,
         25,
         2,
         {"M_c,Rd"},
         {"f_y(Class 3)"}},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        const SectionDatabase& db = shipped.db;
        int section = Named(db.SectionNames, d.section);
        if (*d.section == 0) // the first U-type section
            for (int i = 0; i < db.SectionCount && section < 0; ++i)
                if (db.IsUType[std::size_t(i)]) section = i;
        const int grade = Named(db.GradeNames, d.grade);
        ASSERT_GE(section, 0);
        ASSERT_GE(grade, 0);
        DesignInputs in;
        in.ec3Actions = d.actions;
        in.ec3.GammaM1Used = 1.1;
        in.ec3.BucklingLength = d.bucklingLength;
        in.ec3.WaterPressure = d.water;
        in.ec3.BetaBInput = d.betaB;
        in.ec3.BetaDInput = d.betaB;
        CorrosionState& c = in.corrosion.state;
        c.ServiceLife = std::int16_t(d.serviceLife);
        if (d.frontWater >= 0) c.ExposureFront = Exposure::Water, c.DetailFront = d.frontWater;
        c.ExposureBack = Exposure::Soil;
        c.DetailBack = 1;
        const DesignContext context{db, shipped.texts, true, DisplayFormat{}};
        ComputeGradeLosses(context, in.corrosion, grade);
        DesignEvaluation e;
        Evaluate(context, in, section, grade, e, true);

        const std::vector<CheckView> checks = Ec3CheckViews(e, in, shipped.texts);
        std::string all = "\n";
        for (const CheckView& check : checks)
            for (const WorkedFormula& formula : check.formulas) {
                const std::string text = formula.Text(DisplayFormat{});
                ExpectReproduces(text, check.id);
                all += text + "\n";
            }
        for (const char* symbol : d.formulaSymbols)
            EXPECT_NE(all.find(std::string("\n") + symbol + " = "), std::string::npos) << symbol << "\n"
                                                                                       << all;
        for (const char* symbol : d.namedQuantities)
            EXPECT_NE(all.find(std::string(" ") + symbol + " "), std::string::npos) << symbol << "\n" << all;
    }
}

// A failing design lists every check that has its actions; one that cannot be computed says why, and the
// verdict names the ratio and the governing check with its clause.
TEST(ResultView, TheVerdictOfAFailingDesignNamesTheGoverningCheck) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const LanguageTexts texts = test::NumberedTexts();
    DesignInputs in;
    in.ec3Actions = {100, 50, 800};
    in.ec3.BucklingLength = 20;
    const DesignContext context{db, texts, true, DisplayFormat{}};
    ComputeGradeLosses(context, in.corrosion, 0);
    DesignEvaluation e;
    Evaluate(context, in, 0, 0, e, true);
    ASSERT_FALSE(e.ec3.VerificationPassed);
    ASSERT_EQ(e.ec3.GoverningCheck, Ec3Check::Buckling);

    const ResultSummary summary = Ec3ResultSummary(texts, DisplayFormat{}, e, in.ec3Actions);
    const VerdictView verdict = Ec3Verdict(e, in, summary, DisplayFormat{});
    EXPECT_FALSE(verdict.passed);
    EXPECT_EQ(verdict.ratio, FormatFixed(e.ec3.UtilisationRatio, 3, DisplayFormat{}) + " > 1.0");
    EXPECT_EQ(verdict.governing(), "Flexural buckling (EN 1993-5, 5.2.3, eq. 5.13)");
    // The window's summary line says the same.
    EXPECT_NE(summary.detail.find(FormatFixed(e.ec3.UtilisationRatio, 3, DisplayFormat{})),
              std::string::npos);
    EXPECT_NE(summary.detail.find("Flexural buckling (EN 1993-5, 5.2.3, eq. 5.13)"), std::string::npos);

    for (const CheckView& check : Ec3CheckViews(e, in, texts))
        if (check.id != "water_pressure" && check.id != "bending_axial_shear") {
            EXPECT_TRUE(check.listed) << check.id;
        }

    // Without a reduced section (a loss beyond the section's data) nothing is computed, and each check
    // with its actions says why.
    in.corrosion.state.UseTables = false;
    in.corrosion.state.ProjectKind = ProjectValueKind::Losses;
    in.corrosion.state.ServiceLife = 25;
    in.corrosion.state.ProjectLoss[kFront].mm = 20;
    ComputeGradeLosses(context, in.corrosion, 0);
    Evaluate(context, in, 0, 0, e, true);
    ASSERT_LT(e.record.WelRed, 0);
    for (const CheckView& check : Ec3CheckViews(e, in, texts)) {
        if (check.id == "water_pressure" || check.id == "bending_axial_shear") continue;
        EXPECT_TRUE(check.listed) << check.id;
        EXPECT_EQ(check.note, texts.Text(kTextLossExceedsSectionData)) << check.id;
    }
}

} // namespace
} // namespace tarnello
