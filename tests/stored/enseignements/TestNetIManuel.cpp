/*
 * Checks the exact bytes of a stored digital textbook, then a round trip of one with
 * accented-range text, a link and a fractional date.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetIManuel.h"

#include "school/enseignements/IManuel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// The teacher is stored after its own fields.
TEST(NetIManuel, OctetsEtAllerRetour) {
    // The eight zero bytes are the date 0. The teacher, -3, closes the record as its unsigned
    // 32-bit form, FFFFFFFD, although TypeIManuel places it second.
    const TypeNetIManuel n{1, u"T"_qs, u"E"_qs, u"U"_qs, true, 2, 0, -3};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsChaine(u"T"_qs) + OctetsChaine(u"E"_qs) +
               OctetsChaine(u"U"_qs) + QByteArray(1, '\x01') + OctetsU32(2) + QByteArray(8, '\0') +
               OctetsU32(uint32_t(-3)))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiIManuel->Creer(TypeIManuel{0, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                                         u"Maths 6e 😀"_qs, u"9781234567897"_qs,
                                         u"https://x/c.png"_qs, true, 45000.5, 2});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
