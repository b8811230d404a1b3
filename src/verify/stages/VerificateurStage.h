#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <set>

struct IErreur;
class TBaseViVur;

// An internship whose pupil, offer, company, subject or currency is gone goes with it; a lost
// session, this year's or a past one, becomes 0.
class TVerificateurStage_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurStage_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the pupil's presence in the session, the date ranges against the
// pupil's resources and the weekly schedule.
class TVerificateurStage : public TVerificateurStage_Base {
    TAV_CLASSE(TVerificateurStage, TVerificateurStage_Base)
public:
    using TVerificateurStage_Base::TVerificateurStage_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The schedule check alone, with corrections, over every internship; its report beneath
    // AResultat.
    static void CorrecteurHorairesStageEnDateTime(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// The pupil of this year's internship belongs, at some time of the year, to a group or a
// class of its session; else the pupil's class joins the session, or, for a pupil without a
// class, the internship goes. Past internships and those of no session are left.
class TVerificateurElevePresentRessourceSession : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurElevePresentRessourceSession, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // What the last test found.
    QString FNomEleve, FLibelleSession;
    uint32_t FSession = 0, FClasse = 0;
};

// Date ranges of an internship whose session holds no resource of the pupil over the year
// (a range ended before the year counts as covered) are dropped.
class TVerificateurCoherenceStageClasseEtGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceStageClasseEtGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // By internship, the date ranges its test found faulty.
    QHash<uint32_t, std::set<uint32_t>> FDatesFautives;
};

// A weekly schedule never set gets the default one.
class TVerificateurHorairesStage : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurHorairesStage, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
