// The key handler of widgets that must keep keys to themselves: the event is
// accepted and nothing else happens, so it neither acts on the widget nor
// travels on to its parents (the side bar, the main window's shortcuts).
// Keys handled by child widgets (line edits, buttons) never get here.
#pragma once

class QKeyEvent;

struct AcceptOnlyKeyHandler
{
    static void handle(QKeyEvent* event);
};
