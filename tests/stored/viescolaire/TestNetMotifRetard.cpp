#include "stored/NetBaseEcoleEssai.h"

#include "stored/socle/PremierDOrigine.h"
#include "stored/viescolaire/NetMotifRetard.h"

#include "school/viescolaire/MotifRetard.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using TMotRet = TypeMotifRetard;
using OMotRet = TypeOrigineCreationMotifRetard;

QStringList MotifsMotRet(const TXiMotifRetard &AMotifs) {
    QStringList r;
    for (const uint32_t n : AMotifs.TousLesNumeros()) {
        const TMotRet *m = AMotifs.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2|%3").arg(int(m->OrigineCreation)).arg(m->Libelle, m->Code));
    }
    return r;
}

} // namespace

TEST(NetMotifRetard, AllerRetour) {
    TBasesEcole b;
    TMotRet m = b.Base->XiMotifRetard->Defaut();
    m.Libelle = QStringLiteral("Panne de réveil 😀");
    m.Code = QStringLiteral("PR");
    m.Couleur = 0x10203;
    m.NePasComptabiliserBulletin = m.Recevable = m.RegleAdministrativement = true;
    b.Base->XiMotifRetard->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An empty table gets the reason not yet known, then the thirteen in origin order; a table
// that held a reason only the reason not yet known, which a user's reason of its label becomes
// (code and two flags of its model, the rest kept).
TEST(NetMotifRetard, MotifsPredefinis) {
    TBasesEcole b(false);
    const TXiMotifRetard &t = *b.Base->XiMotifRetard;
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiMotifRetard::ClassType(), false);
        const QStringList m = MotifsMotRet(t);
        ASSERT_EQ(m.size(), 14);
        EXPECT_EQ(m.first().toStdString(), "14|Motif non encore connu|MNC");
        EXPECT_EQ(m[5].toStdString(), "5|RAISONS FAMILIALES|RF");
        EXPECT_EQ(m[12].toStdString(), "12|REUNION FSE|RF");
    }
    EXPECT_EQ(t.GetArticleExistant(t.NumeroDeOrigineCreation(OMotRet::OCMR_Expl_RDVCOP))->Couleur,
              0x808000); // red 0, green 128, blue 128

    TBasesEcole u(false);
    TXiMotifRetard &v = *u.Base->XiMotifRetard;
    TMotRet m = v.Defaut();
    m.Libelle = QStringLiteral("Motif non encore connu");
    m.Code = QStringLiteral("?");
    m.Couleur = 0x123456;
    m.NePasComptabiliserBulletin = true;
    m.ADispositionParents = true;
    const uint32_t inconnu = v.Creer(m);
    u.Base->TraiterArticlesInitiaux(TXiMotifRetard::ClassType(), true);
    EXPECT_EQ(v.GetArticleExistant(inconnu)->OrigineCreation, OMotRet::OCMR_Utilisateur);
    u.Base->TraiterArticlesInitiaux(TXiMotifRetard::ClassType(), false);
    EXPECT_EQ(v.NombreArticles(), 1);
    const TMotRet *i = v.GetArticleExistant(inconnu);
    EXPECT_EQ(i->OrigineCreation, OMotRet::OCMR_Expl_MotifNonEncoreConnu);
    EXPECT_EQ(i->Code, QStringLiteral("MNC"));
    EXPECT_FALSE(i->NePasComptabiliserBulletin);
    EXPECT_FALSE(i->ADispositionParents);
    EXPECT_EQ(i->Couleur, 0x123456);
}

// A base of 25: the exemption is the flag of a reason not counted; once read, the reason not
// yet known is neither receivable nor settled and the receivable reasons of the settled
// origins are settled.
TEST(NetMotifRetard, FormeAvant26EtConvertisseur) {
    const struct {
        OMotRet origine;
        bool recevable;
        bool recevableLu;
        bool regle;
    } cas[] = {
        {OMotRet::OCMR_Expl_ConvocationAdministrative, true, true, true},
        {OMotRet::OCMR_Expl_ReunionFSE, true, true, true},
        {OMotRet::OCMR_Expl_Divers, true, true, false},
        {OMotRet::OCMR_Expl_RDVCOP, false, false, false},
        {OMotRet::OCMR_Expl_MotifNonEncoreConnu, true, false, false},
    };
    TBasesEcole cible(false, {25, 0, 0, 0});
    QList<TypeNetMotifRetardVuzAvant26_0_0> stockes;
    for (const auto &c : cas) {
        TypeNetMotifRetardVuzAvant26_0_0 r{};
        r.Ident = uint32_t(stockes.size() + 1);
        r.OrigineCreation = c.origine;
        r.Libelle = QStringLiteral("M%1").arg(r.Ident);
        r.Recevable = c.recevable;
        r.Dispense = c.origine == OMotRet::OCMR_Expl_Divers;
        stockes.append(r);
    }
    EXPECT_EQ(cible.Lire(FichierAncien(QStringLiteral("MOTIFRETARD"), stockes)).toStdString(), "");
    const TXiMotifRetard &t = *cible.Base->XiMotifRetard;
    EXPECT_EQ(t.NombreArticles(), 5);
    for (const auto &c : cas) {
        const TMotRet *m = t.GetArticleExistant(t.NumeroDeOrigineCreation(c.origine));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Recevable, c.recevableLu) << int(c.origine);
        EXPECT_EQ(m->RegleAdministrativement, c.regle) << int(c.origine);
        EXPECT_EQ(m->NePasComptabiliserBulletin, c.origine == OMotRet::OCMR_Expl_Divers);
    }
}
