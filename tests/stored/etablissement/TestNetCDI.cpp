/*
 * Checks that a CDI row comes back from a written base, that the bytes of its record keep their
 * order, and that bases below 2017.0.1 are read with a record that has no account field.
 * PortailEssai supplies the filled row for the writing test and the values for the old record.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetCDI.h"

#include "school/etablissement/CDI.h"

#include <gtest/gtest.h>

namespace {

TypeCDI PortailEssai() {
    TypeCDI c{};
    c.Nom = QStringLiteral("Portail 😀");
    c.Description = QStringLiteral("Documentation");
    c.Url = QStringLiteral("https://cdi.example/");
    c.UrlService = QStringLiteral("https://cdi.example/ws");
    // The account is filled in, so the writing test would notice its loss.
    c.Identifiant = QStringLiteral("compte");
    c.DelegationAuth = true;
    c.Editeur = EC_Esidoc;
    c.Options = TypeOptionsCDI{OC_AutoriserRecuperationInfosCompte};
    return c;
}

} // namespace

TEST(NetCDI, AllerRetour) {
    TBasesEcole b;
    b.Base->XiCDI->Creer(PortailEssai());
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The options are one byte after the publisher's.
TEST(NetCDI, OctetsDeLEnregistrement) {
    const TypeNetCDI c{
        2,         QStringLiteral("N"), QString(),
        QString(), QString(),           QStringLiteral("I"),
        true,      EC_Esidoc,           TypeOptionsCDI{OC_AutoriserRecuperationInfosCompte}};
    // "N" and "I" enclose three empty strings, so a string written out of turn changes the bytes.
    // The last three fields take one byte each: the Boolean, the publisher and the options, where
    // the single option gives 1.
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(),
              (OctetsU32(2) + OctetsChaine(QStringLiteral("N")) + OctetsChaine(QString()) +
               OctetsChaine(QString()) + OctetsChaine(QString()) +
               OctetsChaine(QStringLiteral("I")) + QByteArray(1, char(1)) +
               QByteArray(1, char(EC_Esidoc)) + QByteArray(1, char(1)))
                  .toHex()
                  .toStdString());
}

// Below 2017.0.1 the portal account is not stored and reads empty; 2017.0.1 has it.
TEST(NetCDI, LuAvant2017_0_1) {
    // One version just below the limit and one of the older numbering; both must choose the old
    // record.
    for (const TypeVersion &version : {TypeVersion{2017, 0, 0, 0}, TypeVersion{26, 0, 0, 0}}) {
        TBasesEcole cible(false, version);
        const TypeCDI p = PortailEssai();
        // The record goes straight from UrlService to DelegationAuth; p.Identifiant is not passed,
        // which is why an empty account is expected.
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetCDIAvant2017_0_1>(
                          QStringLiteral("CDI"), {{4, p.Nom, p.Description, p.Url, p.UrlService,
                                                   p.DelegationAuth, p.Editeur, p.Options}}))
                      .toStdString(),
                  "");
        // The count is asserted first because first() needs a list that is not empty.
        ASSERT_EQ(cible.Base->XiCDI->NombreArticles(), 1) << version.EnChaine().toStdString();
        const TypeCDI &lu =
            *cible.Base->XiCDI->GetArticleExistant(cible.Base->XiCDI->TousLesNumeros().first());
        EXPECT_EQ(lu.Nom, p.Nom);
        EXPECT_EQ(lu.UrlService, p.UrlService);
        EXPECT_TRUE(lu.Identifiant.isEmpty());
        EXPECT_TRUE(lu.DelegationAuth);
        EXPECT_EQ(lu.Options, p.Options);
    }
    TBasesEcole b(true, {2017, 0, 1, 0});
    // The limit itself belongs to the current layout: at exactly 2017.0.1.0 the table class must
    // already be the current one.
    EXPECT_EQ(b.Net->Table(QStringLiteral("CDI"))->ClassName(), QStringLiteral("TNetCDI"));
}
