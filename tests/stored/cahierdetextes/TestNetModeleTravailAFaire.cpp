#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetModeleTravailAFaire.h"

#include "school/cahierdetextes/ModeleTravailAFaire.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString KTagModTAF = QStringLiteral("MODELETRAVAILAFAIRE");

QString ModelesTAF(const TXiModeleTravailAFaire &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        const TypeModeleTravailAFaire &m = *ATable.GetArticleExistant(n);
        r.append(QStringLiteral("%1/%2/%3")
                     .arg(int(m.OrigineCreation))
                     .arg(m.NumeroProfesseur)
                     .arg(m.Libelle));
    }
    return r.join(u'|');
}

} // namespace

TEST(NetModeleTravailAFaire, AllerRetour) {
    TBasesEcole b;
    TXiModeleTravailAFaire &t = *b.Base->XiModeleTravailAFaire;
    t.Creer(TypeModeleTravailAFaire{0, OCMTAF_Utilisateur,
                                    b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                                    QStringLiteral("Fiche 😀")});
    t.Creer(TypeModeleTravailAFaire{0, OCMTAF_Utilisateur, 0, QStringLiteral("Lire")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 the kind of homework is read and dropped; a template of no teacher reads without
// an error.
TEST(NetModeleTravailAFaire, LuAvant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const QString erreurs = cible.Lire(FichierAncien<TypeNetModeleTravailAFaireAvant27>(
        KTagModTAF, {{8, OCMTAF_Utilisateur, 0, QStringLiteral("Apprendre"),
                      TypeGenreTravailAFaire::G1_AApprendre},
                     {9, OCMTAF_Pre_Chapitre, 0, QStringLiteral("Chapitre"),
                      TypeGenreTravailAFaire::G2_AFaire}}));
    EXPECT_EQ(erreurs.toStdString(), "");
    const TXiModeleTravailAFaire &t = *cible.Base->XiModeleTravailAFaire;
    const uint32_t n = t.NumeroDeIdent(8);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t.GetArticleExistant(n)->Libelle, QStringLiteral("Apprendre"));
    EXPECT_EQ(t.GetArticleExistant(n)->NumeroProfesseur, 0u);
    // The stored "Chapitre" is the predefined one: no second is made.
    EXPECT_EQ(t.NombreArticles(), 6);
}

// A new base gets the five wordings of everyone; a user's "Révisions" of no teacher takes the
// origin, a teacher's own is left alone; nothing new on a second run or when only checking.
TEST(NetModeleTravailAFaire, ModelesPredefinis) {
    TBasesEcole b(false);
    TXiModeleTravailAFaire &t = *b.Base->XiModeleTravailAFaire;
    b.Base->TraiterArticlesInitiaux(TXiModeleTravailAFaire::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    CreerReserveesDesCours(*b.Base);
    b.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    ASSERT_NE(prof, 0u);
    t.Creer(TypeModeleTravailAFaire{0, OCMTAF_Utilisateur, prof, QStringLiteral("Rédaction")});
    t.Creer(TypeModeleTravailAFaire{0, OCMTAF_Utilisateur, 0, QStringLiteral("Révisions")});
    for (int passe = 0; passe < 2; ++passe)
        b.Base->TraiterArticlesInitiaux(TXiModeleTravailAFaire::ClassType(), false);
    EXPECT_EQ(ModelesTAF(t).toStdString(),
              QStringLiteral("0/%1/Rédaction|2/0/Révisions|1/0/Leçon du jour|3/0/Chapitre|"
                             "4/0/Exercices n°|5/0/Rédaction")
                  .arg(prof)
                  .toStdString());
}
