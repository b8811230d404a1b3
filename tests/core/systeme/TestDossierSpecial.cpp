/*
 * Checks how a resolver turns a root, a level, option bits and a subfolder into a path, and which
 * of those folders then exist on disk. The fixture supplies temporary XDG folders and one
 * application information object. A test first changes that object or the registry, then builds a
 * resolver on it. Some tests also hand over an execution context, whose kind and name add levels
 * below the version, and whose name must not lead out of them.
 */
#include "core/systeme/DossierSpecial.h"

#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/InformationApplicationTest.h"
#include "core/systeme/Path.h"
#include "core/systeme/Registre.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The test framework builds a new fixture for each test, so a country or product set on FInfo does
// not reach the next one. FDossiers is declared first: it is in place before FInfo is built and
// outlives it.
class DossierSpecial : public ::testing::Test {
protected:
    TPtr<TDossierSpecial> Resolveur(const TPtr<IContexteExecution> &AContexte = nullptr) {
        // The resolver gets the fixture's own object through its interface, so what a test sets on
        // FInfo before this call shapes the paths. A null context is the ordinary case.
        return Creer<TDossierSpecial>(TPtr<IInformationApplication>(FInfo.get()), AContexte);
    }
    QString Donnees(const QString &AReste) const {
        // An empty remainder gives the company's folder itself, with its final slash.
        return FDossiers.Chemin("donnees/Orlek/") + AReste;
    }

    TDossiersXdgTemporaires FDossiers;
    TPtr<TInformationApplicationTest> FInfo = Creer<TInformationApplicationTest>();
};

TEST_F(DossierSpecial, NiveauxSousLesDossiersXdg) {
    const TPtr<TDossierSpecial> d = Resolveur();
    // Made at start-up: versioned, with the country.
    EXPECT_EQ(d->GetDossierApplication(), Donnees("Tav/Client/VERSION 2017-0/FR/"));
    EXPECT_TRUE(QFileInfo(d->GetDossierApplication()).isDir());
    // Levels add up from the root: common data, application level and "Journaux" give Orlek/,
    // Tav/, Client/, then Journaux/. Under the documents root, "Mes bases" stands where the
    // application's name would be. The country appears only when its option is given.
    const struct {
        uint8_t racine;
        TypeNiveauDossierSpecial niveau;
        uint8_t options;
        const char *sousDossier;
        QString attendu;
    } cas[] = {
        {RacineDonneesCommunes, NDS_Societe, 0, "", Donnees("")},
        {RacineDonneesCommunes, NDS_Produit, 0, "", Donnees("Tav/")},
        {RacineDonneesCommunes, NDS_Application, 0, "Journaux", Donnees("Tav/Client/Journaux/")},
        {RacineDonneesCommunes, NDS_ApplicationCommun, 0, "",
         Donnees("Tav/Client/TOUTES VERSIONS/")},
        {RacineDonneesCommunes, NDS_AppliVersionnee, OptionDossierPays, "",
         Donnees("Tav/Client/VERSION 2017-0/FR/")},
        {RacineDocuments, NDS_Application, 0, "",
         FDossiers.Chemin("maison/Documents/Orlek/Tav/Mes bases/")},
        {RacineTemporaire, NDS_Produit, 0, "", TPath::GetDossierTemporaire() + "Orlek/Tav/"},
        // No such root: the family's folder in the user's state folder, without levels.
        {7, NDS_Application, 0, "x", FDossiers.Chemin("etat/Orlek/x/")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.attendu.toStdString());
        EXPECT_EQ(d->GetDossier(c.racine, c.niveau, c.options, QString::fromUtf8(c.sousDossier)),
                  c.attendu);
    }
    // The loop above asked for this path with no options, and asking alone makes no folder.
    EXPECT_FALSE(QFileInfo::exists(Donnees("Tav/Client/TOUTES VERSIONS")));
    // The given name takes the place of "Client", and the create option makes the folder during
    // the call.
    EXPECT_EQ(d->GetDossierNomme("Autre", RacineDonneesCommunes, NDS_ApplicationCommun,
                                 OptionDossierCreer, ""),
              Donnees("Tav/Autre/TOUTES VERSIONS/"));
    EXPECT_TRUE(QFileInfo(Donnees("Tav/Autre/TOUTES VERSIONS")).isDir());
    // Setting the folder replaces the computed one and also makes it on disk.
    d->SetDossierApplication(FDossiers.Chemin("ailleurs/"));
    EXPECT_EQ(d->GetDossierApplication(), FDossiers.Chemin("ailleurs/"));
    EXPECT_TRUE(QFileInfo(FDossiers.Chemin("ailleurs")).isDir());
}

