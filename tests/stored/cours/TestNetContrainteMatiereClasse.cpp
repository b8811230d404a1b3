/*
 * Checks the stored form of a constraint between subjects and a class, first byte by byte on a
 * bare record, then through a round trip of a base holding two constraints.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetContrainteMatiereClasse.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

namespace {

uint32_t Matiere(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return ABase.XiMatiere->Creer(m);
}

} // namespace

TEST(NetContrainteMatiereClasse, OctetsEtAllerRetour) {
    // The values 1 to 5 differ so that two swapped fields would show. The record takes 22 bytes:
    // four numbers of 4, one byte for the kind, 4 for the value, one for the last enumeration.
    const TypeNetContrainteMatiereClasse n{1, 2, 3, 4, OrdreHebdo, 5, gsiJplus1};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + OctetsU32(4) +
               QByteArray(1, char(OrdreHebdo)) + OctetsU32(5) + QByteArray(1, char(gsiJplus1)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    const uint32_t maths = Matiere(*b.Base, u"MA"_qs), francais = Matiere(*b.Base, u"FR"_qs);
    const uint32_t classe = b.Base->CreerClasse(u"6A"_qs);
    // The row is changed on a copy and handed back through Modifier, under the same number.
    TypeClasse c = *b.Base->XiClasse->GetArticleExistant(classe);
    c.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau3EME();
    b.Base->XiClasse->Modifier(classe, c);
    b.Base->XiContrainteMatiereClasse->Creer(TypeContrainteMatiereClasse{
        0, classe, maths, francais, SuccessionImposee, 0, gsiDemiJournee});
    // Class 0 and the subjects in reverse order: a constraint without a class must come back as
    // well.
    b.Base->XiContrainteMatiereClasse->Creer(
        TypeContrainteMatiereClasse{0, 0, francais, maths, MaxHJournee, 3, gsiAucune});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
