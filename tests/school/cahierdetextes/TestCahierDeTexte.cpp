/*
 * Exercises homework-book entries and the detachments they may refer to, on a fresh school base
 * for each test. An entry can carry a course, a detachment, both or neither, and the tests check
 * how that choice decides which lookups return it. They also fix the order of the results, the
 * answers for numbers that do not exist, and the references that creation and deletion must
 * refuse. Subjects, courses and detachments are created before the entries that point to them.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/DetachementCDT.h"

#include "school/BaseEcoleEssai.h"
#include "school/types/SemainesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/restauration/GenrePlat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order: Base must come first because the two references
// and the call to Matiere() that fills Maths all use it.
struct TCahierDeTexteEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCahierDeTexte &C = *Base->XiCahierDeTexte;
    TXiDetachementCDT &D = *Base->XiDetachementCDT;
    uint32_t Maths = Matiere(u"MATHS"_s);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    // Zero for AMatiere means Maths, so this helper cannot produce a detachment without a subject;
    // the test of that case calls D.Creer itself. The value-initialised record leaves the entry
    // weeks empty while the call weeks are 1 to 3.
    uint32_t Detachement(uint32_t APlace, uint32_t AMatiere = 0) {
        TypeDetachementCDT r{};
        r.Place = APlace;
        r.NumeroMatiere = AMatiere ? AMatiere : Maths;
        r.DomaineAppel = Semaines(1, 3);
        return D.Creer(r);
    }
    // Zero for the course or the detachment means none; any other number must exist or Creer
    // raises.
    uint32_t Entree(uint32_t ACours, int32_t ACycle, uint32_t ADetachement = 0) {
        TypeCahierDeTexte r;
        C.ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.NumeroCycle = ACycle;
        r.NumeroDetachementCDT = ADetachement;
        return C.Creer(r);
    }
};
} // namespace

TEST_F(TCahierDeTexteEssai, Detachements) {
    const uint32_t tard = Detachement(7), tot = Detachement(2),
                   autre = Detachement(1, Matiere(u"HIST"_s));
    // The expected order follows the places, 2 then 7, although the detachment at place 7 was
    // created first.
    EXPECT_EQ(D.NumerosDeMatiere(Maths), TableauCardinal({tot, tard}));
    EXPECT_EQ(D.GetPlace(tard), 7u);
    EXPECT_NE(D.GetNumeroMatiere(autre), Maths);
    EXPECT_EQ(D.GetNumeroMatiere(999), 0u);
    TypeDomaine appel, saisie;
    D.GetDomainesAppel(tot, appel, saisie);
    EXPECT_EQ(appel, Semaines(1, 3));
    EXPECT_TRUE(saisie.EstVide());
    // Both domains are reused on purpose: appel still holds weeks 1 to 3 from the previous call,
    // so an absent detachment must clear it.
    D.GetDomainesAppel(999, appel, saisie);
    EXPECT_TRUE(appel.EstVide());
    // The subject is required.
    TypeDetachementCDT r{};
    EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(TCahierDeTexteEssai, EntreesDetacheesEtSansCours) {
    TypeCahierDeTexte defaut;
    C.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.NumeroCycle, -1);
    EXPECT_EQ(defaut.NumeroCours, 0u);

    const uint32_t cours = Cours(), detachement = Detachement(3);
    const uint32_t orpheline = Entree(0, 4);
    const uint32_t detachee = Entree(0, 5, detachement);
    const uint32_t lesDeux = Entree(cours, 6, detachement);
    const uint32_t normale = Entree(cours, 2);
    const uint32_t orpheline2 = Entree(0, 1);

    struct Cas {
        uint32_t entree;
        bool detache;
        uint32_t detachement;
    };
    // An entry counts as detached when it has a detachment and no course, so lesDeux is not, and
    // its detachment is reported as 0.
    for (const Cas &c : {Cas{orpheline, false, 0}, Cas{detachee, true, detachement},
                         Cas{lesDeux, false, 0}, Cas{normale, false, 0}, Cas{999, false, 0}}) {
        // Starting at 123 shows that the call writes 0 into the output even when it answers false.
        uint32_t d = 123;
        EXPECT_EQ(C.EstDetache(c.entree, d), c.detache) << c.entree;
        EXPECT_EQ(d, c.detachement) << c.entree;
        EXPECT_EQ(C.EstDetache(c.entree), c.detache) << c.entree;
    }
    // By article number, not by cycle.
    EXPECT_EQ(C.NumerosSansCoursNiDetachement(), TypeListeCardinal({orpheline, orpheline2}));
    EXPECT_EQ(C.NumerosDetaches(), TypeEnsembleCardinal({detachee}));
    EXPECT_EQ(C.NumerosDuDetachement(detachement), TableauCardinal({detachee, lesDeux}));
    // Entries of a course come by cycle: normale in cycle 2 precedes lesDeux in cycle 6, though it
    // was created later.
    EXPECT_EQ(C.NumerosDuCours(cours), TableauCardinal({normale, lesDeux}));
    // Course 0 is never searched, though entries without a course sit in those cycles.
    EXPECT_EQ(C.NumeroDuCoursEtCycle(0, 4), 0u);
    EXPECT_EQ(C.NumerosDuCoursDansDomaine(0, Semaines(1, 10)).Count(), 0);
    EXPECT_THROW(Entree(999, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Entree(0, 1, 999), EExceptionReferencementInvalide);
    // An entry holds its detachment.
    EXPECT_THROW(D.Supprimer(TableauCardinal({detachement})),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TCahierDeTexteEssai, CoursEtCycles) {
    const uint32_t cours = Cours();
    const uint32_t c5 = Entree(cours, 5), c2 = Entree(cours, 2), c9 = Entree(cours, 9);
    EXPECT_EQ(C.NumeroDuCoursEtCycle(cours, 5), c5);
    EXPECT_EQ(C.NumeroDuCoursEtCycle(cours, 6), 0u);
    // Both ends of the domain count: weeks 2 to 5 keep cycles 2 and 5 and leave out 9. The result
    // is by cycle, not by creation.
    EXPECT_EQ(C.NumerosDuCoursDansDomaine(cours, Semaines(2, 5)), TypeListeCardinal({c2, c5}));
    EXPECT_TRUE(C.CycleDansDomaine(c9, Semaines(9, 9)));
    EXPECT_FALSE(C.CycleDansDomaine(c9, Semaines(1, 8)));
    EXPECT_FALSE(C.CycleDansDomaine(999, Semaines(1, 60)));
    // The default cycle lies in no weeks.
    const uint32_t sansCycle = Entree(cours, -1);
    EXPECT_FALSE(C.CycleDansDomaine(sansCycle, Semaines(1, 62)));
    EXPECT_EQ(C.GetNumeroCycle(c2), 2);
    EXPECT_EQ(C.GetNumeroCours(c2), cours);
    // An absent entry reads as cycle 0, which differs from the -1 of an entry left at its
    // defaults.
    EXPECT_EQ(C.GetNumeroCycle(999), 0);

    // A course gone without its entries (an unchecked deletion): its number finds nothing.
    Base->XiCours->SupprimerNumeros(TableauCardinal({cours}));
    EXPECT_EQ(C.NumeroDuCoursEtCycle(cours, 5), 0u);
    EXPECT_EQ(C.NumerosDuCoursDansDomaine(cours, Semaines(1, 60)).Count(), 0);
    // The entries of cycles 5, 2, 9 and -1 are still there with their course number. This lookup
    // does not need the course to exist, unlike the two above.
    EXPECT_EQ(C.NumerosDuCours(cours).size(), 4);
}

TEST(DetachementCDT, Libelle) {
    EXPECT_EQ(TXiDetachementCDT::LibelleCahiersDeTexteSansCours(),
              u"Cahiers de textes sans cours affectés"_s);
}