// Only the first two version numbers count: {2017, 0, 2, 10} gives "VERSION 2017-0". The text is
// added in brackets when it says more than the first number, so "2017" adds nothing and "2017 bis"
// does.
TEST_F(DossierSpecial, DossierDeVersion) {
    EXPECT_EQ(TDossierSpecial::NomDossierVersion({2017, 0, 2, 10}, QString()),
              QStringLiteral("VERSION 2017-0"));
    EXPECT_EQ(TDossierSpecial::NomDossierVersion({2017, 0, 2, 10}, QStringLiteral("2017")),
              QStringLiteral("VERSION 2017-0"));
    EXPECT_EQ(TDossierSpecial::NomDossierVersion({2017, 1}, QStringLiteral("2017 bis")),
              QStringLiteral("VERSION 2017-1 (2017 bis)"));
    // Set before the resolver is built. The expected path loses the country along with the
    // version.
    FInfo->FProduit = PKV_OUTIL;
    // The tool has no version level.
    EXPECT_EQ(Resolveur()->GetDossierApplication(), Donnees("Tav/Client/"));
}

TEST_F(DossierSpecial, SurchargeDesRacines) {
    const QString cle = QStringLiteral("SurchargeRepertoiresWindows");
    // Present but empty: the system's folder.
    TRegistreOrlek::EcrireChaine(rrMachine, cle, QStringLiteral("CSIDL_COMMON_APPDATA"), QString());
    // The value has no final slash; the resolver adds the separator before the company level,
    // giving "docs/Orlek/".
    TRegistreOrlek::EcrireChaine(rrMachine, cle, QStringLiteral("CSIDL_MYDOCUMENTS"),
                                 FDossiers.Chemin("docs"));
    const TPtr<TDossierSpecial> d = Resolveur();
    EXPECT_EQ(d->GetDossier(RacineDonneesCommunes, NDS_Societe, 0, ""), Donnees(""));
    EXPECT_EQ(d->GetDossier(RacineDocuments, NDS_Societe, 0, ""), FDossiers.Chemin("docs/Orlek/"));
    TRegistreOrlek::EcrireChaine(rrMachine, cle, QStringLiteral("CSIDL_COMMON_APPDATA"),
                                 FDossiers.Chemin("srv"));
    // A new resolver is built for the changed root, as d was made while the value was still empty.
    EXPECT_EQ(Resolveur()->GetDossierApplication(),
              FDossiers.Chemin("srv/Orlek/Tav/Client/VERSION 2017-0/FR/"));
    // The program's path becomes a single folder name: each slash turns into "#" and the ".exe"
    // ending is dropped. The free function follows the same registry override as the resolver.
    EXPECT_EQ(GetDossierInterneApplication(QStringLiteral("/opt/tav/bin/tav.exe")),
              FDossiers.Chemin("srv/Orlek/_Interne/Applications/#opt#tav#bin#tav/"));
}

TEST_F(DossierSpecial, DossiersDesContextes) {
    // Stops before the country, because the last row expects none: a context without a kind gives
    // the bare version folder, while a null context, as in the first test, gives the country's
    // folder.
    const QString base = Donnees("Tav/Client/VERSION 2017-0/");
    FInfo->FPays = ITALIE;
    const struct {
        TypeGenreContexteExecution genre;
        QString attendu;
    } cas[] = {
        {gceServeur, base + "IT/Serveurs/Lycée/"},
        {gcePlanning, base + "IT/Plannings/Lycée/"},
        {gceInstallation, base + "IT/Installations/Lycée/"},
        {gceAucun, base},
    };
    for (const auto &c : cas) {
        const TPtr<IContexteExecution> contexte(
            Creer<TContexteExecutionTest>(c.genre, "Lycée").get());
        EXPECT_EQ(Resolveur(contexte)->GetDossierApplication(), c.attendu);
    }
}

TEST_F(DossierSpecial, UnNomDeContexteNeSortPasDeSonDossier) {
    // The name comes from outside (the command line): it names one folder inside the kind's.
    const char *refuses[] = {"../Autre", "/etc", "a/../../b", "..\\b", "C:\\b"};
    for (const char *nom : refuses) {
        const TPtr<IContexteExecution> contexte(
            Creer<TContexteExecutionTest>(gceServeur, QString::fromUtf8(nom)).get());
        // The name is refused at construction as well as on a direct request, so neither way
        // yields a path outside. Backslashes and drive letters are refused too, though they are
        // ordinary characters in file names on this system.
        EXPECT_THROW(Resolveur(contexte), EArgumentException) << nom;
        EXPECT_THROW(Resolveur()->GetDossierContexte(contexte), EArgumentException) << nom;
    }
    // An empty name is the kind's own folder.
    const TPtr<IContexteExecution> sansNom(Creer<TContexteExecutionTest>(gceServeur, "").get());
    EXPECT_TRUE(Resolveur()->GetDossierContexte(sansNom).endsWith("/Serveurs/"))
        << Resolveur()->GetDossierContexte(sansNom).toStdString();
    // Without a kind the name is not used.
    const TPtr<IContexteExecution> sansGenre(Creer<TContexteExecutionTest>(gceAucun, "..").get());
    EXPECT_EQ(Resolveur(sansGenre)->GetDossierApplication(), Donnees("Tav/Client/VERSION 2017-0/"));
}

} // namespace
