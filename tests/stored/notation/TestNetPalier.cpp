/*
 * Checks how stages are stored: the round trip, the exact bytes of a current record, the
 * conversion of the layout used before 2017, and which layout a product and version get. The
 * conversion test writes a list of old records, reads them into a base and finds each row again by
 * identifier. The last test only asks a base which stored table it registered, without reading any
 * data.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetPalier.h"

#include "school/notation/Palier.h"

#include <gtest/gtest.h>

namespace {

// Number 0 means that no row has this identifier; it becomes a null pointer here, so callers
// assert on the pointer before using it.
const TypePalier *PalierDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiPalier->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiPalier->GetArticleExistant(n) : nullptr;
}

} // namespace

TEST(NetPalier, AllerRetour) {
    TBasesEcole b;
    b.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4 😀"), 7, OCPA_Cycle4});
    b.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Mon palier"), -3, OCPA_Utilisateur});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The origin is stored before the order.
TEST(NetPalier, OctetsDeLEnregistrement) {
    // The order -2 is written as its 32-bit two's complement, FE FF FF FF when the low byte comes
    // first, so a negative order needs no separate sign.
    const TypeNetPalier p{5, QStringLiteral("P"), OCPA_Lycee, -2};
    EXPECT_EQ(OctetsEnregistrement(p).toHex().toStdString(),
              (OctetsU32(5) + OctetsChaine(QStringLiteral("P")) + QByteArray(1, char(OCPA_Lycee)) +
               OctetsU32(uint32_t(-2)))
                  .toHex()
                  .toStdString());
}

// Below 2017 the code gives the origin, compared exactly; the order is kept.
TEST(NetPalier, CodeDUnePalierAvant2017) {
    // The comparison minds case and length: "p1" and "P11" do not match "P1", and "P7" is a user
    // stage although "P4" and "P8" have origins of their own.
    const struct {
        const char16_t *code;
        TypeOrigineCreationPalier origine;
    } cas[] = {
        {u"P7", OCPA_Utilisateur},   {u"p1", OCPA_Utilisateur},  {u"", OCPA_Utilisateur},
        {u"P11", OCPA_Personnalise}, {u"PP", OCPA_Personnalise}, {u"P12", OCPA_Personnalise},
        {u"P1", OCPA_Cycle2},        {u"P4", OCPA_Lycee},        {u"P8", OCPA_BacProAdministratif},
    };
    QList<TypeNetPalierAvant2017> paliers;
    uint32_t ident = 0;
    for (const auto &c : cas) {
        TypeNetPalierAvant2017 p{};
        p.Ident = ++ident;
        p.Libelle = QStringLiteral("Palier %1").arg(ident);
        p.Code = QString::fromUtf16(c.code);
        // Orders run 10, 20, 30 and so on, so a row that took its neighbour's order would show up
        // below.
        p.Ordre = int32_t(ident * 10);
        p.EquivalenceCadreEuropeen = QStringLiteral("B1");
        p.DepuisXML = true;
        p.IdLPC = QStringLiteral("LPC");
        paliers.append(p);
    }
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetPalierAvant2017>(QStringLiteral("PALIER"), paliers))
                  .toStdString(),
              "");
    // The count starts again so that the second walk over the cases meets the identifiers given in
    // the first: the third case is row 3 both times.
    ident = 0;
    for (const auto &c : cas) {
        const TypePalier *lu = PalierDIdent(cible, ++ident);
        ASSERT_NE(lu, nullptr) << ident;
        EXPECT_EQ(lu->OrigineCreation, c.origine) << QString::fromUtf16(c.code).toStdString();
        EXPECT_EQ(lu->Ordre, int32_t(ident * 10));
    }
}

TEST(NetPalier, FormeEtVersionMinimale) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
        bool ancienne;
    };
    // Versions compare as numbers, so 27 comes before 2017 and takes the old layout. For
    // PKV_DORVANE the limit lies exactly between 11 and 12.
    const Cas cas[] = {
        {PKV_TAV, {27, 0, 0, 0}, true, true},       {PKV_TAV, {2017, 0, 0, 0}, true, false},
        {PKV_DORVANE, {12, 0, 0, 0}, true, true},   {PKV_DORVANE, {11, 0, 0, 0}, false, false},
        {PKV_TAV, {15, 0, 0, 0}, false, false},     {PKV_DIZUDO, {19, 0, 0, 0}, false, false},
        {PKV_NONASSIGNE, {5, 0, 0, 0}, true, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        TNetXi *t = b.Net->Table(QStringLiteral("PALIER"));
        EXPECT_EQ(t != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        // With no stored table there is no class to name, so the last column of such a case is not
        // looked at.
        if (t) {
            EXPECT_EQ(t->ClassName() == QStringLiteral("TNetPalierAvant2017"), c.ancienne)
                << c.version.EnChaine().toStdString();
        }
    }
}
