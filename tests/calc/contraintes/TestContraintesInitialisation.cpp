#include "calc/contraintes/ContraintesInitialisation.h"

#include "calc/EcoleCalculEssai.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// The half-board grid of the test base: two days of four places, lunch window 1 to 3,
// services 0 (place 1) and 1 (place 2) active.
struct InitialisationEssai : TEcoleCalculEssai {
    std::unique_ptr<TJeuDeContraintesCoursAnnuel> Jeu;
    TContrainteInitialisationInfosDP *DP = nullptr;
    uint32_t Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->GrilleDemiPensionEssai();
        Construire([&] {
            Evalue = Cours(1, Semaines(1, 4));
            // Both days of the grid concern the half-board.
            for (int32_t j : {0, 1}) {
                TypeJourDeCycle jour{0, j, true, {}, false, {}};
                if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(j)) {
                    jour.Ident = n;
                    Base->XiJourDeCycle->Modifier(n, jour);
                } else {
                    Base->XiJourDeCycle->Creer(jour);
                }
            }
        });
        Jeu = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        auto dp = std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics());
        DP = dp.get();
        std::vector<std::unique_ptr<TContrainte>> l;
        l.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        l.push_back(std::move(dp));
        Jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(l));
    }
    void Evaluer() {
        TValeursPlaces v(Jeu->ContexteCours()->InfoBase);
        Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), Evalue, Semaines(1, 2),
                                             meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, v,
                                             cModeManuel);
    }
    TContexteContraintesCours &C() { return *Jeu->ContexteCours(); }
};

} // namespace

TEST_F(InitialisationEssai, DemiJourneesParDefaut) {
    Evaluer();
    for (uint32_t j : {0u, 1u}) {
        EXPECT_EQ(C().InfosDJ(j, 1).DJAvant.FinMatin, 3u);
        EXPECT_EQ(C().InfosDJ(j, 2).DJAvant.DebutSoir, 1u);
        EXPECT_EQ(C().InfosDJ(j, 3).DJAvant.FinMatin, 0u);
    }
}

// Without distribution every active service is free of fill, so not full and preferred; with
// the half-board off the constraint does not apply and the table stays empty.
TEST_F(InitialisationEssai, ServicesDemiPension) {
    Base->ParametresGrille->SetActivationDemiPension(false);
    EXPECT_FALSE(DP->Applicable(Semaines(1, 2)));
    Evaluer();
    EXPECT_EQ(C().InfosDP(0, 1).ServicesNonPleins, 0u);
    Base->ParametresGrille->SetActivationDemiPension(true);
    Evaluer();
    for (uint32_t j : {0u, 1u})
        for (uint32_t s : {1u, 2u}) {
            EXPECT_EQ(C().InfosDP(j, s).ServicesNonPleins, 0b11u);
            EXPECT_EQ(C().InfosDP(j, s).ServicesPrioritaires, 0b11u);
        }
    // The weeks outside the evaluation are not written.
    EXPECT_EQ(C().InfosDP(0, 3).ServicesNonPleins, 0u);
}

TEST_F(InitialisationEssai, LimitesEtDemiJourneesEmpietees) {
    const TypeDemiPension dp = DemiPensionDeGrille(*Base);
    struct Cas {
        uint32_t Services, Place, Duree, FinMatin, DebutSoir;
    };
    // A course over every usable service leaves the widest limits.
    for (const Cas &c : {Cas{0b11, 0, 0, 1, 3}, Cas{0b01, 0, 0, 1, 2}, Cas{0b10, 0, 0, 2, 3},
                         Cas{0b11, 1, 2, 3, 1}, Cas{0b11, 1, 1, 2, 3}, Cas{0, 0, 0, 3, 1}}) {
        const TypeLimitesDJ l = LimitesDemiJourneesServices(dp, c.Services, c.Place, c.Duree);
        EXPECT_EQ(l.FinMatin, c.FinMatin) << c.Services << " " << c.Place << "+" << c.Duree;
        EXPECT_EQ(l.DebutSoir, c.DebutSoir) << c.Services << " " << c.Place << "+" << c.Duree;
    }
    uint32_t bas = 0, haut = 0;
    BornesServicesDemiPension(*Base, bas, haut);
    EXPECT_EQ(bas, 1u);
    EXPECT_EQ(haut, 3u);

    // A block with no hole lying between the end of the morning and the afternoon: all joker.
    TypeDJEmpietees r;
    const std::vector<bool> plein(4, true);
    CalculerDJEmpietees(r, dp, 0, 1, 2, plein, TypeLimitesDJ{1, 3}, false);
    EXPECT_EQ(r.NbPlacesJoker, 2u);
    EXPECT_EQ(r.NbPlacesJourneePlusTrous, 2u);
    EXPECT_EQ(r.NbPlacesMatin, 0u);
    // A hole splits the block: the parts are added, the holes counted in the "plus" counts.
    const std::vector<bool> troue{true, false, true, true};
    CalculerDJEmpietees(r, dp, 0, 0, 3, troue, TypeLimitesDJ{2, 2}, false);
    EXPECT_EQ(r.NbPlacesJourneePlusTrous, 4u);
    EXPECT_EQ(r.NbPlacesJournee, 3u);
    EXPECT_EQ(r.NbPlacesMatinPlusTrous, 2u);
    EXPECT_EQ(r.NbPlacesMatin, 1u);
    EXPECT_EQ(r.NbPlacesSoir, 2u);
}

// The violations name their days in 0 to 20: a grid of more days per cycle is refused when a
// set is made, not indexed past.
TEST_F(InitialisationEssai, GrilleDePlusDe21Jours) {
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
    Base->ParametresGrille->SetJoursOuvresParCycle(22);
    ASSERT_EQ(Base->ParametresGrille->GetJoursOuvresParCycle(), 22u);
    try {
        TJeuDeContraintesCoursAnnuel jeu(*Base, nullptr, TypeDiagnostics());
        ADD_FAILURE() << "set made";
    } catch (const EArgumentInvalide &e) {
        EXPECT_TRUE(e.Message().contains(u"21"_s)) << qPrintable(e.Message());
    }
}
