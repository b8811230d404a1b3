/*
 * Steps Qt's event processing on behalf of the message loop and tells by a count of delivered
 * events whether a step did anything. Timer ticks and posted wake-ups pass through the same
 * delivery, so they count as handled messages too.
 */
#include "core/application/PompeMessagesQt.h"

#include "core/application/SignauxArret.h"

#include <QEvent>
#include <QTimer>
#include <limits>

TPompeMessagesQt::TPompeMessagesQt(int &AArgc, char **AArgv)
    : QCoreApplication(AArgc, AArgv), FTypeReveil(QEvent::registerEventType()),
      FMinuterie(std::make_unique<QTimer>()), FSignaux(std::make_unique<TSignauxArret>(*this)) {}

TPompeMessagesQt::~TPompeMessagesQt() {
    // The signal object was given this pump, so it goes first, while the pump is still whole.
    FSignaux.reset();
    FMinuterie.reset();
}

bool TPompeMessagesQt::notify(QObject *ADestinataire, QEvent *AEvenement) {
    // Counted before delivery, so an event whose handler throws still counts.
    ++FEvenementsDistribues;
    try {
        return QCoreApplication::notify(ADestinataire, AEvenement);
    } catch (...) {
        GererExceptionCourante();
        return false;
    }
}

void TPompeMessagesQt::Reveiller() {
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(FTypeReveil)));
}

void TPompeMessagesQt::DefinirIntervalleMinuterie(uint32_t AIntervalle) {
    FIntervalle = AIntervalle;
    // QTimer takes an int, so longer intervals are capped at its maximum instead of turning
    // negative.
    if (AIntervalle == 0)
        FMinuterie->stop();
    else
        FMinuterie->start(int(std::min<uint32_t>(AIntervalle, std::numeric_limits<int>::max())));
}

bool TPompeMessagesQt::TraiterEnAttente() {
    const uint64_t avant = FEvenementsDistribues;
    processEvents(QEventLoop::AllEvents);
    // Deferred deletions wait for a return to an event loop, which this loop never makes.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FEvenementsDistribues != avant;
}

void TPompeMessagesQt::AttendreArrivee() { processEvents(QEventLoop::WaitForMoreEvents); }
