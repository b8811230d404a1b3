#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/AssociationCardinalDomaine.h"

#include <memory>

// The public holidays: no reference of their own.
class TVerificateurJourFerie_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurJourFerie_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// Each holiday starts and ends inside the school year (its first date P to P + 364 days)
// and does not end before it starts; a faulty one is deleted.
class TVerificateurJourFerie : public TVerificateurJourFerie_Base {
    TAV_CLASSE(TVerificateurJourFerie, TVerificateurJourFerie_Base)
public:
    using TVerificateurJourFerie_Base::TVerificateurJourFerie_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

#define TAV_VERIFICATEUR_DATE_JOUR_FERIE(NOM)                                                      \
    class NOM : public TVerificationArticleVuzCorrectionSuppression {                              \
        TAV_CLASSE(NOM, TVerificationArticleVuzCorrectionSuppression)                              \
    public:                                                                                        \
        TAV_VERIFICATION_ARTICLE_TESTER                                                            \
    };

TAV_VERIFICATEUR_DATE_JOUR_FERIE(TVerificateurDateDebutDeJourFerie)
TAV_VERIFICATEUR_DATE_JOUR_FERIE(TVerificateurDateFinDeJourFerie)
TAV_VERIFICATEUR_DATE_JOUR_FERIE(TVerificateurDateDebutEtFinDeJourFerie)

#undef TAV_VERIFICATEUR_DATE_JOUR_FERIE

// No cancellation by absence or by hand, and no substitute course, under a holiday (a
// substitute of a history course is not an adjustment). The first correction deletes them
// (the substitutes made exceptional); a later one takes the holiday out of the holidays. The
// locked cycles are unlocked for the correction and locked again whatever happens.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPasDAmenagementsALaSemaineSousJourFerie, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // What the last test found, made at the first test.
    std::unique_ptr<TAssociationCardinalDomaine> FAnnulations, FSubstituts;
};
