// The state a choice button's mark is set to. Unmarked and Cleared look the
// same (property false, label hidden); pages use Cleared to clear all marks.
#pragma once

enum class WbSelectionStateType { Unmarked = 0, Marked = 1, Cleared = 2 };
