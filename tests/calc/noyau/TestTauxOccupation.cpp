#include "calc/noyau/TauxOccupation.h"

#include "calc/noyau/EcoleCalculEssai.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using F = TypeFractionExacte;

struct TTauxEssai : TEcoleCalculEssai {
    // The day of that index gets these free half-days, made when the base has none.
    void DemiJourneesLibres(int32_t AIndice, TypeSetDemiJournee ALibres) {
        Construire([&] {
            if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(AIndice)) {
                TypeJourDeCycle j = Base->XiJourDeCycle->GetExistant(n);
                j.DemiJourneesLibres = ALibres;
                Base->XiJourDeCycle->Modifier(n, j);
            } else {
                Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, false, ALibres, false, {}});
            }
        });
    }
    // The weight of each part, by part.
    std::map<uint32_t, int32_t> Poids(uint32_t AClasse) {
        TCardinalDynArray parties;
        std::vector<int32_t> poids;
        PoidsPartiesDeClasse(*Base, AClasse, parties, poids);
        EXPECT_EQ(size_t(parties.size()), poids.size());
        std::map<uint32_t, int32_t> r;
        for (qsizetype i = 0; i < parties.size() && size_t(i) < poids.size(); ++i)
            r[parties[i]] = poids[size_t(i)];
        return r;
    }
};

} // namespace

TEST(FractionExacte, NormaliseeSommeEtQuotient) {
    struct Cas {
        int64_t n, d;
        F attendue;
    };
    for (const Cas &c : {Cas{6, 8, {3, 4}}, Cas{3, -6, {-1, 2}}, Cas{-4, -8, {1, 2}},
                         Cas{0, 5, {0, 1}}, Cas{7, 0, {1, 0}}, Cas{5, 1, {5, 1}}})
        EXPECT_EQ(F::Creer(c.n, c.d), c.attendue) << c.n << "/" << c.d;
    EXPECT_EQ(SommeFractions(F::Creer(1, 2), F::Creer(1, 3)), F::Creer(5, 6));
    EXPECT_EQ(SommeFractions(F::Creer(1, 4), F::Creer(1, 4)), F::Creer(1, 2));
    EXPECT_EQ(QuotientFractions(F::Creer(1, 2), F::Creer(3, 4)), F::Creer(2, 3));
    // Dividing by nothing keeps a zero denominator; only the rate looks at it.
    EXPECT_EQ(QuotientFractions(F::Creer(1, 2), F::Creer(0, 1)).Denominateur, 0);
    EXPECT_EQ(PgcdExact(-12, 18), 6);
    EXPECT_EQ(PgcdExact(7, 0), 7);
}

TEST(FractionExacte, Taux) {
    constexpr int64_t grand = int64_t(1) << 62;
    struct Cas {
        F fraction;
        int32_t attendu;
    };
    for (const Cas &c :
         {Cas{F::Creer(7, 20), 35}, Cas{F::Creer(1, 3), 33}, Cas{F::Creer(-1, 3), -33},
          Cas{F::Creer(0, 4), 0}, Cas{F::Creer(5, 0), TauxSansDisponible},
          // 100 × n leaves 64 bits: the rate is still that of n / d.
          Cas{F::Creer(grand, grand + 1), 99}, Cas{F::Creer(grand, 1), TauxSansDisponible}})
        EXPECT_EQ(TauxDeFraction(c.fraction), c.attendu)
            << c.fraction.Numerateur << "/" << c.fraction.Denominateur;
}

TEST_F(TTauxEssai, PlacesLibresEtDemiJourneesTravaillees) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetDebutDemiPension(4);
    g.SetFinDemiPension(6);
    const uint32_t ppj = g.GetPlacesParJour();
    const uint32_t jours = g.GetJoursOuvresParCycle();
    ASSERT_GE(jours, 5u);
    ASSERT_GE(ppj, 6u);
    EXPECT_EQ(PlacesLibresParSemaine(*Base), 0u);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours);

    DemiJourneesLibres(2, TypeSetDemiJournee{TypeDemiJournee::ApresMidi});
    EXPECT_EQ(PlacesLibresParSemaine(*Base), ppj - 6);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours - 1);

    DemiJourneesLibres(3, TypeSetDemiJournee{TypeDemiJournee::Matin});
    // A day free all day gives all its places, the half-board span included.
    DemiJourneesLibres(4, TypeSetDemiJournee{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi});
    EXPECT_EQ(PlacesLibresParSemaine(*Base), (ppj - 6) + 4 + ppj);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours - 4);
}

TEST_F(TTauxEssai, PoidsDesPartiesSelonLeursLiens) {
    uint32_t c = 0, a = 0, b = 0, seule = 0, p1 = 0, p2 = 0, p3 = 0;
    Construire([&] {
        c = Classe(u"6A"_s);
        a = Partie(c, u"A"_s);
        b = Partie(c, u"B"_s);
        seule = Classe(u"6B"_s);
    });
    EXPECT_EQ(Poids(seule), (std::map<uint32_t, int32_t>{}));
    // Without a link each part may meet the other: both halved.
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{a, 2}, {b, 2}}));
    // A link is read from its first part only.
    Construire([&] {
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, a, b, false});
    });
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{a, 1}, {b, 2}}));

    // Three parts, the second linked to the third: the first loses the more linked of the
    // two, the third keeps both since the first does not link to the second.
    Construire([&] {
        const uint32_t c3 = Classe(u"5A"_s);
        p1 = Partie(c3, u"P1"_s);
        p2 = Partie(c3, u"P2"_s);
        p3 = Partie(c3, u"P3"_s);
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, p2, p3, false});
        c = c3;
    });
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{p1, 2}, {p2, 2}, {p3, 3}}));
}
