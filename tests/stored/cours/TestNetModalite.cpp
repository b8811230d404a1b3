#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetModalite.h"

#include "school/cours/Modalite.h"
#include "school/cours/ModaliteGEP.h"

#include <gtest/gtest.h>

namespace {

QStringList Codes(const TXiModalite &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) r.append(ATable.CodeDeNumero(n));
    r.sort();
    return r;
}

} // namespace

// The national modality by identifier (0 for none), then the two strings.
TEST(NetModalite, OctetsDeLEnregistrement) {
    const TypeNetModalite n{0x0A0B0C0D, OCMod_Pre_CG, 0x11223344, QStringLiteral("CG"),
                            QStringLiteral("Cours général")};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x0A0B0C0D) + QByteArray(1, char(OCMod_Pre_CG)) + OctetsU32(0x11223344) +
               OctetsChaine(QStringLiteral("CG")) + OctetsChaine(QStringLiteral("Cours général")))
                  .toHex()
                  .toStdString());
}

// The reserved rows and a user's row naming a national modality come back with their numbers
// kept by the table; a national modality the file does not hold is reported, and the row
// reads without it.
TEST(NetModalite, AllerRetourEtModaliteNationale) {
    TBasesEcole b;
    const uint32_t gep =
        b.Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, QStringLiteral("CO"), true, false});
    b.Base->XiModalite->Creer(
        TypeModalite{0, OCMod_Utilisateur, gep, QStringLiteral("CO"), QStringLiteral("Co 😀")});
    b.Base->XiModalite->Creer(
        TypeModalite{0, OCMod_Utilisateur, 0, QStringLiteral("AP"), QStringLiteral("Aide")});
    EXPECT_EQ(VerifierAllerRetour(b), QString());

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetModalite>(
        QStringLiteral("MODALITE"), {TypeNetModalite{1, OCMod_Vide, 0, {}, {}},
                                     TypeNetModalite{2, OCMod_Pre_CG, 0, u"CG"_qs, {}},
                                     TypeNetModalite{3, OCMod_Utilisateur, 99, u"X"_qs, {}}}));
    EXPECT_TRUE(erreurs.contains(u"MODALITE"_qs)) << erreurs.toStdString();
    const TXiModalite &t = *cible.Base->XiModalite;
    EXPECT_EQ(t.Get(t.NumeroDeCode(u"X"_qs))->NumeroModaliteGEP, 0u);
    EXPECT_EQ(t.NumeroModaliteVide(), t.NumeroDOrigine(OCMod_Vide));
    EXPECT_EQ(t.CodeDeNumero(t.NumeroModaliteCG()), u"CG"_qs);
    EXPECT_EQ(t.NombreArticles(), 3);
}

// A base without modalities gets the empty one and "CG", once; only checking makes none.
TEST(NetModalite, ModalitesReservees) {
    TBasesEcole b(false);
    TXiModalite &t = *b.Base->XiModalite;
    b.Base->TraiterArticlesInitiaux(TXiModalite::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroModaliteVide(), 0u);
    for (int passage = 0; passage < 2; ++passage) {
        b.Base->TraiterArticlesInitiaux(TXiModalite::ClassType(), false);
        EXPECT_EQ(Codes(t), (QStringList{QString(), u"CG"_qs}));
        EXPECT_EQ(t.Get(t.NumeroModaliteVide())->OrigineCreation, OCMod_Vide);
        EXPECT_EQ(t.Get(t.NumeroModaliteCG())->OrigineCreation, OCMod_Pre_CG);
        EXPECT_TRUE(t.Get(t.NumeroModaliteCG())->Libelle.isEmpty());
    }
}

// "CG" is found by its origin only: a user's modality of that code is never made the
// reserved one. The code is unique, so the reserved one cannot be made beside it: the refusal
// is reported under the table, the user's row is left as it was and the empty one is made.
TEST(NetModalite, UneModaliteDeCodeCGDeLUtilisateurNEstPasLaReservee) {
    TBasesEcole b(false);
    const QString erreurs = b.Lire(FichierAncien<TypeNetModalite>(
        QStringLiteral("MODALITE"),
        {TypeNetModalite{4, OCMod_Utilisateur, 0, u"CG"_qs, u"La mienne"_qs}}));
    EXPECT_TRUE(erreurs.contains(u"Articles initiaux MODALITE"_qs)) << erreurs.toStdString();
    const TXiModalite &t = *b.Base->XiModalite;
    const uint32_t cg = t.NumeroDeCode(u"CG"_qs);
    EXPECT_EQ(t.Get(cg)->OrigineCreation, OCMod_Utilisateur);
    EXPECT_EQ(t.Get(cg)->Libelle, u"La mienne"_qs);
    EXPECT_EQ(t.NumeroModaliteCG(), 0u);
    EXPECT_NE(t.NumeroModaliteVide(), 0u);
}
