#pragma once
// The program's start-up loop. Each pass creates the application object, sets the
// organisation and application names that place the settings store, reads the
// interface language ("Language"/"code", taken from the system locale when absent and
// written back), makes the language's locale the default one (numbers shown as the
// language writes them), installs the matching translation from ":/Resources/", shows the
// splash picture while the main window is built and runs the event loop. A pass that
// ends with exit code 2 (a language change) runs again with a new application and
// window; any other code ends the program. The window of a pass is destroyed (and
// with it its model, threads joined) before the next pass starts.
//
// Running out of memory never travels as an exception through the event loop: the
// model reports it to FatalErrorHandler, and the handler installed here shows the
// "Out of memory" box once and leaves the event loop with exit code 1 (no restart).
// GUI thread only.

#include <QLocale>
#include <QString>

#include <functional>

class LuQt;
class QSettings;

class LuStartup
{
public:
    static constexpr int kRestartExitCode = 2;
    static constexpr int kOutOfMemoryExitCode = 1;

    // Called once per pass after the window is shown, before its event loop runs.
    using PassHook = std::function<void(LuQt& window, int pass)>;

    // "en", "fr", "de", "it", "es" for the codes 0 to 4; "en" for any other code.
    static QString languageSuffixForCode(int code);
    // French 1, German 2, Italian 3, Spanish 4, any other language 0.
    static int languageCodeForLocale(const QLocale& locale);
    // The locale the program's numbers follow for a language code: the system's when it
    // speaks that language (its country's customs kept), else the language's own. English
    // (and any unknown code) writes numbers as "1000.5", without group separators.
    static QLocale localeForCode(int code, const QLocale& system);
    // The one definition of the interface language's setting, read by the start-up and
    // the language dialog alike: the stored code, or the locale's when none is stored.
    static int storedLanguageCode(QSettings& store, const QLocale& locale);
    static void storeLanguageCode(QSettings& store, int code);
    // storedLanguageCode, written back, so that a code is stored after start-up.
    static int readLanguageCode(QSettings& store, const QLocale& locale);

    // Ends the current pass's event loop so that run() builds the interface again (a
    // change of language).
    static void requestRestart();

    // The box of the out-of-memory ending (modal, no parent).
    static void showOutOfMemoryBox();

    // Runs the passes; returns the exit code of the last one.
    static int run(int& argc, char** argv, const PassHook& hook = {});
};
