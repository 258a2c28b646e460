#pragma once
// Task worker: searches the palettes of first .. last colours (the controller keeps
// each palette it found, so a later search repeats only the missing counts).

#include "LuBaseThread.h"

class FindPalettesThread : public LuBaseThread
{
    Q_OBJECT
public:
    FindPalettesThread(QObject* parent, LuController* controller, const LuVectorizationSettings& settings, int first,
                       int last);

protected:
    LuResultCode runTask() override;

private:
    const int first;
    const int last;
};
