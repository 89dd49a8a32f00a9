/*
 * Implements the test program folder and the dialogs answered from a script. ScriptedDialogs
 * records each question, message and file filter in a shared Log, and answers from the front of
 * the matching queue. When that queue is empty it falls back to No, Discard or an empty file name.
 * ProgramFolder fills a temporary folder with generated language files under idioma, the style
 * files from the source tree, and optionally the shipped database, beside a settings file named
 * after the running test executable. controller() replaces any earlier AppController on the same
 * folder and Log, so records pile up across restarts; start() then shows the disclaimer.
 */
#include "ProgramFolder.h"

#include "support/LanguageTextsFixture.h"
#include "windows/DisclaimerWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace tarnello::ui::test {

// Records the question, then answers with the next scripted bool; an empty script answers No.
bool ScriptedDialogs::askYesNo(QWidget*, const QString&, const QString& question) {
    m_log->questions << question;
    if (m_log->answers.empty()) return false;
    const bool answer = m_log->answers.front();
    m_log->answers.pop_front();
    return answer;
}

void ScriptedDialogs::inform(QWidget*, const QString&, const QString& message) {
    m_log->messages << message;
}

// Records the filter; an empty queue returns an empty string.
QString ScriptedDialogs::openFile(QWidget*, const QString&, const QString&, const QString& filter) {
    m_log->fileFilters << filter;
    if (m_log->files.empty()) return QString();
    const QString file = m_log->files.front();
    m_log->files.pop_front();
    return file;
}

// Uses its own queue of button codes; with none left it answers QMessageBox::Discard.
int ScriptedDialogs::askSaveChanges(QWidget*, const QString&, const QString& question) {
    m_log->questions << question;
    if (m_log->saveAnswers.empty()) return QMessageBox::Discard;
    const int answer = m_log->saveAnswers.front();
    m_log->saveAnswers.pop_front();
    return answer;
}

// Takes names from the saveFiles queue, which is separate from the one openFile reads.
QString ScriptedDialogs::saveFile(QWidget*, const QString&, const QString&, const QString& filter) {
    m_log->fileFilters << filter;
    if (m_log->saveFiles.empty()) return QString();
    const QString file = m_log->saveFiles.front();
    m_log->saveFiles.pop_front();
    return file;
}

// Text 1 is the filter string "Database|*.daa"; any other number n for code c gives "c text n",
// e.g. TestText("DE", 315) is "DE text 315".
QString TestText(const QString& code, int number) {
    if (number == 1) return QStringLiteral("Database|*.daa");
    return QStringLiteral("%1 text %2").arg(code).arg(number);
}

// Writes texts 0 to lines − 1, so 317 lines give texts 0 to 316 and no check number. A file that
// cannot be opened is left unwritten without an error.
void WriteLanguageFile(const QString& path, const QString& code, int lines) {
    std::vector<std::string> texts;
    for (int i = 0; i < lines; ++i)
        texts.push_back(TestText(code, i).toStdString());
    // The check number follows line K = E + 6 = 333 (twelve exposure texts from 315 on).
    if (lines >= 334) tarnello::test::PutCheckNumber(texts, 333);
    const std::string bytes = tarnello::test::LanguageFileBytes(texts);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), qint64(bytes.size()));
}

ProgramFolder::ProgramFolder(const QStringList& languages, bool withDatabase) {
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("idioma"));
    root.mkpath(QStringLiteral("styles"));
    for (const QString& code : languages)
        WriteLanguageFile(file(QStringLiteral("idioma/TarnelloLang%1.txt").arg(code)), code);
    const QDir styles(QStringLiteral(TARNELLO_SOURCE_DIR "/data/styles"));
    for (const QString& style : styles.entryList({QStringLiteral("*.style")}, QDir::Files)) {
        const QString base = QFileInfo(style).completeBaseName();
        // Each style goes in twice, once with a lower-case and once with a capitalised suffix.
        QFile::copy(styles.filePath(style), file(QStringLiteral("styles/%1.style").arg(base)));
        QFile::copy(styles.filePath(style), file(QStringLiteral("styles/%1.Style").arg(base)));
    }
    if (withDatabase) {
        QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/SSP Tarnello.daa"),
                    file(QStringLiteral("SSP Tarnello.daa")));
    }
}

ProgramFolder::~ProgramFolder() {
    // Destroys the controller while the temporary folder still exists.
    m_controller.reset();
}

QString ProgramFolder::settingsPath() const {
    // The settings file sits in the folder, named after the test executable's complete base name
    // plus ".INI".
    return path() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral(".INI");
}

void ProgramFolder::writeSettings(const QString& text) const {
    QFile settings(settingsPath());
    if (settings.open(QIODevice::WriteOnly)) settings.write(text.toUtf8());
}

QString ProgramFolder::readSettings() const {
    QFile settings(settingsPath());
    if (!settings.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(settings.readAll());
}

AppController& ProgramFolder::controller() {
    // Resetting first means two controllers never exist at once on this folder. Each new
    // controller's ScriptedDialogs shares the same Log, so records pile up across restarts.
    m_controller.reset();
    m_controller = std::make_unique<AppController>(path(), std::make_unique<ScriptedDialogs>(m_log));
    return *m_controller;
}

AppController& ProgramFolder::start() {
    AppController& app = controller();
    app.startDisclaimer();
    return app;
}

bool ProgramFolder::startAndAccept() {
    return start().acceptDisclaimer();
}

} // namespace tarnello::ui::test
