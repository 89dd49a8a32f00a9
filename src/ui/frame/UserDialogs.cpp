/*
 * Wraps the message boxes and file dialogs that the frame uses, and turns filters written as
 * "description|pattern" pairs into Qt's "description (pattern)" form. Each file dialog returns the
 * chosen path, or an empty string when the user cancels or nothing is selected, so callers test
 * for emptiness.
 */
#include "frame/UserDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace tarnello::ui {

bool UserDialogs::askYesNo(QWidget* parent, const QString& title, const QString& question) {
    // Shows a box with the critical icon and Yes as the default button; the result is true only
    // when Yes is the answer.
    return QMessageBox::critical(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void UserDialogs::inform(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::information(parent, title, message, QMessageBox::Ok);
}

QString UserDialogs::openFile(QWidget* parent, const QString& folder, const QString& proposedName,
                              const QString& filter) {
    QFileDialog dialog(parent, QString(), folder, QtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A proposed name is preselected inside the starting folder.
    if (!proposedName.isEmpty()) dialog.selectFile(QDir(folder).filePath(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString UserDialogs::saveFile(QWidget* parent, const QString& folder, const QString& proposedName,
                              const QString& filter) {
    QFileDialog dialog(parent, QString(), folder, QtFileFilter(filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!proposedName.isEmpty()) dialog.selectFile(QDir(folder).filePath(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A text without '|' is passed on as it is.
    if (parts.size() < 2) return filter;
    QStringList filters;
    // Parts are read two at a time, and an odd last part is dropped. Within a pattern, ';' becomes
    // a space, so "Style Files|*.style" gives "Style Files (*.style)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].trimmed() + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed() +
                       QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

} // namespace tarnello::ui
