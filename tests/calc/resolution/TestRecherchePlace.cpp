#include "calc/resolution/ResolutionEssai.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/resolution/RecherchePlace.h"

#include <set>

struct TRecherchePlaceEssai : TResolutionEssai {
    // The impossible starts (day, place) on ADomaine.
    std::set<std::pair<uint32_t, uint32_t>> Impossibles(const TRecherchePlace &R,
                                                        TypeDomaine ADomaine) const {
        std::set<std::pair<uint32_t, uint32_t>> r;
        for (uint32_t j = 0; j < 2; ++j)
            for (uint32_t p = 0; p < 5; ++p)
                if (R.GetPlaceImpossible(ADomaine, j, p)) r.emplace(j, p);
        return r;
    }
};

// A course ends within its day; a teacher's hard unavailability forbids the starts that
// would cover it, on its weeks only; with the unavailabilities ignored only the late starts
// stay; a course's own soft unavailability forbids nothing.
TEST_F(TRecherchePlaceEssai, DebutsImpossibles) {
    uint32_t long3 = 0, court = 0, prof = 0;
    Construire([&] {
        prof = Prof(QStringLiteral("Martin"));
        long3 = CoursDe({}, 3);
        court = CoursDe({{GProf, prof}}, 2);
        Indisponible(GA_Professeur, prof, 7, 7, Semaines(1, 1));
        TypeDisponibilite souple{};
        souple.GenreArticle = GA_Cours;
        souple.NumeroArticle = court;
        souple.PlaceDebut = souple.PlaceFin = 0;
        souple.GenreDisponibilite = GD_IndisponibiliteSouple;
        souple.DomaineDisponibilite = DomainePlein;
        Base->XiDisponibilite->Creer(souple);
    });
    Ouvrir();
    using S = std::set<std::pair<uint32_t, uint32_t>>;
    const TRecherchePlace r3(*Base, 5, 2, Annee, long3, false, true);
    EXPECT_EQ(Impossibles(r3, Annee), (S{{0, 3}, {0, 4}, {1, 3}, {1, 4}}));
    const TRecherchePlace r2(*Base, 5, 2, Annee, court, false, true);
    EXPECT_EQ(Impossibles(r2, Semaines(1, 1)), (S{{0, 4}, {1, 1}, {1, 2}, {1, 4}}));
    EXPECT_EQ(Impossibles(r2, Semaines(2, 2)), (S{{0, 4}, {1, 4}}));
    EXPECT_TRUE(Impossibles(r2, TypeDomaine()).empty());
    const TRecherchePlace ignore(*Base, 5, 2, Annee, court, true, true);
    EXPECT_EQ(Impossibles(ignore, Semaines(1, 1)), (S{{0, 4}, {1, 4}}));
}

// A day whose places are all marked has its bit, which clearing one place clears; marks
// beyond the table are not made; a grid beyond the fixed block is refused.
TEST_F(TRecherchePlaceEssai, JoursEtLimites) {
    Ouvrir();
    TRecherchePlace r(*Base, 5, 2, Annee, 0, false, true);
    for (uint32_t p = 0; p < 5; ++p) r.SetPlaceCycleImpossible(2, 1, p, true);
    EXPECT_TRUE(r.JourImpossible(2, 1));
    r.SetPlaceCycleImpossible(2, 1, 3, false);
    EXPECT_FALSE(r.JourImpossible(2, 1));
    r.SetPlaceCycleImpossible(2, 0, 5, true);
    EXPECT_FALSE(r.GetPlaceImpossible(Annee, 0, 5));
    EXPECT_FALSE(r.GetPlaceImpossible(Annee, 0, 300));
    for (auto [places, jours] : {std::pair{257u, 5u}, {10u, 22u}})
        EXPECT_THROW(TRecherchePlace(*Base, places, jours, Annee, 0, false, true),
                     EArgumentInvalide);
}

// A day is possible when the course keeps a free run as long as itself and the class one
// free place: a class closed all day, or a course of three with at most two places in a row,
// rules the day out on the weeks of the unavailability only.
TEST_F(TRecherchePlaceEssai, JoursPossibles) {
    uint32_t classe = 0, cours = 0, absent = 0;
    Construire([&] {
        classe = Classe(QStringLiteral("6A"));
        cours = CoursDe({{GClasse, classe}}, 3);
        Indisponible(GA_Cours, cours, 2, 2);
        Indisponible(GA_Classe, classe, 5, 9, Semaines(1, 1));
        absent = 999;
    });
    Ouvrir();
    const std::unique_ptr<TTableauDomaine> jours =
        ChercherJoursPossibles(*Base, cours, classe, Annee);
    ASSERT_EQ(jours->Count(), 2);
    EXPECT_TRUE(jours->GetDomaine(0).EstVide());
    EXPECT_EQ(jours->GetDomaine(1), Semaines(2, 4));
    const std::unique_ptr<TTableauDomaine> aucun =
        ChercherJoursPossibles(*Base, absent, classe, Annee);
    EXPECT_TRUE(aucun->GetDomaine(0).EstVide() && aucun->GetDomaine(1).EstVide());
}
