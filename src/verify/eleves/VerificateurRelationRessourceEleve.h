#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/IntervalDateTime.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// The pupils' dated memberships of classes and class parts: a lost resource or pupil takes
// the row; then only classes and parts, a part inside its class's membership, sister GAEV
// parts, dates in order and inside the year, no reserved resource, the pupil's own part in
// step.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRessourceEleve)
class TVerificateurRelationRessourceEleve : public TVerificateurRelationRessourceEleve_Base {
    TAV_CLASSE(TVerificateurRelationRessourceEleve, TVerificateurRelationRessourceEleve_Base)
public:
    using TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // One check alone over the whole table, with corrections; its report beneath AResultat.
    static void VerifierAucuneRelationRessourceAvecRessourceBidon(TBaseViVur &ABase,
                                                                  TPtr<IErreur> &AResultat);
    static void VerifierBornesDeRelationRessourceEleve(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierRelationRessourceEleveDansAnneeScolaire(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat);
};

// A membership is of a class or a class part; another is deleted.
class TVerificateurGenreRessourceDeRelationRessourceEleve
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreRessourceDeRelationRessourceEleve,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A pupil is in a part only while in the part's class: the days outside are taken away.
class TVerificateurParenteRessourceDeRelationRessourceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurParenteRessourceDeRelationRessourceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TIntervalDatetimeDynArray FHorsClasse;
};

// A pupil in a GAEV part is in none of its sister parts at once; reported only.
class TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A membership starts before it ends; else it is destroyed.
class TVerificateurCoherenceDateRelationRessource : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceDateRelationRessource, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Both bounds lie inside the school year; a bound outside is brought to the year's nearest
// day.
class TVerificateurDatesDeRelationDansAnneesScolaire
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDatesDeRelationDansAnneesScolaire,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    // 1: the start outside the year; 2: the end.
    uint8_t FHors = 0;
};

// A membership meets the school year; one wholly outside it is deleted. Only its unit
// correction runs it.
class TVerificateurRelationDansAnneesScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationDansAnneesScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// No membership of the reserved class, group or part; one is deleted.
class TVerificateurAucuneRessourceBidon : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurAucuneRessourceBidon, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// In a class with a pupil partition, the pupil's own part follows his memberships of the
// class, one to one and date for date; resynchronised once, then reported.
class TVerificateurSynchroPartieGAPEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurSynchroPartieGAPEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
