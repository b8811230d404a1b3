#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// An availability whose article is gone is deleted.
class TVerificateurDisponibilite_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDisponibilite_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The kinds, the places within the cycle's grid, the domains, the duplicates and the
// availabilities of child courses, in that order.
class TVerificateurDisponibilite : public TVerificateurDisponibilite_Base {
    TAV_CLASSE(TVerificateurDisponibilite, TVerificateurDisponibilite_Base)
public:
    using TVerificateurDisponibilite_Base::TVerificateurDisponibilite_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The course-domain check alone, with corrections; its report beneath AResultat.
    static void VerifierDomaineDisponibiliteCours(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// The checks whose correction deletes the availability.
#define TAV_DISPONIBILITE_SUPPRESSION(NOM)                                                         \
    class NOM : public TVerificationArticleVuzCorrectionSuppression {                              \
        TAV_CLASSE(NOM, TVerificationArticleVuzCorrectionSuppression)                              \
    public:                                                                                        \
        TAV_VERIFICATION_ARTICLE_TESTER                                                            \
    };
// The checks whose correction rewrites the record once, then deletes it.
#define TAV_DISPONIBILITE_MODIFICATION(NOM)                                                        \
    class NOM : public TVerificationArticleVuzCorrectionModification {                             \
        TAV_CLASSE(NOM, TVerificationArticleVuzCorrectionModification)                             \
    public:                                                                                        \
        TAV_VERIFICATION_ARTICLE_TESTER                                                            \
    protected:                                                                                     \
        void CorrigerArticle(void *ARecord) override;                                              \
    };

// A kind of article outside the six.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurGenreArticleDeDisponibilite)
// A kind of availability outside the five.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurGenreDisponibiliteDeDisponibilite)
// A first place past the cycle's last place.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurPlaceDebutDeDisponibilite)
// A last place past the cycle's last place.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurPlaceFinDeDisponibilite)
// A first place after the last.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurPlacesDebutEtFinDeDisponibilite)
// Weeks outside 1 to 62: they are dropped.
TAV_DISPONIBILITE_MODIFICATION(TVerificateurDomaineInf52Disponibilite)
// A resource's availability on no week of the year's weekly frequency.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurDomaineDisponibiliteRessource)
// A course's availability holds every week.
TAV_DISPONIBILITE_MODIFICATION(TVerificateurDomaineDisponibiliteCours)
// A child course has no availability of its own.
TAV_DISPONIBILITE_SUPPRESSION(TVerificateurDisponibiliteCoursFils)

// Availabilities of the same article and kinds on the same places and weeks: the one tested
// first stays, the others are deleted through the availability service; when the row is
// still faulty at the next attempt it is deleted itself.
class TVerificateurDoublonDisponibilite : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDoublonDisponibilite, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
    // The duplicates of the last tested availability.
    const TCardinalDynArray &Doublons() const { return FDoublons; }

private:
    TCardinalDynArray FDoublons;
};
