#pragma once

#include "calc/analyse/VerificationArticleVuz.h"
#include "calc/verification/VerificateursTableCours.h"

#include <cstdint>

struct TypeCours;
class TBaseViVur;

// The course checks on places, weeks and locks. NONPLACE is the places-per-cycle value, the
// place of a course that is not placed.

// Unplaces the record: APoser at NONPLACE without weeks, its period SemaineQ unless it is
// a child or SemaineAB. For a father, each child's record is unplaced the same way and
// written back to the course table; the father's record is the caller's to store.
void DepositionnerArticleCours(TBaseViVur &ABase, uint32_t ANumero, TypeCours &ARecord);

class TVerificateurDomainePotentielDeCours : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDomainePotentielDeCours, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};

class TVerificateurDomaineCoursDeCours : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDomaineCoursDeCours, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};

class TVerificateurNonPlaceDeCours : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurNonPlaceDeCours, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};

class TVerificateurPeriodeEtDomaineDeCours
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurPeriodeEtDomaineDeCours,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    // Always repairs: the record is unplaced, or its period becomes SemaineQ.
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};

// A course (or a child inside its father) that runs past the end of its day.
//
// A child too far into a father shorter than a day: its brothers are written back unplaced
// and it gets duration 1, unplaced. Nothing of the father is stored (its duration may no
// longer hold the child): the correction's text names it, to be checked by hand.
class TVerificateurDepassementGrilleDeCours
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurDepassementGrilleDeCours,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;

private:
    // The father left unchanged by the last correction, 0 when none.
    uint32_t FPereAVerifier = 0;
};

// Placed courses start inside the grid, courses not placed lie outside it; a council course
// against the places of its session.
class TVerificateurCoursPlaceDansGrille : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoursPlaceDansGrille, TVerificationArticleVuz)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// Each normal course a substitute replaces can be cancelled on the replaced weeks; the
// substitute is deleted otherwise.
class TVerificateurCoursNormalDeCoursSubstitut : public TVerificationCoursCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoursNormalDeCoursSubstitut, TVerificationCoursCorrectionSuppression)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
};

class TVerificateurEtatDeCoursSubstitut : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurEtatDeCoursSubstitut, TVerificationArticleVuz)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

class TVerificateurDureeDeCoursTropGrande : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDureeDeCoursTropGrande, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};

class TVerificateurFinDeCoursHorsGrille : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurFinDeCoursHorsGrille, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The soft (yellow) lock only on placed courses.
class TVerificateurVerrouJauneSurCoursPlace : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleVuzCorrectionModification)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    void CorrigerArticle(void *ARecord) override;
};
