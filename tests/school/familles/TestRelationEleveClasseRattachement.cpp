/*
 * Checks a pupil's dated attachments to classes: which periods may coexist, which class is found
 * on a given day or as the latest, and which references are refused. The fixture gives a test its
 * own base with one pupil and two classes, and its creation helper goes through the table under
 * test, so a refused row shows up as an exception. Tests first insert accepted periods, then probe
 * them with a new row, a modification or a query. Periods are written as day numbers of January
 * 2019, which keeps the arithmetic of the bounds visible.
 */
#include "school/familles/RelationEleveClasseRattachement.h"

#include "school/familles/FamillesEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Day AJour of January 2019, counted on past its end.
TDateTime Janvier(int32_t AJour) {
    // Day 1 is the first of the month, hence the minus one. A TDateTime counts days, so the sum
    // runs across the month end: Janvier(40) is 9 February.
    return TMethodesCalendrier::EncoderDate(2019, 1, 1) + AJour - 1;
}

struct TRattachementsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Refers to an object held by Base, so Base has to be declared, and therefore built, before
    // it.
    TXiRelationEleveClasseRattachement &R = *Base->XiRelationEleveClasseRattachement;
    uint32_t Eleve = CreerEleveEssai(*Base, u"Durand"_s);
    uint32_t A = Base->CreerClasse(u"6A"_s), B = Base->CreerClasse(u"6B"_s);
    uint32_t Creer(uint32_t AClasse, TDateTime AEntree, TDateTime ASortie, uint32_t AEleve = 0) {
        // A pupil number of 0 stands for the fixture's pupil. A missing pupil must therefore be
        // tried with another number, such as 999.
        return R.Creer(TypeRelationEleveClasseRattachement{0, AEleve ? AEleve : Eleve, AClasse,
                                                           AEntree, ASortie});
    }
};
} // namespace

// Bounds are included; an exit date 0 overlaps nothing that starts after day 0.
TEST_F(TRattachementsEssai, PeriodesQuiSeChevauchent) {
    const struct {
        TDateTime entree, sortie;
        bool accepte;
    } cas[] = {
        {Janvier(15), Janvier(20), false}, // starts the day the first ends
        {Janvier(10), Janvier(12), false}, // inside
        {Janvier(16), Janvier(20), true},
        {Janvier(1) - 10, Janvier(1) - 1, true},
    };
    for (const auto &c : cas) {
        // The same first period is created again for the next case and after the loop. It would be
        // refused as an overlap if the rows of an earlier case were still there.
        FaireEtAnnuler(*Base, [&] {
            Creer(A, Janvier(1), Janvier(15));
            if (c.accepte)
                EXPECT_NE(Creer(B, c.entree, c.sortie), 0u) << c.entree;
            else
                EXPECT_THROW(Creer(B, c.entree, c.sortie), EExceptionCreationImpossible)
                    << c.entree;
        });
    }
    // Another pupil's attachments never collide.
    Creer(A, Janvier(1), Janvier(15));
    EXPECT_NE(Creer(A, Janvier(1), Janvier(15), CreerEleveEssai(*Base, u"Martin"_s)), 0u);
}

// An overlap is found against every attachment of the pupil, not only the neighbours of
// the new row in some order.
TEST_F(TRattachementsEssai, ChevauchementAuDelaDesVoisins) {
    Creer(A, Janvier(1), Janvier(31));
    Creer(B, Janvier(15), 0);
    // By entry date the closest row is the one of 15 January, whose exit 0 collides with nothing
    // here. The clash is with the period from 1 to 31 January, further back.
    EXPECT_THROW(Creer(B, Janvier(16), Janvier(17)), EExceptionCreationImpossible);
    EXPECT_EQ(R.RelationsDEleve(Eleve).size(), 2);

    const uint32_t fevrier = Creer(B, Janvier(40), Janvier(50));
    TypeRelationEleveClasseRattachement r = *R.Get(fevrier);
    // Days 20 to 50 run into days 1 to 31, so the change is refused. Days 35 to 50, tried next,
    // are clear of them.
    r.DateEntree = Janvier(20);
    EXPECT_THROW(R.Modifier(fevrier, r), EExceptionModificationImpossible);
    // A row never overlaps itself.
    r.DateEntree = Janvier(35);
    R.Modifier(fevrier, r);
    EXPECT_EQ(R.Get(fevrier)->DateEntree, Janvier(35));
}

TEST_F(TRattachementsEssai, ClasseALaDateEtDerniereClasse) {
    EXPECT_EQ(R.DerniereClasse(Eleve), 0u);
    EXPECT_FALSE(R.EleveARattachement(Eleve));
    Creer(A, Janvier(1), Janvier(10));
    Creer(B, Janvier(20), 0);
    EXPECT_EQ(R.ClasseALaDate(Eleve, Janvier(1)), A);
    EXPECT_EQ(R.ClasseALaDate(Eleve, Janvier(10)), A);
    // Day 15 falls in the gap between the exit on day 10 and the entry on day 20.
    EXPECT_EQ(R.ClasseALaDate(Eleve, Janvier(15)), 0u);
    // Without an exit date the attachment holds no day.
    EXPECT_EQ(R.ClasseALaDate(Eleve, Janvier(20)), 0u);
    EXPECT_EQ(R.ClasseALaDate(Eleve, Janvier(25)), 0u);
    // B is the latest class although its open attachment answers no date query.
    EXPECT_EQ(R.DerniereClasse(Eleve), B);
    EXPECT_TRUE(R.EleveARattachement(Eleve));

    const uint32_t autre = CreerEleveEssai(*Base, u"Martin"_s);
    Creer(A, Janvier(1), Janvier(5), autre);
    Creer(B, Janvier(6), Janvier(9), autre);
    // The latest entry, although it has ended.
    EXPECT_EQ(R.DerniereClasse(autre), B);
    // Periods play no part here: both pupils count for A whatever their dates.
    EXPECT_EQ(R.ElevesDeClasse(A), TypeEnsembleCardinal({Eleve, autre}));
    EXPECT_EQ(R.RelationsDEleveEtClasse(autre, B).size(), 1);
    EXPECT_EQ(R.RelationsDeClasse(B).size(), 2);
}

TEST_F(TRattachementsEssai, References) {
    EXPECT_THROW(Creer(0, Janvier(1), Janvier(2)), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(A, Janvier(1), Janvier(2), 999), EExceptionReferencementInvalide);
    Creer(A, Janvier(1), Janvier(2));
    EXPECT_THROW(Base->XiEleve->Supprimer(TCardinalDynArray{Eleve}),
                 EExceptionReferencementArticleSurSuppression);
}
