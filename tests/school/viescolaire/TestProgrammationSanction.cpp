/*
 * Checks two tables that hang on a sanction: the periods in which it is carried out, and the links
 * from one sanction to those that preceded it. The fixture creates the pupil and the kind that
 * Sanction() needs, and the tests then add periods or links and read them back in order. Both
 * tables refuse duplicates and a sanction numbered 0, and their rows keep the sanctions they name
 * from being deleted.
 */
#include "school/viescolaire/ProgrammationSanction.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

namespace {
const double Lundi = Jour(2017, 9, 11);

struct TProgrammationsSanctionEssai : TVieScolaireEssai {
    TXiProgrammationSanction &P = *Base->XiProgrammationSanction;
    TXiRelationSanctionSanctionsPrecedentes &R = *Base->XiRelationSanctionSanctionsPrecedentes;
    uint32_t Eleve1 = Eleve(u"Durand"_s);
    uint32_t Nature = [this] {
        TypeNatureSanction n;
        Base->XiNatureSanction->ValeursParDefautDe(n);
        n.Libelle = u"Exclusion"_s;
        return Base->XiNatureSanction->Creer(n);
    }();

    uint32_t Sanction() {
        TypeSanction r;
        Base->XiSanction->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        r.NumeroNatureSanction = Nature;
        r.DateDemande = Lundi;
        return Base->XiSanction->Creer(r);
    }
    uint32_t Periode(uint32_t ASanction, double ADebut, double AFin) {
        return P.Creer(TypeProgrammationSanction{0, ASanction, ADebut, AFin});
    }
};
} // namespace

TEST_F(TProgrammationsSanctionEssai, PeriodesParJourDeDebut) {
    const uint32_t s = Sanction(), autre = Sanction();
    const uint32_t jeudi = Periode(s, Lundi + 3, Lundi + 4);
    const uint32_t lundi = Periode(s, Lundi, Lundi + 1);
    // A sanction cannot have two periods with the same first day, even if their last days differ.
    // Another sanction may use that day, as the next line shows, and a period may start and end on
    // one day.
    EXPECT_THROW(Periode(s, Lundi, Lundi), EExceptionCreationImpossible);
    const uint32_t memeJourAutre = Periode(autre, Lundi, Lundi);
    // Sorted by first day: lundi comes before jeudi although it was created after it.
    EXPECT_EQ(P.ProgrammationsDeSanction(s), (TCardinalDynArray{lundi, jeudi}));
    EXPECT_EQ(P.ProgrammationsDeSanction(autre), TCardinalDynArray{memeJourAutre});
    // Moving a period onto another's first day is refused as well.
    TypeProgrammationSanction r = *P.Get(jeudi);
    r.DateDebut = Lundi;
    EXPECT_THROW(P.Modifier(jeudi, r), EExceptionModificationImpossible);
    // No other period starts on this date, so the refusal comes from the sanction number alone.
    EXPECT_THROW(Periode(0, Lundi + 7, Lundi + 7), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiSanction->Supprimer({s}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TProgrammationsSanctionEssai, SanctionsPrecedentes) {
    const uint32_t revoquante = Sanction(), a = Sanction(), b = Sanction();
    const auto relation = [&](uint32_t ASanction, uint32_t APrecedente) {
        return R.Creer(TypeRelationSanctionSanctionsPrecedentes{0, ASanction, APrecedente});
    };
    const uint32_t versB = relation(revoquante, b);
    const uint32_t versA = relation(revoquante, a);
    const uint32_t aVersB = relation(a, b);
    EXPECT_THROW(relation(revoquante, a), EExceptionCreationImpossible);
    EXPECT_THROW(relation(revoquante, 0), EExceptionReferencementInvalide);
    // The link to b was created first, yet a is listed first: the order follows the preceding
    // sanctions, not the links.
    EXPECT_EQ(R.SanctionsPrecedentes(revoquante).Items(), (TCardinalDynArray{a, b}));
    // Links have a direction: b precedes two sanctions but has none before it.
    EXPECT_TRUE(R.SanctionsPrecedentes(b).Items().isEmpty());
    EXPECT_EQ(R.RelationsDeSanction(revoquante), (TCardinalDynArray{versA, versB}));
    EXPECT_EQ(R.RelationsDeSanctionPrecedente(b), (TCardinalDynArray{versB, aVersB}));
    // Being named as a preceding sanction is enough to block the deletion.
    EXPECT_THROW(Base->XiSanction->Supprimer({b}), EExceptionReferencementArticleSurSuppression);
}
