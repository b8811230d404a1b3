#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetProfesseurHistorique.h"

#include "school/eleves/Civilite.h"
#include "school/familles/ProfesseurHistorique.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerProfesseurHistorique(TBaseEcoleEssai &ABase, const QString &ANom,
                                   uint32_t ACivilite) {
    return ABase.XiProfesseurHistorique->Creer(
        TypeProfesseurHistorique{0, ANom, QStringLiteral("Paul"), ACivilite});
}

} // namespace

TEST(NetProfesseurHistorique, AllerRetour) {
    TBasesEcole b;
    CreerProfesseurHistorique(*b.Base, QStringLiteral("BERNARD 😀"),
                              b.Base->XiCivilite->TousLesNumeros().first());
    CreerProfesseurHistorique(*b.Base, QStringLiteral("ROUX"), 0);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The civility is optional: 0 reads as none without an error.
TEST(NetProfesseurHistorique, CiviliteFacultative) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TypeNetProfesseurHistorique p{1, QStringLiteral("ROUX"), QStringLiteral("Paul"), 0};
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetProfesseurHistorique>(
                  QStringLiteral("PROFESSEURHISTORIQUE"), {p})),
              QString());
    ASSERT_EQ(cible.Base->XiProfesseurHistorique->NombreArticles(), 1);
}

TEST(NetProfesseurHistorique, VersionsEtChiffrement) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
        bool chiffre;
    };
    const Cas cas[] = {
        {PKV_TAV, {15, 0, 0, 0}, false, false},      {PKV_TAV, {16, 0, 0, 0}, true, false},
        {PKV_DORVANE, {12, 0, 0, 0}, true, false},   {PKV_DIZUDO, {19, 0, 0, 0}, false, false},
        {PKV_TAV, {26, 9, 0, 0}, true, false},       {PKV_TAV, {27, 0, 0, 0}, true, true},
        {PKV_NONASSIGNE, {5, 0, 0, 0}, true, false},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        const QString contexte = QString::number(int(c.produit)) + u' ' + c.version.EnChaine();
        ASSERT_EQ(b.Net->Table(QStringLiteral("PROFESSEURHISTORIQUE")) != nullptr, c.stocke)
            << contexte.toStdString();
        if (!c.stocke) continue;
        CreerProfesseurHistorique(*b.Base, QStringLiteral("BERNARD"), 0);
        const QByteArray table = TableDeSection(b.Ecrire(), QStringLiteral("PROFESSEURHISTORIQUE"));
        EXPECT_EQ(!table.contains(QByteArrayLiteral("BERNARD")), c.chiffre)
            << contexte.toStdString();
    }
}
