#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetQCM.h"
#include "stored/viescolaire/NetQCMEditeur.h"

#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/QCM.h"

#include <gtest/gtest.h>

namespace {

const QString KTagQCM = QStringLiteral("QCM");

// The external files are not stored: made alike in every base.
uint32_t FichierQCM(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 16, QStringLiteral("qcm\\fractions.xml"), 10, QStringLiteral("cd")});
}

const TypeQCM *SeulQCM(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiQCM->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiQCM->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// A questionnaire of a publisher written by a teacher, every field set, and its publisher.
TEST(NetQCM, AllerRetour) {
    TBasesEcole b;
    TypeQCM q;
    b.Base->XiQCM->ValeursParDefautDe(q);
    q.Libelle = QStringLiteral("Fractions 😀");
    q.DateDeCreation = 45000.5;
    q.NumeroFichierExterne = FichierQCM(*b.Base);
    q.GenreAuteur = GPQ_Professeur;
    q.NumeroAuteur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    q.GenreProprietaire = GPQ_Editeur;
    q.NumeroProprietaire =
        b.Base->XiQCMEditeur->Creer(TypeQCMEditeur{0, QStringLiteral("Éditions du Lac")});
    q.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(1);
    q.Diffusion = DQCM_Etablissement;
    q.StatutPayant = true;
    q.Parametres = {PQCM_MelangerLesQuestions, PQCM_TolererDesReponsesFausses};
    q.ModeCorrection = FBQ_CorrigeALaFin;
    q.DureeMaxQCM = 0.25;
    q.NombreQuestionsSoumises = 10;
    q.NombreQuestionsTotal = 12;
    q.Solutions.FBuffer = QByteArray("\x78\x9c\x01\x02", 4);
    b.Base->XiQCM->Creer(q);
    EXPECT_EQ(
        VerifierAllerRetour(b, [](TBasesEcole &ACible) { FichierQCM(*ACible.Base); }).toStdString(),
        "");
}

// Below 26: the private flag gives the sharing, the Booleans the settings, and nothing else.
TEST(NetQCM, FormeAvant26) {
    TBasesEcole cible(true, {25, 0, 0, 0});
    const uint32_t fichier = FichierQCM(*cible.Base);
    const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypeNetQCMAvant26_0_0 r{};
    r.Ident = 2;
    r.Libelle = QStringLiteral("Ancien");
    r.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(fichier);
    r.GenreAuteur = r.GenreProprietaire = GPQ_Professeur;
    r.IdentAuteur = r.IdentProprietaire = cible.Base->XiProfesseur->IdentDeNumero(prof);
    r.StatutPrive = true;
    r.AutoriserLaNavigation = true;
    r.TolererDesReponsesFausses = true;
    r.ModeCorrection = FBQ_CorrigeApresQuestion;
    r.NombreQuestionsTotal = 5;
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetQCMAvant26_0_0>(KTagQCM, {r})).toStdString(), "");
    const TypeQCM *lu = SeulQCM(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Diffusion, DQCM_Prive);
    EXPECT_TRUE(lu->Parametres ==
                (TypeParametresQCM{PQCM_AutoriserLaNavigation, PQCM_TolererDesReponsesFausses}));
    EXPECT_EQ(lu->NumeroAuteur, prof);
    EXPECT_EQ(lu->NumeroProprietaire, prof);
    EXPECT_EQ(lu->NumeroFichierExterne, fichier);
    EXPECT_EQ(lu->ModeCorrection, FBQ_CorrigeApresQuestion);
    EXPECT_EQ(lu->NombreQuestionsTotal, 5);
}

// An author genre past the three names nobody and is reported once; the row stays.
TEST(NetQCM, GenreAuteurInconnu) {
    TBasesEcole cible;
    const uint32_t fichier = FichierQCM(*cible.Base);
    const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypeNetQCM r{};
    r.Ident = 3;
    r.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(fichier);
    r.GenreAuteur = TypeGenreProprietaireQuestionnaire(3);
    r.IdentAuteur = 1;
    r.GenreProprietaire = GPQ_Professeur;
    r.IdentProprietaire = cible.Base->XiProfesseur->IdentDeNumero(prof);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetQCM>(KTagQCM, {r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article ProprietaireQuestionnaire inexistant pour le "
                                           "genre")),
              1)
        << erreurs.toStdString();
    const TypeQCM *lu = SeulQCM(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroAuteur, 0u);
    EXPECT_EQ(lu->NumeroProprietaire, prof);
}

// Both tables are stored from 24.
TEST(NetQCM, VersionMinimale) {
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{23, 0, 0, 0}, false}, std::pair{TypeVersion{24, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version);
        for (const QString &tag : {KTagQCM, QStringLiteral("QCMEDITEUR")})
            EXPECT_EQ(b.Net->Table(tag) != nullptr, stockee) << tag.toStdString();
    }
}
