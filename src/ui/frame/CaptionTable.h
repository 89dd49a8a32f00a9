#pragma once
// The fixed captions that every language load relabels: the control, the language text and the format.
// Captions that depend on a state (unit system, switches, design method) are made by the language
// presenter itself.

#include <QList>

namespace tarnello::ui {

enum class CaptionKind { Text, TabCaption, Prompt };

struct CaptionEntry {
    const char* control;
    int text;
    const char* format;
    CaptionKind kind = CaptionKind::Text;
};

// In the order of relabelling.
const QList<CaptionEntry>& FixedCaptions();

} // namespace tarnello::ui
