/*
 * Worker task that runs the controller's palette search over colour counts first through last,
 * using the settings copy LuBaseThread made at construction.
 */
#include "FindPalettesThread.h"

#include "LuController.h"

FindPalettesThread::FindPalettesThread(QObject* parent, LuController* controller,
                                       const LuVectorizationSettings& settings, int first, int last)
    : LuBaseThread(parent, controller, &settings)
    , first(first)
    , last(last)
{
    setObjectName(QStringLiteral("FindPalettesThread"));
}

LuResultCode FindPalettesThread::runTask()
{
    return LuResultCode(controller->findPalettes(settings, first, last));
}
