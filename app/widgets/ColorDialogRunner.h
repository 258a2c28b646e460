// The platform colour dialog, with its alpha channel, as the palette editor and the
// flatten colour widget open it. The dialog runs through a runner that the owner may
// replace (the main window runs it through its dialog object, tests answer in place
// of the user); without one it runs modally. GUI thread only.
#pragma once

#include <QColor>

#include <functional>

class QDialog;
class QWidget;

// Runs a prepared dialog and answers its result (QDialog::Accepted or Rejected).
using ColorDialogRunner = std::function<int(QDialog*)>;

// The colour the user confirms in the dialog opened on `initial`; an invalid colour
// when the user cancels.
QColor askColorWithAlpha(QWidget* parent, const QColor& initial, const ColorDialogRunner& runner);
