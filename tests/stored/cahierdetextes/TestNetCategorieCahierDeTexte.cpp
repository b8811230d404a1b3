/*
 * Covers the stored form of the categories and the creation of the predefined ones. The first test
 * fixes the round trip and the exact bytes of a record. The next two run the initial-rows manager
 * on a base that starts without categories, or with one made by a user, and look at the rows it
 * leaves. The last asks for the table under several products and versions.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetCategorieCahierDeTexte.h"

#include "school/cahierdetextes/CategorieCahierDeTexte.h"

#include <gtest/gtest.h>

namespace {

const QString KTagCategorie = QStringLiteral("CATEGORIECAHIERDETEXTE");

// A new manager is made at each call, so a repeated run can only learn from the rows in the base
// what already exists.
void CategoriesInitiales(const TBasesEcole &AB, bool AVerificationSeule) {
    Creer<TGestionnaireArticlesInitiauxCategorieCahierDeTexte>(AB.Base.get(), KTagCategorie)
        ->CreerArticlesInitiaux(AVerificationSeule);
}

// Defaults are filled in first so that the label is the one field a test chooses; the returned row
// number lets the caller follow that row later.
uint32_t CreerCategorie(const TBasesEcole &AB, const QString &ALibelle) {
    TypeCategorieCahierDeTexte c;
    AB.Base->XiCategorieCahierDeTexte->ValeursParDefautDe(c);
    c.Libelle = ALibelle;
    return AB.Base->XiCategorieCahierDeTexte->Creer(c);
}

} // namespace

TEST(NetCategorieCahierDeTexte, AllerRetourEtOctets) {
    TBasesEcole b;
    CreerCategorie(b, QStringLiteral("Sortie 😀"));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // The record is the identifier, one byte for the origin, then the label, with nothing in
    // between. Comparing hexadecimal text keeps a failure readable.
    EXPECT_EQ(
        OctetsEnregistrement(TypeNetCategorieCahierDeTexte{4, OCCCDT_Pre_TP, QStringLiteral("TP")})
            .toHex()
            .toStdString(),
        (OctetsU32(4) + QByteArray(1, char(OCCCDT_Pre_TP)) + OctetsChaine(QStringLiteral("TP")))
            .toHex()
            .toStdString());
}

// A base without any category gets the nine, in order, each with its origin; a second run
// makes nothing; the check-only flag makes nothing.
TEST(NetCategorieCahierDeTexte, CategoriesPredefinies) {
    const struct {
        TypeOrigineCreationCategorieCahierDeTexte origine;
        const char16_t *libelle;
    } attendues[] = {{OCCCDT_Pre_Cours, u"Cours"},
                     {OCCCDT_Pre_Correction, u"Correction"},
                     {OCCCDT_Pre_Devoir, u"Devoir sur table"},
                     {OCCCDT_Pre_Interro, u"Interrogation orale"},
                     {OCCCDT_Pre_TD, u"Travaux dirigés"},
                     {OCCCDT_Pre_TP, u"Travaux pratiques"},
                     {OCCCDT_Pre_Evaluation, u"Évaluation de compétences"},
                     {OCCCDT_Pre_EPI, u"EPI"},
                     {OCCCDT_Pre_AP, u"AP"}};
    TBasesEcole b(false);
    TXiCategorieCahierDeTexte &t = *b.Base->XiCategorieCahierDeTexte;
    ASSERT_EQ(t.NombreArticles(), 0);
    // The check-only run must come while the table is empty: after the real run, a count that does
    // not move would prove nothing about the flag.
    CategoriesInitiales(b, true);
    EXPECT_EQ(t.NombreArticles(), 0);
    CategoriesInitiales(b, false);
    const TCardinalDynArray numeros = t.TousLesNumeros();
    // The loop below indexes attendues with positions of numeros, so a differing size has to stop
    // the test before it reads past the array.
    ASSERT_EQ(numeros.size(), qsizetype(std::size(attendues)));
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        const TypeCategorieCahierDeTexte &c = *t.GetArticleExistant(numeros[i]);
        EXPECT_EQ(c.OrigineCreation, attendues[i].origine) << i;
        EXPECT_EQ(c.Libelle, QString::fromUtf16(attendues[i].libelle)) << i;
    }
    CategoriesInitiales(b, false);
    EXPECT_EQ(t.NombreArticles(), qsizetype(std::size(attendues)));
}

// A user's category of a fixed label, whatever its case and accents, becomes the predefined one
// with the fixed label; no second one is made.
TEST(NetCategorieCahierDeTexte, CategorieDeLUtilisateur) {
    for (const QString &libelle :
         {QStringLiteral("Travaux dirigés"), QStringLiteral("travaux DIRIGÉS"),
          QStringLiteral("Travaux diriges")}) {
        TBasesEcole b(false);
        // The number of the user's row is kept to show that this very row is adopted rather than
        // replaced by a new one.
        const uint32_t n = CreerCategorie(b, libelle);
        CategoriesInitiales(b, false);
        TXiCategorieCahierDeTexte &t = *b.Base->XiCategorieCahierDeTexte;
        // One adopted row plus eight created ones make nine; a duplicate of the user's label would
        // make ten.
        EXPECT_EQ(t.NombreArticles(), 9) << libelle.toStdString();
        EXPECT_EQ(t.NumeroCategoriePredefinie(OCCCDT_Pre_TD), n) << libelle.toStdString();
        EXPECT_EQ(t.GetArticleExistant(n)->Libelle, QStringLiteral("Travaux dirigés"));
    }
}

TEST(NetCategorieCahierDeTexte, VersionMinimale) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {{PKV_TAV, {19, 0, 0, 0}, false},
               {PKV_TAV, {20, 0, 0, 0}, true},
               {PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DORVANE, {5, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        // A null table means that this version does not store it. The threshold depends on the
        // product: 19 is too low for the first two listed, while 5 is already enough for the last.
        EXPECT_EQ(b.Net->Table(KTagCategorie) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
