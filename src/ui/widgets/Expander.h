#pragma once
// A titled panel that opens and closes its content: the expanders of the data-input panel. A click on
// its header is reported; whether it opens is decided by its owner (the accordion).

#include <QFrame>

class QFontMetrics;

class QToolButton;
class QVBoxLayout;

namespace tarnello::ui {

// `text` cut from the end so that it fits `width`: at the last " | " that leaves room for " …", so no
// value is cut; a text whose first part does not fit is cut at its end.
QString ElideAtSeparators(const QString& text, const QFontMetrics& metrics, int width);

class Expander : public QFrame {
    Q_OBJECT
public:
    explicit Expander(const QString& objectName, QWidget* parent = nullptr);

    // The full header text; the header shows it cut from the end, at a " | " between two values, when it
    // is wider than the panel, with the full text as its tool tip.
    QString headerText() const;
    void setHeaderText(const QString& text);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QWidget* content() const { return m_content; }
    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QToolButton* header() const { return m_header; }

signals:
    void headerClicked();
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHeaderText();

    QString m_headerText;
    QToolButton* m_header;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    bool m_expanded = false;
};

} // namespace tarnello::ui
