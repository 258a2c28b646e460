#include "CoreEngine.h"

// Placeholder until the registry exists.
void CoreEngine::registerParameters()
{
    parameterRegistry.leaderWidth = 52;
}
