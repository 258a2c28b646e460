#pragma once
// Sends a widget the event of the mouse entering it (at (5, 5)) or leaving it, as the
// window system would, so tests can check hover highlights without a real pointer.

class QWidget;

void hover(QWidget* widget, bool enter);
