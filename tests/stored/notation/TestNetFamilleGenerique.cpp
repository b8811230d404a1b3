/*
 * Checks the stored forms of two tables. Both go through a round trip; the first also has the
 * bytes of one record compared, the second the versions in which its table exists.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetExecutionDevoirKiosque.h"
#include "stored/notation/NetFamilleGenerique.h"

#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/notation/FamilleGenerique.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

TEST(NetFamilleGenerique, AllerRetour) {
    TBasesEcole b;
    TypeFamilleGenerique f{};
    f.Libelle = QStringLiteral("Encouragements 😀");
    f.NumeroProfesseur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiFamilleGenerique->Creer(f);
    // The same structure is used again for a row without a teacher, so the round trip covers a
    // reference that is set and one that is 0.
    f.Libelle = QStringLiteral("De l'établissement");
    f.NumeroProfesseur = 0;
    b.Base->XiFamilleGenerique->Creer(f);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The label is stored before the teacher, the reverse of the row.
TEST(NetFamilleGenerique, OctetsDeLEnregistrement) {
    TypeNetFamilleGenerique f{};
    f.Ident = 7;
    f.Libelle = QStringLiteral("A");
    f.IdentProfesseur = 9;
    // The single zero byte between the identifier 7 and the label is a field that f{} left at 0.
    EXPECT_EQ(
        OctetsEnregistrement(f).toHex().toStdString(),
        (OctetsU32(7) + QByteArray(1, char(0)) + OctetsChaine(QStringLiteral("A")) + OctetsU32(9))
            .toHex()
            .toStdString());
}

TEST(NetExecutionDevoirKiosque, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiExecutionDevoirKiosque->Creer(TypeExecutionDevoirKiosque{
        0, 45000.5, 45010.25, QStringLiteral("{\"id\":1} 😀"), QStringLiteral("https://k/s")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // Versions compare by number, so 27 comes before 2017 and does not have the table yet.
    for (const auto &[version, stockee] : {std::pair{TypeVersion{27, 0, 0, 0}, false},
                                           std::pair{TypeVersion{2017, 0, 0, 0}, true}}) {
        TBasesEcole v(true, version, PKV_DORVANE);
        EXPECT_EQ(v.Net->Table(QStringLiteral("EXECUTIONDEVOIRKIOSQUE")) != nullptr, stockee);
    }
}
