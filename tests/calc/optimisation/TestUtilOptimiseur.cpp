/*
 * Checks how courses are ranked for optimisation and how a move is judged to be an improvement.
 * The fixture places courses for two teachers, then initialises the statistics engine and opens
 * the calculation. One test reads the ranked list; the other moves a course in the base and asks
 * the optimiser to compare the new state with what it had recorded.
 */
#include "calc/optimisation/UtilOptimiseur.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/optimisation/MoteurStatistiques.h"

#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// Martin teaches at places 0 and 3 of day 0 (a two-hour gap), Durand at place 0 only; gaps
// are the teachers' first criterion.
struct TEssaiUtilOptimiseur : TEcoleCalculEssai {
    uint32_t Martin = 0, Durand = 0, Cours1 = 0, Cours2 = 0, Cours3 = 0, HorsExtraction = 0;
    const TypeDomaine Annees = Semaines(1, 4);

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(6);
        Base->ParametresCalculateur->SetChoixOptim(ttoProfs, 1, tcoTrous);
        Construire([&] {
            Martin = Prof(u"Martin"_s);
            Durand = Prof(u"Durand"_s);
            Cours1 = CoursDe(Martin, 0, true);
            Cours2 = CoursDe(Martin, 3, true);
            Cours3 = CoursDe(Durand, 0, true);
            // Linked to Durand but not extracted, so it must be missing from the ranked list.
            HorsExtraction = CoursDe(Durand, 12, false);
        });
        InitialiserMoteurStatistiques(*Base, false);
        OuvrirCalcul();
    }
    // The record is read into a local copy, so the extraction flag takes effect only through
    // Modifier.
    uint32_t CoursDe(uint32_t AProf, uint32_t APlace, bool AExtrait) {
        const uint32_t c = CoursPlace(1, APlace, Annees);
        TypeCours r = Base->XiCours->GetExistant(c);
        r.EstExtrait = AExtrait;
        Base->XiCours->Modifier(c, r);
        Lier(c, G::Professeur, AProf);
        return c;
    }
};

TEST_F(TEssaiUtilOptimiseur, CoursLesPlusMalServisDAbord) {
    // Built for Martin, yet the list also holds Durand's course: the resource number does not
    // restrict the ranking.
    TUtilOptimiseur u(*Base, G::Professeur, Martin, Annees);
    TypeListeCardinal l;
    u.CoursAOptimiser(l);
    // Martin's two courses score alike: the higher number first.
    EXPECT_EQ(l.Items(), (QList<uint32_t>{Cours2, Cours1, Cours3}));
    TUtilOptimiseur classes(*Base, G::Classe, 0, Annees);
    // The same list still holds three courses from the first call, so this also checks that it is
    // emptied; no course here is linked to a class.
    EXPECT_TRUE(classes.CoursAOptimiser(l).Items().isEmpty());
}

TEST_F(TEssaiUtilOptimiseur, UnDeplacementQuiFermeLeTrou) {
    TUtilOptimiseur u(*Base, G::Professeur, Martin, Annees);
    EXPECT_EQ(u.Reference().GetStats(G::Professeur, Martin).DureeTrous(), 4u);
    // The optimiser is built before this move, so its reference keeps the gap. Going from place 3
    // to place 1 puts the course right after the one at place 0.
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(Cours2);
        c.Place = 1;
        Base->XiCours->Modifier(Cours2, c);
    });
    const uint32_t deplaces[] = {Cours2};
    EXPECT_TRUE(u.Amelioration(deplaces));
    EXPECT_EQ(u.Courante().GetStats(G::Professeur, Martin).DureeTrous(), 0u);
    EXPECT_EQ(u.Reference().GetStats(G::Professeur, Martin).DureeTrous(), 4u);
    // Nothing more to gain from the same state.
    EXPECT_FALSE(u.Amelioration(deplaces));

    // Construction for rooms must succeed; only the evaluation throws.
    TUtilOptimiseur salles(*Base, G::Salle, 1, Annees);
    EXPECT_THROW(salles.Amelioration(deplaces), ENonImplementePourDllConv);
}

} // namespace
