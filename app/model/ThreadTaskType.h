#pragma once
// The kinds of task the scheduler runs. The numbers are part of the model's
// vocabulary (pages and tasks refer to them), so they stay as listed.

#include "LuTypes.h"
#include "LuVectorizationSettings.h"

#include <QMetaType>

enum class ThreadTaskType : int {
    Cancelling = -1, // the running task has been asked to stop and has not finished yet
    None = 0,
    Classify = 1,
    FindPalettes = 2,
    Segmentation = 3,
    ContourSmoothing = 4,
    BezierFitting = 5,
    SaveVectorFile = 6,
    ExportBitmap = 7,
    LoadImage = 8,
};

// The task types travel through queued connections and QSignalSpy; ThreadManager
// registers them (ThreadManager::registerMetaTypes) before any connection is made.
Q_DECLARE_METATYPE(ThreadTaskType)
Q_DECLARE_METATYPE(LuResultCode)
Q_DECLARE_METATYPE(LuVectorizationSettings*)
