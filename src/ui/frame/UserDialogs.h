#pragma once
// The modal questions the frame asks: message boxes and file-open dialogs in one replaceable object, so
// that a scripted user can answer them.

#include <QString>

class QWidget;

namespace tarnello::ui {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // An error message box with Yes and No; true only for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& question);
    // An information message box with an OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& message);
    // A file-open dialog accepting existing files only; empty when cancelled. `filter` is "Name|*.ext".
    virtual QString openFile(QWidget* parent, const QString& folder, const QString& proposedName,
                             const QString& filter);
    // A file-save dialog asking before it replaces a file; empty when cancelled.
    virtual QString saveFile(QWidget* parent, const QString& folder, const QString& proposedName,
                             const QString& filter);
};

// "Style Files|*.style" -> "Style Files (*.style)"; a filter in Qt's own form stays as it is.
QString QtFileFilter(const QString& filter);

} // namespace tarnello::ui
