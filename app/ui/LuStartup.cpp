#include "LuStartup.h"

#include "AppSettings.h"
#include "FatalErrorHandler.h"
#include "LuQt.h"
#include "Product.h"
#include "SettingsKeysLanguage.h"
#include "TerminationWatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

#include <iterator>

namespace {

// The interface languages by code: 0 English (also for any unknown code), 1 French,
// 2 German, 3 Italian, 4 Spanish, each with the suffix of its catalogues.
struct InterfaceLanguage
{
    QLocale::Language language;
    const char* suffix;
};
constexpr InterfaceLanguage kLanguages[] = {{QLocale::English, "en"},
                                            {QLocale::French, "fr"},
                                            {QLocale::German, "de"},
                                            {QLocale::Italian, "it"},
                                            {QLocale::Spanish, "es"}};

const InterfaceLanguage& languageOfCode(int code)
{
    return code >= 0 && code < int(std::size(kLanguages)) ? kLanguages[code] : kLanguages[0];
}

} // namespace

QString LuStartup::languageSuffixForCode(int code)
{
    return QString::fromLatin1(languageOfCode(code).suffix);
}

int LuStartup::languageCodeForLocale(const QLocale& locale)
{
    for (int code = 1; code < int(std::size(kLanguages)); ++code)
        if (kLanguages[code].language == locale.language())
            return code;
    return 0;
}

QLocale LuStartup::localeForCode(int code, const QLocale& system)
{
    const QLocale::Language language = languageOfCode(code).language;
    if (language == QLocale::English) {
        QLocale english(QLocale::English, QLocale::UnitedStates);
        english.setNumberOptions(QLocale::OmitGroupSeparator);
        return english;
    }
    return system.language() == language ? system : QLocale(language);
}

int LuStartup::storedLanguageCode(QSettings& store, const QLocale& locale)
{
    const int code = store.value(SettingsKeys::Language::code, SettingsKeys::Language::noCode).toInt();
    return code == SettingsKeys::Language::noCode ? languageCodeForLocale(locale) : code;
}

void LuStartup::storeLanguageCode(QSettings& store, int code)
{
    store.setValue(SettingsKeys::Language::code, code);
}

int LuStartup::readLanguageCode(QSettings& store, const QLocale& locale)
{
    const int code = storedLanguageCode(store, locale);
    storeLanguageCode(store, code);
    return code;
}

void LuStartup::requestRestart()
{
    QCoreApplication::exit(kRestartExitCode);
}

void LuStartup::showOutOfMemoryBox()
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("NoMemory", "Out of memory"),
                    QCoreApplication::translate(
                        "NoMemory",
                        "Lumetra Ardwen has run out of memory and will now close.\n\nYou can either close other "
                        "programs to try to free up more memory, or shrink your image before processing it to "
                        "require less memory."),
                    QMessageBox::Ok);
    box.exec();
}

int LuStartup::run(int& argc, char** argv, const PassHook& hook)
{
    int exitCode = 0;
    int pass = 0;
    do {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
        QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganisationDomain));
        QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));

        // The language: the stored one, else the system's. Numbers follow it, not the
        // system (a French interface writes "0,5" on an English system).
        const int code = readLanguageCode(*AppSettings::open(), QLocale::system());
        QLocale::setDefault(localeForCode(code, QLocale::system()));
        // Qt's own texts (the standard buttons of message boxes and dialogs) from the
        // system's catalogues, then ours, which are searched first. English has no
        // catalogue; a failed load leaves the texts as written.
        QTranslator qtTranslator;
        (void)qtTranslator.load(QStringLiteral("qtbase_") + languageSuffixForCode(code),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&qtTranslator);
        QTranslator translator;
        (void)translator.load(QStringLiteral("luqt_") + languageSuffixForCode(code), QStringLiteral(":/Resources/"));
        QCoreApplication::installTranslator(&translator);

        // The first out-of-memory report of this pass shows the box and ends the event
        // loop with code 1; reports that arrive while the box is open change nothing.
        bool outOfMemory = false;
        FatalErrorHandler::Handler previous = FatalErrorHandler::setOutOfMemoryHandler([&outOfMemory](const QString&) {
            if (outOfMemory)
                return;
            outOfMemory = true;
            showOutOfMemoryBox();
            QCoreApplication::exit(kOutOfMemoryExitCode);
        });

        {
            const QPixmap splashPicture(QStringLiteral(":/Resources/splash.png"));
            QSplashScreen splash(splashPicture);
            splash.show();
            QCoreApplication::processEvents();

            LuQt window(nullptr, {}, false);
            window.show();
            splash.finish(&window);
            // Only the first pass opens the image named on the command line, once the
            // splash is gone: a failure's message box must not open beneath it.
            if (pass == 0)
                QTimer::singleShot(0, &window, &LuQt::checkLoadFromArgs);
            QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
            // SIGTERM and SIGINT end the pass like a closed window.
            TerminationWatcher termination;
            if (hook)
                hook(window, pass);
            exitCode = app.exec();
            if (outOfMemory)
                exitCode = kOutOfMemoryExitCode;
            // The window goes here: it saves its settings and stops its model first.
        }
        FatalErrorHandler::setOutOfMemoryHandler(std::move(previous));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&qtTranslator);
        ++pass;
    } while (exitCode == kRestartExitCode);
    return exitCode;
}
