/*
 * Narrows the right to begin: each PeutDebuter asks the inherited one first, then adds one
 * condition of its own.
 */
#include "data/net/SessionDeTravailCP.h"

#include "data/net/ModeAccesApplication.h"

bool TSessionDeTravailCP::PeutDebuter() const {
    return TNetSessionDeTravail::PeutDebuter() && !ApplicationEnConsultation();
}

bool TSessionDeTravailCPServeur::PeutDebuter() const {
    return TSessionDeTravailCP::PeutDebuter() &&
           !(ControleBase() && ControleBase()->GetJournalCommandes());
}
