#include "core/reseau/IdentiteMachine.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(IdentiteMachine, DecompositionDuNom) {
    const struct {
        const char *hote, *canonique, *nom, *domaine;
    } cas[] = {
        {"poste12", "poste12.lycee.local", "poste12", "lycee.local"},
        {"POSTE12", "poste12.lycee.local", "POSTE12", "lycee.local"},
        {"poste12", "poste12", "poste12", ""},
        {"poste12", "", "poste12", ""},
        // The canonical name of another machine (an alias) gives no domain.
        {"poste12", "serveur.lycee.local", "poste12", ""},
        {"poste1", "poste12.lycee.local", "poste1", ""},
        // A host name written with its domain.
        {"poste12.lycee.local", "", "poste12", "lycee.local"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.hote);
        QString nom, domaine;
        DecomposerNomMachine(c.hote, c.canonique, nom, domaine);
        EXPECT_EQ(nom.toStdString(), c.nom);
        EXPECT_EQ(domaine.toStdString(), c.domaine);
    }
}

TEST(IdentiteMachine, NomsDeCetteMachine) {
    char hote[256] = {};
    ASSERT_EQ(gethostname(hote, sizeof hote - 1), 0);
    EXPECT_EQ(NomHoteMachine().toStdString(), hote);
    QString nom, domaine;
    NomMachineEtDomaine(nom, domaine);
    EXPECT_EQ(NomDNSPoste(), domaine.isEmpty() ? nom : nom + '.' + domaine);
    EXPECT_EQ(NomCompletMachine(), NomDNSPoste());
    EXPECT_TRUE(QString::fromLocal8Bit(hote).startsWith(nom));
}
