/*
 * Checks the table that puts a label on a course for a given cycle. It covers the single label per
 * course and cycle, the list orders, the search for one label shared by a whole domain, and the
 * filling of a vector indexed by cycle. The fixture creates two courses and two labels, and Poser
 * adds the rows. Domains are built from explicit cycle numbers with Cycles.
 */
#include "school/cours/RelationCoursEtiquette.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/types/VecteurCycleCardinal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds a domain from cycle numbers; an empty list gives the empty domain.
TypeDomaine Cycles(std::initializer_list<uint32_t> ACycles) {
    TypeDomaine d;
    for (const uint32_t c : ACycles) d.AjouterCycle(c);
    return d;
}

struct TCoursEtiquetteEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationCoursEtiquette &R = *Base->XiRelationCoursEtiquette;
    // These initialisers call member functions that use Base, so Base has to be declared above
    // them.
    uint32_t Cours1 = Cours(), Cours2 = Cours();
    uint32_t Annule = Etiquette(u"Annulé"_s), Deplace = Etiquette(u"Déplacé"_s);

    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t Etiquette(const QString &ARaison) {
        TypeEtiquetteCours r{};
        r.Raison = ARaison;
        return Base->XiEtiquetteCours->Creer(r);
    }
    uint32_t Poser(uint32_t ACours, uint32_t AEtiquette, uint32_t ACycle) {
        return R.Creer(TypeRelationCoursEtiquette{0, ACours, AEtiquette, ACycle});
    }
};
} // namespace

TEST_F(TCoursEtiquetteEssai, UneEtiquetteParCoursEtCycle) {
    const uint32_t a = Poser(Cours1, Annule, 3);
    EXPECT_THROW(Poser(Cours1, Annule, 3), EExceptionCreationImpossible);
    // Another label does not help: course and cycle alone form the key, and Cours1 already has a
    // label on cycle 3.
    EXPECT_THROW(Poser(Cours1, Deplace, 3), EExceptionCreationImpossible);
    const uint32_t b = Poser(Cours2, Annule, 3);
    // Cycle 4 is still free, so the refusal can only come from the reference to 0, not from a
    // duplicate.
    EXPECT_THROW(Poser(0, Annule, 4), EExceptionReferencementInvalide);
    EXPECT_THROW(Poser(Cours1, 0, 4), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroDeCoursEtCycle(Cours1, 3), a);
    EXPECT_EQ(R.NumeroDeCoursEtCycle(Cours1, 4), 0u);
    EXPECT_EQ(R.EtiquetteDeCoursEtCycle(Cours2, 3), Annule);
    EXPECT_EQ(R.EtiquetteDeCoursEtCycle(Cours2, 5), 0u);
    EXPECT_EQ(R.EtiquetteDeRelation(b), Annule);
    EXPECT_EQ(R.EtiquetteDeRelation(0), 0u);
    EXPECT_EQ(R.EtiquetteDeRelation(999), 0u);
}

// The course's rows come by cycle, by label then cycle over a domain, and the label's by
// course then cycle.
TEST_F(TCoursEtiquetteEssai, Listes) {
    // The rows are created out of cycle order and with the labels mixed, so that creation order
    // cannot pass for any of the sorted orders expected below.
    const uint32_t a5 = Poser(Cours1, Annule, 5), d2 = Poser(Cours1, Deplace, 2);
    const uint32_t a1 = Poser(Cours1, Annule, 1), d9 = Poser(Cours1, Deplace, 9);
    const uint32_t b4 = Poser(Cours2, Annule, 4);
    EXPECT_EQ(R.DeCours(Cours1), (TCardinalDynArray{a1, d2, a5, d9}));
    EXPECT_EQ(R.DEtiquette(Annule), (TCardinalDynArray{a1, a5, b4}));
    // By cycle alone the answer would be a1, d2, a5. Here the label leads, so both Annule rows
    // come before d2, and d9 drops out because cycle 9 is outside the domain.
    EXPECT_EQ(R.DeCoursSurDomaine(Cours1, Cycles({1, 2, 5})), (TCardinalDynArray{a1, a5, d2}));
    EXPECT_EQ(R.DeCoursSurDomaine(Cours1, DomainePlein), (TCardinalDynArray{a1, a5, d2, d9}));
    EXPECT_TRUE(R.DeCoursSurDomaine(Cours2, Cycles({1, 2})).isEmpty());
}

TEST_F(TCoursEtiquetteEssai, EtiquetteHomogene) {
    for (const uint32_t c : {2u, 3u, 4u}) Poser(Cours1, Annule, c);
    Poser(Cours1, Deplace, 6);
    // A domain is homogeneous when each of its cycles has a label and it is the same one. Cycles
    // 2, 3, 5 fail because 5 has none; 4, 6 fail because they carry Annule and Deplace. The empty
    // domain also answers false.
    const struct {
        const char *Cas;
        TypeDomaine Domaine;
        bool Homogene;
        uint32_t Etiquette;
    } cas[] = {
        {"one label everywhere", Cycles({2, 3, 4}), true, Annule},
        {"one cycle", Cycles({6}), true, Deplace},
        {"a cycle without label", Cycles({2, 3, 5}), false, 0},
        {"two labels", Cycles({4, 6}), false, 0},
        {"empty domain", TypeDomaine{}, false, 0},
    };
    for (const auto &c : cas) {
        // 77 matches no expected result, so the cases that answer false also prove that the output
        // is reset to 0.
        uint32_t etiquette = 77;
        EXPECT_EQ(R.EtiquetteHomogene(Cours1, c.Domaine, etiquette), c.Homogene) << c.Cas;
        EXPECT_EQ(etiquette, c.Etiquette) << c.Cas;
    }
}

// Cycles of the domain without label, and labelled cycles outside it, keep their values.
TEST_F(TCoursEtiquetteEssai, RemplirVecteurEtiquettes) {
    Poser(Cours1, Annule, 1);
    Poser(Cours1, Deplace, 3);
    Poser(Cours1, Annule, 62);
    Poser(Cours1, Deplace, 10);
    TVecteurCycleCardinal v;
    v.Vider();
    // Each cycle gets its own value, 1001 to 1062, so an entry left alone can be told from one
    // that was written. Cycle 2 must still read 1002 and cycle 10, labelled but outside the
    // domain, 1010.
    for (uint8_t c = 1; c <= 62; ++c) v.SetValeur(c, 1000 + c);
    R.RemplirVecteurEtiquettes(v, Cours1, Cycles({1, 2, 3, 62}));
    EXPECT_EQ(v.GetValeur(1), Annule);
    EXPECT_EQ(v.GetValeur(2), 1002u);
    EXPECT_EQ(v.GetValeur(3), Deplace);
    EXPECT_EQ(v.GetValeur(10), 1010u);
    EXPECT_EQ(v.GetValeur(62), Annule);
}
