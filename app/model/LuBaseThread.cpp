/*
 * Runs one engine task on a worker thread and turns its return value, or any exception it throws,
 * into a stored result code.
 */
#include "LuBaseThread.h"

#include "CancelTaskException.h"

#include <QDebug>

#include <exception>
#include <new>

LuBaseThread::LuBaseThread(QObject* parent, LuController* controller, const LuVectorizationSettings* settings)
    : QThread(parent)
    , controller(controller)
    , settings(settings ? *settings : LuVectorizationSettings())
{}

void LuBaseThread::run()
{
    LuResultCode result = LuResultFailure;
    try {
        result = runTask();
    } catch (const CancelTaskException&) {
        // A cancel seen outside a stage operation (a bitmap export's last look before
        // its file is renamed).
        result = LuResultCancelled;
    } catch (const std::bad_alloc&) {
        result = LuResultOutOfMemory;
    } catch (const std::exception& e) {
        qWarning().noquote() << objectName() << "stopped by an unexpected error:" << e.what();
        result = LuResultFailure;
    } catch (...) {
        qWarning().noquote() << objectName() << "stopped by an unexpected error";
        result = LuResultFailure;
    }
    // The result is stored last, so it is published only after runTask has returned, including any
    // failure reason it set.
    result_.store(result);
}
