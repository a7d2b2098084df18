#include "model/SafeSave.h"

#include <QSaveFile>

namespace SafeSave {
namespace {
FailFn& failHook()
{
    static FailFn hook;
    return hook;
}

// Writes until every byte is out. A short write is tried again, so that a full disk
// shows up as the failing call's own error rather than as a count that came up short.
bool writeWhole(QSaveFile& file, const QByteArray& data, QString& error)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            error = file.errorString();
            return false;
        }
        done += qsizetype(n);
    }
    return true;
}
}

Result replace(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    // Unbuffered: a write error is seen by the write that caused it, not by a flush
    // inside commit() that QSaveFile does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    QString error;
    if (failHook())
        error = failHook()(path);
    if (!error.isEmpty() || !writeWhole(file, data, error)) {
        // cancelWriting() replaces the error text, so the reason was taken first. The
        // temporary file goes with the QSaveFile.
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

void setFailHook(FailFn hook) { failHook() = std::move(hook); }

} // namespace SafeSave
