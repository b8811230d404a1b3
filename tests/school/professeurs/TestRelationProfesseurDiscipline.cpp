/*
 * Tests the disciplines a teacher teaches, the hours given to each, and the choice of his main
 * discipline. The fixture creates three disciplines, and TroisLiens gives a teacher the same three
 * links so that cases differ only by his recruitment discipline. The main discipline is chosen
 * from the links alone: a linked recruitment discipline first, otherwise the largest number of
 * hours.
 */
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseurDisciplineEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfesseurDiscipline &R = *Base->XiRelationProfesseurDiscipline;
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    // ARecrutement of 0 leaves the teacher without a recruitment discipline.
    uint32_t Prof(const QString &ANom, uint32_t ARecrutement = 0) {
        TypeProfesseur r = Base->NouveauProfesseur(ANom, u"Ana"_s);
        r.NumeroDisciplineRecrut = ARecrutement;
        return Base->XiProfesseur->Creer(r);
    }
    uint32_t Lier(uint32_t AProf, uint32_t ADiscipline, double AHeures) {
        return R.Creer(TypeRelationProfesseurDiscipline{0, AProf, ADiscipline, {AHeures}});
    }
    uint32_t D2 = Discipline(u"L0200"_s), D4 = Discipline(u"L0400"_s), D9 = Discipline(u"L0900"_s);
    // Links (D4: 6 h), (D2: 12 h), (D9: 6 h).
    uint32_t TroisLiens(uint32_t AProf) {
        // The links are made in neither discipline order nor order of hours, so both sorted lists
        // must really sort. The teacher number is returned so that the call can stand inside a
        // table of cases.
        Lier(AProf, D4, 6);
        Lier(AProf, D2, 12);
        Lier(AProf, D9, 6);
        return AProf;
    }
};
} // namespace

TEST_F(TProfesseurDisciplineEssai, ReferencesEtUnicite) {
    const uint32_t p = Prof(u"Martin"_s);
    Lier(p, D2, 3);
    // The pair is the key, so other hours do not allow a second link.
    EXPECT_THROW(Lier(p, D2, 4), EExceptionCreationImpossible);
    const struct {
        uint32_t prof, discipline;
    } refus[] = {{p, 0}, {0, D2}, {Base->XiProfesseur->PremierProfesseurReserve(), D2}, {p, 9999}};
    for (const auto &c : refus)
        EXPECT_THROW(Lier(c.prof, c.discipline, 1), EExceptionReferencementInvalide)
            << c.prof << " " << c.discipline;
}

TEST_F(TProfesseurDisciplineEssai, ApportsEtDisciplinePrincipale) {
    const uint32_t p = TroisLiens(Prof(u"Martin"_s));
    EXPECT_EQ(R.DisciplinesDuProfesseur(p), TCardinalDynArray({D2, D4, D9}));
    // Only the first place is checked by number: D4 and D9 tie at 6 hours, and the test leaves
    // their order open.
    EXPECT_EQ(R.DisciplinesParApportDecroissant(p).first(), D2);
    EXPECT_EQ(R.DisciplinesParApportDecroissant(p).size(), 3);
    const TypeTableauDurees apports = R.ApportsHorairesDuProfesseur(p);
    // Stops here if the size is wrong, as the lines below read three elements.
    ASSERT_EQ(apports.size(), 3);
    EXPECT_EQ(apports[0].Valeur, 12);
    EXPECT_EQ(apports[1].Valeur, 6);
    EXPECT_EQ(apports[2].Valeur, 6);
    EXPECT_EQ(R.ApportHoraireTotal(p).Valeur, 24);
    EXPECT_TRUE(R.APlusieursDisciplines(p));
    // Has to run before the teachers below are created, since several of them are linked to D4
    // too.
    EXPECT_EQ(R.ProfesseursAvecDiscipline(D4), TCardinalDynArray{p});

    // The recruitment discipline wins only when it is one of his links; a single link wins
    // whatever it is.
    const uint32_t seul = Prof(u"Seul"_s, D9);
    Lier(seul, D4, 2);
    // Recrute4 gets D4 with 6 hours although D2 has 12, because D4 is both linked and his
    // recruitment discipline. HorsLiens was recruited in a discipline he has no link to, so the 12
    // hours of D2 decide. Aucun has a recruitment discipline but no link, which gives 0.
    const struct {
        uint32_t prof;
        uint32_t principale;
    } cas[] = {
        {p, D2},
        {TroisLiens(Prof(u"Recrute4"_s, D4)), D4},
        {TroisLiens(Prof(u"Recrute9"_s, D9)), D9},
        {TroisLiens(Prof(u"HorsLiens"_s, Discipline(u"L1300"_s))), D2},
        {seul, D4},
        {Prof(u"Aucun"_s, D2), 0},
    };
    for (const auto &c : cas) EXPECT_EQ(R.DisciplinePrincipale(c.prof), c.principale) << c.prof;
}

TEST_F(TProfesseurDisciplineEssai, SansLien) {
    const uint32_t avec = Prof(u"Avec"_s), sans = Prof(u"Sans"_s);
    // A link with 0 hours is a valid row, and it behaves differently from no link in the checks
    // below.
    Lier(avec, D2, 0);
    EXPECT_EQ(R.ApportHoraire(avec, D2).Valeur, 0);
    // False for a link of 0 hours, and false on the next line for a missing link.
    EXPECT_FALSE(R.AUnApportHoraire(avec, D2));
    EXPECT_FALSE(R.AUnApportHoraire(avec, D4));
    EXPECT_TRUE(R.DisciplinesDuProfesseur(sans).isEmpty());
    EXPECT_EQ(R.ApportHoraireTotal(sans).Valeur, 0);
    EXPECT_FALSE(R.APlusieursDisciplines(sans));
    // The placeholders are never listed.
    EXPECT_EQ(R.ProfesseursDeLaDiscipline(0), TCardinalDynArray{sans});
    // A link of 0 hours is still enough to be listed under the discipline.
    EXPECT_EQ(R.ProfesseursDeLaDiscipline(D2), TCardinalDynArray{avec});
}
