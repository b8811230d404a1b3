/*
 * Checks the table linking a normal course to the course that replaces it over a domain of weeks.
 * The fixture creates courses and relations in a new test base for each test, since GoogleTest
 * builds the fixture anew. The first test covers defaults, refused rows and the author of a
 * relation. The second builds a small graph of normal, replacement and historical courses, then
 * reads it from both ends, with and without a range of weeks.
 */
#include "school/enseignements/RelationCoursSubstitut.h"

#include "school/BaseEcoleEssai.h"
#include "school/types/SemainesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/cours/StatutCours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSubstitutsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCours &C = *Base->XiCours;
    TXiRelationCoursSubstitut &R = *Base->XiRelationCoursSubstitut;
    // The status alone varies between courses; the duration is set after the defaults are loaded,
    // which would otherwise overwrite it.
    uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours r;
        C.ValeursParDefautDe(r);
        r.StatutCours = AStatut;
        r.Duree = 1;
        return C.Creer(r);
    }
    // Exceptions from Creer pass through, so a refusal can be checked around this call.
    uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
        TypeRelationCoursSubstitut r;
        R.ValeursParDefautDe(r);
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TSubstitutsEssai, EnregistrementEtAuteur) {
    const uint32_t normal = Cours(), substitut = Cours(EnseignementRemplacement);
    TypeRelationCoursSubstitut r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreAuteur, GIA_Utilisateur);
    EXPECT_EQ(r.NumeroAuteur, 0u);
    EXPECT_TRUE(r.Domaine.EstVide());
    // Author 0 passes; a named author must be a live row of the genre's table.
    const uint32_t rel = Substituer(normal, substitut, Semaines(3, 4));
    // Weeks 5-5 do not meet weeks 3-4, yet the row is refused: a pair of courses has one relation,
    // whatever its domain.
    EXPECT_THROW(Substituer(normal, substitut, Semaines(5, 5)), EExceptionCreationImpossible);
    EXPECT_THROW(Substituer(normal, 9999, Semaines(5, 5)), EExceptionReferencementInvalide);

    TypeRelationCoursSubstitut parProf = *R.Get(rel);
    parProf.GenreAuteur = GIA_Professeur;
    parProf.NumeroAuteur = 9999;
    EXPECT_THROW(R.Modifier(rel, parProf), EExceptionReferencementInvalide);
    parProf.NumeroAuteur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Noir"_s, u"Ana"_s));
    R.Modifier(rel, parProf);
    // An author is a genre plus a number, so the same number under GIA_Personnel finds nothing.
    EXPECT_EQ(R.RelationsDeLAuteur(parProf.NumeroAuteur, GIA_Professeur), TCardinalDynArray{rel});
    EXPECT_TRUE(R.RelationsDeLAuteur(parProf.NumeroAuteur, GIA_Personnel).isEmpty());
}

TEST_F(TSubstitutsEssai, CoursNormauxEtSubstituts) {
    const uint32_t n1 = Cours(), n2 = Cours();
    const uint32_t s = Cours(EnseignementRemplacement), h = Cours(EnseignementHistorique);
    const uint32_t orphelin = Cours(EnseignementRemplacement);
    // The relation of n2 is created before that of n1, so the order {r1, r2} expected below cannot
    // be the order of creation.
    const uint32_t r2 = Substituer(n2, s, Semaines(5, 6));
    const uint32_t r1 = Substituer(n1, s, Semaines(1, 2));
    const uint32_t rh = Substituer(n1, h, Semaines(2, 3));

    // A substitute of two normal courses answers the smaller one.
    EXPECT_EQ(R.CoursNormauxDuSubstitut(s), TCardinalDynArray({n1, n2}));
    EXPECT_EQ(R.CoursNormalDuSubstitut(s), n1);
    // n1 is replaced but replaces nothing, and 0 stands for no normal course.
    EXPECT_EQ(R.CoursNormalDuSubstitut(n1), 0u);
    // Weeks 6-9 meet 5-6 in week 6 and miss 1-2, which leaves n2 alone.
    EXPECT_EQ(R.CoursNormauxDuSubstitutSurDomaine(s, Semaines(6, 9)), TCardinalDynArray{n2});
    EXPECT_EQ(R.RelationsDuCoursSubstitut(s), TCardinalDynArray({r1, r2}));
    EXPECT_EQ(R.RelationNormalSubstitut(n1, s), r1);
    // n1 is replaced by s in weeks 1-2 and by h in weeks 2-3, so week 3 belongs to rh only.
    EXPECT_EQ(R.RelationsDuCoursNormalSurDomaine(n1, Semaines(3, 3)), TCardinalDynArray{rh});

    EXPECT_EQ(R.SubstitutsDuCours(n1), TCardinalDynArray({s, h}));
    // With false the historical course h is left out, although its weeks 2-3 lie inside the range.
    EXPECT_EQ(R.CoursSubstitutsDe(n1, Semaines(1, 3), false), TCardinalDynArray{s});
    EXPECT_EQ(R.CoursSubstitutsDe(n1, Semaines(1, 3), true), TCardinalDynArray({s, h}));
    EXPECT_TRUE(R.CoursSubstitutsDe(n1, Semaines(20, 30), true).isEmpty());

    // The domains 1-2 and 2-3 overlap in week 2 and join into 1-3.
    EXPECT_EQ(R.DomaineSubstitueDuCours(n1), Semaines(1, 3));
    EXPECT_EQ(R.DomaineDuSubstitut(s), Semaines(1, 2) + Semaines(5, 6));
    EXPECT_EQ(R.DomaineDeSubstitution(n2, s), Semaines(5, 6));
    EXPECT_TRUE(R.DomaineDeSubstitution(n2, h).EstVide());
    EXPECT_TRUE(R.GetDomaine(9999).EstVide());
    EXPECT_EQ(R.TousLesCoursSubstituts(), TypeEnsembleCardinal({s, h}));

    EXPECT_TRUE(R.EstSubstitutDUnCours(s));
    // h has a relation as substitute and still answers false, unlike s; the two differ in status.
    EXPECT_FALSE(R.EstSubstitutDUnCours(h));
    EXPECT_TRUE(R.EstRemplacementSansCoursNormal(orphelin));
    EXPECT_FALSE(R.EstRemplacementSansCoursNormal(s));
    EXPECT_THROW(R.EstSubstitutDUnCours(9999), EExceptionArticleInexistant);

    // In week 3 n1 has the historical h; in week 1 it has only s, a replacement.
    EXPECT_TRUE(R.ASubstitutHistoriqueDansCycle(n1, 3));
    EXPECT_FALSE(R.ASubstitutHistoriqueDansCycle(n1, 1));
    EXPECT_FALSE(R.ASubstitutHistoriqueDansCycle(s, 1));
}
