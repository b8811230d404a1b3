#include "calc/coherence/CoursSansPlace.h"
#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "calc/EcoleCalculEssai.h"
#include "school/cours/Cours.h"
#include "school/horaires/Recreation.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;
using F = TypeGenrePeriode;

// Ten AB weeks shown whole; a teacher, a class and a room to give the courses.
struct TCoursSansPlaceEssai : TEcoleCalculEssai {
    uint32_t PlacesParJour = 0, Jours = 0, Professeur = 0, LaClasse = 0;

    void SetUp() override {
        SemainesAB(10);
        OuvrirCalcul();
        PlacesParJour = Base->ParametresGrille->GetPlacesParJour();
        Jours = Base->ParametresGrille->GetJoursOuvresParCycle();
        ASSERT_GE(PlacesParJour, 8u);
        Base->ParametresGrille->SetActivationDemiPension(false);
        Construire([&] {
            Professeur = Prof(u"Prof"_s);
            LaClasse = Classe(u"5A"_s);
        });
    }
    std::unique_ptr<TVerificateurAcces> Acces() {
        auto a = std::make_unique<TVerificateurAcces>(*Base);
        a->Verificateur().SetDomaineAffichage(Semaines(1, 10));
        return a;
    }
    uint32_t UnCours(uint32_t ADuree, F APeriode = F::SemaineAB,
                     TypeChoixSemaine AChoix = {S1, S2}) {
        uint32_t n = 0;
        Construire([&] {
            n = CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
                c.DomaineCours = DomainePlein;
                c.Duree = ADuree;
                c.Periode = APeriode;
                c.ChoixSemaine = AChoix;
            });
            Lier(n, G::Professeur, Professeur);
        });
        return n;
    }
    void Indispo(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut, uint32_t AFin,
                 TypeDomaine ADomaine = DomainePlein) {
        Construire([&] {
            TypeDisponibilite d{};
            d.GenreArticle = AGenre;
            d.NumeroArticle = AArticle;
            d.PlaceDebut = ADebut;
            d.PlaceFin = AFin;
            d.GenreDisponibilite = GD_IndisponibiliteDure;
            d.DomaineDisponibilite = ADomaine;
            Base->XiDisponibilite->Creer(d);
        });
    }
    // The teacher free only on places ADebut to AFin of the first day.
    void ProfLibreSeulement(uint32_t ADebut, uint32_t AFin, TypeDomaine ADomaine = DomainePlein) {
        if (ADebut > 0) Indispo(GA_Professeur, Professeur, 0, ADebut - 1, ADomaine);
        Indispo(GA_Professeur, Professeur, AFin + 1, Jours * PlacesParJour - 1, ADomaine);
    }
    // The failures the driver holds, in the order filed.
    static std::vector<TypeDiagnostics> Echecs(TVerificateur &AV) {
        std::vector<TypeDiagnostics> r;
        TVElementDe *e = nullptr;
        for (int32_t i = -1; AV.GetNextElement(eTypeEltEchec, i, e);)
            r.push_back(static_cast<TVEchec *>(e)->FDiagnostics);
        return r;
    }
    static TypeDiagnostics Membres(TypeDiagnostics ABase, TypeVEnumIndispo AMode) {
        const TypeDiagnostics ressource{
            DiagIndisponibiliteDureRessource,   DiagIndisponibiliteSoupleClasse,
            DiagIndisponibiliteSoupleProf,      DiagIndisponibiliteSoupleSalle,
            DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel};
        const TypeDiagnostics cours{DiagIndisponibiliteCours, DiagIndisponibiliteSoupleCours};
        switch (AMode) {
        case eVISansIndispo: return ABase;
        case eVIIndispoRessource: return ABase + ressource;
        case eVIIndispoCours: return ABase + cours;
        case eVIIndispoRessourceEtCours: break;
        }
        return ABase + ressource + cours;
    }
};

} // namespace

