#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QSet>

#include <utility>

#include <cstdint>

struct IErreur;
struct IServiceGestionPartiesVerifiee;
class TBaseViVur;

// A lost class or partition deletes the part, a lost GEP division becomes 0, a lost
// generation value is mended by its own corrector.
class TVerificateurPartieDeClasse_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurPartieDeClasse_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The reserved class, the partition's class, the generation, the parts made for the
// management application, the part of one pupil, in that order.
class TVerificateurPartieDeClasse : public TVerificateurPartieDeClasse_Base {
    TAV_CLASSE(TVerificateurPartieDeClasse, TVerificateurPartieDeClasse_Base)
public:
    using TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierPartiesGenereesPourDv(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A lost subject: the part is no longer generated; a lost pupil: the pupil's part goes.
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurValeurGenerationDePartieDeClasse, TCorrecteurArticle)
public:
    TCorrecteurValeurGenerationDePartieDeClasse()
        : TCorrecteurArticle(QStringLiteral("ValeurGeneration")) {}
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// A named part of the reserved class is deleted through the table's checked deletion, which
// refuses a part that pupils or courses still hold. The unnamed one is the table's own.
class TVerificateurClasseParDefautDePartieDeClasse
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurClasseParDefautDePartieDeClasse,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A part takes its partition's class, unless pupils or courses name it: moving it would drop
// them from a part whose damaged field may be the partition's; it is then only reported.
class TVerificateurClasseDePartitionDePartieDeClasse
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurClasseDePartitionDePartieDeClasse,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FClasse = 0;
    bool FReference = false;
};

// The generation value must fit its kind; a part that fits no kind is no longer generated,
// a pupil's part that does not fit is deleted at the next attempt.
class TVerificateurGenerationAutomatiqueDePartieDeClasse
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurGenerationAutomatiqueDePartieDeClasse,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A part of a personalised-support partition is linked, by a mandatory link, to every part
// of its class's other partitions, and to none of its sister parts. Each pair is linked or
// unlinked once a run, whichever of its parts met it first.
class TVerificateurLiensPartiesDeClasseGAEV : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurLiensPartiesDeClasseGAEV, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FManquants, FOptionnels, FErrones;
    // The pairs already linked or unlinked in this run, smaller part first.
    QSet<std::pair<uint32_t, uint32_t>> FFaites;
    // The calls of the first attempt; false when every pair was done already.
    bool Relier(uint32_t ANumero, IServiceGestionPartiesVerifiee &AService);
};

// A part generated for the management application without pupil or course is deleted.
class TVerificateurPartiesDv : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPartiesDv, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A pupil's part holds that pupil and no other, whatever the dates; reported only.
class TVerificateurElevePartieGAPEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurElevePartieGAPEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
