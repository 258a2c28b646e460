#pragma once
// One task of the scheduler as a value: the settings it runs with, its type, whether
// the next stage of the conversion follows it, the colour-count range of a palette
// search and the file names of save and export tasks (one name per run, taken from
// the front of the list).

#include "LuVectorizationSettings.h"
#include "ThreadTaskType.h"

#include <QString>
#include <QStringList>

struct TaskRecord
{
    LuVectorizationSettings settings;
    ThreadTaskType type = ThreadTaskType::None;
    bool chain = false;
    int firstColorCount = -1;
    int lastColorCount = -1;
    QStringList fileNames;
    QString fileName;

    // Everything but the settings back to an empty request.
    void clearRequest()
    {
        type = ThreadTaskType::None;
        chain = false;
        firstColorCount = -1;
        lastColorCount = -1;
        fileNames.clear();
        fileName.clear();
    }
};
