/*
 * Checks the capacity rule between rooms and the groups that hold them, then the queries that walk
 * this hierarchy. SetUp builds a two-level tree plus a lone room, and each test reads it through
 * the same query object. A group may not exceed a room below it, and a capacity of 0 takes no part
 * in the comparison. An optional override table lets successive capacity checks build on values
 * accepted earlier without changing the stored rooms.
 */
#include "school/requetes/RequetesSalle.h"

#include "school/BaseEcoleEssai.h"

#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Group G (capacity 30) holds rooms r20 and r28 and group H, which holds room h.
struct TRequetesSalleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Must stay declared after Base, which its initializer dereferences.
    TRequetesSalle &Requetes = *Base->RequetesSalle;
    uint32_t G = 0, H = 0, r20 = 0, r28 = 0, h = 0, seule = 0;

    uint32_t Salle(const QString &ANom, int32_t AOccurrences, uint32_t ACapacite,
                   bool AExtraite = false) {
        return Base->XiSalle->Creer(
            TypeSalle{0, ANom, AOccurrences, ACapacite, 0, AExtraite, {}, 0});
    }
    void Lier(uint32_t AGroupe, uint32_t ASalle) {
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, 1});
    }
    void SetUp() override {
        // The stored data already breaks the rule, 30 over rooms of 20 and 28, so the checks below
        // depend on the proposed value and not on a consistent start.
        G = Salle(u"G"_s, 3, 30, true);
        H = Salle(u"H"_s, 2, 0);
        r20 = Salle(u"r20"_s, 1, 20);
        r28 = Salle(u"r28"_s, 1, 28);
        h = Salle(u"h1"_s, 1, 0);
        seule = Salle(u"seule"_s, 1, 10);
        Lier(G, r20);
        Lier(G, r28);
        Lier(G, H);
        Lier(H, h);
    }
};
} // namespace

TEST_F(TRequetesSalleEssai, VerifierCapacite) {
    // Equality is accepted in both directions: r20 may take 30 under G, and G may take 20 over
    // r20. For h the direct group H has capacity 0 and is passed over, so the conflict comes from
    // G with 30.
    const struct {
        uint32_t *salle;
        uint32_t capacite;
        int32_t reponse;
        uint32_t conflit;
    } cas[] = {
        {&r20, 25, vcGroupeAuDessusPlusGrand, 30}, {&r20, 30, vcCapaciteAcceptee, 0},
        {&r20, 35, vcCapaciteAcceptee, 0},         {&G, 25, vcSalleDuGroupePlusPetite, 20},
        {&G, 20, vcCapaciteAcceptee, 0},           {&h, 12, vcGroupeAuDessusPlusGrand, 30},
        {&seule, 5, vcCapaciteAcceptee, 0},        {&r20, 0, vcCapaciteAcceptee, 0},
    };
    for (const auto &c : cas) {
        uint32_t conflit = 0;
        EXPECT_EQ(Requetes.VerifierCapacite(*c.salle, c.capacite, conflit, nullptr), c.reponse)
            << *c.salle << " " << c.capacite;
        EXPECT_EQ(conflit, c.conflit) << *c.salle << " " << c.capacite;
    }
    uint32_t conflit = 0;
    EXPECT_EQ(Requetes.VerifierCapacite(99, 10, conflit, nullptr), vcSalleInexistante);
    // A group inside a group is measured against its own rooms as well as the groups above.
    TypeSalle r = *Base->XiSalle->Get(h);
    r.Capacite = 10;
    Base->XiSalle->Modifier(h, r);
    // At 40 the group above, with 30, is no obstacle, so the conflict is room h with 10. At 25
    // both sides conflict, 10 below and 30 above, and the group above is the one reported.
    EXPECT_EQ(Requetes.VerifierCapacite(H, 40, conflit, nullptr), vcSalleDuGroupePlusPetite);
    EXPECT_EQ(conflit, 10u);
    EXPECT_EQ(Requetes.VerifierCapacite(H, 25, conflit, nullptr), vcGroupeAuDessusPlusGrand);
    EXPECT_EQ(conflit, 30u);
}

TEST_F(TRequetesSalleEssai, Surcharges) {
    // The default marks a room without an override. It cannot be 0, since 0 is a capacity that may
    // be recorded.
    const TPtr<TAssociationCardinalCardinal> surcharges =
        Creer<TAssociationCardinalCardinal>(0xFFFFFFFFu);
    uint32_t conflit = 0;
    // Accepted capacities are recorded, 0 among them.
    EXPECT_EQ(Requetes.VerifierCapacite(r20, 0, conflit, surcharges.get()), vcCapaciteAcceptee);
    EXPECT_EQ(surcharges->GetValeur(r20), 0u);
    // The group may then take 25, since r20 holds no seats any more...
    EXPECT_EQ(Requetes.VerifierCapacite(G, 25, conflit, surcharges.get()), vcCapaciteAcceptee);
    EXPECT_EQ(surcharges->GetValeur(G), 25u);
    // ...and its rooms are measured against the group's new capacity.
    EXPECT_EQ(Requetes.VerifierCapacite(r28, 28, conflit, surcharges.get()), vcCapaciteAcceptee);
    EXPECT_EQ(Requetes.VerifierCapacite(h, 24, conflit, surcharges.get()),
              vcGroupeAuDessusPlusGrand);
    EXPECT_EQ(conflit, 25u);
    // Recording the default removes the override.
    surcharges->SetValeur(G, surcharges->Defaut());
    // Three checks were accepted, for r20, G and r28. Removing G leaves two, which also shows that
    // the refused capacity of h was not recorded.
    EXPECT_EQ(surcharges->Count(), 2);
}

TEST_F(TRequetesSalleEssai, Hierarchie) {
    EXPECT_EQ(Requetes.GroupeRacineDeSalle(h), G);
    EXPECT_EQ(Requetes.GroupeRacineDeSalle(G), G);
    EXPECT_EQ(Requetes.GroupeRacineDeSalle(seule), 0u);
    EXPECT_EQ(Requetes.GroupesAuDessusDeSalle(seule), TCardinalDynArray());
    // The nearest group comes first and the root last. A group given as the argument starts its
    // own list, so h and H give the same answer.
    EXPECT_EQ(Requetes.GroupesAuDessusDeSalle(h), TableauCardinal({H, G}));
    EXPECT_EQ(Requetes.GroupesAuDessusDeSalle(H), TableauCardinal({H, G}));
    // G, H and the lone room; the empty room is left out.
    EXPECT_EQ(Requetes.NombreSallesAutonomes(), 3);
    EXPECT_TRUE(Requetes.EstGroupeDeSalles(G));
    EXPECT_FALSE(Requetes.EstGroupeDeSalles(seule));
    // Only G was created with the flag; h gets it through H and G.
    EXPECT_TRUE(Requetes.EstSalleExtraite(h));
    EXPECT_FALSE(Requetes.EstSalleExtraite(seule));
}

TEST_F(TRequetesSalleEssai, GroupesDeSallesSimples) {
    // The level must match the deepest nesting exactly: G is true at 2 because of h under H, even
    // though r20 and r28 lie directly in it, and H is false at 2.
    const struct {
        uint32_t *salle;
        int32_t niveau;
        bool attendu;
    } cas[] = {
        {&H, 1, true},  {&G, 1, false}, {&G, 2, true},
        {&H, 2, false}, {&G, 0, false}, {&seule, 1, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Requetes.GroupeDeSallesSimplesAuNiveau(*c.salle, c.niveau), c.attendu)
            << *c.salle << " " << c.niveau;
}
