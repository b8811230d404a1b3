/*
 * Checks how a Windows rights text becomes Unix ownership and modes. Each accepted text ends as
 * the same owner-only pair, 0600 for files and 0700 for folders, whatever accounts it names. Each
 * refused one raises the same EINVAL message, so the message does not tell which part was wrong.
 */
#include "core/crypto/DroitsWindows.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(DroitsWindows, TextesAcceptesDonnentLeProprietaireSeul) {
    for (const char *texte :
         {"D:NO_ACCESS_CONTROL", "D:(A;;GA;;;OW)", "D:P(A;OICI;GA;;;SY)(A;;0x1F01FF;;;BA)",
          "D:PAI(A;;GRGW;;;CO)(D;;GA;;;OW)"}) {
        SCOPED_TRACE(texte);
        TPtr<IDroitsWindows> d = CreerDroitsWindows(QString::fromLatin1(texte), false);
        TypeAttributsSecurite *a = d->GetAttributsSecurite();
        EXPECT_EQ(a->Longueur, 24u);
        // Fatal, because the next lines dereference this pointer; it must be the very descriptor
        // the object hands out, not an equal copy.
        ASSERT_EQ(a->DescripteurSecurite, d->GetDescripteurSecurite());
        EXPECT_EQ(a->DescripteurSecurite->ModeFichier, 0600u);
        EXPECT_EQ(a->DescripteurSecurite->ModeDossier, 0700u);
        EXPECT_EQ(a->DescripteurSecurite->Proprietaire, uint32_t(geteuid()));
        EXPECT_FALSE(a->HeriterHandle);
    }
    EXPECT_TRUE(CreerDroitsWindows(QStringLiteral("D:NO_ACCESS_CONTROL"), true)
                    ->GetAttributsSecurite()
                    ->HeriterHandle);
}

TEST(DroitsWindows, TextesRefuses) {
    // Other accounts (WD everyone, NS network service, AU authenticated users) or texts that
    // are not a DACL the rights cannot keep to the owner.
    for (const char *texte :
         {"", "D:", "D:no_access_control", "D:(A;;GA;;;WD)", "D:(A;;GA;;;OW)(A;;GR;;;NS)",
          "O:BAD:(A;;GA;;;OW)", "D:(A;;GA;;;OW", "D:(A;;GA;;;AU)", "n'importe quoi"}) {
        SCOPED_TRACE(texte);
        try {
            CreerDroitsWindows(QString::fromLatin1(texte), false);
            // A non-fatal failure lets the loop go on to the remaining texts, and SCOPED_TRACE
            // names the one that was accepted.
            ADD_FAILURE() << "accepté";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Le descripteur de sécurité n'a pas pu être créé "
                                                  "[0x00000016] : Argument invalide"));
        }
    }
}
