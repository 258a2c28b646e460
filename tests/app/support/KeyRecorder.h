#pragma once
// A parent widget that counts the key presses reaching it, so that a test sees whether
// a child kept a key to itself or let it through.
#include <QWidget>

class KeyRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};
