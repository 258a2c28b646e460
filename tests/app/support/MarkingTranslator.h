#pragma once
// A catalogue that translates every text of one context as "<text>": a test sees which
// parts of a message went through a translation, and with which values. A count given
// with the text follows a bar ("<%n files|2>"), so that a test sees the count a plural
// message was asked for.

#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context)
        : context_(context)
    {}

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        if (qstrcmp(context, context_) != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        return n < 0 ? QStringLiteral("<%1>").arg(text) : QStringLiteral("<%1|%2>").arg(text, QString::number(n));
    }

private:
    const char* context_;
};
