/*
 * Turns SIGTERM and SIGINT into an end request to the message pump, through a pipe that the
 * handler writes and the main thread reads.
 */
#include "core/application/SignauxArret.h"

#include "core/application/PompeMessages.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int GTube[2] = {-1, -1};
struct sigaction GAnciensTerm, GAnciensInt;

void SurSignal(int) {
    // The interrupted code may be about to read errno, which write can change.
    const int erreur = errno;
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = write(GTube[1], &octet, 1);
    errno = erreur;
}

} // namespace

TSignauxArret::TSignauxArret(TPompeMessages &APompe) : FPompe(APompe) {
    // Non-blocking on both ends: a full pipe cannot stall the handler, and the draining loop below
    // stops once the pipe is empty.
    if (pipe2(GTube, O_CLOEXEC | O_NONBLOCK) != 0) {
        GTube[0] = GTube[1] = -1;
        return;
    }
    FNotificateur = std::make_unique<QSocketNotifier>(GTube[0], QSocketNotifier::Read);
    QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, this, [this] {
        char octets[16];
        while (read(GTube[0], octets, sizeof octets) > 0) {}
        FPompe.DemanderFin();
    });
    struct sigaction action = {};
    action.sa_handler = &SurSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &GAnciensTerm);
    sigaction(SIGINT, &action, &GAnciensInt);
}

TSignauxArret::~TSignauxArret() {
    if (GTube[0] < 0) return;
    // The old handlers return before the pipe closes, so SurSignal cannot write to a closed
    // descriptor.
    sigaction(SIGTERM, &GAnciensTerm, nullptr);
    sigaction(SIGINT, &GAnciensInt, nullptr);
    FNotificateur.reset();
    close(GTube[0]);
    close(GTube[1]);
    GTube[0] = GTube[1] = -1;
}
