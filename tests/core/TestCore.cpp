/*
 * Checks that the cipher's initial words come from the machine registry, with defaults when the
 * value is absent, and that opening the personal certificate store creates its folder.
 */
#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/MagasinCertificats.h"
#include "core/systeme/DossiersXdg.h"

#include "core/systeme/Registre.h"
#include <QDir>

#include <gtest/gtest.h>

// The secrets' cipher reads its initial words from the machine's settings.
TEST(Core, CleChiffrementSecretsDuRegistreMachine) {
    const QString nom = QStringLiteral("CleChiffrementSecrets");
    // Each group of four hex digits is one word: 0001 gives 1 and FFFF gives 65535.
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), nom,
                                 QStringLiteral("00010002000300040005FFFF"));
    // The words are kept after a first read, so they must be forgotten after each change of the
    // registry value.
    OublierCleChiffrementSecrets();
    const TypeValeursInitialesGenerateur lu = ValeursInitialesGenerateur();
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), nom);
    OublierCleChiffrementSecrets();
    EXPECT_EQ(lu, (TypeValeursInitialesGenerateur{1, 2, 3, 4, 5, 0xFFFF}));
    EXPECT_EQ(ValeursInitialesGenerateur(), ValeursInitialesGenerateurParDefaut);
}

// The user's personal store is made under the user's data folder.
TEST(Core, MagasinPersonnelSousLesDonneesUtilisateur) {
    const QString dossier = DossierDonneesUtilisateur() + QStringLiteral("/Orlek/Certificats/MY");
    // Removed first, so that the folder found below can come from the opening alone.
    QDir(dossier).removeRecursively();
    OuvrirMagasinSysteme(NomMagasinPersonnel, false);
    EXPECT_TRUE(QDir(dossier).exists());
}
