#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetActeurDossier.h"

#include "school/viescolaire/ActeurDossier.h"

#include <gtest/gtest.h>

namespace {
const QString KTagActeurDossier = QStringLiteral("ACTEURDOSSIER");

QStringList Noms(const TXiActeurDossier &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) r.append(ATable.Get(n)->Nom);
    return r;
}
} // namespace

// The origin is stored on four bytes.
TEST(NetActeurDossier, OctetsEtAllerRetour) {
    const TypeNetActeurDossier n{0x01020304, OCAD_Expl_UnProfesseur, u"Un professeur"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + OctetsU32(OCAD_Expl_UnProfesseur) +
               OctetsChaine(u"Un professeur"_qs))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiActeurDossier->Creer(TypeActeurDossier{0, OCAD_Utilisateur, u"Témoin é😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The three actors only in a table that was empty; a file's user row of a fixed name is given
// its origin only then, and a file of one user row gets none. An origin past the enumeration
// reads as the user's, with an error, and the row stays.
TEST(NetActeurDossier, ActeursFixes) {
    TBasesEcole neuve(false);
    for (int passe = 0; passe < 2; ++passe) {
        neuve.Base->TraiterArticlesInitiaux(TXiActeurDossier::ClassType(), false);
        EXPECT_EQ(Noms(*neuve.Base->XiActeurDossier),
                  (QStringList{u"L'élève"_qs, u"Un professeur"_qs, u"Un autre élève"_qs}))
            << passe;
    }

    TBasesEcole b(false);
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetActeurDossier>(
                         KTagActeurDossier, {TypeNetActeurDossier{4, 0, u"L'élève"_qs}}))
                  .toStdString(),
              "");
    EXPECT_EQ(Noms(*b.Base->XiActeurDossier), QStringList{u"L'élève"_qs});
    EXPECT_EQ(
        b.Base->XiActeurDossier->Get(b.Base->XiActeurDossier->NumeroDeIdent(4))->OrigineCreation,
        OCAD_Utilisateur);

    TBasesEcole c(false);
    const QString erreurs = c.Lire(FichierAncien<TypeNetActeurDossier>(
        KTagActeurDossier, {TypeNetActeurDossier{4, 9, u"Parent"_qs}}));
    EXPECT_TRUE(erreurs.contains(u"Origine 9 inconnue"_qs)) << erreurs.toStdString();
    const uint32_t lu = c.Base->XiActeurDossier->NumeroDeIdent(4);
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(c.Base->XiActeurDossier->Get(lu)->OrigineCreation, OCAD_Utilisateur);
}

// A user row of a fixed name, when the step finds the table empty before it (a row made by
// a manager run earlier in the step), is given its origin rather than doubled.
TEST(NetActeurDossier, NomFixeDeLUtilisateur) {
    TBasesEcole b(false);
    TXiActeurDossier &t = *b.Base->XiActeurDossier;
    // The manager's completing hook, as the base calls it with a count of 0 before.
    const uint32_t mien = t.Creer(TypeActeurDossier{0, OCAD_Utilisateur, u"Un professeur"_qs});
    Creer<TGestionnaireArticlesInitiauxActeurDossier>(b.Base.get())
        ->ApresCreationArticlesInitiaux(0);
    EXPECT_EQ(t.NombreArticles(), 3);
    EXPECT_EQ(t.Get(mien)->OrigineCreation, OCAD_Expl_UnProfesseur);
}

TEST(NetActeurDossier, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagActeurDossier, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                  {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                  {PKV_TAV, {15, 0, 0, 0}, false},
                                                  {PKV_TAV, {16, 0, 0, 0}, true},
                                                  {PKV_DORVANE, {1, 0, 0, 0}, true}}),
              QString());
}
