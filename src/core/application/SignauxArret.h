#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class TPompeMessages;

// SIGTERM and SIGINT ask the pump's loop to end in order instead of killing the process.
// The signal handler only writes one byte to a pipe (the one thing it may safely do); the
// main thread reads it through a socket notifier and requests the end there. One instance
// at a time; the previous handlers come back with its destruction.
class TSignauxArret : public QObject {
public:
    explicit TSignauxArret(TPompeMessages &APompe);
    ~TSignauxArret() override;

private:
    TPompeMessages &FPompe;
    std::unique_ptr<QSocketNotifier> FNotificateur;
};
