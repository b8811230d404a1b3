/*
 * Adds the unstored values to the snapshots of the block and gives a new base its identifier.
 */
#include "school/parametres/ParametresPropriete.h"

#include <QRandomGenerator>

TAV_BLOC_DEFINITIONS(Proprietes)

void TParametresPropriete::EcrireInstantane(IFormatter *AFormateur) {
    _TParametresProprietes::EcrireInstantane(AFormateur);
    EcrireNonStockes(AFormateur);
}

void TParametresPropriete::LireInstantane(IFormatter *AFormateur) {
    // Must follow the order of EcrireInstantane, stored fields first: swapping the calls on one
    // side only would read values into the wrong fields.
    _TParametresProprietes::LireInstantane(AFormateur);
    LireNonStockes(AFormateur);
}

void TParametresPropriete::InitialiserNouvelleBase() {
    FIdentificateurBase = QRandomGenerator::global()->bounded(65535u);
    FDateDerniereModification = 0;
    FDateDerniereMAJSMS = 0;
    FCarteIdentite.clear();
}
