#pragma once

#include "calc/analyse/VerificationArticleVuz.h"
#include "calc/verification/OutilsVerificationCours.h"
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

// A normal course's potential weeks are those of its calendar's periods that it meets; a
// substitute's or history course's lie within the year.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurDomainePotentielDeCours)

// The weeks held follow the state, the periods and the frequency of the period.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurDomaineCoursDeCours)

// A normal course not placed, not a child, stands at NONPLACE.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurNonPlaceDeCours)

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
TAV_VERIFICATION_COURS_SERVICES(TVerificateurCoursPlaceDansGrille)

// Each normal course a substitute replaces can be cancelled on the replaced weeks; the
// substitute is deleted otherwise.
TAV_VERIFICATION_COURS_SUPPRESSION(TVerificateurCoursNormalDeCoursSubstitut)

// A substitute is placed; the correction deletes it.
TAV_VERIFICATION_COURS_SERVICES(TVerificateurEtatDeCoursSubstitut)

// A normal course not placed lasts a day at most.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurDureeDeCoursTropGrande)

// A placed course ends within its day.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurFinDeCoursHorsGrille)

// The soft (yellow) lock only on placed courses.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurVerrouJauneSurCoursPlace)
