#include "calc/rencontres/ResoluteurRencontre.h"

#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/EvaluateurRencontre.h"
#include "calc/rencontres/RaisonsEchecRencontre.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "calc/rencontres/FauxServiceRencontre.h"
#include "calc/rencontres/SessionRencontreEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

class TProgressionEssai : public IProgressionResolution {
public:
    std::vector<int32_t> Resultats;
    int32_t Passes = 0, Demarrages = 0, Candidats = 0;
    int32_t InterrompreApres = -1; // candidates before an interruption; -1: never

    void Demarrer(int32_t, int32_t) override { ++Demarrages; }
    void SignalerResultat(int32_t AGenre) override { Resultats.push_back(AGenre); }
    void NouvellePasse() override { ++Passes; }
    bool Interrompu() override { return InterrompreApres >= 0 && Candidats >= InterrompreApres; }
    void SignalerProfondeur(int32_t, int32_t) override {}
    void Patienter() override { ++Candidats; }
};

// A session from 17:00 for 40 minutes; the failed meeting M of teacher P, who is free only
// from 17:00 to 17:10, with guardian R, whose meetings A and B with other teachers fill that
// time.
struct TEssaiResoluteurRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TPtr<TFauxServiceRencontre> Service;
    uint32_t Session = 0, P = 0, R = 0, M = 0, A = 0, B = 0;

    void SetUp() override {
        Service = TFauxServiceRencontre::Installer(*Base);
        Base->ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        Session = CreerSessionEssai(*Base, {1020, 40, 0, 0});
        P = Outils.Professeur();
        R = Outils.Responsable();
        M = Rencontre(P, 1440, 10, EnEchec);
        Outils.Assister(M, R);
        A = Rencontre(Outils.Professeur(), 1020, 5, Pose);
        Outils.Assister(A, R);
        B = Rencontre(Outils.Professeur(), 1025, 5, Pose);
        Outils.Assister(B, R);
        CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, P, 1030, 1059);
    }
    uint32_t Rencontre(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree,
                       TypeEtatCours AEtat) {
        TypeRencontre r = Outils.Nouvelle(Session, Outils.Eleve(), AProfesseur);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        r.EstExtraite = true;
        r.VoeuProfesseur = Souhaite;
        return Base->XiRencontre->Creer(r);
    }
    const TypeRencontre &Ligne(uint32_t ARencontre) const {
        return Base->XiRencontre->GetExistant(ARencontre);
    }
    // Every placed meeting of the session stands where its constraints allow it.
    void VerifierPlacements() {
        TEvaluateurRencontre e(*Base);
        for (uint32_t r : Base->XiRencontre->RencontresDeSession(Session)) {
            const TypeRencontre &l = Ligne(r);
            if (l.Etat != Pose && l.Etat != Impose) continue;
            TValeursPlaces *v = nullptr;
            TDiagnostics *d = nullptr;
            e.EvaluerRencontre(r, false, {}, v, d);
            EXPECT_TRUE(v->Possible(1, int32_t(l.Place))) << r << " à " << l.Place;
        }
    }
};

// M's only hour is taken by two movable meetings of its guardian: both are moved, M placed,
// and the batch describes the new grid in order.
TEST_F(TEssaiResoluteurRencontre, DeplaceLesGenants) {
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    std::vector<QStringList> batches;
    resoluteur.ResoudreEchecs(
        4, [&](const TBatchPosesRencontres &ABatch) { batches.push_back(ABatch.Descriptions()); },
        &progression);
    EXPECT_EQ(progression.Demarrages, 1);
    EXPECT_EQ(progression.Resultats, std::vector<int32_t>{0});
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Ligne(M).Etat, Pose);
    EXPECT_EQ(Ligne(M).Place, 1020u);
    EXPECT_EQ(Ligne(A).Place, 1030u);
    EXPECT_EQ(Ligne(B).Place, 1035u);
    EXPECT_EQ(batches[0].size(), 5); // A and B taken off, M, A and B placed
    VerifierPlacements();
    EXPECT_TRUE(resoluteur.Echecs().IsEmpty());
}

