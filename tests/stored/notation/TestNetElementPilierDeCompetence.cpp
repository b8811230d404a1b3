/*
 * Checks how the elements of a pillar go into a stored base and come back: a round trip, the bytes
 * of one record, the layout used below 2017, a genre that is not known, and the product versions
 * that have the table. The tests fill a TBasesEcole with rows, then round-trip it or make it read
 * a file built from hand-filled records. A record names its stage and its pillar or group by
 * identifier while a row holds numbers, so the targets are created first and their identifiers
 * looked up.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetElementPilierDeCompetence.h"

#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

namespace {

const QString KTagElementPilier = QStringLiteral("ELEMENTPILIERDECOMPETENCE");

// Returns the row's number, not its stored identifier. The accent and the emoji make a round trip
// cover text outside ASCII and a character that takes two UTF-16 units.
uint32_t CreerPilierDesElements(TBasesEcole &AB) {
    return AB.Base->XiPilierDeCompetence->Creer(
        TypePilierDeCompetence{0, OCPIL_Utilisateur, QStringLiteral("MAÎT"),
                               QStringLiteral("Maîtrise 😀"), 1, TGPC_Standard});
}

uint32_t CreerPalierDesElements(TBasesEcole &AB) {
    return AB.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 3"), 4, OCPA_Utilisateur});
}

// Turns a row's number into the identifier a stored record carries; taking the common table type
// lets pillars and stages share it.
uint32_t IdentDElement(TXiClientServeur_ &ATable, uint32_t ANumero) {
    return ATable.IdentDeNumero(ANumero);
}

// Gives nullptr for no row and for more than one, so a caller's null check also proves that the
// record was read exactly once.
const TypeElementPilierDeCompetence *SeulElementPilier(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiElementPilierDeCompetence->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiElementPilierDeCompetence->GetArticleExistant(n.first())
                         : nullptr;
}

} // namespace

// An element of a pillar and one of a group of subjects, every field set.
TEST(NetElementPilierDeCompetence, AllerRetour) {
    TBasesEcole b;
    const uint32_t palier = CreerPalierDesElements(b);
    const uint32_t pilier = CreerPilierDesElements(b);
    // On an empty list value(0) gives 0 instead of failing, and the next line turns that 0 into a
    // test failure.
    const uint32_t groupe = b.Base->XiMetaMatiere->TousLesNumeros().value(0);
    ASSERT_NE(groupe, 0u);
    b.Base->XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
        0, GR_PilierDeCompetence, pilier, palier, 2, QStringLiteral("Lire 😀"),
        QStringLiteral("Lecture"), OCCOM_EDUSCOL});
    // The second row covers what the first leaves out: the other genre, a negative order and an
    // empty report-card label.
    b.Base->XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
        0, GR_Metamatiere, groupe, palier, -1, QStringLiteral("Écrire"), QString(), OCCOM_ORLEK});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetElementPilierDeCompetence, OctetsDeLEnregistrement) {
    // The three identifiers differ, so two fields written in the wrong order would show. The order
    // -2 is expected as the unsigned 32-bit value 0xFFFFFFFE, the genre and the origin as one byte
    // each.
    const TypeNetElementPilierDeCompetence e{
        3, GR_Metamatiere, 7, 9, -2, QStringLiteral("L"), QStringLiteral("B"), OCCOM_BO};
    EXPECT_EQ(OctetsEnregistrement(e).toHex().toStdString(),
              (OctetsU32(3) + QByteArray(1, char(GR_Metamatiere)) + OctetsU32(7) + OctetsU32(9) +
               OctetsU32(uint32_t(-2)) + OctetsChaine(QStringLiteral("L")) +
               OctetsChaine(QStringLiteral("B")) + QByteArray(1, char(OCCOM_BO)))
                  .toHex()
                  .toStdString());
}

// Below 2017 every element is a user's element of its pillar, without a report-card label.
TEST(NetElementPilierDeCompetence, LuAvant2017) {
    for (const TypeVersion &version : {TypeVersion{26, 0, 0, 0}, TypeVersion{27, 0, 0, 0}}) {
        TBasesEcole cible(false, version);
        const uint32_t palier = CreerPalierDesElements(cible);
        const uint32_t pilier = CreerPilierDesElements(cible);
        // This layout names the pillar directly, without a genre. CodeReference and DepuisXML are
        // set to show that they leave no trace: the label for the report card stays empty and the
        // origin stays the user's, even with DepuisXML true.
        TypeNetElementPilierDeCompetenceAvant2017 e{};
        e.Ident = 1;
        e.IdentPilierDeCompetence = IdentDElement(*cible.Base->XiPilierDeCompetence, pilier);
        e.IdentPalier = IdentDElement(*cible.Base->XiPalier, palier);
        e.Ordre = 5;
        e.CodeReference = QStringLiteral("C1");
        e.Libelle = QStringLiteral("Compter");
        e.DepuisXML = true;
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetElementPilierDeCompetenceAvant2017>(
                          KTagElementPilier, {e}))
                      .toStdString(),
                  "");
        const TypeElementPilierDeCompetence *lu = SeulElementPilier(cible);
        ASSERT_NE(lu, nullptr) << version.EnChaine().toStdString();
        EXPECT_EQ(lu->GenreReferentiel, GR_PilierDeCompetence);
        // The record held identifiers; the row must hold the numbers of this base.
        EXPECT_EQ(lu->NumeroReferentiel, pilier);
        EXPECT_EQ(lu->NumeroPalier, palier);
        EXPECT_EQ(lu->Ordre, 5);
        EXPECT_EQ(lu->Libelle, QStringLiteral("Compter"));
        EXPECT_TRUE(lu->LibelleBulletin.isEmpty());
        EXPECT_EQ(lu->OrigineCreation, OCCOM_Utilisateur);
    }
}

// A genre beyond both gives no referential and one error; the stage is still translated.
TEST(NetElementPilierDeCompetence, GenreInconnu) {
    TBasesEcole cible(false);
    const uint32_t palier = CreerPalierDesElements(cible);
    TypeNetElementPilierDeCompetence e{};
    e.Ident = 1;
    e.GenreReferentiel = TypeGenreReferentiel(2);
    // Not zero, so the one error expected comes from the genre and not from an empty reference.
    e.IdentReferentiel = 5;
    e.IdentPalier = IdentDElement(*cible.Base->XiPalier, palier);
    e.Libelle = QStringLiteral("X");
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetElementPilierDeCompetence>(KTagElementPilier, {e}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Referentiel inexistant")), 1) << erreurs.toStdString();
    const TypeElementPilierDeCompetence *lu = SeulElementPilier(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroReferentiel, 0u);
    EXPECT_EQ(lu->NumeroPalier, palier);
}

TEST(NetElementPilierDeCompetence, FormeEtVersionMinimale) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
        bool ancienne;
    };
    // The cases sit on both sides of each product's lowest version: 16 against 15 for PKV_TAV, 10
    // against 9 for PKV_DORVANE, 20 against 19 for PKV_DIZUDO. Only 2017 takes the current form;
    // where nothing is stored, the last value is not looked at.
    const Cas cas[] = {
        {PKV_TAV, {26, 0, 0, 0}, true, true},       {PKV_TAV, {2017, 0, 0, 0}, true, false},
        {PKV_TAV, {16, 0, 0, 0}, true, true},       {PKV_TAV, {15, 0, 0, 0}, false, false},
        {PKV_DORVANE, {10, 0, 0, 0}, true, true},   {PKV_DORVANE, {9, 0, 0, 0}, false, false},
        {PKV_DIZUDO, {19, 0, 0, 0}, false, false},  {PKV_DIZUDO, {20, 0, 0, 0}, true, true},
        {PKV_NONASSIGNE, {5, 0, 0, 0}, true, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        TNetXi *t = b.Net->Table(KTagElementPilier);
        EXPECT_EQ(t != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        if (t) {
            // The class name tells which of the two forms the version chose; it can be asked only
            // when the table exists.
            EXPECT_EQ(t->ClassName() == QStringLiteral("TNetElementPilierDeCompetenceAvant2017"),
                      c.ancienne)
                << c.version.EnChaine().toStdString();
        }
    }
}
