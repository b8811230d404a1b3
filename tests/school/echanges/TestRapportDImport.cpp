/*
 * Checks how import reports are named, looked up by label and tied to their files. The naming
 * functions are static and are tested without a base; the other tests create reports and external
 * files through the fixture's two helpers, then query the report table. Each of those tests works
 * in its own base, since the expected answers depend on which rows exist at the moment of the
 * call.
 */
#include "school/echanges/RapportDImport.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/echanges/ImportExportRapport.h"
#include "school/echanges/ImportSource.h"
#include "school/etablissement/FichierExterne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRapportsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRapportDImport &Rapports = *Base->XiRapportDImport;

    uint32_t Rapport(const QString &ALibelle, TypeGenreRapportImportExport AGenre, double ADate,
                     uint32_t AFichier = 0) {
        TypeRapportDImport r{};
        r.Libelle = ALibelle;
        r.GenreRapport = AGenre;
        r.Date = ADate;
        r.NumeroFichierExterne = AFichier;
        return Rapports.Creer(r);
    }
    uint32_t Fichier(uint32_t AGenre, const QString &AChemin) {
        return Base->XiFichierExterne->Creer(TypeFichierExterne{0, AGenre, AChemin, 1, QString()});
    }
};
} // namespace

// The prefix is M or A for a manual or automatic import, a short name for the source, then the
// given text: tsiLDAP, false and "L" give "M" + "LDAP" + "L". The clipboard and separated text
// share "ASCII", while tsiBaseOrlek appears under its enumerator's name.
TEST(RapportDImport, NomsDeFichiers) {
    const struct {
        TypeSourceImport source;
        bool automatique;
        const char16_t *prefixe;
    } cas[] = {
        {tsiClipboard, false, u"MASCIIL"},
        {tsiTexteAvecSeparateur, true, u"AASCIIL"},
        {tsiLDAP, false, u"MLDAPL"},
        {tsiSQL, true, u"ASQLL"},
        {tsiBaseOrlek, false, u"MtsiBaseOrlekL"},
    };
    for (const auto &c : cas) {
        const QString prefixe = QString::fromUtf16(c.prefixe);
        EXPECT_EQ(TXiRapportDImport::PrefixeRapportArchive(c.source, c.automatique, u"L"_s),
                  prefixe);
        EXPECT_EQ(TXiRapportDImport::NomFichierRapportArchive(c.source, c.automatique, u"L"_s),
                  prefixe + u".zip"_s);
    }
    EXPECT_EQ(TXiRapportDImport::NomFichierRapport(u"Import 3e"_s), u"Import 3e.xml"_s);
}

// Reports of one label and date coexist; the detailed lookup skips the other kinds and
// answers the earliest.
TEST_F(TRapportsEssai, RapportDetailleDeLibelle) {
    const uint32_t archive = Rapport(u"Import"_s, tgrieRapportImportArchive, 10);
    const uint32_t export_ = Rapport(u"Import"_s, tgrieRapportExport, 10);
    // Both existing reports bear the label, but neither is a detailed import report, so nothing is
    // found.
    EXPECT_EQ(Rapports.NumeroRapportDetailleDeLibelle(u"Import"_s), 0u);
    EXPECT_NE(archive, export_);

    // The date 30 report is created before the two of date 20, so an answer based on creation
    // order alone would fail below.
    const uint32_t tardif = Rapport(u"Import"_s, tgrieRapportImportDetaille, 30);
    const uint32_t jumeau1 = Rapport(u"Import"_s, tgrieRapportImportDetaille, 20);
    const uint32_t jumeau2 = Rapport(u"Import"_s, tgrieRapportImportDetaille, 20);
    EXPECT_NE(jumeau1, jumeau2);
    // The twins tie on date 20; the first one created is expected.
    EXPECT_EQ(Rapports.NumeroRapportDetailleDeLibelle(u"Import"_s), jumeau1);
    EXPECT_EQ(Rapports.NumeroRapportDetailleDeLibelle(u"Autre"_s), 0u);

    Rapports.Supprimer(TCardinalDynArray{jumeau1, jumeau2});
    EXPECT_EQ(Rapports.NumeroRapportDetailleDeLibelle(u"Import"_s), tardif);
}

// The attached file counts only when a report file (genre 8) carries its file name.
TEST_F(TRapportsEssai, RapportAvecFichier) {
    const uint32_t plat = Fichier(8, u"Rapport1.xml"_s);
    // Only the last part of the path counts: this one comes down to Rapport2.zip, which the genre
    // 8 file created below also bears.
    const uint32_t dossier = Fichier(3, u"Archives\\2024\\Rapport2.zip"_s);
    const uint32_t lecteur = Fichier(4, u"C:Rapport3.xml"_s);
    Fichier(8, u"Rapport2.zip"_s);
    // The name would do, but the genre is 5 and no genre 8 file is called Rapport4.xml.
    const uint32_t autreGenre = Fichier(5, u"Rapport4.xml"_s);

    const struct {
        uint32_t fichier;
        bool attendu;
    } cas[] = {{plat, true}, {dossier, true}, {lecteur, false}, {autreGenre, false}, {0, false}};
    uint32_t rapportLecteur = 0;
    for (const auto &c : cas) {
        // The file number in the label keeps the reports apart by name, and the case of file 0
        // gives a report with no attachment.
        const uint32_t r =
            Rapport(u"R"_s + QString::number(c.fichier), tgrieRapportImportArchive, 1, c.fichier);
        EXPECT_EQ(Rapports.RapportAvecFichier(r), c.attendu) << c.fichier;
        if (c.fichier == lecteur) rapportLecteur = r;
    }
    // After a drive letter too, the file name is what follows the colon.
    Fichier(8, u"Rapport3.xml"_s);
    // The report itself has not changed since it answered false; the new genre 8 file alone turns
    // the answer to true.
    EXPECT_TRUE(Rapports.RapportAvecFichier(rapportLecteur));
    EXPECT_FALSE(Rapports.RapportAvecFichier(999));
}
