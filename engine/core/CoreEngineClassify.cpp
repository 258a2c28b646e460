#include "CoreEngine.h"

// A quick segmentation pass whose records the classifier reads, then its answer.
int CoreEngine::classifyImage()
{
    shared.useGivenPalette = 0;
    segmenter.run(true, false, false);
    return classifier.classify();
}
