#pragma once

#include "verify/tables/CorrecteurAuthentifiantInitial.h"
#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The school-life, internship and outside-people tables: they repair their references; a
// lost reporter or author is replaced (the connected user's staff member for an incident's
// reporter, the administration for the others), and a resource family names a kind.
TAV_VERIFICATEUR_REFERENCES(TVerificateurIncident)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDossier)
TAV_VERIFICATEUR_REFERENCES(TVerificateurElementDossier)
TAV_VERIFICATEUR_REFERENCES(TVerificateurObjetDossier)
TAV_VERIFICATEUR_REFERENCES(TVerificateurObservationIndividuEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPassageInfirmerie)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMotifAbsenceEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMotifRetard)
TAV_VERIFICATEUR_REFERENCES(TVerificateurNaturePunition)
TAV_VERIFICATEUR_REFERENCES(TVerificateurNatureSanction)
TAV_VERIFICATEUR_REFERENCES(TVerificateurParcoursEducatif)
TAV_VERIFICATEUR_REFERENCES(TVerificateurOrientationEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurFamilleGenerique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurEntreprise)
TAV_VERIFICATEUR_REFERENCES(TVerificateurOffreDeStage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMaitreDeStage)
// A lost login of an internship master or an inspector: a new initial one from its service.
class TCorrecteurAuthentifiantDeMaitreDeStage : public TCorrecteurAuthentifiantInitial {
    TAV_CLASSE(TCorrecteurAuthentifiantDeMaitreDeStage, TCorrecteurAuthentifiantInitial)
public:
    using TCorrecteurAuthentifiantInitial::TCorrecteurAuthentifiantInitial;

protected:
    bool Affecter(uint32_t ANumero, TypeGenreAuthentifiant AGenre, TPtr<IErreur> &AAbsent) override;
};
class TCorrecteurAuthentifiantDInspecteur : public TCorrecteurAuthentifiantInitial {
    TAV_CLASSE(TCorrecteurAuthentifiantDInspecteur, TCorrecteurAuthentifiantInitial)
public:
    using TCorrecteurAuthentifiantInitial::TCorrecteurAuthentifiantInitial;

protected:
    bool Affecter(uint32_t ANumero, TypeGenreAuthentifiant AGenre, TPtr<IErreur> &AAbsent) override;
};
TAV_VERIFICATEUR_REFERENCES(TVerificateurFraisStage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInspecteurPedagogique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurExecutantTravaux)

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurFamille)
class TVerificateurFamille : public TVerificateurFamille_Base {
    TAV_CLASSE(TVerificateurFamille, TVerificateurFamille_Base)
public:
    using TVerificateurFamille_Base::TVerificateurFamille_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
// A family of resources classifies at least one kind of element.
class TVerificateurGenreFamille : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreFamille, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
