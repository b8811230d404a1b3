/*
 * Checks pillars of competence in their current stored form and in the two older ones, before 27
 * and before 2017. The older records carry no genre, so reading them has to work it out from the
 * origin and the code, and most cases here probe that choice. Rows read from old files are found
 * again by their stored identifier. The remaining tests cover the exact bytes, a damaged record,
 * and which product and version store the table and in which form.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetPilierDeCompetence.h"

#include "school/classes/Niveau.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

namespace {

const QString KTagPilier = QStringLiteral("PILIERDECOMPETENCE");

// Goes from the stored identifier to the table's number, then to the row. A number of 0 means the
// identifier is unknown and gives null, so GetArticleExistant is never asked for row 0.
const TypePilierDeCompetence *PilierDeCompetenceDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiPilierDeCompetence->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiPilierDeCompetence->GetArticleExistant(n) : nullptr;
}

} // namespace

TEST(NetPilierDeCompetence, AllerRetour) {
    TBasesEcole b;
    TXiPilierDeCompetence &t = *b.Base->XiPilierDeCompetence;
    t.Creer(TypePilierDeCompetence{0, OCPIL_LF, QStringLiteral("D1.1"),
                                   QStringLiteral("Langue française 😀"), 1, TGPC_Standard});
    t.Creer(TypePilierDeCompetence{0, OCPIL_LVE, QStringLiteral("D1.2"),
                                   QStringLiteral("Langues vivantes"), 2, TGPC_LVE});
    // The negative order checks that the sign survives storage, as the order is written in an
    // unsigned 32-bit form.
    t.Creer(TypePilierDeCompetence{0, OCPIL_Utilisateur, QStringLiteral("NUM"),
                                   QStringLiteral("Numérique"), -4, TGPC_CompetenceNumerique});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Fixes the field order and widths: the origin and the genre take one byte each, the identifier
// and the order four. The order -3 is expected as the unsigned value 0xFFFFFFFD. Changing the
// layout would make files already written unreadable, and a round trip alone would not show it.
TEST(NetPilierDeCompetence, OctetsDeLEnregistrement) {
    const TypeNetPilierDeCompetence p{6,  OCPIL_CITOY, QStringLiteral("C"), QStringLiteral("L"),
                                      -3, TGPC_LVE};
    EXPECT_EQ(OctetsEnregistrement(p).toHex().toStdString(),
              (OctetsU32(6) + QByteArray(1, char(OCPIL_CITOY)) + OctetsChaine(QStringLiteral("C")) +
               OctetsChaine(QStringLiteral("L")) + OctetsU32(uint32_t(-3)) +
               QByteArray(1, char(TGPC_LVE)))
                  .toHex()
                  .toStdString());
}

// Below 27 the old framework's origins become "old" but the user's and information
// literacy's; the genre comes from the remapped origin and the code, compared exactly.
TEST(NetPilierDeCompetence, LuAvant27) {
    using O = TypeOrigineCreationPilierAvant27;
    // The old origin is remapped first, and the code counts only if the result is OCPIL_ANCIEN.
    // OCPIL_CSCT with "LVE-A2" therefore becomes a language pillar, while OCPIL_LVE_A2 with plain
    // "LVE" does not. OCPIL_INFCOM and OCPIL_Utilisateur keep their origin, so the same "LVE-A2"
    // leaves them standard. The lower-case "lve-a2" shows that case matters.
    const struct {
        O origine;
        const char16_t *code;
        TypeOrigineCreationPilier attendue;
        TypeGenrePilierDeCompetence genre;
    } cas[] = {
        {O::OCPIL_LVE_A2, u"LVE-A2", OCPIL_ANCIEN, TGPC_LVE},
        {O::OCPIL_LVE_A2, u"LVE", OCPIL_ANCIEN, TGPC_Standard},
        {O::OCPIL_CSCT, u"LVE-A2", OCPIL_ANCIEN, TGPC_LVE},
        {O::OCPIL_MATH, u"lve-a2", OCPIL_ANCIEN, TGPC_Standard},
        {O::OCPIL_INFCOM, u"LVE-A2", OCPIL_INFCOM, TGPC_Standard},
        {O::OCPIL_Utilisateur, u"LVE-A2", OCPIL_Utilisateur, TGPC_Standard},
        {O::OCPIL_CIVIQ, u"CIVIQ", OCPIL_ANCIEN, TGPC_Standard},
    };
    // Codes are unique in the table: each case is read into its own base.
    for (const auto &c : cas) {
        TypeNetPilierDeCompetenceAvant27 p{};
        p.Ident = 7;
        p.OrigineCreation = c.origine;
        p.Code = QString::fromUtf16(c.code);
        p.Libelle = QStringLiteral("Pilier");
        p.LibelleCourt = QStringLiteral("P");
        p.Ordre = 3;
        p.SousItemAutorise = true;
        p.DepuisXML = true;
        TBasesEcole cible(false, {26, 0, 0, 0});
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetPilierDeCompetenceAvant27>(KTagPilier, {p}))
                      .toStdString(),
                  "");
        const TypePilierDeCompetence *lu = PilierDeCompetenceDIdent(cible, 7);
        ASSERT_NE(lu, nullptr) << int(c.origine);
        EXPECT_EQ(lu->OrigineCreation, c.attendue) << int(c.origine) << " " << p.Code.toStdString();
        EXPECT_EQ(lu->Genre, c.genre) << int(c.origine) << " " << p.Code.toStdString();
        EXPECT_EQ(lu->Code, p.Code);
        EXPECT_EQ(lu->Libelle, QStringLiteral("Pilier"));
        EXPECT_EQ(lu->Ordre, 3);
    }
}

// From 27 below 2017 the origin is kept; a modern-language origin gives its genre whatever the
// code.
TEST(NetPilierDeCompetence, LuAvant2017) {
    // Row 1 is a language pillar by its origin, despite the code "X". Row 2 is one by its code,
    // under OCPIL_ANCIEN. Row 3 has another origin and stays standard; the trailing space in its
    // code also keeps it distinct from row 2's, since both rows share one table.
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetPilierDeCompetenceAvant2017>(
                      KTagPilier, {{1, OCPIL_LVE, QStringLiteral("X"), QStringLiteral("Langues"),
                                    QStringLiteral("LV"), 3, true},
                                   {2, OCPIL_ANCIEN, QStringLiteral("LVE-A2"), QStringLiteral("A2"),
                                    QString(), 4, false},
                                   {3, OCPIL_MATHINFO, QStringLiteral("LVE-A2 "),
                                    QStringLiteral("M"), QString(), 5, false}}))
                  .toStdString(),
              "");
    const struct {
        uint32_t ident;
        TypeOrigineCreationPilier origine;
        TypeGenrePilierDeCompetence genre;
    } attendus[] = {
        {1, OCPIL_LVE, TGPC_LVE}, {2, OCPIL_ANCIEN, TGPC_LVE}, {3, OCPIL_MATHINFO, TGPC_Standard}};
    for (const auto &a : attendus) {
        const TypePilierDeCompetence *lu = PilierDeCompetenceDIdent(cible, a.ident);
        ASSERT_NE(lu, nullptr) << a.ident;
        EXPECT_EQ(lu->OrigineCreation, a.origine) << a.ident;
        EXPECT_EQ(lu->Genre, a.genre) << a.ident;
    }
}

// A damaged pillar record is refused naming its table; the other tables read whole.
TEST(NetPilierDeCompetence, EnregistrementEndommage) {
    TBasesEcole b;
    b.Base->XiPilierDeCompetence->Creer(TypePilierDeCompetence{
        0, OCPIL_LF, QStringLiteral("D1"), QStringLiteral("Langue"), 1, TGPC_Standard});
    const QByteArray section = b.Ecrire();
    // Starts without the default content, so the rows counted below must come from the file.
    TBasesEcole cible(false);
    const QString erreurs =
        cible.Lire(Endommager<TypeNetPilierDeCompetence>(section, KTagPilier, 0));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("PILIERDECOMPETENCE - Canary article non vérifié")))
        << erreurs.toStdString();
    // Counts equal to the source's show that the damage costs no rows in these two neighbouring
    // tables.
    EXPECT_EQ(cible.Base->XiNiveau->NombreArticles(), b.Base->XiNiveau->NombreArticles());
    EXPECT_EQ(cible.Base->XiPalier->NombreArticles(), b.Base->XiPalier->NombreArticles());
}

TEST(NetPilierDeCompetence, FormeEtVersionMinimale) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
        const char *forme;
    };
    // The first stored version depends on the product: 16 for PKV_TAV, where 15 has no table, and
    // 10 for PKV_DORVANE, where 9 has none. PKV_NONASSIGNE stores it even at 5. The form follows
    // the version: 26 and below use the oldest, 27 the middle one, 2017 the current one.
    const Cas cas[] = {
        {PKV_TAV, {26, 0, 0, 0}, true, "TNetPilierDeCompetenceAvant27"},
        {PKV_TAV, {27, 0, 0, 0}, true, "TNetPilierDeCompetenceAvant2017"},
        {PKV_TAV, {2017, 0, 0, 0}, true, "TNetPilierDeCompetence"},
        {PKV_TAV, {16, 0, 0, 0}, true, "TNetPilierDeCompetenceAvant27"},
        {PKV_TAV, {15, 0, 0, 0}, false, ""},
        {PKV_DORVANE, {10, 0, 0, 0}, true, "TNetPilierDeCompetenceAvant27"},
        {PKV_DORVANE, {9, 0, 0, 0}, false, ""},
        {PKV_DIZUDO, {19, 0, 0, 0}, false, ""},
        {PKV_NONASSIGNE, {5, 0, 0, 0}, true, "TNetPilierDeCompetenceAvant27"},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        TNetXi *t = b.Net->Table(KTagPilier);
        EXPECT_EQ(t != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        // Cases without a table have no form to compare, and the pointer is null there.
        if (t) {
            EXPECT_EQ(t->ClassName().toStdString(), c.forme);
        }
    }
}
