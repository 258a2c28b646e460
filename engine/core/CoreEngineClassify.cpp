#include "CoreEngine.h"

// Placeholder until the segmentation driver exists: classification needs its quick
// pass (Segmenter::run (true, false, false)) before ImageClassifier::classify.
int CoreEngine::classifyImage()
{
    shared.useGivenPalette = 0;
    return 0;
}
