#pragma once
// The window's side of base/SafeFile for the files Qt writes itself (report and chart PDF, chart pictures,
// CSV tables): the writer gets the path of a temporary file beside the target, and the target is replaced
// only once the writer reported success and the file is complete; otherwise the old file stays as it was.

#include "base/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace tarnello::ui {

// Runs `write` on the temporary path of `target` and replaces the target when it returns true and the
// file is complete (not empty; a PDF ends with its end-of-file mark). False with one line in `error`
// ("PATH: cannot save: REASON") otherwise; `refused` tells a target refused before writing (an input of the
// run, a write-protected file, a folder) from a write that failed. `inputs` are files the written one may
// not replace.
bool SaveThrough(const QString& target, const std::function<bool(const QString& temporaryPath)>& write,
                 QString* error, const std::vector<std::filesystem::path>& inputs = {},
                 bool* refused = nullptr);

// Writes `bytes` to `target` through SafeFileWriter.
bool SaveBytes(const QString& target, const QByteArray& bytes, QString* error);

} // namespace tarnello::ui
