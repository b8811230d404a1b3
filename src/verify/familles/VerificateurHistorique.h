#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "school/types/Note.h"

#include <cstdint>

// The reference correctors of the pupils' yearly results: a lost father, pupil, meta-subject,
// teacher, class or level takes the row with it; a lost subject, establishment or mastery
// level becomes 0.
class TVerificateurHistorique_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurHistorique_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the father and son coherence of each row.
class TVerificateurHistorique : public TVerificateurHistorique_Base {
    TAV_CLASSE(TVerificateurHistorique, TVerificateurHistorique_Base)
public:
    using TVerificateurHistorique_Base::TVerificateurHistorique_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The history pupils: no check of their own in the delivered configuration.
class TVerificateurEleveHistorique_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEleveHistorique_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};
class TVerificateurEleveHistorique : public TVerificateurEleveHistorique_Base {
    TAV_CLASSE(TVerificateurEleveHistorique, TVerificateurEleveHistorique_Base)
public:
    using TVerificateurEleveHistorique_Base::TVerificateurEleveHistorique_Base;
};

// The past competence evaluations: every lost reference takes the row with it.
class TVerificateurEvaluationHistorique_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEvaluationHistorique_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
class TVerificateurEvaluationHistorique : public TVerificateurEvaluationHistorique_Base {
    TAV_CLASSE(TVerificateurEvaluationHistorique, TVerificateurEvaluationHistorique_Base)
public:
    using TVerificateurEvaluationHistorique_Base::TVerificateurEvaluationHistorique_Base;
    void Initialiser() override;
};

// A father row is its own father; another row is not, and has no sons. An incoherent row
// joins the first father of its group (same year, level, pupil and meta-subject) with its
// sons, their averages merged into the father's; without a father in the group it becomes
// one when it names itself, or names a row that is no father (two rows naming each other
// end as a father and its son). Only the named row is looked at, never a chain, so a damaged
// table cannot make the walk endless. A row is corrected once per run.
class TVerificateurEstPereHistorique : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurEstPereHistorique, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

    // AMoyenne (weight APoids) merged into the father's AMoyennePere (weight 1): a mark that
    // is not numeric does not count; both not numeric leave the father's.
    static TypeNote FusionMoyenne(TypeNote AMoyenne, uint32_t APoids, TypeNote AMoyennePere);
};
