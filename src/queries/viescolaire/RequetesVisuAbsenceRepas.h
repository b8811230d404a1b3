#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/AbsenceRepas.h"

#include <QString>

#include <cstdint>

class TXiMotifAbsenceEleve;
class TRequetesAbsenceRepas;
class TRequetesPlaces;
class TParametresConfiguration;
class TRequetesVisuStage;
class TXiAbsenceRessource;
class TXiAbsenceEleve;
class TXiLibelleHoraire;
class TParametresGrille;
class TRequetesAbsenceEleve;
class TRequetesVisuSanction;
class TRequetesSanction;
class TXiStage;

// A missed meal in words: its day and the meals missed.
class TRequetesVisuAbsenceRepas : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAbsenceRepas, TRequetesViVUR)
public:
    TRequetesVisuAbsenceRepas(TXiAbsenceRepas &AAbsences, TXiMotifAbsenceEleve &,
                              TRequetesAbsenceRepas &, TRequetesPlaces &,
                              TParametresConfiguration &, TRequetesVisuStage &,
                              TXiAbsenceRessource &, TXiAbsenceEleve &, TXiLibelleHoraire &,
                              TParametresGrille &, TRequetesAbsenceEleve &, TRequetesVisuSanction &,
                              TRequetesSanction &, TXiStage &)
        : FAbsences(AAbsences) {}

    // "le %s %s" of the date and the meals.
    QString StrAbsence(uint32_t AAbsence, bool AAvecAnnee, bool AAnneeSurQuatreChiffres,
                       bool AEntreParentheses) const;
    QString StrDate(uint32_t AAbsence, bool AAvecAnnee, bool AAnneeSurQuatreChiffres) const;
    // "Midi", "Soir" or "Midi, Soir", in parentheses when asked; "" for neither.
    QString StrRepas(uint32_t AAbsence, bool AEntreParentheses) const;

private:
    TXiAbsenceRepas &FAbsences;
};
