/*
 * Checks how changes made to a course are stored and read back. One test writes a base holding
 * such a change and compares it after a round trip. The other reads hand-made records whose course
 * or author cannot be resolved, then looks at both the error text and the row that remains. Both
 * need a course first, which a shared helper makes from the table's defaults.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetModificationCours.h"

#include "school/cours/Cours.h"
#include "school/cours/ModificationCours.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// Returns the table's number, not the stored identifier: a hand-made record has to pass it through
// IdentDeNumero.
uint32_t CoursModCo(TBaseEcoleEssai &ABase) {
    TypeCours c = ABase.XiCours->Defaut();
    return ABase.XiCours->Creer(c);
}

} // namespace

TEST(NetModificationCours, AllerRetour) {
    TBasesEcole b;
    TypeModificationCours m = b.Base->XiModificationCours->Defaut();
    m.NumeroCours = CoursModCo(*b.Base);
    m.OperationCours = TypeOperationCours(5);
    m.DateModification = 45000.5;
    m.GenreModifiant = GIA_Professeur;
    m.NumeroModifiant = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiModificationCours->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A change of no course reads with its translation error; an author genre beyond the
// enumeration is nobody with the genre error.
TEST(NetModificationCours, ReferencesLues) {
    const struct {
        bool avecCours;
        uint32_t genre;
        const char *erreur;
    } cas[] = {{false, GIA_Professeur, "IDENT = 0"},
               {true, 10, "Article IndividuAuteur inexistant pour le genre"}};
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        CreerReserveesDesCours(*cible.Base);
        const uint32_t cours = CoursModCo(*cible.Base);
        TypeNetModificationCours r{};
        r.Ident = 1;
        r.IdentCours = c.avecCours ? cible.Base->XiCours->IdentDeNumero(cours) : 0;
        r.GenreModifiant = TypeGenreIndividuAuteur(c.genre);
        r.IdentModifiant = 3;
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetModificationCours>(QStringLiteral("MODIFICATIONCOURS"), {r}));
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        // A broken reference does not drop the row. The assertion also stops the test before
        // first() could run on an empty list.
        ASSERT_EQ(cible.Base->XiModificationCours->NombreArticles(), 1);
        const TypeModificationCours *lu = cible.Base->XiModificationCours->GetArticleExistant(
            cible.Base->XiModificationCours->TousLesNumeros().first());
        // The author is 0 in both cases: a valid genre with identifier 3 finds nobody here either.
        EXPECT_EQ(lu->NumeroModifiant, 0u);
    }
}
