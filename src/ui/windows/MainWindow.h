#pragma once
// The main window TForm1: the menu bar, the six tabs, the note line, the scale slider and the status bar.
// It holds the controls; the frame's behaviour (languages, units, styles, scale, accordion, hints) is in
// the presenters of frame/, and the tabs' own behaviour in the presenters that own them.

#include <QMainWindow>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QTabWidget;

namespace tarnello::ui {

class ChartsPage;
class InputPage;
class RatesPage;
class ResultsPage;
class StatusLine;
class SummaryPage;
class WallPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kBaseWidth = 844;
    static constexpr int kBaseHeight = 600;

    explicit MainWindow(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    InputPage* inputPage() const { return m_input; }
    RatesPage* ratesPage() const { return m_rates; }
    ResultsPage* resultsPage() const { return m_results; }
    SummaryPage* summaryPage() const { return m_summary; }
    ChartsPage* chartsPage() const { return m_charts; }
    WallPage* wallPage() const { return m_wall; }
    StatusLine* statusLine() const { return m_status; }
    QSlider* scaleSlider() const { return m_scale; }
    QLineEdit* noteLine() const { return m_note; }

    // The menu item or menu named `name` (MenuBarPrint, MenuBarUnits, ...).
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    QActionGroup* languageGroup() const { return m_languageGroup; }
    QActionGroup* unitGroup() const { return m_unitGroup; }
    QActionGroup* styleGroup() const { return m_styleGroup; }

    // Shows or enables the tab whose page is named `name` (TabSheetResults, ...).
    void setTabVisible(const char* name, bool visible);
    void setTabEnabled(const char* name, bool enabled);
    int tabIndex(const char* name) const;

    // The window's tag number: 1 from its design until the end of its creation, 0 afterwards.
    int tagNumber() const { return m_tagNumber; }
    void setTagNumber(int tag) { m_tagNumber = tag; }

    // Asked before the window closes; the window stays open when it returns false.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    QTabWidget* m_tabs;
    InputPage* m_input;
    RatesPage* m_rates;
    ResultsPage* m_results;
    SummaryPage* m_summary;
    ChartsPage* m_charts;
    WallPage* m_wall;
    StatusLine* m_status;
    QSlider* m_scale = nullptr;
    QLineEdit* m_note = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QActionGroup* m_unitGroup = nullptr;
    QActionGroup* m_styleGroup = nullptr;
    int m_tagNumber = 1;
    bool m_closing = false;
    std::function<bool()> m_closeGuard;
};

} // namespace tarnello::ui
