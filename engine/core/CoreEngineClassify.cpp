#include "CoreEngine.h"

// Placeholder until the classifier exists.
int CoreEngine::classifyImage()
{
    shared.useGivenPalette = 0;
    return 0;
}
