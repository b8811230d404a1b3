#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The appraisals, competence report cards, competences, yearly credits, programme chapters,
// class councils and pupil compatibility couples: their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurAffectationBulletinCompetence)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAppreciation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAppreciationAnnuelle)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAppreciationBulletinCompetence)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAppreciationGenerique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurChapitreEltPgm)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCompetence)
TAV_VERIFICATEUR_REFERENCES(TVerificateurConseilDeClasse)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCoupleCompatibiliteEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCreditAnnuel)

// The summonses to class councils: a kind among the four, and a staff member summoned as
// president is not summoned again as another staff member.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurConvocationConseil)
class TVerificateurConvocationConseil : public TVerificateurConvocationConseil_Base {
    TAV_CLASSE(TVerificateurConvocationConseil, TVerificateurConvocationConseil_Base)
public:
    using TVerificateurConvocationConseil_Base::TVerificateurConvocationConseil_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
class TVerificateurGenreParticipantDeConvocationConseil
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreParticipantDeConvocationConseil,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
// The other-staff summons goes; the president's stays.
class TVerificateurConvocationDePersonnell : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurConvocationDePersonnell, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The availabilities for meeting sessions: a kind of element among the five.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurDisponibiliteRencontre)
class TVerificateurDisponibiliteRencontre : public TVerificateurDisponibiliteRencontre_Base {
    TAV_CLASSE(TVerificateurDisponibiliteRencontre, TVerificateurDisponibiliteRencontre_Base)
public:
    using TVerificateurDisponibiliteRencontre_Base::TVerificateurDisponibiliteRencontre_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
class TVerificateurGenreElementDeDisponibiliteRencontre
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreElementDeDisponibiliteRencontre,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
