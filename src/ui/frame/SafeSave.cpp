/*
 * Saves the files that Qt code writes itself through base/SafeFile, turning each FileWriteError
 * into a one-line message and a false result. SaveThrough gives a callback the writer's temporary
 * path, checks the result is complete, then commits, while SaveBytes hands a buffer to
 * WriteFileSafely in one call. Both clear `error` on success.
 */
#include "frame/SafeSave.h"

#include <QFile>

namespace tarnello::ui {

namespace {

std::filesystem::path PathOf(const QString& path) {
    // QFile::encodeName gives the name in the platform's file-name encoding, so std::filesystem
    // sees the same file Qt would open.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A file that its writer finished: a PDF ends with "%%EOF" (and a line end).
bool Complete(const SafeFileWriter& writer, const QString& target) {
    // An empty file counts as unfinished whatever its type.
    if (writer.writtenSize() == 0) return false;
    if (!target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return true;
    const std::string tail = writer.lastBytes(16);
    return tail.find("%%EOF") != std::string::npos;
}

} // namespace

bool SaveThrough(const QString& target, const std::function<bool(const QString& temporaryPath)>& write,
                 QString* error, const std::vector<std::filesystem::path>& inputs, bool* refused) {
    if (refused) *refused = false;
    try {
        SafeFileWriter writer(PathOf(target), inputs);
        // The callback writes only the temporary file; the target is replaced only by the commit
        // below, after both checks pass.
        if (!write(QFile::decodeName(writer.writablePath().c_str())) || !Complete(writer, target)) {
            const std::string reason = writer.reasonWritesFail();
            if (error)
                *error = QString::fromStdString(CannotSaveMessage(
                    PathOf(target),
                    "writing failed: " + (reason.empty() ? std::string("the file is incomplete") : reason)));
            return false;
        }
        writer.commit();
    } catch (const FileWriteError& failure) {
        if (error) *error = QString::fromStdString(failure.what());
        // Lets callers tell a target refused before any writing from a write that failed midway.
        if (refused) *refused = failure.kind() == FileWriteError::Kind::Refused;
        return false;
    }
    if (error) error->clear();
    return true;
}

bool SaveBytes(const QString& target, const QByteArray& bytes, QString* error) {
    try {
        WriteFileSafely(PathOf(target),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FileWriteError& failure) {
        if (error) *error = QString::fromStdString(failure.what());
        return false;
    }
    if (error) error->clear();
    return true;
}

} // namespace tarnello::ui
