#pragma once
// Records the names of the signals an object emits, in order, so that a test can
// compare the sequence against a table. Only signals without arguments or whose
// arguments are ignored are recorded by name.

#include <QObject>
#include <QStringList>

#include <initializer_list>

class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Connects to every signal of sender except destroyed and objectNameChanged.
    explicit SignalRecorder(QObject* sender);

    QStringList names;
    void clear() { names.clear(); }

private slots:
    void record();
};
