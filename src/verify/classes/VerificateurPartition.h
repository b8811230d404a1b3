#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The partitions: a lost class takes the partition with it.
class TVerificateurPartition_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurPartition_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The corrector, then the generation values and kinds of each partition's parts.
class TVerificateurPartition : public TVerificateurPartition_Base {
    TAV_CLASSE(TVerificateurPartition, TVerificateurPartition_Base)
public:
    using TVerificateurPartition_Base::TVerificateurPartition_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The parts of a generated partition (halves, thirds, girls and boys, manual halves) have
// distinct values. A partition of two parts is repaired: each part met again (in the parts'
// order) takes the other value of the pair 1 and 2; any other count is reported only. A
// partition is corrected once per run.
class TVerificateurUniciteValeurGenerationParPartition : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUniciteValeurGenerationParPartition, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The parts the last test found with a repeated value, ascending.
    TCardinalDynArray FRepetees;
};

// A partition of a fixed kind has parts of its own kind only; another partition has no part
// of a fixed kind. Reported only.
class TVerificateurCoherenceGenrePartieFixe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceGenrePartieFixe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The partitions imported from Dorvane outside the GAEV scheme, and those imported from the
// national student database: one per class at most. Reported only: which one to keep is the
// user's choice.
class TVerificateurUniciteDorvaneNonGAEVParClasse : public TVerificationTable {
    TAV_CLASSE(TVerificateurUniciteDorvaneNonGAEVParClasse, TVerificationTable)
public:
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
};
class TVerificateurUniciteSconetParClasse : public TVerificationTable {
    TAV_CLASSE(TVerificateurUniciteSconetParClasse, TVerificationTable)
public:
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
};

// The customised teaching teams, the coefficient sets and the pupils a distribution left
// unplaced: their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurEquipePedagogiquePersonnalisee)
TAV_VERIFICATEUR_REFERENCES(TVerificateurJeuCoefficient)
TAV_VERIFICATEUR_REFERENCES(TVerificateurEchecRepartitionEleve)
