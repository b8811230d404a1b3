#pragma once

#include "calc/analyse/VerificationArticleVuz.h"
#include "calc/verification/OutilsVerificationCours.h"
#include "calc/verification/VerificateursTableCours.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>

struct TypeCours;

// The course checks on parentage, structure, identifiers and resources. Each reports one
// course; the corrections write the record back (modification checks) or go through the
// services. Messages are the stored French texts.

// The subject, site, weighting, alternation and modality name live rows (a normal course
// needs a weighting, alternation and modality, and a real subject unless it is a council's).
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurReferencementCorrigeableDeCours)

// Parente and NumeroCoursPere against the father-child relations; a child of a child.
class TVerificateurParenteEtCoursPereDeCours
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurParenteEtCoursPereDeCours,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};

TAV_VERIFICATION_COURS_SUPPRESSION(TVerificateurDureeNulleDeCours)

// A normal course names an existing calendar (0 only while there is none); the correction
// gives the first calendar the course fits.
class TVerificateurNumeroCalendrierDeCours
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurNumeroCalendrierDeCours,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};

// A child of a council, substitute or history course shares its father's state.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurEtatDeCoursFils)

// A normal father without children becomes an unplaced simple course.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurCoursPereSansFils)

// A normal child's teachers, classes, rooms and class parts are its father's on the child's
// weeks (a part through itself or its class). The repair gives the father the resource, or
// takes it from the child when the father holds one of its members there; when that fails
// the father's children become simple courses. A later attempt deletes the child.
class TVerificateurRessourcesDeCoursFils : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRessourcesDeCoursFils, TVerificationArticleVuz)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

private:
    // The child's weeks of the relation that its father lacks.
    TypeDomaine SemainesManquantes(uint32_t ARelation) const;
    bool Reparer(uint32_t AFils);
    TCardinalDynArray FRcrsEnErreur;
};

TAV_VERIFICATION_COURS_SUPPRESSION(TVerificateurCoursSansRessource)

// A council course that no class council names is deleted.
TAV_VERIFICATION_COURS_SERVICES(TVerificateurConseilDeCours)

// A simple course taught together must be able to be, over its potential weeks.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurCoenseignementDeCours)

// Being a father and having a real distribution mode go together.
TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurModeRepartitionReelDeCours)

// No two relations of a course share a group name. The correction takes the name from the
// relations sharing one; then, when two children of a father meet at one relative place on
// the same weeks (A, B; a child of every week stands on both), the father loses its
// distribution mode, unplaced and of weeks A and B first if the service refuses.
class TVerificateurNomDeGroupePreciseDeCours : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomDeGroupePreciseDeCours, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_COURS_TESTER
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

private:
    TypeEnsembleCardinal FRelationsDupliquees;
};

// A normal course other than a child with one teacher gives that teacher's relation no group
// name, or the national services' group of the course. Not registered: run alone, with its
// correction, by TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur. The first
// correction empties the name, a later one deletes the course.
class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_COURS_TESTER
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

private:
    uint32_t FNumeroRelation = 0;
};

// Children sharing an identifier, calendar and father form a week-A / week-B pair with the
// same teachers; the correction clears the identifier.
TAV_VERIFICATION_COURS_SERVICES(TVerificateurIdentifiantCoursFils)

TAV_VERIFICATION_COURS_MODIFICATION(TVerificateurChoixSemaineNonVideDeCours)

// Reported only: the subjects the course gives its classes and parts (a part's class) that
// have no class-subject relation.
TAV_VERIFICATION_COURS_RAPPORT(TVerificateurRelationClasseMatiereManquante)

// Reported only.
TAV_VERIFICATION_COURS_RAPPORT(TVerificateurCoursFilsSansProfesseur)
