#pragma once
// What the mouse does in the image view; the value doubles as the tool number of a
// segmentation edit (3 pencil, 5 fill, 6 zap).

enum class InputModeType : int {
    Pan = 0,
    PaletteEyeDropper = 1,
    FlattenEyeDropper = 2,
    Pencil = 3,
    SegmentColorEyeDropper = 4,
    Fill = 5,
    Zap = 6,
    BatchEditable = 7,
    BatchReadOnly = 8,
    NoImage = 9,
};
