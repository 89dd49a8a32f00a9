#pragma once
// Writes texts, colours, enabled states and verdict pictures into named widgets of the main window. The
// widgets are looked up once by object name; a colour is set only when it changes (a style sheet per label
// wins over the window's style sheet, and re-polishing on every keystroke would be slow).

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace tarnello::ui {

class WidgetWriter {
public:
    explicit WidgetWriter(QWidget* root);

    QWidget* root() const { return m_root; }
    QLabel* label(const QString& name);
    QWidget* widget(const QString& name);

    // Sets a label's text and colour (an invalid colour: the style's text colour). A colour too faint on
    // the label's ground (the green of a pass on the dark style) is moved until it reads at 4.5:1.
    // Missing labels are skipped.
    void setText(const QString& name, const QString& text, const QColor& colour = QColor());
    void setEnabled(const QString& name, bool enabled);
    void setVisible(const QString& name, bool visible);
    // Shows "Bitmap_Ok" or "Bitmap_No" in the picture label `name`.
    void setVerdict(const QString& name, bool passed);
    void setVerdictVisible(const QString& name, bool visible, bool passed);

    static QPixmap verdictPixmap(bool passed);

private:
    QWidget* m_root;
    QHash<QString, QPointer<QWidget>> m_widgets;
    QHash<QLabel*, QRgb> m_colours; // colour set by this writer, 0 for none
    QHash<QLabel*, int> m_verdicts; // 1 ok, 0 no, absent: none yet
};

} // namespace tarnello::ui
