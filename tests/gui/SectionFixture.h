#pragma once
// The main window on the small fixture database of the core tests (sections "Z 10", "Z 20", "U 10";
// grades S235 and S355), started in EN 1993-5 or ASD, metric or imperial, driven by object name.

#include "GuiHelpers.h"

#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "support/FixtureDatabase.h"
#include "verification/VerificationSession.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <functional>

namespace tarnello::ui::test {

struct SectionWindow {
    ProgramFolder folder;
    AppController* app = nullptr;
    MainWindow* window = nullptr;
    VerificationSession* session = nullptr;

    explicit SectionWindow(const std::function<void(SectionDatabase&)>& change = {}, bool ec3 = true,
                           bool metric = true) {
        tarnello::test::WriteDatabaseFile(folder.file(QStringLiteral("SSP Tarnello.daa")).toStdString(),
                                          tarnello::test::MakeFixtureDatabase(change));
        folder.writeSettings(StartSettings(ec3, metric));
        app = &folder.start();
        EXPECT_TRUE(app->acceptDisclaimer());
        window = app->mainWindow();
        session = window ? window->findChild<VerificationSession*>() : nullptr;
        EXPECT_NE(session, nullptr);
    }

    template <typename T> T* find(const char* name) const { return Find<T>(window, name); }
    NumberBox* box(const char* name) const { return find<NumberBox>(name); }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QListWidget* list() const { return find<QListWidget>("LB_SSP"); }
    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    QString message() const { return window->statusLine()->messageText(); }
    QString bounds() const { return window->statusLine()->bounds()->text(); }
    // Picks the entry whose section name is `name`; false when it is not listed.
    bool pick(const QString& name) const {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->item(i)->text().endsWith(QLatin1Char('\t') + name) ||
                list()->item(i)->text().endsWith(QLatin1Char(' ') + name)) {
                list()->setCurrentRow(i);
                return true;
            }
        return false;
    }
    void family(int index) const { find<QComboBox>("CB_SSPType")->setCurrentIndex(index); }
    void grade(int entry) const { find<QComboBox>("CB_SteelGrades")->setCurrentIndex(entry); }
    QString text(int number) const { return TestText(QStringLiteral("EN"), number); }
    // Project losses of the two faces (mm) through the design's corrosion setter, as the corrosion inputs
    // give them, then the evaluation of the section in force.
    void setLosses(double frontMm, double backMm = 0) const {
        CorrosionInputs corrosion;
        corrosion.state.UseTables = false;
        corrosion.state.ProjectKind = ProjectValueKind::Losses;
        corrosion.state.ProjectLoss[kFront].mm = frontMm;
        corrosion.state.ProjectLoss[kBack].mm = backMm;
        app->design().setCorrosion(corrosion);
        session->showCurrentSection();
    }
    const SectionDatabase& db() const { return app->state().app.Database; }
};

} // namespace tarnello::ui::test
