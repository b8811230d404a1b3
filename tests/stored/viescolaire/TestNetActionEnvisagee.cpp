/*
 * Checks the stored bytes of planned actions, their round trip, the fixed actions that a base
 * completes by itself, and the versions that store the table. The fixed actions are recognised by
 * their origin, so a row read from a file can take the place of one that would otherwise be made.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetActionEnvisagee.h"

#include "school/viescolaire/ActionEnvisagee.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const QString KTagActionEnvisagee = QStringLiteral("ACTIONENVISAGEE");
} // namespace

TEST(NetActionEnvisagee, OctetsEtAllerRetour) {
    // The identifier has four different bytes, so a change of byte order or width shows in the
    // comparison. The origin takes one byte here, between the identifier and the text.
    const TypeNetActionEnvisagee n{0x01020304, OCAE_AppelSAMU, u"Appel SAMU"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCAE_AppelSAMU)) +
               OctetsChaine(u"Appel SAMU"_qs))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiActionEnvisagee->Creer(
        TypeActionEnvisagee{0, OCAE_Utilisateur, u"Appel des parents é😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The five actions: none when only checking; a file's user "Appel Police" is given its origin
// (even when only checking nothing else happens to it); the others made once.
TEST(NetActionEnvisagee, ActionsFixes) {
    TBasesEcole b(false);
    TXiActionEnvisagee &t = *b.Base->XiActionEnvisagee;
    // With true the base only checks, so the empty table must stay empty.
    b.Base->TraiterArticlesInitiaux(TXiActionEnvisagee::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetActionEnvisagee>(
                         KTagActionEnvisagee,
                         {TypeNetActionEnvisagee{6, OCAE_Utilisateur, u"Appel Police"_qs}}))
                  .toStdString(),
              "");
    // Origin and label go together: finding a row by its origin and then comparing its label
    // catches two actions whose labels were exchanged.
    const struct {
        TypeOrigineCreationActionEnvisagee origine;
        const char16_t *libelle;
    } attendues[] = {{OCAE_AppelGendarmerie, u"Appel Gendarmerie"},
                     {OCAE_AppelPolice, u"Appel Police"},
                     {OCAE_AppelPompiers, u"Appel Pompiers"},
                     {OCAE_AppelSAMU, u"Appel SAMU"},
                     {OCAE_DepotPlainte, u"Dépôt de plainte"}};
    // The first pass looks at the table as Lire left it, already completed from one row to five;
    // the second asks for the completion again and must still find five.
    for (int passe = 0; passe < 2; ++passe) {
        if (passe) b.Base->TraiterArticlesInitiaux(TXiActionEnvisagee::ClassType(), false);
        ASSERT_EQ(t.NombreArticles(), 5) << passe;
        for (const auto &a : attendues) {
            const TCardinalDynArray n = t.TousLesNumeros();
            // Searched by origin because the order of the rows is not part of what is checked.
            const auto i = std::find_if(n.begin(), n.end(), [&](uint32_t N) {
                return t.Get(N)->OrigineCreation == a.origine;
            });
            ASSERT_NE(i, n.end()) << a.origine;
            EXPECT_EQ(t.Get(*i)->Libelle, QString::fromUtf16(a.libelle));
        }
    }
    // Identifier 6 still leads to the file's own row, now with the police origin: it was adopted,
    // not replaced by a new one.
    EXPECT_EQ(t.Get(t.NumeroDeIdent(6))->OrigineCreation, OCAE_AppelPolice);
}

TEST(NetActionEnvisagee, VersionMinimale) {
    EXPECT_EQ(CasStockageFaux(KTagActionEnvisagee, {{PKV_TAV, {24, 9, 0, 0}, false},
                                                    {PKV_TAV, {25, 0, 0, 0}, true},
                                                    {PKV_DIZUDO, {24, 0, 0, 0}, false},
                                                    {PKV_DORVANE, {25, 0, 0, 0}, true}}),
              QString());
}
