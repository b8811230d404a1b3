#pragma once

#include "core/application/PompeMessages.h"

#include <QCoreApplication>
#include <memory>

class QTimer;
class TSignauxArret;

// The pump of programs without windows, over QCoreApplication. Qt's event loop is never
// run as a whole (no exec()): the application's loop drives it by steps. notify() is the
// dispatch boundary: it counts the events delivered (the count tells whether anything was
// pending) and stops every exception there. A wake-up is a posted empty event. SIGTERM and
// SIGINT request the end.
class TPompeMessagesQt : public QCoreApplication, public TPompeMessages {
public:
    // AArgc must live as long as the pump (QCoreApplication keeps a reference to it).
    TPompeMessagesQt(int &AArgc, char **AArgv);
    ~TPompeMessagesQt() override;

    bool notify(QObject *ADestinataire, QEvent *AEvenement) override;

    void Reveiller() override;
    uint32_t IntervalleMinuterie() const override { return FIntervalle; }
    void DefinirIntervalleMinuterie(uint32_t AIntervalle) override;

protected:
    bool TraiterEnAttente() override;
    void AttendreArrivee() override;

private:
    uint64_t FEvenementsDistribues = 0;
    int FTypeReveil;
    uint32_t FIntervalle = 0;
    std::unique_ptr<QTimer> FMinuterie;
    std::unique_ptr<TSignauxArret> FSignaux;
};
