#pragma once
// A catalogue that translates every text of one context as "<text>": a test sees which
// parts of a message went through a translation, and with which values.

#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context)
        : context_(context)
    {}

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, context_) == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source)) : QString();
    }

private:
    const char* context_;
};
