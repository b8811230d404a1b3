/*
 * Checks the precision entries attached to a relation between a course and a resource, where each
 * entry has a rank within its relation. The fixture prepares one course, one room and their
 * relation. The test then looks at the default references, creates two entries, finds them again
 * through each reference, and confirms that refused entries leave no row.
 */
#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/enseignements/SaisiePrecision.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TEssaiSaisiePrecision : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Relation = 0;

    // The course and the room are created first because the relation stores their numbers.
    TEssaiSaisiePrecision() {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = Base->XiCours->Creer(c);
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
        Relation = Base->XiRelationCoursRessource->Creer(r);
    }
    // Builds an entry in memory only; the caller may change it before handing it to Creer. Rank is
    // the sole difference between two entries made here.
    TypeSaisiePrecision Saisie(int32_t AIndice) const {
        TypeSaisiePrecision s = Base->XiSaisiePrecision->Defaut();
        s.NumeroRelationCoursRessource = Relation;
        s.IndiceGroupePrecision = AIndice;
        return s;
    }
};

} // namespace

TEST_F(TEssaiSaisiePrecision, DefautsClesEtReferences) {
    TXiSaisiePrecision &t = *Base->XiSaisiePrecision;
    const TypeSaisiePrecision d = Saisie(0);
    // The defaults for subject, alternation and weighting point to reserved rows rather than 0;
    // only the partition may stay at 0.
    EXPECT_EQ(d.NumeroMatierePrecisee, Base->XiMatiere->NumeroMatiereVide());
    EXPECT_EQ(d.NumeroAlternancePrecisee, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(d.NumeroPonderationPrecisee, Base->XiPonderation->NumeroPonderationReservee());
    EXPECT_EQ(d.NumeroPartitionImposee, 0u);

    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    const uint32_t partition =
        Base->XiPartition->Creer(TypePartition{0, u"P"_s, classe, 0, {}, false});
    // s1 replaces partition and weighting and keeps the default subject and alternation. Lookups
    // by the first two therefore find b alone, and by the last two both a and b.
    TypeSaisiePrecision s1 = Saisie(1);
    s1.NumeroPartitionImposee = partition;
    s1.NumeroPonderationPrecisee = Base->PonderationParDefaut;
    const uint32_t a = t.Creer(Saisie(0)), b = t.Creer(s1);
    EXPECT_EQ(t.NumeroSaisie(Relation, 1), b);
    // Ranks 0 and 1 are used, so rank 2 answers 0.
    EXPECT_EQ(t.NumeroSaisie(Relation, 2), 0u);
    EXPECT_EQ(t.SaisiesDeRelation(Relation), (TCardinalDynArray{a, b}));
    EXPECT_EQ(t.SaisiesDePartition(partition), TCardinalDynArray{b});
    EXPECT_EQ(t.SaisiesDePonderation(Base->PonderationParDefaut), TCardinalDynArray{b});
    EXPECT_EQ(t.SaisiesDeMatiere(d.NumeroMatierePrecisee), (TCardinalDynArray{a, b}));
    EXPECT_EQ(t.SaisiesDeAlternance(d.NumeroAlternancePrecisee), (TCardinalDynArray{a, b}));

    // One row per relation and rank; the required references refuse 0.
    EXPECT_ANY_THROW(t.Creer(Saisie(1)));
    // Rank 5 is free, so a clash of ranks cannot be the cause of this refusal.
    TypeSaisiePrecision sansMatiere = Saisie(5);
    sansMatiere.NumeroMatierePrecisee = 0;
    EXPECT_ANY_THROW(t.Creer(sansMatiere));
    // Only a and b remain: the two refused creations added nothing.
    EXPECT_EQ(t.NombreArticles(), 2);
}
