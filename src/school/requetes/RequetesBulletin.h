#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TRequetesEleve;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

// Which report-card model applies to a pupil or a class for a grading period, and whom a
// model concerns. A pupil's class is his class of the year.
class TRequetesBulletin : public TRequetesViVUR {
    TAV_CLASSE(TRequetesBulletin, TRequetesViVUR)
public:
    TRequetesBulletin(TXiPeriodeNotation &APeriodes,
                      TXiRelationPeriodeNotationClasse &APeriodesClasses,
                      TRequetesEleve &ARequetesEleve)
        : FPeriodes(APeriodes), FPeriodesClasses(APeriodesClasses), FRequetesEleve(ARequetesEleve) {
    }

    // The model of the class-period row; 0 without row, and for an official period of
    // another notation kind than the class's.
    uint32_t BulletinDeEleve(uint32_t AEleve, uint32_t APeriode) const;
    // The classes whose row for the period names the model.
    TypeEnsembleCardinal ClassesDeBulletinPourPeriode(uint32_t APeriode, uint32_t ABulletin) const;
    // The pupils of those classes between the period's first and last dates.
    TypeEnsembleCardinal ElevesDeBulletinPourPeriode(uint32_t ABulletin, uint32_t APeriode) const;

private:
    TXiPeriodeNotation &FPeriodes;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TRequetesEleve &FRequetesEleve;
};
