/*
 * Binds a FlowField to the engine's working image, which the engine owns.
 */
#include "FlowField.h"

#include "CoreEngine.h"

FlowField::FlowField(CoreEngine* engine)
    : workingImage(&engine->workingImage)
{}
