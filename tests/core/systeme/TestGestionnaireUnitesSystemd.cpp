#include "core/systeme/GestionnaireUnitesSystemd.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// A unit file is the owner's only, written new or over a file readable by all, whatever the
// umask.
TEST(GestionnaireUnitesSystemd, FichierDUniteReserveAuProprietaire) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    TVariablesTemporaires variables;
    variables.Definir("XDG_CONFIG_HOME", dossier.path());
    const mode_t masqueAvant = ::umask(022);
    TGestionnaireUnitesSystemd unites;
    const QString chemin =
        QDir(TGestionnaireUnitesSystemd::DossierUnites()).filePath(QStringLiteral("essai.service"));
    ASSERT_TRUE(chemin.startsWith(dossier.path()));
    for (const bool existant : {false, true}) {
        if (existant) ::chmod(QFile::encodeName(chemin).constData(), 0644);
        TErreurGestionnaireUnites erreur;
        EXPECT_TRUE(unites.EcrireFichier(
            QStringLiteral("essai.service"),
            QStringLiteral("[Service]\nExecStart=\"/bin/x\" \"secret\"\n"), erreur))
            << erreur.Texte.toStdString();
        struct stat etat {};
        ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, mode_t(0600)) << existant;
        QString contenu;
        EXPECT_TRUE(unites.LireFichier(QStringLiteral("essai.service"), contenu));
        EXPECT_TRUE(contenu.contains(QStringLiteral("\"secret\"")));
    }
    ::umask(masqueAvant);
}
