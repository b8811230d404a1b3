#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetMEFGEP.h"
#include "stored/eleves/NetMEFStat4GEP.h"

#include "school/eleves/MEFGEP.h"
#include "school/eleves/MEFStat4GEP.h"

#include <gtest/gtest.h>

namespace {

TypeMEFGEP Niveau(uint32_t AMEFStat4, const QString &AFormation) {
    TypeMEFGEP m{};
    m.CodeSTS = QStringLiteral("10310019110");
    m.Formation = AFormation;
    m.Specialite = QStringLiteral("GENERALE 😀");
    m.Libelle = AFormation;
    m.LibelleLong = QStringLiteral("Troisième générale");
    m.Effectif = 112;
    m.MEFStat11 = QStringLiteral("10310019110");
    m.NumeroMEFStat4 = AMEFStat4;
    m.StatutMEF = QStringLiteral("O");
    m.CodeSTSMEFRattachement = QStringLiteral("10310019111");
    m.NbOptObligatoires = -1;
    m.NbOptMinimums = 2;
    m.RenforcementLangues = true;
    m.InscriptionEtablissement = true;
    m.MEFOrigine = true;
    m.MEFSelectionne = true;
    m.MEFSelOrig = true;
    m.DateOuverture = 42979.5;
    m.DateFermeture = 46630;
    return m;
}

} // namespace

// The statistical grouping's record: identifier, code, flag.
TEST(NetMEFGEP, OctetsDuGroupement) {
    const TypeNetMEFStat4GEP s{7, QStringLiteral("2112"), true};
    EXPECT_EQ(OctetsEnregistrement(s).toHex().toStdString(),
              (OctetsU32(7) + OctetsChaine(QStringLiteral("2112")) + QByteArray(1, '\x01'))
                  .toHex()
                  .toStdString());
}

// Every field of both tables; a level without grouping keeps none.
TEST(NetMEFGEP, AllerRetour) {
    TBasesEcole b;
    const uint32_t s =
        b.Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, QStringLiteral("2112"), true});
    b.Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, QStringLiteral("2115"), false});
    b.Base->XiMEFGEP->Creer(Niveau(s, QStringLiteral("3EME")));
    b.Base->XiMEFGEP->Creer(Niveau(0, QStringLiteral("4EME")));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Both tables are stored from 20 in a Dizudo base, from 12 in a Dorvane one, always in the
// others.
TEST(NetMEFGEP, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    const Cas cas[] = {
        {PKV_DIZUDO, {19, 0, 0, 0}, false},
        {PKV_DIZUDO, {20, 0, 0, 0}, true},
        {PKV_DORVANE, {11, 0, 0, 0}, false},
        {PKV_DORVANE, {12, 0, 0, 0}, true},
        {PKV_TAV, {5}, true},
        {PKV_TAV, {11, 0, 0, 0}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        for (const char *tag : {"MEFGEP", "MEFSTAT4GEP"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, c.stocke)
                << tag << " " << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}

// The layout by version: 25 the oldest, 26 with the eleven-character code, 27 the current.
TEST(NetMEFGEP, FormesSelonLaVersion) {
    const struct {
        TypeVersion version;
        const char *forme;
    } cas[] = {{{25, 0, 0, 0}, "TNetMEFGEPAvant2600"},
               {{26}, "TNetMEFGEPAvant2700"},
               {{26, 5, 0, 0}, "TNetMEFGEPAvant2700"},
               {{27}, "TNetMEFGEP"},
               {TNetBase::VersionProgramme(), "TNetMEFGEP"}};
    for (const auto &c : cas) {
        const TBasesEcole b(false, c.version);
        ASSERT_NE(b.Net->Table(QStringLiteral("MEFGEP")), nullptr);
        EXPECT_EQ(b.Net->Table(QStringLiteral("MEFGEP"))->ClassName().toStdString(), c.forme)
            << c.version.EnChaine().toStdString();
    }
}

// The older layouts read what they hold and leave the rest as a new level has it; a grouping
// that is not there is one broken reference and no grouping.
TEST(NetMEFGEP, FormesAnciennes) {
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        const uint32_t s =
            cible.Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, QStringLiteral("2112"), false});
        const uint32_t ident = cible.Base->XiMEFStat4GEP->IdentDeNumero(s);
        const QString erreurs = cible.Lire(FichierAncien<TypeNetMEFGEPAvant2700>(
            QStringLiteral("MEFGEP"),
            {{1, QStringLiteral("S"), QStringLiteral("3EME"), QStringLiteral("GEN"),
              QStringLiteral("3e"), QString(), 30, QStringLiteral("10310019110"), ident},
             {2, QStringLiteral("T"), QStringLiteral("4EME"), QStringLiteral("GEN"),
              QStringLiteral("4e"), QString(), 20, QString(), ident + 50}}));
        EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiMEFStat4GEP"))) << erreurs.toStdString();
        const TypeMEFGEP *lu =
            cible.Base->XiMEFGEP->GetArticleExistant(cible.Base->XiMEFGEP->NumeroDeIdent(1));
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->MEFStat11, QStringLiteral("10310019110"));
        EXPECT_EQ(lu->NumeroMEFStat4, s);
        EXPECT_EQ(lu->Effectif, 30u);
        EXPECT_TRUE(lu->StatutMEF.isEmpty());
        EXPECT_FALSE(lu->MEFSelectionne);
        const TypeMEFGEP *perdu =
            cible.Base->XiMEFGEP->GetArticleExistant(cible.Base->XiMEFGEP->NumeroDeIdent(2));
        ASSERT_NE(perdu, nullptr);
        EXPECT_EQ(perdu->NumeroMEFStat4, 0u);
    }
    {
        TBasesEcole cible(false, {25, 0, 0, 0});
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetMEFGEPAvant2600>(
                          QStringLiteral("MEFGEP"),
                          {{4, QStringLiteral("S"), QStringLiteral("2NDE"), QStringLiteral("GT"),
                            QStringLiteral("2nde"), QStringLiteral("Seconde"), 35, 0}}))
                      .toStdString(),
                  "");
        const TypeMEFGEP *lu =
            cible.Base->XiMEFGEP->GetArticleExistant(cible.Base->XiMEFGEP->NumeroDeIdent(4));
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->LibelleLong, QStringLiteral("Seconde"));
        EXPECT_EQ(lu->Effectif, 35u);
        EXPECT_TRUE(lu->MEFStat11.isEmpty());
        EXPECT_EQ(lu->NumeroMEFStat4, 0u);
    }
}
