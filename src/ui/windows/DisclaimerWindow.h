#pragma once
// The first window: the disclaimer text, the choice of language (among the languages whose files are
// present) and of the design method, and the question "Yes" / "No".

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QPropertyAnimation;

namespace tarnello::ui {

class BandsGroupBox;
struct FrameState;

class DisclaimerWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBaseWidth = 680;
    static constexpr int kBaseHeight = 445;

    DisclaimerWindow(FrameState& state, QWidget* parent = nullptr);

    // Lists the languages present, takes the stored choices and fits the scale (the window's creation).
    void create(const QString& languageCode, bool designMethodEC3);
    // Sizes the window from the scale factor and centres it on the screen.
    void sizeAndCentre();

signals:
    void accepted();
    void declined();

private:
    void languageChanged();
    void designMethodChanged();
    void startAnimation(double endValue);

    FrameState& m_state;
    QWidget* m_layout;
    QGroupBox* m_textGroup;
    QPlainTextEdit* m_text;
    BandsGroupBox* m_question;
    QPushButton* m_yes;
    QPushButton* m_no;
    QGroupBox* m_languageGroup;
    QComboBox* m_language;
    QComboBox* m_languagePopup;
    QGroupBox* m_methodGroup;
    QComboBox* m_method;
    QGroupBox* m_imageGroup;
    QLabel* m_version;
    QProgressBar* m_busy;
    QPropertyAnimation* m_animation;
    double m_animationEnd = 40;
};

} // namespace tarnello::ui
