/*
 * Checks the stored form of DetachementCDT rows: the bytes of a record, a round trip, and the
 * reading of a record whose subject is not in the base. The sets of cycles get the most attention,
 * with values at both ends of their range, since a shifted bit or a reversed byte order would
 * still give a record of the right length.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetDetachementCDT.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

namespace {

// The round trip needs a real subject to refer to. Defaults come first, then the code and label
// that tell it apart.
uint32_t MatiereEssai(TBaseEcoleEssai &ABase) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = QStringLiteral("HG");
    m.Libelle = QStringLiteral("Histoire");
    return ABase.XiMatiere->Creer(m);
}

} // namespace

// The three cycle sets are their 8 bytes, bit n for cycle n.
TEST(NetDetachementCDT, OctetsDeLEnregistrement) {
    const TypeNetDetachementCDT d{5,
                                  12,
                                  2,
                                  TypeGenrePeriode::SemaineB,
                                  TypeDomaine::FromArray({1, 62}),
                                  7,
                                  TypeDomaine::FromArray({2}),
                                  TypeDomaine::FromArray({3, 8})};
    // Lowest byte first: {1, 62} sets bit 1 of the first byte, 0x02, and bit 6 of the last, 0x40,
    // as 62 = 7 * 8 + 6. {3, 8} gives 0x08, then 0x01 in the second byte. The explicit length 8 is
    // needed because the literals contain zero bytes, at which QByteArray would otherwise stop.
    const QByteArray attendu = OctetsU32(5) + OctetsU32(12) + OctetsU32(2) + QByteArray(1, '\x01') +
                               QByteArray("\x02\0\0\0\0\0\0\x40", 8) + OctetsU32(7) +
                               QByteArray("\x04\0\0\0\0\0\0\0", 8) +
                               QByteArray("\x08\x01\0\0\0\0\0\0", 8);
    EXPECT_EQ(OctetsEnregistrement(d).toHex().toStdString(), attendu.toHex().toStdString());
}

TEST(NetDetachementCDT, AllerRetour) {
    TBasesEcole b;
    const uint32_t matiere = MatiereEssai(*b.Base);
    b.Base->XiDetachementCDT->Creer(
        TypeDetachementCDT{0, 17, 3, TypeGenrePeriode::SemaineQ, TypeDomaine::FromArray({1, 5, 62}),
                           matiere, TypeDomaine::FromArray({5}), TypeDomaine::FromArray({1, 62})});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A subject the file lacks gives 0 and the translation error, the row still read; no table
// below 24.
TEST(NetDetachementCDT, MatiereAbsenteEtVersion) {
    // Apart from the identifier and the subject every field is zero or empty, so the subject is
    // the one reference that can be reported as 999.
    TypeNetDetachementCDT d{};
    d.Ident = 4;
    d.IdentMatiere = 999;
    TBasesEcole cible(false);
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetDetachementCDT>(QStringLiteral("DETACHEMENTCDT"), {d}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 999"))) << erreurs.toStdString();
    ASSERT_EQ(cible.Base->XiDetachementCDT->NombreArticles(), 1);
    // The temporary base lives until the end of the full expression, long enough for the pointer
    // to be compared.
    EXPECT_EQ(TBasesEcole(false, {23, 0, 0, 0}).Net->Table(QStringLiteral("DETACHEMENTCDT")),
              nullptr);
}
