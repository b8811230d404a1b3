/*
 * Checks the storage of a questionnaire's execution: dates, duration, settings and the
 * questionnaire it refers to. One test makes a full round trip, the other reads a record from
 * before 26, whose separate Booleans must become one set of settings. The questionnaire needs a
 * publisher and an external file, and the latter is not stored, so the helpers rebuild the same
 * chain in each base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetExecutionQCM.h"

#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/QCM.h"

#include <gtest/gtest.h>

namespace {

// The external files are not stored: made alike in every base.
uint32_t FichierQuestionnaire(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("q.xml"), 10, QStringLiteral("ab")});
}

// A questionnaire of a publisher; a base read into takes it from the file, or, when the file
// holds no questionnaire, makes the same one.
uint32_t CreerQuestionnaire(TBaseEcoleEssai &ABase) {
    const uint32_t editeur =
        ABase.XiQCMEditeur->Creer(TypeQCMEditeur{0, QStringLiteral("Éditions du Lac")});
    TypeQCM q;
    ABase.XiQCM->ValeursParDefautDe(q);
    q.Libelle = QStringLiteral("Fractions");
    // Owner and author are given the same genre and the same number; the number only has a meaning
    // together with the genre, so both must point to the publisher.
    q.GenreProprietaire = q.GenreAuteur = GPQ_Editeur;
    q.NumeroProprietaire = q.NumeroAuteur = editeur;
    q.NumeroFichierExterne = FichierQuestionnaire(ABase);
    return ABase.XiQCM->Creer(q);
}

} // namespace

TEST(NetExecutionQCM, AllerRetour) {
    TBasesEcole b;
    TypeExecutionQCM e;
    b.Base->XiExecutionQCM->ValeursParDefautDe(e);
    e.NumeroQCM = CreerQuestionnaire(*b.Base);
    e.DateDebutPublication = 45000;
    // The fractional part shows that more than whole numbers is kept.
    e.DateFinPublication = 45007.5;
    e.Parametres = TypeParametresQCM{PQCM_MelangerLesQuestions, PQCM_RessentiRepondant};
    e.DureeMaxQCM.Valeur = 0.25;
    e.NombreQuestionsSoumises = 12;
    e.PublierCorrige = true;
    b.Base->XiExecutionQCM->Creer(e);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The external file does not travel with the written data,
                                      // so the target needs its own before the questionnaire can
                                      // refer to it.
                                      FichierQuestionnaire(*ACible.Base);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 each setting was a Boolean: the set is built from them, nothing else added.
TEST(NetExecutionQCM, ParametresDesBasesAvant26) {
    // This base only supplies the questionnaire's identifier. The target makes its questionnaire
    // by the same steps, and the record relies on both having the same identifier.
    TBasesEcole source(true, {25, 0, 0, 0});
    const uint32_t qcm = CreerQuestionnaire(*source.Base);
    TypeNetExecutionQCMAvant26_0_0 a{};
    a.Ident = 1;
    a.IdentQCM = source.Base->XiQCM->IdentDeNumero(qcm);
    // Only two Booleans are set; the rest stay false through the value initialisation.
    a.AutoriserLaNavigation = true;
    a.TolererDesReponsesFausses = true;
    a.DureeMaxQCM = 0.5;
    const QString tag = QStringLiteral("EXECUTIONQCM");
    TBasesEcole cible(false, {25, 0, 0, 0});
    // The file read below holds executions only, so the questionnaire has to be in the target
    // beforehand.
    CreerQuestionnaire(*cible.Base);
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetExecutionQCMAvant26_0_0>(tag, {a})), QString());
    const TCardinalDynArray n = cible.Base->XiExecutionQCM->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeExecutionQCM *e = cible.Base->XiExecutionQCM->GetArticleExistant(n.first());
    // The whole set is compared, so a setting missing from it and one added to it both fail.
    EXPECT_TRUE(e->Parametres ==
                (TypeParametresQCM{PQCM_AutoriserLaNavigation, PQCM_TolererDesReponsesFausses}));
    // 0.5 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(e->DureeMaxQCM.Valeur, 0.5);
    // A number other than 0 shows that the reference was found in the target.
    EXPECT_NE(e->NumeroQCM, 0u);
}
