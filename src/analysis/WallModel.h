#pragma once
// The inputs of a limit-equilibrium analysis of an embedded wall: the wall, the soil layers, the
// construction stages and the safety format. Levels are elevations in m (higher is up); depths z are
// measured down from the wall's top. Unit weights in kN/m3, stresses in kPa, forces per metre of wall.

#include <optional>
#include <string>
#include <vector>

namespace tarnello::analysis {

struct Anchor {
    double level = 0;
    double inclinationDeg = 0; // below the horizontal
};

struct WallGeometry {
    double top = 0;
    std::optional<double> toe; // a toe level already chosen, checked against the required one
    std::optional<Anchor> anchor;
    double headLoad = 0; // vertical, kN/m, compression positive
};

struct SoilLayer {
    std::string name; // may be empty; messages then use the layer's position
    double top = 0;
    double gamma = 0;
    std::optional<double> gammaSat;
    double phiDeg = 0;
    double c = 0;
    double deltaActive = 0;  // delta / phi' on the active side, 0 to 1
    double deltaPassive = 0; // delta / phi' on the passive side, 0 to 1
    // Horizontal coefficients given by the engineer (both or neither), used as given.
    std::optional<double> ka;
    std::optional<double> kp;
};

struct Stage {
    std::string name;
    double excavation = 0;
    std::optional<double> waterRetained;  // absent: dry
    std::optional<double> waterExcavated; // absent: dry
    double surcharge = 0;                 // uniform on the retained ground, kPa
    std::optional<bool> anchored;         // absent: anchored when the wall has an anchor
};

enum class EarthPressureTheory { Rankine, Coulomb };
enum class CantileverMethod { Full, Simplified };
enum class SafetyFormat { Passive, Strength, Ec7Da1, Ec7Da2, Ec7Da3 };

struct SafetyInputs {
    SafetyFormat format = SafetyFormat::Passive;
    double passiveFactor = 1.5;
    double strengthFactorActive = 1.0;
    double strengthFactorPassive = 1.5;
    std::optional<double> effectsFactor; // classical formats; 1.0 when absent
    double gammaG = 1.35;
    double gammaQ = 1.5;
    double gammaQA2 = 1.3;
    double gammaPhi = 1.25;
    double gammaRe = 1.4;
    std::optional<double> overdig;         // m; EC7 formats
    std::optional<double> embedmentFactor; // f_d; 1.2 for the simplified cantilever, else 1.0
};

struct WallAnalysisInput {
    WallGeometry wall;
    std::vector<SoilLayer> layers; // top down
    std::vector<Stage> stages;
    EarthPressureTheory earthPressure = EarthPressureTheory::Rankine;
    CantileverMethod cantilever = CantileverMethod::Full;
    double gammaW = 9.81;
    SafetyInputs safety;
    double step = 0.1;          // m between reported points
    double maxEmbedment = 50.0; // m below the analysed excavation
};

const char* FormatName(SafetyFormat format);

} // namespace tarnello::analysis
