/*
 * Gathers references to the tables, year parameters and notation queries that code on the
 * certificate needs, and exposes them to derived classes through protected members without
 * computing anything.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

class TParametresAnnee;
class TRequetesServiceNotation;
class TXiAppreciationAnnuelle;
class TXiMatiere;
class TXiService;
class TXiThematiqueEPI;

// The tables of the national certificate, held for the services and prints that read them;
// no query of its own.
class TRequetesBrevet : public TRequetesViVUR {
    TAV_CLASSE(TRequetesBrevet, TRequetesViVUR)
public:
    // Each argument is bound as a reference and none is owned, so all six objects must outlive
    // this one.
    TRequetesBrevet(TXiService &AServices, TXiMatiere &AMatieres,
                    TXiAppreciationAnnuelle &AAppreciationsAnnuelles,
                    TParametresAnnee &AParametresAnnee,
                    TRequetesServiceNotation &ARequetesServiceNotation,
                    TXiThematiqueEPI &AThematiquesEPI)
        : FServices(AServices), FMatieres(AMatieres),
          FAppreciationsAnnuelles(AAppreciationsAnnuelles), FParametresAnnee(AParametresAnnee),
          FRequetesServiceNotation(ARequetesServiceNotation), FThematiquesEPI(AThematiquesEPI) {}

protected:
    // References cannot be bound again after construction, which also leaves the class without a
    // default assignment operator.
    TXiService &FServices;
    TXiMatiere &FMatieres;
    TXiAppreciationAnnuelle &FAppreciationsAnnuelles;
    TParametresAnnee &FParametresAnnee;
    TRequetesServiceNotation &FRequetesServiceNotation;
    TXiThematiqueEPI &FThematiquesEPI;
};
