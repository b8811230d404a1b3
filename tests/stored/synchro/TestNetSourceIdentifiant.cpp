/*
 * Checks how the sources of identifiers are stored and how a base gets its fixed ones. Product and
 * version together decide whether the table exists and which record layout it reads, so the cases
 * build their target base from both. Rows are built with the layout the case expects, read into a
 * bare base, then found again by name. The last test needs no file: it runs the creation of the
 * initial records directly.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetSourceIdentifiant.h"

#include "school/synchro/SourceIdentifiant.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSource = QStringLiteral("SOURCEIDENTIFIANT");

// Returns the first source with that exact name, or null if there is none, so callers assert on
// the result before using it.
const TypeSourceIdentifiant *SourceLue(const TBasesEcole &ACible, const QString &ANom) {
    TXiSourceIdentifiant &t = *ACible.Base->XiSourceIdentifiant;
    for (const uint32_t n : t.TousLesNumeros())
        if (t.GetArticleExistant(n)->Nom == ANom) return t.GetArticleExistant(n);
    return nullptr;
}

} // namespace

TEST(NetSourceIdentifiant, AllerRetour) {
    TBasesEcole b;
    b.Base->XiSourceIdentifiant->Creer(TypeSourceIdentifiant{
        0, QStringLiteral("Annuaire 😀"), QStringLiteral("int-1"), gsiServicesCloud});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Each layout by product and version, and the kind a source stored as unknown reads with.
TEST(NetSourceIdentifiant, CouchesSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        QByteArray fichier;
        QString interne;
        TypeGenreSourceIdentifiant genre;
    };
    // With PKV_TAV, an unknown kind reads as gsiPartenaire, but a known one such as
    // gsiAnneeAnterieure is kept. The 27.3 layout holds neither kind nor internal identifier, and
    // gives gsiPartenaire and an empty text. With PKV_QA the kind is stored without the internal
    // identifier, and unknown stays unknown.
    const Cas cas[] = {
        {PKV_TAV,
         {2017, 0, 2, 0},
         FichierAncien<TypeNetSourceIdentifiant>(
             KTagSource, {{1, QStringLiteral("S"), QStringLiteral("x"), gsiInconnu}}),
         QStringLiteral("x"),
         gsiPartenaire},
        {PKV_TAV,
         {2017, 0, 2, 0},
         FichierAncien<TypeNetSourceIdentifiant>(
             KTagSource, {{1, QStringLiteral("S"), QString(), gsiAnneeAnterieure}}),
         QString(),
         gsiAnneeAnterieure},
        {PKV_TAV,
         {27, 3, 0, 0},
         FichierAncien<TypeNetSourceIdentifiantAvantAjoutGenre>(KTagSource,
                                                                {{1, QStringLiteral("S")}}),
         QString(),
         gsiPartenaire},
        {PKV_QA,
         {2017, 0, 0, 0},
         FichierAncien<TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne>(
             KTagSource, {{1, QStringLiteral("S"), gsiInconnu}}),
         QString(),
         gsiInconnu},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::to_string(int(c.produit)) + " " + c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version, c.produit);
        EXPECT_EQ(cible.Lire(c.fichier), QString());
        const TypeSourceIdentifiant *s = SourceLue(cible, QStringLiteral("S"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IdentifiantInterne, c.interne);
        EXPECT_EQ(s->Genre, c.genre);
    }
}

// A null table means the product does not store sources at that version. The pairs frame each
// threshold: absent at 26 and present at 27 for PKV_TAV, absent at 14 and present at 15 for
// PKV_QA.
TEST(NetSourceIdentifiant, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{26, 0, 0, 0}, false},
          std::tuple{PKV_TAV, TypeVersion{27, 0, 0, 0}, true},
          std::tuple{PKV_QA, TypeVersion{14, 0, 0, 0}, false},
          std::tuple{PKV_QA, TypeVersion{15, 0, 0, 0}, true},
          std::tuple{PKV_NONASSIGNE, TypeVersion{5, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(KTagSource) != nullptr, stocke)
            << int(produit) << " " << version.EnChaine().toStdString();
    }
}

// A new base gets "ADFS" and "CAS", as delegating the authentication, even from a check-only
// run; a user's source already named "CAS" is kept as it is; a second run makes nothing.
TEST(NetSourceIdentifiant, SourcesFixes) {
    TBasesEcole b(false);
    TXiSourceIdentifiant &t = *b.Base->XiSourceIdentifiant;
    ASSERT_EQ(t.NombreArticles(), 0);
    // Created before the first run, with a kind and an internal identifier of its own, so that
    // overwriting it would show.
    const uint32_t cas = t.Creer(
        TypeSourceIdentifiant{0, QStringLiteral("CAS"), QStringLiteral("ent-7"), gsiPartenaire});
    // The check-only run must come first: after a full run "ADFS" would already exist, and its
    // creation by a check-only run would go untested. The count is 2 after both passes: the user's
    // "CAS" plus one "ADFS".
    for (const bool verificationSeule : {true, false}) {
        SCOPED_TRACE(verificationSeule);
        b.Base->TraiterArticlesInitiaux(TXiSourceIdentifiant::ClassType(), verificationSeule);
        ASSERT_EQ(t.NombreArticles(), 2);
        const TypeSourceIdentifiant *adfs = SourceLue(b, QStringLiteral("ADFS"));
        ASSERT_NE(adfs, nullptr);
        EXPECT_EQ(adfs->Genre, gsiDelegationAuthentification);
        EXPECT_TRUE(adfs->IdentifiantInterne.isEmpty());
        // The same number shows that the record was neither replaced nor joined by a second one
        // under that name.
        EXPECT_EQ(t.NumeroDeNom(QStringLiteral("CAS")), cas);
        EXPECT_EQ(t.GetArticleExistant(cas)->Genre, gsiPartenaire);
        EXPECT_EQ(t.GetArticleExistant(cas)->IdentifiantInterne, QStringLiteral("ent-7"));
    }
}
