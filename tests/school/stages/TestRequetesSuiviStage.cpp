/*
 * Checks the queries that pick internship follow-ups by subject or by teacher, and how the
 * follow-up table treats its letter-template number. The fixture sets the school year first, then
 * creates a teacher; its helpers start from default records and return the new row's number, which
 * the tests compare with query results. Dates are offsets from the first day of the year, so the
 * chosen offset alone puts a follow-up inside or outside it.
 */
#include "school/stages/RequetesSuiviStage.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/stages/RelationStageProfesseur.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"

struct TRequetesSuiviStageEssai : TStagesBaseEssai {
    // A school year of its own: the base's default dates hold none.
    TDateTime Premiere = [this] {
        // Runs while the members are initialised, in declaration order, so both bounds are set
        // before any test body adds a follow-up. The year spans 43346 to 43646.
        Base->ParametresAnnee->SetPremiereDate(43346);
        Base->ParametresAnnee->SetDerniereDate(43646);
        return TDateTime(43346);
    }();
    uint32_t Prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));

    uint32_t Objet(TypeOrigineCreationObjetDossier AOrigine, const QString &ALibelle) {
        // Any origin but the user's is looked up first and its row reused; a result of 0 means
        // there is none yet and falls through to creation. User subjects are created anew at each
        // call.
        if (AOrigine != OCOD_Utilisateur)
            if (const uint32_t n = Base->XiObjetDossier->NumeroDeOrigineCreation(AOrigine))
                return n;
        TypeObjetDossier r;
        Base->XiObjetDossier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return Base->XiObjetDossier->Creer(r);
    }
    uint32_t Suivi(uint32_t AStage, uint32_t AObjet, TDateTime ADate) {
        TypeSuiviStage r;
        Base->XiSuiviStage->ValeursParDefautDe(r);
        r.NumeroStage = AStage;
        r.NumeroObjetDossier = AObjet;
        r.Date = ADate;
        return Base->XiSuiviStage->Creer(r);
    }
};

TEST_F(TRequetesSuiviStageEssai, SuivisHorsAnnee) {
    const uint32_t objet = Objet(OCOD_Utilisateur, QStringLiteral("Appel"));
    const uint32_t avant = Suivi(Stage, objet, Premiere - 10);
    const uint32_t pendant = Suivi(Stage, objet, Premiere + 1);
    // The 99 is a leftover value: the call must replace the array's content, not append to it.
    TCardinalDynArray hors{99};
    const TCardinalDynArray suivis = Base->RequetesSuiviStage->SuivisDeLObjetDossier(objet, hors);
    EXPECT_EQ(suivis.size(), 2);
    EXPECT_TRUE(suivis.contains(avant) && suivis.contains(pendant));
    // The follow-up at 43336 lies before the year. It stays in the returned list and is also
    // reported here, so the second list is a subset of the first.
    EXPECT_EQ(hors, TCardinalDynArray{avant});
    // Subject 0 matches nothing and still empties the output array, which held one number from the
    // call before.
    EXPECT_TRUE(Base->RequetesSuiviStage->SuivisDeLObjetDossier(0, hors).isEmpty());
    EXPECT_TRUE(hors.isEmpty());
}

// Only the company visits of the teacher's internships, bounds included.
TEST_F(TRequetesSuiviStageEssai, VisitesDuProfesseur) {
    const uint32_t visite = Objet(OCOD_Expl_Stage_VisiteEntreprise, QStringLiteral("Visite"));
    const uint32_t appel = Objet(OCOD_Utilisateur, QStringLiteral("Appel"));
    // Only this internship is tied to the teacher; the other one gets no relation, so its visit
    // must not come back.
    Base->XiRelationStageProfesseur->Creer(
        TypeRelationStageProfesseur{0, Stage, GIA_Professeur, Prof, 0, {}});
    const uint32_t autre = NouveauStage(Session);
    const uint32_t v1 = Suivi(Stage, visite, Premiere + 1);
    Suivi(Stage, visite, Premiere + 5);
    Suivi(Stage, appel, Premiere + 1);
    Suivi(autre, visite, Premiere + 1);
    // The window is 43346 to 43350. The visit at 43347 fits, the one at 43351 is too late, and the
    // call at 43347 has the wrong subject.
    EXPECT_EQ(Base->RequetesSuiviStage->VisitesDuProfesseur(Prof, Premiere, Premiere + 4),
              TCardinalDynArray{v1});
    // Both visits now sit exactly on the bounds, 43347 and 43351, so a count of 2 shows that each
    // end is included.
    EXPECT_EQ(
        Base->RequetesSuiviStage->VisitesDuProfesseur(Prof, Premiere + 1, Premiere + 5).size(), 2);
}

// Older files hold the every-template mark: such a row is written and changed like any
// other, while a template that doesn't exist is still refused.
TEST_F(TRequetesSuiviStageEssai, MarqueToutesLettresTypes) {
    const uint32_t objet = Objet(OCOD_Utilisateur, QStringLiteral("Appel"));
    TypeSuiviStage r;
    Base->XiSuiviStage->ValeursParDefautDe(r);
    r.NumeroStage = Stage;
    r.NumeroObjetDossier = objet;
    r.Date = Premiere + 1;
    r.NumeroLettreType = KLettreTypeSuiviStageTous;
    const uint32_t suivi = Base->XiSuiviStage->Creer(r);
    r = *Base->XiSuiviStage->Get(suivi);
    r.Commentaire = QStringLiteral("Rappel à faire");
    EXPECT_NO_THROW(Base->XiSuiviStage->Modifier(suivi, r));
    EXPECT_EQ(Base->XiSuiviStage->Get(suivi)->NumeroLettreType, KLettreTypeSuiviStageTous);
    EXPECT_EQ(Base->XiSuiviStage->SuivisDeLettreType(KLettreTypeSuiviStageTous),
              TCardinalDynArray{suivi});
    r.NumeroLettreType = 999;
    EXPECT_THROW(Base->XiSuiviStage->Modifier(suivi, r), EExceptionReferencementInvalide);
}
