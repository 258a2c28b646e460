#pragma once
// Start-up and shut-down of the image library (ImageMagick through Magick++).
// The library must be initialised once, before any thread uses it: the program
// calls initialise() at start-up, before its worker threads exist; the tests call
// it before their first image. Later calls do nothing.

class ImageLibrary {
public:
    // Initialises the library on the first call; safe to call again from any thread.
    static void initialise();
    static bool isInitialised();
    // Shuts the library down when it was initialised (at program exit, after every
    // thread that used it has ended).
    static void shutdown();
};