TEST_F(TCoursSansPlaceEssai, CoursPlacableOuNon) {
    // Each course alone, whatever the others: the session names the one that cannot run.
    const uint32_t court = UnCours(2);
    const uint32_t long_ = UnCours(PlacesParJour + 1);
    const auto avant = Base->XiCours->GetExistant(long_);
    auto acces = Acces();
    EXPECT_TRUE(acces->SessionStandardCours(court));

    EXPECT_FALSE(acces->SessionStandardCours(long_));
    // A run never goes from one day to the next: the occupation alone, with the members of the
    // search's unavailabilities, then the course's own unavailabilities, and no further.
    const auto echecs = Echecs(acces->Verificateur());
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(echecs[0], Membres({DiagOccupe}, eVIIndispoRessourceEtCours));
    EXPECT_EQ(echecs[1], Membres({DiagOccupe}, eVIIndispoCours));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FModeTest, VTestCoursSansPlace);
    EXPECT_EQ(e->FGenreRessource, G::Groupe);
    EXPECT_EQ(e->FNumeroXi, long_);
    EXPECT_EQ(e->NumerosCoursAPlacer(), QList<uint32_t>{long_});
    EXPECT_EQ(e->FFrequence, F::SemaineAB);
    // Over the fortnight a weekly course weighs twice.
    EXPECT_EQ(e->FCharge, 2 * (PlacesParJour + 1));
    EXPECT_EQ(e->FChargeNonPlacee, 2 * (PlacesParJour + 1));
    EXPECT_EQ(e->FDomaine, Semaines(1, 10));
    // The analyser reads the base and changes nothing.
    const auto apres = Base->XiCours->GetExistant(long_);
    EXPECT_EQ(apres.Place, avant.Place);
    EXPECT_EQ(apres.Duree, avant.Duree);

    // Over every course the first form stops at the long one.
    EXPECT_FALSE(acces->SessionStandardCours(0));
    std::unique_ptr<TVerificateurEchecAcces> tous(acces->SessionEchec(true));
    ASSERT_NE(tous, nullptr);
    EXPECT_EQ(tous->FNumeroXi, long_);
}

TEST_F(TCoursSansPlaceEssai, CoursSansRienAVerifier) {
    // Fathers, courses without places, courses of another kind and courses outside the shown
    // weeks are not examined: the session has nothing to check.
    Construire([&] {
        Pere(3, DomainePlein);
        CreerCours(*Base, DomainePlein, [](TypeCours &c) { c.Duree = 0; });
        CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
            c.DomaineCours = DomainePlein;
            c.Duree = PlacesParJour + 1;
            c.StatutCours = EnseignementRemplacement;
        });
    });
    std::vector<uint32_t> pourcents;
    auto acces = Acces();
    acces->Verificateur().SetRappels({}, [&](uint32_t p) { pourcents.push_back(p); });
    EXPECT_TRUE(acces->SessionStandardCours(0));
    EXPECT_EQ(pourcents, std::vector<uint32_t>{100});
    EXPECT_EQ(acces->SessionEchec(false), nullptr);

    // Outside the shown weeks a course is skipped, not failed.
    const uint32_t hors = UnCours(PlacesParJour + 1);
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(hors);
        c.DomaineCours = Semaines(1, 2);
        Base->XiCours->Modifier(hors, c);
    });
    acces->Verificateur().SetDomaineAffichage(Semaines(5, 10));
    EXPECT_TRUE(acces->SessionStandardCours(hors));
    acces->Verificateur().SetDomaineAffichage(Semaines(1, 10));
    EXPECT_FALSE(acces->SessionStandardCours(hors));
}

