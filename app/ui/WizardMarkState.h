// What a wizard page needs from the model to mark its choices and to keep its
// help button in step: whether the help panel is open and the current and
// recommended values of the settings the choices stand for. -1 means none.
// The main window fills it from the model's current settings.
#pragma once

struct WizardMarkState
{
    bool helpOpen = false;
    bool useAdvanced = false;
    int recommendedCategory = -1;
    int category = -1;
    int recommendedFlattenMode = -1;
    int flattenMode = -1;
    int quality = -1;
    int paletteMode = -1;
};
