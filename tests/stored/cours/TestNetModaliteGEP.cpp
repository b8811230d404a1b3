#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetModaliteGEP.h"

#include "school/cours/ModaliteGEP.h"

#include <gtest/gtest.h>

// Traite is stored before CoEns, the reverse of the table's record: each keeps its own value
// in the bytes, in a file read and over a round trip.
TEST(NetModaliteGEP, TraiteEtCoEnsGardentChacunSaValeur) {
    const TypeNetModaliteGEP n{7, QStringLiteral("CO"), true, false};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(7) + OctetsChaine(QStringLiteral("CO")) + QByteArray("\x01\x00", 2))
                  .toHex()
                  .toStdString());

    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetModaliteGEP>(QStringLiteral("MODALITEGEP"), {n})),
              QString());
    const TXiModaliteGEP &t = *cible.Base->XiModaliteGEP;
    const TypeModaliteGEP *lue = t.Get(t.NumeroDeCode(QStringLiteral("CO")));
    ASSERT_NE(lue, nullptr);
    EXPECT_TRUE(lue->Traite);
    EXPECT_FALSE(lue->CoEns);

    TBasesEcole b;
    b.Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, QStringLiteral("CE"), true, false});
    b.Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, QStringLiteral("TR"), false, true});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The national, assignment and service modalities are stored from 20 in the first product,
// from 12 in the second and always in the others; the teaching modalities from 20 in both.
TEST(NetModaliteGEP, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool personnels; // the national, assignment and service modalities
        bool enseignement;
    };
    const Cas cas[] = {
        {PKV_DIZUDO, {19, 9}, false, false},      {PKV_DIZUDO, {20, 0, 0, 0}, true, true},
        {PKV_DORVANE, {11}, false, false},        {PKV_DORVANE, {12, 0, 0, 0}, true, false},
        {PKV_DORVANE, {20, 0, 0, 0}, true, true}, {PKV_TAV, {5}, true, true},
        {PKV_NONASSIGNE, {5}, true, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        for (const char *tag : {"MODALITEGEP", "MODALITEAFFECTATION", "MODALITESERVICE"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, c.personnels)
                << tag << " " << int(c.produit) << " " << c.version.EnChaine().toStdString();
        EXPECT_EQ(b.Net->Table(QStringLiteral("MODALITE")) != nullptr, c.enseignement)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
