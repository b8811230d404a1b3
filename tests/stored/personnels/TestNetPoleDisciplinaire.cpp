#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetPoleDisciplinaire.h"

#include "school/personnels/PoleDisciplinaire.h"

#include <gtest/gtest.h>

namespace {

QStringList Poles(const TXiPoleDisciplinaire &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        const TypePoleDisciplinaire *p = ATable.Get(n);
        r.append(QString::number(p->OrigineCreation) + u' ' + p->Libelle);
    }
    return r;
}

} // namespace

TEST(NetPoleDisciplinaire, OctetsEtAllerRetour) {
    const TypeNetPoleDisciplinaire n{0x01020304, OCPD_Expl_Litteraire, u"Lettres"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCPD_Expl_Litteraire)) +
               OctetsChaine(u"Lettres"_qs))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    b.Base->XiPoleDisciplinaire->Creer(
        TypePoleDisciplinaire{0, OCPD_Utilisateur, u"Pôle sportif 😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base gets the reference pole, then the three exploration poles, once; only checking
// makes none.
TEST(NetPoleDisciplinaire, NouvelleBase) {
    TBasesEcole b(false);
    const TXiPoleDisciplinaire &t = *b.Base->XiPoleDisciplinaire;
    b.Base->TraiterArticlesInitiaux(TXiPoleDisciplinaire::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    const QStringList attendus{u"1 "_qs, u"2 Pôle artistique"_qs, u"3 Pôle littéraire"_qs,
                               u"4 Pôle scientifique"_qs};
    for (int passage = 0; passage < 2; ++passage) {
        b.Base->TraiterArticlesInitiaux(TXiPoleDisciplinaire::ClassType(), false);
        EXPECT_EQ(Poles(t), attendus);
        EXPECT_EQ(t.NumeroPoleVide(), t.NumeroDeOrigineCreation(OCPD_Vide));
        EXPECT_NE(t.NumeroPoleVide(), 0u);
    }
}

// A base that held a pole gets the reference pole only: a user's pole of an exploration
// label stays the user's, and no exploration pole is made beside it.
TEST(NetPoleDisciplinaire, BaseQuiAvaitDesPoles) {
    TBasesEcole lue(false);
    EXPECT_EQ(lue.Lire(FichierAncien<TypeNetPoleDisciplinaire>(
                  u"POLEDISCIPLINAIRE"_qs,
                  {TypeNetPoleDisciplinaire{5, OCPD_Utilisateur, u"Pôle littéraire"_qs}})),
              QString());
    EXPECT_EQ(Poles(*lue.Base->XiPoleDisciplinaire),
              (QStringList{u"0 Pôle littéraire"_qs, u"1 "_qs}));
}
