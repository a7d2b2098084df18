#include "files/PatchExportCommands.h"

#include "files/PatchExports.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"

#include <optional>

using namespace Public_Properties_Module;

namespace PatchExports {

namespace {

// The path to write to: the stored one when it will do, otherwise the user's choice.
std::optional<QString> exportTargetPath(Target target, const QString& stored)
{
    if (pathUsable(stored))
        return stored;
    const bool cubase = target == Target::Cubase;
    ZAV_FileM_Module::DialogRequest request;
    request.save = true;
    request.title = cubase ? QStringLiteral("Save Cubase Script") : QStringLiteral("Save Cakewalk INS");
    request.filter = cubase ? QStringLiteral("Cubase script (*.txt)")
                            : QStringLiteral("Cakewalk instrument definition (*.ins)");
    request.suggestedName = DataFolder::file(cubase ? defaultCubasePath() : QStringLiteral("Waldorf .ins"));
    return ZAV_FileM_Module::ChoosePath(request);
}

} // namespace

QByteArray exportFile(Target target)
{
    const bool cubase = target == Target::Cubase;
    QString& stored = cubase ? CubasePatchFileName : CakePatchFileName;
    // A missing Cubase path (under 5 bytes counts as missing) takes the default name.
    if (cubase && stored.toUtf8().size() < 5)
        stored = defaultCubasePath();

    const QByteArray text = cubase ? cubaseScript() : cakewalkDefinition();
    const std::optional<QString> path = exportTargetPath(target, stored);
    if (!path) {
        UserMessage::tell(invalidPathMessage(cubase));
        return text;
    }
    const WriteResult result = write(*path, text);
    if (!result.ok) {
        // A chosen path that failed is not kept: the next export asks again.
        UserMessage::tell(writeFailedMessage(result));
        return text;
    }
    stored = *path;
    if (cubase)
        UserMessage::tell(cubaseCreatedMessage(result.fullPath));
    return text;
}

} // namespace PatchExports
