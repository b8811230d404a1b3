#include "school/stages/RequetesObjetDossier.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"

#include <vector>

struct TRequetesObjetDossierEssai : TStagesBaseEssai {
    TDateTime Premiere = [this] {
        Base->ParametresAnnee->SetPremiereDate(43346);
        Base->ParametresAnnee->SetDerniereDate(43646);
        return TDateTime(43346);
    }();

    uint32_t Objet(TypeOrigineCreationObjetDossier AOrigine, const QString &ALibelle) {
        if (AOrigine != OCOD_Utilisateur)
            if (const uint32_t n = Base->XiObjetDossier->NumeroDeOrigineCreation(AOrigine))
                return n;
        TypeObjetDossier r;
        Base->XiObjetDossier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return Base->XiObjetDossier->Creer(r);
    }
    void Suivi(uint32_t AObjet, TDateTime ADate) {
        TypeSuiviStage r;
        Base->XiSuiviStage->ValeursParDefautDe(r);
        r.NumeroStage = Stage;
        r.NumeroObjetDossier = AObjet;
        r.Date = ADate;
        Base->XiSuiviStage->Creer(r);
    }
};

// Follow-ups are the uses here: their dates, relative to the year, decide the state.
TEST_F(TRequetesObjetDossierEssai, Etats) {
    struct Cas {
        const char *Nom;
        TypeOrigineCreationObjetDossier Origine;
        std::vector<double> Dates; // days from the year's first date
        int32_t Etat;
        int32_t Utilisations;
    };
    const Cas cas[] = {
        {"unused", OCOD_Utilisateur, {}, 1, 0},
        {"only before the year", OCOD_Utilisateur, {-10, -1}, 2, 0},
        {"after the year too", OCOD_Utilisateur, {-10, 400}, 2, 0},
        {"within the year",
         OCOD_Utilisateur,
         {-10, 3},
         0,
         TRequetesObjetDossier::UtiliseParSuivisStage},
        {"predefined, outside the year", OCOD_Pre_Stage_EnvoieCourrier, {-10}, 0, 0},
        {"predefined, unused", OCOD_Pre_Absenteisme_SignalementAcademique, {}, 0, 0},
        {"predefined, within the year",
         OCOD_Pre_Absenteisme_SignalementALaFamille,
         {0},
         0,
         TRequetesObjetDossier::UtiliseParSuivisStage},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t objet = Objet(c.Origine, QString::fromLatin1(c.Nom));
        for (const double d : c.Dates) Suivi(objet, Premiere + d);
        int32_t etat = -1;
        int32_t utilisations = -1;
        Base->RequetesObjetDossier->EtatUtilisationObjetDossier(objet, etat, utilisations);
        EXPECT_EQ(etat, c.Etat);
        EXPECT_EQ(utilisations, c.Utilisations);
    }
}

TEST_F(TRequetesObjetDossierEssai, ObjetInexistant) {
    int32_t etat = -1;
    int32_t utilisations = -1;
    EXPECT_THROW(Base->RequetesObjetDossier->EtatUtilisationObjetDossier(999, etat, utilisations),
                 EExceptionArticleInexistant);
}
