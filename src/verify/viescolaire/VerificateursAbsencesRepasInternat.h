#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/viescolaire/VerificateurSuiviDAbsence.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <QString>

// The reference correctors of the boarding absences: a lost pupil takes the absence with it,
// a lost reason becomes the reason not yet known (read once, at the declaration), a lost
// letter or SMS template 0.
class TVerificateurAbsenceInternat_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAbsenceInternat_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
// The correctors, then the follow-up of each absence.
class TVerificateurAbsenceInternat : public TVerificateurAbsenceInternat_Base {
    TAV_CLASSE(TVerificateurAbsenceInternat, TVerificateurAbsenceInternat_Base)
public:
    using TVerificateurAbsenceInternat_Base::TVerificateurAbsenceInternat_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The same correctors for the meal absences.
class TVerificateurAbsenceRepas_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAbsenceRepas_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
// The correctors, then the follow-up of each validated absence, then the pupil's presence in
// the school on the meal's day.
class TVerificateurAbsenceRepas : public TVerificateurAbsenceRepas_Base {
    TAV_CLASSE(TVerificateurAbsenceRepas, TVerificateurAbsenceRepas_Base)
public:
    using TVerificateurAbsenceRepas_Base::TVerificateurAbsenceRepas_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurSuivisDAbsenceInternat : public TVerificateurSuiviDAbsenceDeGenre {
    TAV_CLASSE(TVerificateurSuivisDAbsenceInternat, TVerificateurSuiviDAbsenceDeGenre)
protected:
    TypeGenreAbsenceRetard Genre() const override { return GAR_AbsenceInternat; }
    QString Message() const override;
};

// Only a meal absence validated at lunch or dinner is followed.
class TVerificateurSuivisDAbsenceRepas : public TVerificateurSuiviDAbsenceDeGenre {
    TAV_CLASSE(TVerificateurSuivisDAbsenceRepas, TVerificateurSuiviDAbsenceDeGenre)
protected:
    TypeGenreAbsenceRetard Genre() const override { return GAR_AbsenceRepas; }
    QString Message() const override;
    bool EstSuivie(uint32_t ANumero) const override;
};

// The pupil of a meal absence is in the school on the meal's day (entry and leaving days
// included); otherwise the absence is deleted.
class TVerificateurPresenceDansEtablissementEleveDAbsenceRepas
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurPresenceDansEtablissementEleveDAbsenceRepas,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
