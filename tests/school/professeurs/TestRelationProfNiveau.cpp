/*
 * Tests the links between teachers and levels, each carrying a rank. One test covers the unique
 * pair and the refused references, the other the order of the lists read from the teacher and from
 * the level. Rows are created through the fixture's helpers, with ranks chosen so that sorting,
 * ties and negative values all show.
 */
#include "school/professeurs/RelationProfNiveau.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProfNiveauEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfNiveau &R = *Base->XiRelationProfNiveau;
    // The defaults must be filled in before the label, as they are written into the whole record.
    uint32_t Niveau(const QString &ALibelle) {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiNiveau->Creer(r);
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
    uint32_t Lier(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre) {
        // The braces set to zero the fields that are not assigned below.
        TypeRelationProfNiveau r{};
        r.NumeroProf = AProf;
        r.NumeroNiveau = ANiveau;
        r.Ordre = AOrdre;
        return R.Creer(r);
    }
};

} // namespace

TEST_F(TProfNiveauEssai, UniciteEtReferences) {
    const uint32_t p = Prof(u"Martin"_s), n = Niveau(u"Essai 1"_s);
    const uint32_t r = Lier(p, n, 1);
    EXPECT_EQ(R.NumeroRelation(p, n), r);
    // The teacher comes first and the level second. The swapped call finds nothing, which tells
    // the two apart only while p and n are different numbers.
    EXPECT_EQ(R.NumeroRelation(n, p), 0u);
    // The rank is not part of the key, so a new rank for the same pair is still a duplicate.
    EXPECT_THROW(Lier(p, n, 2), EExceptionCreationImpossible);
    const struct {
        uint32_t prof, niveau;
    } refus[] = {{Base->XiProfesseur->NumeroProfesseurVide(), n}, {0, n}, {p, 0}, {p, 9999}};
    for (const auto &c : refus)
        EXPECT_THROW(Lier(c.prof, c.niveau, 1), EExceptionReferencementInvalide)
            << c.prof << " " << c.niveau;
}

TEST_F(TProfNiveauEssai, OrdreDesListes) {
    const uint32_t p = Prof(u"Martin"_s), q = Prof(u"Durand"_s);
    const uint32_t n1 = Niveau(u"Essai 1"_s), n2 = Niveau(u"Essai 2"_s), n3 = Niveau(u"Essai 3"_s);
    // Created out of order, with a tie on Ordre and a negative rank.
    const uint32_t r3 = Lier(p, n3, 2);
    const uint32_t r1 = Lier(p, n1, 5);
    const uint32_t r2 = Lier(p, n2, 2);
    // Rank is signed, and -1 must sort before 2.
    const uint32_t rq = Lier(q, n2, -1);
    // For p the ranks are 2, 2 and 5, so r1 comes last although it was created second. The tie
    // between r2 and r3 is settled by the level number.
    EXPECT_EQ(R.RelationsDeProfesseur(p),
              (n2 < n3 ? TCardinalDynArray{r2, r3, r1} : TCardinalDynArray{r3, r2, r1}));
    // The rank decides here as well: q with -1 precedes p with 2, although p was created first and
    // linked first.
    EXPECT_EQ(R.RelationsDeNiveau(n2), TCardinalDynArray({rq, r2}));
    EXPECT_TRUE(R.RelationsDeNiveau(Niveau(u"Vide"_s)).isEmpty());
}
