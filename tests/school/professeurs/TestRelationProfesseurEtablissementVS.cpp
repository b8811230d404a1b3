/*
 * Tests the rows that join a teacher to an establishment. The fixture creates establishments and
 * teachers and joins them with Lier. One test checks that a pair is unique and that both
 * references must be valid, the other that the lists are sorted by the opposite side of the link,
 * whatever the order of creation.
 */
#include "school/professeurs/RelationProfesseurEtablissementVS.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/etablissement/Etablissement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProfesseurEtablissementVSEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfesseurEtablissementVS &R = *Base->XiRelationProfesseurEtablissementVS;
    // Each establishment is private and carries the UE_VSprof use. Only the name varies.
    uint32_t Etablissement(const QString &ANom) {
        TypeEtablissement r{};
        r.Nom = ANom;
        r.Statut = SE_Prive;
        r.Utilisation = TypeUtilisationsEtablissement{UE_VSprof};
        return Base->XiEtablissement->Creer(r);
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
    uint32_t Lier(uint32_t AProf, uint32_t AEtablissement) {
        // Starts from zeros, so the fields not assigned here, the row's own number among them,
        // stay at 0.
        TypeRelationProfesseurEtablissementVS r{};
        r.NumeroProfesseur = AProf;
        r.NumeroEtablissement = AEtablissement;
        return R.Creer(r);
    }
};

} // namespace

// One row a pair; both references live and non-zero, never the empty teacher.
TEST_F(TProfesseurEtablissementVSEssai, UniciteEtReferences) {
    const uint32_t p = Prof(u"Martin"_s), e = Etablissement(u"Lycée B"_s);
    const uint32_t r = Lier(p, e);
    EXPECT_EQ(R.NumeroRelation(p, e), r);
    EXPECT_THROW(Lier(p, e), EExceptionCreationImpossible);
    // Empty teacher, no teacher, no establishment, and an establishment number that does not
    // exist. The other half of each pair is valid.
    const struct {
        uint32_t prof, etablissement;
    } refus[] = {{Base->XiProfesseur->NumeroProfesseurVide(), e}, {0, e}, {p, 0}, {p, 9999}};
    for (const auto &c : refus)
        EXPECT_THROW(Lier(c.prof, c.etablissement), EExceptionReferencementInvalide)
            << c.prof << " " << c.etablissement;
    // The duplicate and the four refused rows must leave nothing behind: only r remains.
    EXPECT_EQ(R.NombreArticles(), 1);
}

// The rows of a teacher by establishment, of an establishment by teacher; none for a teacher
// without row.
TEST_F(TProfesseurEtablissementVSEssai, Listes) {
    const uint32_t p = Prof(u"Martin"_s), q = Prof(u"Durand"_s), seul = Prof(u"Petit"_s);
    const uint32_t e1 = Etablissement(u"Lycée B"_s), e2 = Etablissement(u"Collège C"_s);
    // The declarations run from left to right, so p2 is created before p1. The lists of p must
    // nevertheless give e1 before e2.
    const uint32_t p2 = Lier(p, e2), p1 = Lier(p, e1), q1 = Lier(q, e1);
    EXPECT_EQ(R.NumerosRelationsDeProfesseur(p), (TCardinalDynArray{p1, p2}));
    EXPECT_EQ(R.EtablissementsDeProfesseur(p), (TCardinalDynArray{e1, e2}));
    // Seen from the establishment, the rows follow the teacher number. The comparison avoids
    // assuming which teacher got the lower one.
    EXPECT_EQ(R.NumerosRelationsDEtablissement(e1),
              (p < q ? TCardinalDynArray{p1, q1} : TCardinalDynArray{q1, p1}));
    EXPECT_TRUE(R.EtablissementsDeProfesseur(seul).isEmpty());
    // A teacher without rows gives 0 for a pair and an empty list, with no exception.
    EXPECT_EQ(R.NumeroRelation(seul, e1), 0u);
}
