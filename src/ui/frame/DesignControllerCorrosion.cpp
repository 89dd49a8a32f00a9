/*
 * Setters that each write one corrosion input into the design's CorrosionState, narrowing ints to
 * its 16-bit fields. Front or back is chosen by comparing face with kFront, so any other face
 * value writes the back.
 */
#include "base/Units.h"
#include "frame/DesignController.h"

#include <algorithm>

namespace tarnello::ui {

void DesignController::setServiceLife(int years) {
    CorrosionState& s = edit().corrosion.state;
    s.ServiceLife = static_cast<std::int16_t>(years);
    // A new service life also resets both protection maxima to it.
    s.MaxProtectionFront = s.MaxProtectionBack = s.ServiceLife;
}

void DesignController::setProtection(int face, int years) {
    CorrosionState& s = edit().corrosion.state;
    (face == kFront ? s.ProtectionFront : s.ProtectionBack) = static_cast<std::int16_t>(years);
}

void DesignController::setRateSource(bool useTables, int maxServiceLife) {
    CorrosionState& s = edit().corrosion.state;
    s.UseTables = useTables;
    // The rate source sets the service-life maximum and both protection maxima to one value;
    // setAnnex below sets only the service-life maximum.
    s.MaxServiceLife = s.MaxProtectionFront = s.MaxProtectionBack = static_cast<std::int16_t>(maxServiceLife);
}

void DesignController::setAnnex(int annex, int maxServiceLife) {
    CorrosionState& s = edit().corrosion.state;
    s.AnnexIndex = static_cast<std::int16_t>(annex);
    s.MaxServiceLife = static_cast<std::int16_t>(maxServiceLife);
}

// A negative detail is stored as 0.
void DesignController::setExposure(int face, Exposure exposure, int detail) {
    CorrosionState& s = edit().corrosion.state;
    (face == kFront ? s.ExposureFront : s.ExposureBack) = exposure;
    (face == kFront ? s.DetailFront : s.DetailBack) = std::max(0, detail);
}

void DesignController::setProjectKind(ProjectValueKind kind) {
    edit().corrosion.state.ProjectKind = kind;
}

void DesignController::setProjectValue(int face, ProjectValueKind kind, double mm) {
    CorrosionState& s = edit().corrosion.state;
    // Unlike the other setters, face indexes the chosen array directly, so it must be a valid
    // index.
    ProjectValue& value =
        (kind == ProjectValueKind::Rates ? s.ProjectRate : s.ProjectLoss)[std::size_t(face)];
    value.mm = mm;
    // Both units are written from the same mm value, so they always agree.
    value.mils = mm / kMmPerMil;
}

void DesignController::setReductionFactor(std::optional<int> factor) {
    edit().corrosion.reductionFactor = factor;
    // Marks the divisor as chosen; the next evaluate() keeps it even when the reduction case
    // changed.
    m_divisorSet = true;
}

void DesignController::setDescription(int face, const std::string& text) {
    // Any face other than kFront writes the second description.
    edit().corrosion.descriptions[face == kFront ? 0 : 1] = text;
}

void DesignController::setSummaryReductionChoice(bool tessivar, int factor) {
    (tessivar ? edit().summaryTable.ReductionChoiceTessivar : edit().summaryTable.ReductionChoiceA690) =
        factor;
}

} // namespace tarnello::ui
