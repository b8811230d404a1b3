/*
 * Checks that links between class parts are directed: a link from one part to another is a
 * different row from its reverse. Three parts of one class are linked as P1 to P2, P3 to P1 and P2
 * to P1, then queried by pair and by part.
 */
#include "school/classes/RelationPartiesDeClasse.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/PartieDeClasse.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationPartiesDeClasse, LiensDansUnSens) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationPartiesDeClasse &R = *base->XiRelationPartiesDeClasse;
    const uint32_t classe = base->CreerClasse(u"6A"_s);
    QList<uint32_t> p;
    for (const QString &nom : {u"P1"_s, u"P2"_s, u"P3"_s}) {
        TypePartieDeClasse partie;
        base->XiPartieDeClasse->ValeursParDefautDe(partie);
        partie.NumeroClasse = classe;
        partie.Nom = nom;
        p.append(base->XiPartieDeClasse->Creer(partie));
    }
    const uint32_t l12 = R.Creer(TypeRelationPartiesDeClasse{0, p[0], p[1], true});
    const uint32_t l31 = R.Creer(TypeRelationPartiesDeClasse{0, p[2], p[0], false});
    const uint32_t l21 = R.Creer(TypeRelationPartiesDeClasse{0, p[1], p[0], false});
    // The ordered pair is the key: the reverse link was accepted, but repeating P1 to P2 fails
    // even with another flag.
    EXPECT_THROW(R.Creer(TypeRelationPartiesDeClasse{0, p[0], p[1], false}),
                 EExceptionCreationImpossible);
    const uint32_t defaut = base->XiPartieDeClasse->NumeroPartieParDefaut();
    // The default part, 0 and a missing part are refused, the first two on one side or both.
    for (const auto &[a, b] : {std::pair{defaut, p[0]}, {p[0], defaut}, {0u, p[0]}, {p[0], 999u}})
        EXPECT_THROW(R.Creer(TypeRelationPartiesDeClasse{0, a, b, false}),
                     EExceptionReferencementInvalide)
            << a << " " << b;

    EXPECT_EQ(R.NumeroRelation(p[0], p[1]), l12);
    EXPECT_EQ(R.NumeroRelationParties(p[2], p[1]), 0u);
    EXPECT_TRUE(R.EstRelation(p[2], p[0]));
    EXPECT_FALSE(R.EstRelation(p[0], p[2]));
    // The link in the order asked comes first, then its reverse.
    EXPECT_EQ(R.RelationsEntreParties(p[1], p[0]), TCardinalDynArray({l21, l12}));
    // Links on either side of the part count, and l21 precedes l31 though it was created later.
    EXPECT_EQ(R.RelationsDePartie(p[0]), TCardinalDynArray({l12, l21, l31}));
    // The first part's links only: the second part of a link does not lead back.
    EXPECT_EQ(R.PartiesLiees(p[0]), TCardinalDynArray({p[1]}));
    EXPECT_EQ(R.PartiesLiees(p[2]), TCardinalDynArray({p[0]}));
    EXPECT_EQ(R.PartiesLiees(999), TCardinalDynArray());
}
