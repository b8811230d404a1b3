#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetMetaMatiere.h"

#include "school/PaysDistributionEssai.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"

#include <gtest/gtest.h>

namespace {

const QString KTagMetaMatiere = QStringLiteral("METAMATIERE");

} // namespace

TEST(NetMetaMatiere, AllerRetour) {
    TBasesEcole b;
    const uint32_t pilier = b.Base->XiPilierDeCompetence->Creer(TypePilierDeCompetence{
        0, OCPIL_Utilisateur, QStringLiteral("P"), QStringLiteral("Pilier"), 1, TGPC_Standard});
    TypeMetaMatiere m;
    b.Base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Chinois 😀");
    m.LibelleLong = QStringLiteral("Langue chinoise");
    m.CouleurMeta = 0x123456;
    m.EstLVE = true;
    m.NumeroPilierDeCompetence = pilier;
    m.CodeBCN = QStringLiteral("030602");
    b.Base->XiMetaMatiere->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetMetaMatiere, Octets) {
    const TypeNetMetaMatiere m{
        4,   OCMM_Pre_SVT, QStringLiteral("S"), QStringLiteral("L"), -2, 9, QStringLiteral("B"),
        true};
    EXPECT_EQ(OctetsEnregistrement(m).toHex().toStdString(),
              (OctetsU32(4) + QByteArray(1, char(OCMM_Pre_SVT)) +
               OctetsChaine(QStringLiteral("S")) + OctetsChaine(QStringLiteral("L")) +
               OctetsU32(uint32_t(-2)) + OctetsU32(9) + OctetsChaine(QStringLiteral("B")) +
               QByteArray(1, char(1)))
                  .toHex()
                  .toStdString());
}

// Below 2017 a language family is one labelled "LV1" to "LV4" exactly.
TEST(NetMetaMatiere, LuAvant2017) {
    const struct {
        const char16_t *libelle;
        bool lve;
    } cas[] = {{u"LV2", true}, {u"LV4", true}, {u"lv3", false}, {u"LV5", false}, {u"LV1 B", false}};
    QList<TypeNetMetaMatiereAvant2017> stockes;
    for (const auto &c : cas)
        stockes.append({uint32_t(stockes.size() + 100), OCMM_Utilisateur,
                        QString::fromUtf16(c.libelle), QString(), 0, 0, QString()});
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible.Lire(FichierAncien(KTagMetaMatiere, stockes)).toStdString(), "");
    const TXiMetaMatiere &t = *cible.Base->XiMetaMatiere;
    for (qsizetype i = 0; i < stockes.size(); ++i) {
        const uint32_t n = t.NumeroDeIdent(stockes[i].Ident);
        ASSERT_NE(n, 0u) << i;
        EXPECT_EQ(t.GetArticleExistant(n)->EstLVE, cas[i].lve) << stockes[i].Libelle.toStdString();
    }
}

// A French base gets "Non désignée" and the thirty-one national families, each with the
// pillar of its domain; any other country only "Non désignée". A user's "SVT" becomes the
// national one; nothing is added on a second run.
TEST(NetMetaMatiere, MetaMatieresPredefinies) {
    for (const TypePaysDistribution pays : {FRANCE, ITALIE}) {
        SCOPED_TRACE(int(pays));
        TBasesEcole b(false);
        DefinirPaysDistribution(*b.Base, pays);
        const uint32_t lf = b.Base->XiPilierDeCompetence->Creer(TypePilierDeCompetence{
            0, OCPIL_LF, QStringLiteral("D1-LF"), QStringLiteral("Langue"), 1, TGPC_Standard});
        TXiMetaMatiere &t = *b.Base->XiMetaMatiere;
        TypeMetaMatiere svt;
        t.ValeursParDefautDe(svt);
        svt.Libelle = QStringLiteral("SVT");
        svt.LibelleLong = QStringLiteral("Mes sciences");
        const uint32_t numeroSvt = t.Creer(svt);
        for (int passe = 0; passe < 2; ++passe)
            b.Base->TraiterArticlesInitiaux(TXiMetaMatiere::ClassType(), false);
        EXPECT_NE(t.NumeroDeOrigineCreation(OCMM_Util_NonDesignee), 0u);
        if (pays != FRANCE) {
            EXPECT_EQ(t.NombreArticles(), 2);
            EXPECT_EQ(t.OrigineCreation(numeroSvt), OCMM_Utilisateur);
            continue;
        }
        EXPECT_EQ(t.NombreArticles(), 32);
        EXPECT_EQ(t.NumeroDeOrigineCreation(OCMM_Pre_SVT), numeroSvt);
        EXPECT_EQ(t.GetLibelleLong(numeroSvt), QStringLiteral("Mes sciences"));
        const TypeMetaMatiere *francais =
            t.GetArticleExistant(t.NumeroDeOrigineCreation(OCMM_Pre_Francais));
        EXPECT_EQ(francais->Libelle, QStringLiteral("FRANÇAIS"));
        EXPECT_EQ(francais->NumeroPilierDeCompetence, lf);
        EXPECT_FALSE(francais->EstLVE);
        for (const TypeOrigineCreationMetaMatiere o : {OCMM_Pre_LV1, OCMM_Pre_LV2, OCMM_Pre_LVE})
            EXPECT_TRUE(t.EstLVE(t.NumeroDeOrigineCreation(o))) << int(o);
        for (const TypeOrigineCreationMetaMatiere o :
             {OCMM_Pre_EPI, OCMM_Pre_AP, OCMM_Pre_QuestionnerMonde,
              OCMM_Pre_EnseignementArtistique})
            EXPECT_EQ(t.NumeroDeOrigineCreation(o), 0u) << int(o);
    }
}
