#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetDepotDocumentCasier.h"

#include "school/classes/Niveau.h"
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/DocumentCasier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// A locker document of the administration, last changed by nobody in particular.
uint32_t Document(TBaseEcoleEssai &ABase, double ADate) {
    TypeDocumentCasier d{};
    d.GenreDocument = GDC_DocPedagogique;
    d.GenreDepositaire = GIA_Administratif;
    d.GenreModifiant = GIA_Personnel;
    d.LienExterne.NatureDocument = DJ_URL;
    d.LienExterne.LibellePublie = QStringLiteral("Plan");
    d.Date = ADate;
    return ABase.XiDocumentCasier->Creer(d);
}

} // namespace

TEST(NetDepotDocumentCasier, OctetsDeLEnregistrement) {
    const TypeNetDepotDocumentCasier d{3, 4, DDC_Niveau, 5, SDC_ARelire, 45000.5};
    double date = 45000.5;
    const QByteArray attendu = OctetsU32(3) + OctetsU32(4) + QByteArray(1, '\x03') + OctetsU32(5) +
                               QByteArray(1, '\x02') +
                               QByteArray(reinterpret_cast<const char *>(&date), 8);
    EXPECT_EQ(OctetsEnregistrement(d).toHex().toStdString(), attendu.toHex().toStdString());
}

TEST(NetDepotDocumentCasier, AllerRetour) {
    TBasesEcole b;
    const uint32_t document = Document(*b.Base, 45100);
    const uint32_t niveau = b.Base->XiNiveau->TousLesNumeros().value(0);
    ASSERT_NE(niveau, 0u);
    b.Base->XiDepotDocumentCasier->Creer(
        TypeDepotDocumentCasier{0, document, DDC_Niveau, niveau, SDC_Lu, 45101.25});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The genres of the older layouts: a file of 26 never gives the level for its staff and
// teachers; a file of 25 knows only the authors' genres.
TEST(NetDepotDocumentCasier, GenresDesAnciennesFormes) {
    const struct {
        TypeDestinataireDocsCasiersAvant27 stocke;
        TypeDestinataireDocsCasiers lu;
    } avant27[] = {{DDCAv27_Classe, DDC_Classe},
                   {DDCAv27_Groupe, DDC_Groupe},
                   {DDCAv27_MaitreDeStage, DDC_MaitreDeStage},
                   {DDCAv27_Personnel, DDC_Personnel},
                   {DDCAv27_Professeur, DDC_Professeur},
                   {TypeDestinataireDocsCasiersAvant27(9), DDC_Niveau}};
    for (const auto &c : avant27) EXPECT_EQ(DestinataireDepuisAvant27(c.stocke), c.lu);
    const struct {
        TypeGenreIndividuAuteur stocke;
        TypeDestinataireDocsCasiers lu;
    } avant26[] = {{GIA_Personnel, DDC_Personnel},
                   {GIA_Professeur, DDC_Professeur},
                   {GIA_MaitreDeStage, DDC_MaitreDeStage},
                   {GIA_Administratif, DDC_Classe},
                   {GIA_Eleve, DDC_Classe}};
    for (const auto &c : avant26) EXPECT_EQ(DestinataireDepuisAvant26(c.stocke), c.lu);
}

// A deposit of 25 to a teacher: looked up among the teachers, dated by its document; of 26
// to the staff: read as the staff genre.
TEST(NetDepotDocumentCasier, AnciennesFormes) {
    {
        TBasesEcole cible(true, {25, 0, 0, 0});
        const uint32_t document = Document(*cible.Base, 44000.75);
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        TypeNetDepotDocumentCasierAvant26 d{
            1, cible.Base->XiDocumentCasier->IdentDeNumero(document), GIA_Professeur,
            cible.Base->XiProfesseur->IdentDeNumero(prof), SDC_Lu};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDepotDocumentCasierAvant26>(
                      QStringLiteral("DEPOTDOCUMENTCASIER"), {d})),
                  QString());
        ASSERT_EQ(cible.Base->XiDepotDocumentCasier->NombreArticles(), 1);
        const TypeDepotDocumentCasier *lu = cible.Base->XiDepotDocumentCasier->GetArticleExistant(
            cible.Base->XiDepotDocumentCasier->TousLesNumeros().first());
        EXPECT_EQ(lu->GenreDestinataire, DDC_Professeur);
        EXPECT_EQ(lu->NumeroDestinataire, prof);
        EXPECT_EQ(lu->Date, 44000.75);
    }
    TBasesEcole cible(false, {26, 0, 0, 0});
    TypeNetDepotDocumentCasierAvant27 d{1, 8, DDCAv27_Personnel, 9, SDC_NonLu, 45000};
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDepotDocumentCasierAvant27>(
        QStringLiteral("DEPOTDOCUMENTCASIER"), {d}));
    // Neither the document nor the staff member is in the file.
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 9"))) << erreurs.toStdString();
    ASSERT_EQ(cible.Base->XiDepotDocumentCasier->NombreArticles(), 1);
    EXPECT_EQ(cible.Base->XiDepotDocumentCasier
                  ->GetArticleExistant(cible.Base->XiDepotDocumentCasier->TousLesNumeros().first())
                  ->GenreDestinataire,
              DDC_Personnel);
}
