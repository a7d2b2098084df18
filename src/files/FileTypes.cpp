/*
 * Keeps the eight document file types in one function-local registry that is built on first use:
 * every accessor, find and nameFilter calls _Initialize first, so no caller has to order its
 * calls. Each type pairs an "application/tessaly" name with one extension; find compares names one
 * by one and nameFilter turns a match into a dialog filter.
 */
#include "files/FileTypes.h"

#include <array>

namespace FileTypes {
namespace {
// Indices into the registry; SlotCount sizes the array, so a new type needs both a slot here and a
// make call in _Initialize.
enum FileSlot { QM, QS, Qbs, Qbm, Qls, Q, QD, Qlm, SlotCount };

struct Registry {
    std::array<FileType, SlotCount> types;
    bool built = false;
};

Registry& registry()
{
    static Registry r;
    return r;
}

FileType make(const QString& ext, const QString& description)
{
    FileType t;
    t.Name = "application/tessaly " + ext;
    t.Extensions = {ext};
    t.Imported = true;
    t.Description = description;
    return t;
}

const FileType& slot(FileSlot s)
{
    _Initialize();
    return registry().types[s];
}
}

void _Initialize()
{
    Registry& r = registry();
    // The flag makes repeat calls return without rebuilding the types.
    if (r.built)
        return;
    r.types[QM] = make("_qm", "Multi arrangement");
    r.types[QS] = make("q_s", "Single sound");
    r.types[Qbs] = make("qbs", "Sound bank");
    r.types[Qbm] = make("qbm", "Multi bank");
    r.types[Qls] = make("qls", "Sound library");
    r.types[Q] = make("__q", "Editor data");
    r.types[QD] = make("q_d", "Single drum map");
    r.types[Qlm] = make("qlm", "Multi library");
    r.built = true;
}

const FileType& ApplicationTessalyQM() { return slot(QM); }
const FileType& ApplicationTessalyQS() { return slot(QS); }
const FileType& ApplicationTessalyQbs() { return slot(Qbs); }
const FileType& ApplicationTessalyQbm() { return slot(Qbm); }
const FileType& ApplicationTessalyQls() { return slot(Qls); }
const FileType& ApplicationTessalyQ() { return slot(Q); }
const FileType& ApplicationTessalyQD() { return slot(QD); }
const FileType& ApplicationTessalyQlm() { return slot(Qlm); }

const FileType* find(const QString& name)
{
    _Initialize();
    for (const FileType& t : registry().types)
        if (t.Name == name)
            return &t;
    return nullptr;
}

QString nameFilter(const QString& typeName)
{
    const FileType* t = find(typeName);
    if (!t)
        return typeName;
    QStringList globs;
    for (const QString& ext : t->Extensions)
        globs << "*." + ext;
    // For the Q type this gives "Editor data (*.__q)".
    return t->Description + " (" + globs.join(' ') + ")";
}

} // namespace FileTypes