TEST_F(TCoursSansPlaceEssai, IndisponibilitesEtRetrecissement) {
    // The teacher free for three places: a course of three fits, of four does not. The search
    // over every unavailability fails, the course's own alone passes, the resource's alone
    // fails: that last failure is the most specific.
    ProfLibreSeulement(2, 4);
    EXPECT_TRUE(Acces()->SessionStandardCours(UnCours(3)));
    const uint32_t quatre = UnCours(4);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardCours(quatre));
    const auto echecs = Echecs(acces->Verificateur());
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(echecs[0], Membres({DiagOccupe}, eVIIndispoRessourceEtCours));
    EXPECT_EQ(echecs[1], Membres({DiagOccupe}, eVIIndispoRessource));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(TVerificateurEchecAcces::PresenceIndisponibilites(e->FDiagnostics),
              eVIndispoRessourcesSeulement);
    EXPECT_NE(e->FIndice & IndiceEchecIndisponibilites, 0u);

    // The course's own rows close the places the teacher leaves: the course's search fails
    // as well, and the narrowing stops there.
    Indispo(GA_Cours, quatre, 3, Jours * PlacesParJour - 1);
    auto encore = Acces();
    EXPECT_FALSE(encore->SessionStandardCours(quatre));
    const auto deux = Echecs(encore->Verificateur());
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_EQ(deux[1], Membres({DiagOccupe}, eVIIndispoCours));
}

TEST_F(TCoursSansPlaceEssai, SemainesDuCours) {
    // The teacher free for two places in week A, the whole day in week B.
    TypeDomaine a;
    for (uint32_t s = 1; s <= 10; s += 2) a.AjouterCycle(s);
    ProfLibreSeulement(0, 1, a);
    const struct {
        const char *nom;
        F periode;
        TypeChoixSemaine choix;
        bool ok;
        F frequence;
    } cas[] = {
        // Free to take either week, the course fits in week B and leaves no failure.
        {"A ou B", F::SemaineQ, {S1, S2}, true, F::SemaineQ},
        {"semaine B", F::SemaineQ, {S2}, true, F::SemaineB},
        {"semaine A", F::SemaineQ, {S1}, false, F::SemaineA},
        // A weekly course meets the rows of both weeks.
        {"hebdomadaire", F::SemaineAB, {S1, S2}, false, F::SemaineAB},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        const uint32_t n = UnCours(3, k.periode, k.choix);
        auto acces = Acces();
        EXPECT_EQ(acces->SessionStandardCours(n), k.ok);
        EXPECT_EQ(Echecs(acces->Verificateur()).empty(), k.ok);
        std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
        ASSERT_EQ(e != nullptr, !k.ok);
        if (!e) continue;
        EXPECT_EQ(e->FFrequence, k.frequence);
        // A fortnight course weighs its length once.
        EXPECT_EQ(e->FCharge, k.periode == F::SemaineAB ? 6u : 3u);
    }
}

TEST_F(TCoursSansPlaceEssai, Recreations) {
    // A recess at place 3: a course of two for the class may not run over it. Free on places
    // 2 to 4, the start at 2 is refused and the next start, at 3, taken without a new run.
    Construire([&] {
        Base->XiRecreation->Creer(TypeRecreation{0, u"R"_s, 3, true, OCR_Utilisateur});
    });
    auto coursDeClasse = [&](bool AInterClasse) {
        const uint32_t n = UnCours(2);
        Construire([&] {
            TypeCours c = Base->XiCours->GetExistant(n);
            c.AvecInterClasse = AInterClasse;
            Base->XiCours->Modifier(n, c);
            Lier(n, G::Classe, LaClasse);
        });
        return n;
    };
    ProfLibreSeulement(2, 4);
    EXPECT_TRUE(Acces()->SessionStandardCours(coursDeClasse(true)));

    Indispo(GA_Professeur, Professeur, 4, 4);
    const uint32_t n = coursDeClasse(true);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardCours(n));
    // Without the recess test it fits; without unavailabilities too; with the course's own
    // rows (none) too; with the teacher's it fails: the recess and the teacher are named.
    const auto echecs = Echecs(acces->Verificateur());
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(echecs[0], Membres({DiagRecreation}, eVIIndispoRessourceEtCours));
    EXPECT_EQ(echecs[1], Membres({DiagRecreation}, eVIIndispoRessource));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->FIndice & IndiceEchecRecreation, 0u);

    // A course allowed over a recess, or without a class, is not held to it.
    EXPECT_TRUE(Acces()->SessionStandardCours(coursDeClasse(false)));
    EXPECT_TRUE(Acces()->SessionStandardCours(UnCours(2)));
}

