/*
 * Checks the round trip of a group, the reading of the two older layouts and the making of the
 * empty group. Older records start zeroed, get a few fields, are written by FichierAncien and read
 * into a base of the matching version, after which GroupeDeNom finds the group and
 * TIdentifiantsPartenairesLus shows the recovered partner identifiers. The last test reads no file
 * and runs TraiterArticlesInitiaux on bases of its own.
 */
#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetGroupe.h"

#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"

#include "core/graphisme/Couleurs.h"

#include <gtest/gtest.h>

namespace {

TypeNetGroupeAvant26 Avant26(uint32_t AIdent, const QString &ANom, const QString &APartenaire) {
    TypeNetGroupeAvant26 g{};
    g.Ident = AIdent;
    g.NomTav = ANom;
    // From G3 this gives G3-D. The two names differ so that a swap would show, and this one is
    // filled because a group without it may become the empty group, which loses its names.
    g.NomDorvane = ANom + QStringLiteral("-D");
    g.Effectif = 12;
    g.IDPartenaire = APartenaire;
    return g;
}

// Goes through the table by number and compares NomTav only; null when no group has the name.
const TypeGroupe *GroupeDeNom(const TBasesEcole &AB, const QString &ANom) {
    for (const uint32_t n : AB.Base->XiGroupe->TousLesNumeros())
        if (AB.Base->XiGroupe->GetArticleExistant(n)->NomTav == ANom)
            return AB.Base->XiGroupe->GetArticleExistant(n);
    return nullptr;
}

} // namespace

TEST(NetGroupe, AllerRetour) {
    TBasesEcole b;
    TypeGroupe g;
    b.Base->XiGroupe->ValeursParDefautDe(g);
    g.NomTav = QStringLiteral("G1 😀");
    g.NomDorvane = QStringLiteral("Groupe 1");
    g.CreeDansTav = true;
    g.Effectif = 14;
    g.Couleur = 0x123456;
    g.CreeParRepartition = true;
    g.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau3EME();
    g.GenreNotation = TypeGenreNotation::Annuelle;
    g.NomGroupeGEP = QStringLiteral("GEP");
    g.MAJAutoDepuisTav = true;
    b.Base->XiGroupe->Creer(g);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Files of 25 and 26 recover the partner identifiers; the colour of 25 is light yellow, that of
// 26 is stored; a file of 24 has no action and drops the identifier.
TEST(NetGroupe, AnciennesFormes) {
    {
        TBasesEcole cible(false, {25, 0, 0, 0}, PKV_TAV, 8);
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetGroupeAvant26>(
                          u"GROUPE"_qs, {Avant26(3, u"G3"_qs, u"ID-G3"_qs)}))
                      .toStdString(),
                  "");
        ASSERT_NE(GroupeDeNom(cible, u"G3"_qs), nullptr);
        // Avant26 gives the record no colour, so this value comes from the read.
        EXPECT_EQ(GroupeDeNom(cible, u"G3"_qs)->Couleur, CouleurRGB(255, 255, 153));
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        ASSERT_EQ(ids.Identifiants.size(), 1);
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Groupe);
        EXPECT_EQ(ids.Identifiants[0].Valeur, u"ID-G3"_qs);
    }
    {
        TBasesEcole cible(false, {26, 0, 0, 0}, PKV_TAV, 8);
        TypeNetGroupeAvant27 g{};
        g.Ident = 4;
        g.NomTav = u"G4"_qs;
        g.NomDorvane = u"G4-D"_qs;
        // Unlike the light yellow given to files of 25, so the test can tell a stored colour from
        // a replaced one.
        g.Couleur = 0x00ABCDEF;
        g.IDPartenaire = u"ID-G4"_qs;
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetGroupeAvant27>(u"GROUPE"_qs, {g})).toStdString(),
                  "");
        ASSERT_NE(GroupeDeNom(cible, u"G4"_qs), nullptr);
        EXPECT_EQ(GroupeDeNom(cible, u"G4"_qs)->Couleur, 0x00ABCDEF);
        EXPECT_EQ(TIdentifiantsPartenairesLus(*cible.Base).Identifiants.size(), 1);
    }
    // Same record and layout as for 25, so only the version explains that no identifier row
    // appears.
    TBasesEcole cible(false, {24, 0, 0, 0}, PKV_TAV, 8);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetGroupeAvant26>(u"GROUPE"_qs,
                                                            {Avant26(3, u"G3"_qs, u"ID-G3"_qs)}))
                  .toStdString(),
              "");
    EXPECT_NE(GroupeDeNom(cible, u"G3"_qs), nullptr);
    EXPECT_TRUE(TIdentifiantsPartenairesLus(*cible.Base).Identifiants.isEmpty());
}

// The empty group: made in a bare base, found again by origin, nothing made when only
// checking; a user's group without a Dorvane name takes the role, its names emptied.
TEST(NetGroupe, GroupeVide) {
    TBasesEcole b(false);
    TXiGroupe &t = *b.Base->XiGroupe;
    b.Base->TraiterArticlesInitiaux(TXiGroupe::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    b.Base->TraiterArticlesInitiaux(TXiGroupe::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(t.NumeroGroupeVide())->OrigineCreation, OCGr_Vide);
    b.Base->TraiterArticlesInitiaux(TXiGroupe::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);

    TBasesEcole u(false);
    TypeGroupe g;
    u.Base->XiGroupe->ValeursParDefautDe(g);
    // NomDorvane stays at its default, and that is what lets this group take the role even though
    // NomTav is filled.
    g.NomTav = u"Tav"_qs;
    const uint32_t n = u.Base->XiGroupe->Creer(g);
    u.Base->TraiterArticlesInitiaux(TXiGroupe::ClassType(), false);
    EXPECT_EQ(u.Base->XiGroupe->NombreArticles(), 1);
    // The number is still n, so the user's record itself was changed and no second one made.
    EXPECT_EQ(u.Base->XiGroupe->NumeroGroupeVide(), n);
    EXPECT_EQ(u.Base->XiGroupe->GetArticleExistant(n)->OrigineCreation, OCGr_Vide);
    EXPECT_TRUE(u.Base->XiGroupe->GetArticleExistant(n)->NomTav.isEmpty());
}
