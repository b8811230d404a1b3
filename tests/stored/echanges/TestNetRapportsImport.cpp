#include "stored/NetBaseEcoleEssai.h"

#include "stored/echanges/NetRapportsImport.h"
#include "stored/echanges/NetSourceImportAuto.h"

#include "school/echanges/FormatImportExport.h"
#include "school/echanges/RapportDImport.h"
#include "school/echanges/SourceImportAuto.h"
#include "school/etablissement/FichierExterne.h"

#include <gtest/gtest.h>

namespace {

// The external files have no stored form yet: made alike in every base.
uint32_t FichierImport(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("imports\\eleves.xml"), 10, QStringLiteral("cd")});
}

void PreparerCible(TBasesEcole &ACible) {
    FichierImport(*ACible.Base);
    RetirerFichiersExternes(ACible);
}

} // namespace

TEST(NetRapportsImport, AllerRetour) {
    TBasesEcole b;
    const uint32_t fichier = FichierImport(*b.Base);
    TypeFormatImportExport f{};
    f.Libelle = QStringLiteral("Élèves 😀");
    f.FormatDImport = true;
    f.GenreParametre = tpieSQL;
    f.Date = 45000.25;
    f.NumeroFichierExterne = fichier;
    b.Base->XiFormatImportExport->Creer(f);
    TypeRapportDImport r{};
    r.GenreImportExport = 7;
    r.Libelle = QStringLiteral("Import du matin");
    r.GenreRapport = tgrieRapportExport;
    r.Date = 45001.5;
    r.Createur = 3;
    r.NombreLignes = 120;
    r.NombreLignesEnErreur = 2;
    r.DescriptionErreur = QStringLiteral("Deux lignes sans nom");
    r.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV, PKV_QA};
    b.Base->XiRapportDImport->Creer(r);
    r.Libelle = QStringLiteral("Sans fichier");
    b.Base->XiRapportDImport->Creer(r);
    TypeSourceImportAuto s{};
    s.TypeDonnees = QStringLiteral("ELEVES");
    s.SansErreur = true;
    s.CheminFichier = QStringLiteral("..\\partage");
    s.NomFichier = QStringLiteral("eleves.xml");
    s.ProduitsUtilisateurs = TypeProduitsMessage{PKV_DIZUDO};
    b.Base->XiSourceImportAuto->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b, PreparerCible).toStdString(), "");
}

// The count of good lines and the error cause of an automatic import are never stored; its
// folder and file name come back as stored, however odd.
TEST(NetRapportsImport, SourceImportAutoSansResultat) {
    TBasesEcole source;
    TypeSourceImportAuto s{};
    s.TypeDonnees = QStringLiteral("PROFS");
    s.LignesOK = 40;
    s.CauseErreur = QStringLiteral("Fichier verrouillé");
    s.CheminFichier = QStringLiteral("../../etc");
    s.NomFichier = QStringLiteral("passwd");
    source.Base->XiSourceImportAuto->Creer(s);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(source.Ecrire()), QString());
    const TCardinalDynArray n = cible.Base->XiSourceImportAuto->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeSourceImportAuto *lu = cible.Base->XiSourceImportAuto->GetArticleExistant(n.first());
    EXPECT_EQ(lu->LignesOK, 0);
    EXPECT_TRUE(lu->CauseErreur.isEmpty());
    EXPECT_EQ(lu->CheminFichier, QStringLiteral("../../etc"));
    EXPECT_EQ(lu->NomFichier, QStringLiteral("passwd"));
}

// A saved format's file is required when read; its creator and products are written empty.
TEST(NetRapportsImport, FormatSansFichier) {
    TBasesEcole cible(false);
    const uint32_t fichier = FichierImport(*cible.Base);
    const TypeNetFormatImportExport sans{
        1, QStringLiteral("A"), true, tpieTexte, 45000, false, 0, 9, TypeProduitsMessage{PKV_TAV}};
    TypeNetFormatImportExport avec = sans;
    avec.Ident = 2;
    avec.Libelle = QStringLiteral("B");
    avec.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(fichier);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetFormatImportExport>(
        QStringLiteral("FORMATIMPORTEXPORT"), {sans, avec}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article inexistant")), 1) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiFormatImportExport->NombreArticles(), 2);
    avec.Createur = 0;
    avec.ProduitsUtilisateurs = {};
    const QByteArray table = TableDeSection(cible.Ecrire(), QStringLiteral("FORMATIMPORTEXPORT"));
    EXPECT_TRUE(table.contains(OctetsEnregistrement(avec))) << table.toHex().toStdString();
}

// Below 27 (14 in a QA base) a report held a label, a date, a creator and a required file:
// it reads as a detailed import report of no lines.
TEST(NetRapportsImport, RapportAncien) {
    for (const auto &[produit, version] : {std::pair{PKV_TAV, TypeVersion{26, 0, 0, 0}},
                                           std::pair{PKV_QA, TypeVersion{13, 0, 0, 0}}}) {
        SCOPED_TRACE(int(produit));
        TBasesEcole cible(false, version, produit);
        const uint32_t fichier = FichierImport(*cible.Base);
        const TypeNetRapportDImportQaAvant14_0_0 r{
            4,
            QStringLiteral("Ancien"),
            44000,
            2,
            cible.Base->XiFichierExterne->IdentDeNumero(fichier),
            TypeProduitsMessage{PKV_QA}};
        ASSERT_EQ(cible.Lire(FichierAncien<TypeNetRapportDImportQaAvant14_0_0>(
                      QStringLiteral("RAPPORTDIMPORT"), {r})),
                  QString());
        const TCardinalDynArray n = cible.Base->XiRapportDImport->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeRapportDImport *lu = cible.Base->XiRapportDImport->GetArticleExistant(n.first());
        EXPECT_EQ(lu->Libelle, QStringLiteral("Ancien"));
        EXPECT_EQ(lu->NumeroFichierExterne, fichier);
        EXPECT_EQ(lu->GenreRapport, tgrieRapportImportDetaille);
        EXPECT_EQ(lu->NombreLignes, 0);
        EXPECT_EQ(lu->Createur, 2u);
    }
}

TEST(NetRapportsImport, VersionsMinimales) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool format, rapport, source;
    };
    const Cas cas[] = {
        {PKV_TAV, {26, 0, 0, 0}, false, true, true},
        {PKV_TAV, {27, 0, 0, 0}, true, true, true},
        {PKV_TAV, {20, 0, 0, 0}, false, true, false},
        {PKV_DORVANE, {21, 0, 0, 0}, false, true, false},
        {PKV_QA, {13, 0, 0, 0}, false, true, true},
        {PKV_QA, {14, 0, 0, 0}, true, true, true},
        {PKV_QA, {9, 0, 0, 0}, false, false, false},
        {PKV_NONASSIGNE, {5, 0, 0, 0}, true, true, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        SCOPED_TRACE(std::to_string(int(c.produit)) + " " + c.version.EnChaine().toStdString());
        EXPECT_EQ(b.Net->Table(QStringLiteral("FORMATIMPORTEXPORT")) != nullptr, c.format);
        EXPECT_EQ(b.Net->Table(QStringLiteral("RAPPORTDIMPORT")) != nullptr, c.rapport);
        EXPECT_EQ(b.Net->Table(QStringLiteral("SOURCEIMPORTAUTO")) != nullptr, c.source);
    }
}
