/*
 * Connects every signal of one sender to a single slot that appends the emitting signal's name,
 * skipping destroyed, objectNameChanged and the cloned default-argument forms.
 */
#include "SignalRecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(QObject* sender)
{
    const QMetaObject* meta = sender->metaObject();
    // One parameterless slot serves every signal, because a slot may take fewer arguments than its
    // signal; the extra arguments are dropped.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (method.name() == "destroyed" || method.name() == "objectNameChanged")
            continue;
        // A signal with default arguments appears twice; record only the full form.
        if (method.attributes() & QMetaMethod::Cloned)
            continue;
        connect(sender, method, this, slot);
    }
}

void SignalRecorder::record()
{
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    names.append(QString::fromLatin1(signal.name()));
}
