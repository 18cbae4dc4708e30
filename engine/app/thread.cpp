/*
 * Keeps at most one thread per holder, because Start joins the old one first.
 */
#include "engine/app/thread.h"

bool CThread::Start(Procedure procedure, void* parameter) {
    Join();
    return thread_.Start([procedure, parameter] { procedure(parameter); });
}

void CThread::Join() {
    if (!thread_.IsHeld())
        return;
    thread_.SetPriority(platform::ThreadPriority::TimeCritical);
    thread_.Join();
}
