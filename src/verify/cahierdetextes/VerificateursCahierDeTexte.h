#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The homework-book entries: on a course or on a detachment, never both, and never on a week
// in which their placed course is not held.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCahierDeTexte)
class TVerificateurCahierDeTexte : public TVerificateurCahierDeTexte_Base {
    TAV_CLASSE(TVerificateurCahierDeTexte, TVerificateurCahierDeTexte_Base)
public:
    using TVerificateurCahierDeTexte_Base::TVerificateurCahierDeTexte_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An entry with both a course and a detachment keeps the course when it is held in the
// entry's week, else only the detachment.
class TVerificateurDetachementCahierDeTexte : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDetachementCahierDeTexte, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// An entry on a placed course in a week the course is not held is detached from it.
class TVerificateurCahierDeTexteSurCoursInvisible : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCahierDeTexteSurCoursInvisible, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The lesson contents: each used by exactly one entry or progression-folder element.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurContenuDeCours)
class TVerificateurContenuDeCours : public TVerificateurContenuDeCours_Base {
    TAV_CLASSE(TVerificateurContenuDeCours, TVerificateurContenuDeCours_Base)
public:
    using TVerificateurContenuDeCours_Base::TVerificateurContenuDeCours_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The contents nothing uses, deleted together in one call.
class TVerificateurReferencement : public TVerificationTable {
    TAV_CLASSE(TVerificateurReferencement, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // In table order.
    TCardinalDynArray FNonReferences;
};

// A content used by several elements keeps the first entry element (else the first folder
// element); the others go, with an entry left empty by it.
class TVerificateurContenuPartage : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurContenuPartage, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCardinalDynArray FElementsCDT;
    TCardinalDynArray FElementsDossier;
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurVisaCahierDeTexte)
