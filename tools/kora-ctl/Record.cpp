/*
 * Records every received line during a session until a duration, a stop signal, a recorder failure
 * or the end of the link. The recorder starts before any connection. The session's `done` is
 * parked in a shared slot and called at most once through `finish`. After RunSession returns, the
 * recorder is stopped, a still-parked `done` is reported as a lost link, and the written files are
 * printed.
 */
#include "Record.h"

#include "StopSignals.h"
#include "app/Controller.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

void printErr(const QString& text) {
    std::fprintf(stderr, "kora-ctl: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int RunRecord(const TReadoutTarget& target, const TRecorderOptions& options, int durationSeconds) {
    TRecorder recorder;
    QString error;
    if (!recorder.Start(options, &error)) {
        printErr(error);
        return 1;
    }

    // The session's end: the duration, a signal, or the recording failing (disk full).
    auto done = std::make_shared<std::function<void(int)>>();
    int failedCode = 0;
    // Returns false when no `done` is parked, before the session works or after a call;
    // std::exchange empties the slot before the call, so a second caller finds nothing.
    const auto finish = [done](int code) {
        if (!*done) return false;
        const auto call = std::exchange(*done, nullptr);
        call(code);
        return true;
    };
    // A failure before the session starts only sets failedCode; the work callback then ends the
    // session with it at once.
    QObject::connect(&recorder, &TRecorder::failed, [&failedCode, finish](const QString& message) {
        printErr(message);
        failedCode = 1;
        finish(1);
    });
    // A signal during the read-out ends the session as soon as it completes, with the goodbye
    // sentences; a second one ends it at once.
    bool stopWhenConnected = false;
    auto stopSignals = std::make_unique<TStopSignals>();
    QObject::connect(stopSignals.get(), &TStopSignals::requested,
                     [&recorder, &stopWhenConnected, finish] {
                         recorder.Stop();
                         if (finish(0)) return;
                         if (stopWhenConnected) QCoreApplication::exit(1);
                         stopWhenConnected = true;
                     });

    TReadoutTarget t = target;
    t.timeoutCoversWork = false;
    int code = RunSession(
        t,
        [&, done, durationSeconds](TKoraController&, std::function<void(int)> sessionDone) {
            if (failedCode || stopWhenConnected) {
                sessionDone(failedCode);
                return;
            }
            *done = std::move(sessionDone);
            // Zero means no timer, so only a signal, a failure or the link ends it; for example 30
            // gives a 30000 ms timer.
            if (durationSeconds > 0)
                QTimer::singleShot(durationSeconds * 1000, &recorder, [&recorder, finish] {
                    recorder.Stop();
                    finish(0);
                });
        },
        [&recorder](TKoraController& ctl) {
            QObject::connect(&ctl, &TKoraController::lineReceived, &recorder,
                             &TRecorder::RecordLine);
        });
    stopSignals.reset(); // the default handlers are back
    recorder.Stop();
    // A `done` still parked here means nothing called finish, so the session ended some other way.
    if (*done) printErr("the link to the transponder was lost; the recording ends there.");
    // A recorder failure overrides the session's own exit code.
    if (failedCode) code = failedCode;
    for (const QString& file : recorder.Files())
        std::printf("%s\n", file.toLocal8Bit().constData());
    std::fflush(stdout);
    return code;
}
