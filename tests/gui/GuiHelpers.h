#pragma once
// Small helpers of the window tests: find a control by name, enter and leave a field as the focus does.

#include "ProgramFolder.h"
#include "support/Files.h"
#include "windows/MainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace tarnello::ui::test {

template <typename T> T* Find(QObject* root, const char* name) {
    T* found = root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void Enter(QWidget* widget) {
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Leave(QWidget* widget) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

// The settings file text for the given keys, one section per key as the program writes them.
inline QString SettingsText(const QList<std::pair<QString, QString>>& keys) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : keys)
        entries.emplace_back(key.toStdString(), value.toStdString());
    return QString::fromStdString(tarnello::test::SettingsText(entries));
}

// The settings of a start in one design method and unit system, with the partial factors of a first start
// (without them the main window's settings fall back to metric units).
inline QString StartSettings(bool ec3, bool metric) {
    return SettingsText({{"AideDesignEC3_5", ec3 ? "1" : "0"},
                         {"Metric", metric ? "1" : "0"},
                         {"MPa", "1"},
                         {"gamma_M0Sel", "1.00"},
                         {"gamma_M1Sel", "1.15"}});
}

// Starts the program past the disclaimer on the shipped database and English texts, the files the CLI
// reads, so that the window and the CLI can be compared.
inline AppController& StartOnShippedData(ProgramFolder& folder, const QString& settings) {
    QFile::remove(folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
    QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/idioma/TarnelloLangEN.txt"),
                folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
    folder.writeSettings(settings);
    AppController& app = folder.start();
    EXPECT_TRUE(app.acceptDisclaimer());
    return app;
}

// Selects the section `name` in the section list; false when the list does not hold it.
inline bool PickListedSection(QWidget* window, const char* name) {
    auto* list = Find<QListWidget>(window, "LB_SSP");
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().section(QLatin1Char('\t'), 1).trimmed() == QLatin1String(name)) {
            list->setCurrentRow(i);
            return true;
        }
    return false;
}

} // namespace tarnello::ui::test
