#pragma once

#include "verify/tables/PaireVerificateurReferences.h"
#include "verify/viescolaire/VerificateurSuiviDAbsence.h"

// The lateness: a lost pupil deletes it; a lost reason becomes the predefined "not yet known"
// one (as it stood when the verifier was declared), other lost references none.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRetard)

// The correctors, then the main follow-up of each lateness.
class TVerificateurRetard : public TVerificateurRetard_Base {
    TAV_CLASSE(TVerificateurRetard, TVerificateurRetard_Base)
public:
    using TVerificateurRetard_Base::TVerificateurRetard_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurSuivisDeRetard : public TVerificateurSuiviDAbsenceDeGenre {
    TAV_CLASSE(TVerificateurSuivisDeRetard, TVerificateurSuiviDAbsenceDeGenre)
protected:
    TypeGenreAbsenceRetard Genre() const override { return GAR_Retard; }
    QString Message() const override;
};
