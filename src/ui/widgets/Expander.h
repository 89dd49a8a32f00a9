#pragma once
// A titled panel that opens and closes its content: the expanders of the data-input panel. A click on
// its header is reported; whether it opens is decided by its owner (the accordion).

#include <QFrame>

class QToolButton;
class QVBoxLayout;

namespace tarnello::ui {

class Expander : public QFrame {
    Q_OBJECT
public:
    explicit Expander(const QString& objectName, QWidget* parent = nullptr);

    QString headerText() const;
    void setHeaderText(const QString& text);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QWidget* content() const { return m_content; }
    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QToolButton* header() const { return m_header; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void headerClicked();
    void expandedChanged(bool expanded);

private:
    void updateHeaderHint();

    QToolButton* m_header;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    bool m_expanded = false;
};

} // namespace tarnello::ui
