#pragma once
// A catalogue of one text: translates source in context, as a language's catalogue
// would, and leaves every other text as written. Tests install it to see a text
// follow the language without depending on the shipped catalogues' wording.

#include <QLatin1String>
#include <QString>
#include <QTranslator>

class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const char* context, const char* source, const QString& translation)
        : context_(context)
        , source_(source)
        , translation_(translation)
    {}

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == context_ && QLatin1String(source) == source_ ? translation_ : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QLatin1String context_;
    QLatin1String source_;
    QString translation_;
};