TEST_F(TCoursSansPlaceEssai, ServicesDeDemiPension) {
    // One service on places 4 to 5: a course ending after 4 that starts before 5 leaves no
    // service. Free on places 3 to 6, a course of two starts at 5.
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(6);
    for (int32_t s = 0; s < 4; ++s) grille.SetServiceDemiPensionActif(s, s == 0);
    grille.SetDebutServiceDemiPension(0, 4);
    grille.SetFinServiceDemiPension(0, 5);
    ProfLibreSeulement(3, 6);
    EXPECT_TRUE(Acces()->SessionStandardCours(UnCours(2)));

    Indispo(GA_Professeur, Professeur, 6, 6);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardCours(UnCours(2)));
    const TypeDiagnostics demiPension{DiagDemiPensionPasDeService, DiagDemiPensionPasDeServiceSeul};
    const auto echecs = Echecs(acces->Verificateur());
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(echecs[0], Membres(demiPension, eVIIndispoRessourceEtCours));
    EXPECT_EQ(echecs[1], Membres(demiPension, eVIIndispoRessource));

    // Without the half-board the same course finds its places.
    grille.SetActivationDemiPension(false);
    EXPECT_TRUE(Acces()->SessionStandardCours(UnCours(2)));
}

TEST_F(TCoursSansPlaceEssai, DemiPensionEtRecreation) {
    // Free on places 3 to 6, a class's course of two: the half-board refuses the starts at 3
    // and 4, a recess at 6 the start at 5. Each test alone passes, and both pass without the
    // unavailabilities and with the course's own: the teacher's rows with both tests are
    // the most specific failure.
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(6);
    for (int32_t s = 0; s < 4; ++s) grille.SetServiceDemiPensionActif(s, s == 0);
    grille.SetDebutServiceDemiPension(0, 4);
    grille.SetFinServiceDemiPension(0, 5);
    Construire([&] {
        Base->XiRecreation->Creer(TypeRecreation{0, u"R"_s, 6, true, OCR_Utilisateur});
    });
    ProfLibreSeulement(3, 6);
    const uint32_t n = UnCours(2);
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(n);
        c.AvecInterClasse = true;
        Base->XiCours->Modifier(n, c);
        Lier(n, G::Classe, LaClasse);
    });
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardCours(n));
    const TypeDiagnostics tests{DiagDemiPensionPasDeService, DiagDemiPensionPasDeServiceSeul,
                                DiagRecreation};
    const auto echecs = Echecs(acces->Verificateur());
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(echecs[0], Membres(tests, eVIIndispoRessourceEtCours));
    EXPECT_EQ(echecs[1], Membres(tests, eVIIndispoRessource));
}

TEST_F(TCoursSansPlaceEssai, SecondeFormeEtInterruption) {
    const uint32_t long1 = UnCours(PlacesParJour + 1);
    UnCours(2);
    const uint32_t long2 = UnCours(PlacesParJour + 2);
    auto acces = Acces();
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_FALSE(acces->SessionStandardCours(echecs));
    // Each course's most specific failure, grouped by kind in the order found.
    ASSERT_EQ(echecs.size(), 1u);
    const auto &liste = echecs.begin()->second;
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->FNumeroXi, long1);
    EXPECT_EQ(liste[1]->FNumeroXi, long2);
    EXPECT_EQ(acces->Verificateur().ModeTest(), VTestNone);

    // Interrupted after the first course, the session stops with what it found.
    int32_t demandes = 0;
    acces->Verificateur().SetRappels([&] { return ++demandes >= 1; }, {});
    EXPECT_FALSE(acces->SessionStandardCours(echecs));
    EXPECT_EQ(demandes, 1);
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_EQ(echecs.begin()->second.size(), 1u);
}
