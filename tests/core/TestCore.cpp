#include "core/crypto/ChiffrementSecrets.h"
#include "core/systeme/Registre.h"

#include <gtest/gtest.h>

// The secrets' cipher reads its initial words from the machine's settings.
TEST(Core, CleChiffrementSecretsDuRegistreMachine) {
    const QString nom = QStringLiteral("CleChiffrementSecrets");
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), nom,
                                 QStringLiteral("00010002000300040005FFFF"));
    OublierCleChiffrementSecrets();
    const TypeValeursInitialesGenerateur lu = ValeursInitialesGenerateur();
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), nom);
    OublierCleChiffrementSecrets();
    EXPECT_EQ(lu, (TypeValeursInitialesGenerateur{1, 2, 3, 4, 5, 0xFFFF}));
    EXPECT_EQ(ValeursInitialesGenerateur(), ValeursInitialesGenerateurParDefaut);
}