// A locked meeting in the way: nothing to try, M left in failure at 1440 with the reason that
// everything was tried, the grid unchanged; the arrangement at that place fails too.
TEST_F(TEssaiResoluteurRencontre, VerrouIrremediable) {
    TypeRencontre a = Ligne(A);
    a.Etat = Impose;
    Base->XiRencontre->Modifier(A, a);
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        EXPECT_EQ(resoluteur.PlacerAmenager(M, 1020, 3, nullptr), nullptr);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    int32_t recus = 0;
    resoluteur.ResoudreEchecs(
        4, [&](const TBatchPosesRencontres &) { ++recus; }, &progression);
    EXPECT_EQ(recus, 0);
    EXPECT_EQ(progression.Resultats, std::vector<int32_t>{1});
    EXPECT_EQ(Ligne(M).Etat, EnEchec);
    EXPECT_EQ(Ligne(M).Place, 1440u);
    auto raison = TRaisonEchecRencontre::CreerParLectureTailleFixe(*Base, Ligne(M).RaisonEchec);
    ASSERT_NE(raison, nullptr);
    EXPECT_EQ(raison->GetDescription(), u"Aucune solution trouvée"_s);
    EXPECT_EQ(Ligne(A).Place, 1020u);
    EXPECT_EQ(Ligne(B).Place, 1025u);
    EXPECT_EQ(Ligne(B).Etat, Pose);
}

// The arrangement at one place moves the meetings there; an interruption gives nothing back
// and leaves the grid as it was; a session without failures starts with 0 and ends.
TEST_F(TEssaiResoluteurRencontre, PlacerAmenagerEtInterruption) {
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        TProgressionEssai progression;
        progression.InterrompreApres = 0;
        EXPECT_EQ(resoluteur.PlacerAmenager(M, 1020, 3, &progression), nullptr);
        EXPECT_EQ(Ligne(A).Place, 1020u);
        EXPECT_EQ(Ligne(M).Place, 1440u);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TBatchRencontres batch = resoluteur.PlacerAmenager(M, 1020, 3, nullptr);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(Ligne(M).Place, 1020u);
    VerifierPlacements();

    TProgressionEssai progression;
    TResoluteurRencontre vide(*Base, Session);
    vide.ResoudreEchecs(4, {}, &progression);
    EXPECT_EQ(progression.Demarrages, 1);
    EXPECT_TRUE(progression.Resultats.empty());
    EXPECT_EQ(progression.Passes, 0);
}

// M's hour is held by A, whose only other place is held by C: three levels are needed. A
// resolver bounded at two levels reports M once as irremediable and ends after one pass.
TEST_F(TEssaiResoluteurRencontre, ProfondeurBornee) {
    TypeRencontre b = Ligne(B);
    b.Etat = APoser;
    b.Place = 1440;
    Base->XiRencontre->Modifier(B, b);
    TypeRencontre a = Ligne(A);
    a.Duree = 10;
    Base->XiRencontre->Modifier(A, a);
    const uint32_t q = Ligne(A).NumeroProfesseur;
    CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, q, 1040, 1059);
    const uint32_t c = Rencontre(Outils.Professeur(), 1030, 10, Pose);
    Outils.Assister(c, R);

    struct TResoluteurBorne : TResoluteurRencontre {
        using TResoluteurRencontre::TResoluteurRencontre;
        int32_t NiveauMax() const override { return 2; }
    };
    {
        TResoluteurBorne borne(*Base, Session);
        TProgressionEssai progression;
        borne.ResoudreEchecs(4, {}, &progression);
        EXPECT_EQ(progression.Resultats, std::vector<int32_t>{1});
        EXPECT_LE(progression.Passes, 1);
        EXPECT_EQ(Ligne(M).Etat, EnEchec);
        EXPECT_EQ(Ligne(M).Place, 1440u);
        EXPECT_EQ(TRaisonEchecRencontre::CreerParLectureTailleFixe(*Base, Ligne(M).RaisonEchec)
                      ->GetDescription(),
                  u"Aucune solution trouvée"_s);
        EXPECT_EQ(Ligne(A).Place, 1020u);
        EXPECT_EQ(Ligne(c).Place, 1030u);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    resoluteur.ResoudreEchecs(4, {}, &progression);
    EXPECT_EQ(progression.Resultats, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(Ligne(M).Place, 1020u);
    EXPECT_EQ(Ligne(A).Place, 1030u);
    EXPECT_EQ(Ligne(c).Place, 1040u);
    VerifierPlacements();
}

} // namespace
