/*
 * Checks a registry-like store kept in one INI file per root, using temporary folders in place of
 * the real configuration. Values are written, read back through the same key and name, then
 * deleted, and near misses must not be found. The temporary folders have to be set up before the
 * first call, since the file names depend on them.
 */
#include "core/systeme/Registre.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Registre, ValeursParRacine) {
    TDossiersXdgTemporaires dossiers;
    EXPECT_EQ(TRegistreOrlek::NomFichier(rrUtilisateur),
              dossiers.Chemin("config/Orlek/Registre.ini"));
    EXPECT_EQ(TRegistreOrlek::NomFichier(rrMachine), dossiers.Chemin("etc-xdg/Orlek/Registre.ini"));
    // Names may be full paths and hold the separators of the file's groups.
    const QString cle = QStringLiteral("Locales");
    // The slash, backslash, space and percent sign must survive being stored as an INI key.
    const QString nom = QStringLiteral("/opt/tav\\bin/tav 100%");
    QString v = QStringLiteral("inchangé");
    EXPECT_FALSE(TRegistreOrlek::LireChaine(rrUtilisateur, cle, nom, v));
    // A failed read leaves the caller's variable as it was, so a default can be placed there
    // beforehand.
    EXPECT_EQ(v, QStringLiteral("inchangé"));
    TRegistreOrlek::EcrireEntier(rrUtilisateur, cle, nom, 1036);
    TRegistreOrlek::EcrireChaine(rrUtilisateur, QStringLiteral("Parametres SMTP\\Compte"),
                                 QStringLiteral("Hôte"), QStringLiteral("smtp.exemple.fr"));
    int64_t n = 0;
    EXPECT_TRUE(TRegistreOrlek::LireEntier(rrUtilisateur, cle, nom, n));
    EXPECT_EQ(n, 1036);
    // "/opt/tav" is only the beginning of the stored name; finding it would mean the name had been
    // cut at a separator.
    EXPECT_FALSE(TRegistreOrlek::LireEntier(rrUtilisateur, cle, QStringLiteral("/opt/tav"), n));
    // The value was written under the user root, and the machine root does not fall back to it.
    EXPECT_FALSE(TRegistreOrlek::LireEntier(rrMachine, cle, nom, n));
    EXPECT_TRUE(TRegistreOrlek::LireChaine(rrUtilisateur, QStringLiteral("Parametres SMTP\\Compte"),
                                           QStringLiteral("Hôte"), v));
    EXPECT_EQ(v, QStringLiteral("smtp.exemple.fr"));
    // A value stored under the subkey "Compte" is not visible from its parent key.
    EXPECT_FALSE(TRegistreOrlek::LireChaine(rrUtilisateur, QStringLiteral("Parametres SMTP"),
                                            QStringLiteral("Hôte"), v));
    // A word is not a number.
    EXPECT_FALSE(TRegistreOrlek::LireEntier(
        rrUtilisateur, QStringLiteral("Parametres SMTP\\Compte"), QStringLiteral("Hôte"), n));
    EXPECT_TRUE(TRegistreOrlek::SupprimerValeur(rrUtilisateur, cle, nom));
    // The result tells whether there was something to delete, so a second deletion gives false.
    EXPECT_FALSE(TRegistreOrlek::SupprimerValeur(rrUtilisateur, cle, nom));
    EXPECT_FALSE(TRegistreOrlek::LireEntier(rrUtilisateur, cle, nom, n));
}

TEST(Registre, UnMagasinQuOnNePeutEcrire) {
    TDossiersXdgTemporaires dossiers;
    // A file stands where the folder should be.
    QDir().mkpath(dossiers.Chemin("etc-xdg"));
    // With a plain file at this path the folder cannot be created, so the write has to fail by
    // exception instead of losing the value silently.
    QFile f(dossiers.Chemin("etc-xdg/Orlek"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(TRegistreOrlek::EcrireChaine(
                     rrMachine, QStringLiteral("SurchargeRepertoiresWindows"),
                     QStringLiteral("CSIDL_COMMON_APPDATA"), QStringLiteral("/srv")),
                 ERegistreErreur);
}

} // namespace
