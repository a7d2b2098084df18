#pragma once
// Whole-file saves that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which replaces the target only when every byte was
// written and flushed. Every data and settings file of the editor is saved this way.
#include <QByteArray>
#include <QString>
#include <functional>

namespace SafeSave {

struct Result {
    bool ok = false;
    QString error; // the system's reason, e.g. "No space left on device"
    explicit operator bool() const { return ok; }
};

// Replaces the file at path with data. On failure the previous file is left as it was
// and error says why, in the words of the failing system call.
Result replace(const QString& path, const QByteArray& data);

// Test seam: when set, it is asked before the bytes of each save are written; a
// non-empty answer makes that write fail with the answer as its reason.
using FailFn = std::function<QString(const QString& path)>;
void setFailHook(FailFn hook);

} // namespace SafeSave
