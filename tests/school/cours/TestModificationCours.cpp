/*
 * Checks the table that keeps the modification recorded for a course: its operation, its author
 * and its date. The fixture builds a whole school base, and its helpers create the courses, staff
 * members and modification rows that the tests read back through the table's queries. Courses and
 * authors must exist before a row can point to them, except that GIA_Utilisateur is accepted with
 * number 0. An author is a kind and a number together, so queries by author need both.
 */
#include "school/cours/ModificationCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/cours/OperationCours.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TModificationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // M refers into Base, so Base must stay declared above it: members are initialised in
    // declaration order.
    TXiModificationCours &M = *Base->XiModificationCours;

    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel r;
        Base->XiPersonnel->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = u"Anne"_s;
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(r);
    }
    uint32_t Modifier(uint32_t ACours, TypeOperationCours AOperation,
                      TypeGenreIndividuAuteur AGenre, uint32_t AAuteur, double ADate = 45000.5) {
        // The defaults are loaded first, so a field not assigned below keeps the value of a new
        // row.
        TypeModificationCours r;
        M.ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.OperationCours = AOperation;
        r.GenreModifiant = AGenre;
        r.NumeroModifiant = AAuteur;
        r.DateModification = ADate;
        return M.Creer(r);
    }
};
} // namespace

TEST_F(TModificationsEssai, DerniereModificationDuCours) {
    const uint32_t jamais = Cours(), modifie = Cours();
    // A course never modified answers none, not the unknown operation of a new row.
    EXPECT_EQ(M.OperationDuCours(jamais), opcNulle);
    EXPECT_EQ(M.ModificationDuCours(jamais), 0u);
    EXPECT_EQ(M.ModifiantDuCours(jamais), TypeIndividuAuteur(GIA_Utilisateur, 0));
    EXPECT_EQ(M.DateModificationDuCours(jamais), 0.0);

    // Filled in memory and never created, so the table still holds no row for either course.
    TypeModificationCours neuve;
    M.ValeursParDefautDe(neuve);
    EXPECT_EQ(neuve.OperationCours, opcInconnue);
    EXPECT_EQ(neuve.GenreModifiant, GIA_Utilisateur);

    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // The date differs from the helper's default of 45000.5, so the read below shows that the
    // value passed was stored. 45001.25 is exact in binary, which allows a plain equality.
    const uint32_t n = Modifier(modifie, opcPlaceManuel, GIA_Professeur, prof, 45001.25);
    EXPECT_EQ(M.ModificationDuCours(modifie), n);
    EXPECT_EQ(M.OperationDuCours(modifie), opcPlaceManuel);
    EXPECT_EQ(M.ModifiantDuCours(modifie), TypeIndividuAuteur(GIA_Professeur, prof));
    EXPECT_EQ(M.DateModificationDuCours(modifie), 45001.25);

    // One row per course: the writer changes the row it finds.
    EXPECT_THROW(Modifier(modifie, opcDuree, GIA_Utilisateur, 0), EExceptionCreationImpossible);
}

TEST_F(TModificationsEssai, References) {
    const uint32_t c = Cours();
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // The four refused cases each break one reference: course 0, course 9999, teacher 9999, then a
    // staff number beyond those in use. The accepted case comes last and reuses c, so it also
    // shows that the refusals left no row on that course.
    const struct {
        uint32_t cours;
        TypeGenreIndividuAuteur genre;
        uint32_t auteur;
        bool accepte;
    } cas[] = {
        {0, GIA_Utilisateur, 0, false},   {9999, GIA_Utilisateur, 0, false},
        {c, GIA_Professeur, 9999, false}, {c, GIA_Personnel, prof + 50, false},
        {c, GIA_Utilisateur, 0, true},
    };
    for (const auto &k : cas) {
        if (k.accepte) {
            EXPECT_NE(Modifier(k.cours, opcCreation, k.genre, k.auteur), 0u);
        } else {
            EXPECT_THROW(Modifier(k.cours, opcCreation, k.genre, k.auteur),
                         EExceptionReferencementInvalide)
                << k.cours << " " << int(k.genre) << " " << k.auteur;
        }
    }
}

// A teacher and a staff member of the same number are two authors.
TEST_F(TModificationsEssai, ModificationsDuModifiantSelonLeGenre) {
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t personnel = 0;
    // Staff members are added until their number catches up with the teacher's: with prof at 3,
    // creation stops once a number of 3 or more comes back. The assertion ends the test if the two
    // numbers do not meet exactly.
    for (int i = 0; personnel < prof; ++i) personnel = Personnel(u"Agent%1"_s.arg(i));
    ASSERT_EQ(personnel, prof);
    // Each row needs a course of its own, since a second modification of one course is refused.
    const uint32_t a = Modifier(Cours(), opcSalle, GIA_Professeur, prof);
    const uint32_t b = Modifier(Cours(), opcDuree, GIA_Personnel, personnel);
    const uint32_t c = Modifier(Cours(), opcMatiere, GIA_Professeur, prof);
    EXPECT_EQ(M.ModificationsDuModifiant(prof, GIA_Professeur), TCardinalDynArray({a, c}));
    EXPECT_EQ(M.ModificationsDuModifiant(personnel, GIA_Personnel), TCardinalDynArray{b});
    // The same number under a kind that modified nothing gives an empty list, not the teacher's
    // rows.
    EXPECT_TRUE(M.ModificationsDuModifiant(prof, GIA_Eleve).isEmpty());
}
