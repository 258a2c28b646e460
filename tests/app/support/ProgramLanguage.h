#pragma once
// The program's language as start-up sets it, for the life of the object: our catalogue
// of that language installed and its locale made the default one, so that texts and
// numbers read as the user sees them. "en" installs no catalogue. withCatalogue false
// sets the locale only (the numbers of a language, the texts as written). The previous
// default locale comes back at the end.

#include "LuStartup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString& code, bool withCatalogue = true)
        : previous_(QLocale())
    {
        static const QStringList codes = {"en", "fr", "de", "it", "es"};
        QLocale::setDefault(LuStartup::localeForCode(int(codes.indexOf(code)), QLocale::c()));
        if (code == QLatin1String("en") || !withCatalogue)
            return;
        loaded_ = catalogue_.load(QStringLiteral("luqt_") + code, QStringLiteral(":/Resources/"));
        QCoreApplication::installTranslator(&catalogue_);
    }
    ~ProgramLanguage()
    {
        QCoreApplication::removeTranslator(&catalogue_);
        QLocale::setDefault(previous_);
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    bool loaded() const { return loaded_; }

private:
    QLocale previous_;
    QTranslator catalogue_;
    bool loaded_ = true;
};
