#pragma once
// The status bar's three labels: Lbl_SB_0 (bounds of the field being edited), Lbl_SB_1 (refused input and
// messages of actions), Lbl_SB_Hint (hover and entry hints).

#include <QFrame>

class QLabel;

namespace tarnello::ui {

class StatusLine : public QFrame {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QLabel* bounds() const { return m_bounds; }
    QLabel* message() const { return m_message; }
    QLabel* hint() const { return m_hint; }

    void setBounds(const QString& text);
    void setMessage(const QString& text);
    void setHint(const QString& text);
    QString messageText() const;
    QString hintText() const;

private:
    void balance();

    QLabel* m_bounds;
    QLabel* m_message;
    QLabel* m_hint;
};

} // namespace tarnello::ui
