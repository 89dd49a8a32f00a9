#pragma once
// A temporary program folder for one window test: language files, database and styles beside a settings
// file, and a controller whose dialogs are answered by a script.

#include "frame/AppController.h"
#include "frame/UserDialogs.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace tarnello::ui::test {

// Answers the modal questions from a script and records what was asked.
class ScriptedDialogs : public UserDialogs {
public:
    struct Log {
        QStringList questions;
        QStringList messages;
        QStringList fileFilters;
        std::deque<bool> answers;  // askYesNo answers; No when the script is exhausted
        std::deque<QString> files; // openFile answers; cancelled when exhausted
    };
    explicit ScriptedDialogs(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    bool askYesNo(QWidget*, const QString&, const QString& question) override;
    void inform(QWidget*, const QString&, const QString& message) override;
    QString openFile(QWidget*, const QString&, const QString&, const QString& filter) override;
    // Answered from the same script of files.
    QString saveFile(QWidget* parent, const QString& folder, const QString& name,
                     const QString& filter) override {
        return openFile(parent, folder, name, filter);
    }

private:
    std::shared_ptr<Log> m_log;
};

// Language text i of a generated test file for `code`: unique, short, and telling its number.
QString TestText(const QString& code, int number);
// Writes a language file of texts 0..333 (E = 327 with the shipped annex layout) and its check number.
void WriteLanguageFile(const QString& path, const QString& code, int lines = 334);

class ProgramFolder {
public:
    // Codes of the language files to write; the database and styles are copied from the build.
    explicit ProgramFolder(const QStringList& languages = {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"},
                           bool withDatabase = true);
    ~ProgramFolder();

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString& relative) const { return path() + relative; }
    QString settingsPath() const;
    void writeSettings(const QString& text) const;
    QString readSettings() const;

    // A new controller on this folder (the previous one is destroyed first).
    AppController& controller();
    ScriptedDialogs::Log& dialogs() { return *m_log; }

    // Starts: the disclaimer is created and shown.
    AppController& start();
    // Starts and answers "Yes"; the main window is shown when this returns true.
    bool startAndAccept();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<ScriptedDialogs::Log> m_log = std::make_shared<ScriptedDialogs::Log>();
    std::unique_ptr<AppController> m_controller;
};

} // namespace tarnello::ui::test
