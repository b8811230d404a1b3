#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetAlternance.h"

#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

namespace {
const QString KTagAlternance = QStringLiteral("ALTERNANCE");
using F = TypeFrequencePlace;
} // namespace

// The frequencies are a one-byte set, the domain its 8-byte set of cycles.
TEST(NetAlternance, OctetsEtAllerRetour) {
    const TypeNetAlternance n{0x01020304,       OCA_Pre_Q1,
                              u"Q1"_qs,         18,
                              {F::QZ1, F::QZ2}, TypeDomaine((1ull << 1) | (1ull << 62))};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCA_Pre_Q1)) + OctetsChaine(u"Q1"_qs) +
               OctetsU32(18) + QByteArray(1, char(0x06)) + OctetsU32(0x2) + OctetsU32(0x40000000))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    TypeAlternance a;
    b.Base->XiAlternance->ValeursParDefautDe(a);
    a.Code = u"Sem é😀"_qs;
    a.Numerateur = 7;
    a.ChoixFrequence = {F::QZ2};
    a.DomaineAlternance = TypeDomaine((1ull << 3) | (1ull << 40));
    b.Base->XiAlternance->Creer(a);
    a.OrigineCreation = OCA_Expl_Hebdo;
    a.Code = u"S1"_qs;
    b.Base->XiAlternance->Creer(a);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The five reserved alternances of a new base: the codes follow the grids (weekly or in
// cycles), the numerators the year's weeks; only checking makes none, and a second run makes
// nothing more. A year of no week gives numerators 0 over no week.
TEST(NetAlternance, AlternancesDUneNouvelleBase) {
    struct TCas {
        uint32_t Semaines;
        TypeModeGrillesTav Grilles;
        QStringList Codes;
        uint32_t Annuel, Quinzaine;
        TypeDomaine Domaine;
    };
    const TCas cas[] = {
        {35,
         TMG_CycleAvecferies,
         {QString(), u"TC"_qs, u"C"_qs, u"C1"_qs, u"C2"_qs},
         35,
         18,
         DomainePlein},
        {36,
         TMG_CycleHebdomadaire,
         {QString(), u"H"_qs, u"Q"_qs, u"Q1"_qs, u"Q2"_qs},
         36,
         18,
         DomainePlein},
        {0,
         TMG_CycleHebdomadaire,
         {QString(), u"H"_qs, u"Q"_qs, u"Q1"_qs, u"Q2"_qs},
         0,
         0,
         TypeDomaine()},
    };
    const TypeOrigineCreationAlternance origines[] = {OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1,
                                                      OCA_Pre_Q2};
    const TypeChoixFrequencePlace frequences[] = {
        {F::H}, {F::H}, {F::QZ1, F::QZ2}, {F::QZ1}, {F::QZ2}};
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Semaines);
        TBasesEcole b(false);
        ViderTablesFondatrices(b.Net->Tables);
        b.Base->ParametresAnnee->SetNombreSemaines(c.Semaines);
        b.Base->ParametresGrille->SetGrillesTavEnCycle(c.Grilles);
        TXiAlternance &t = *b.Base->XiAlternance;
        b.Base->TraiterArticlesInitiaux(TXiAlternance::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        EXPECT_EQ(t.NumeroAlternancePredefinie(OCA_Pre_H), 0u);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiAlternance::ClassType(), false);
            ASSERT_EQ(t.NombreArticles(), 5) << passe;
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(i);
                const uint32_t n = t.NumeroAlternancePredefinie(origines[i]);
                ASSERT_NE(n, 0u);
                const TypeAlternance &a = *t.Get(n);
                EXPECT_EQ(a.OrigineCreation, origines[i]);
                EXPECT_EQ(a.Code, c.Codes[i]);
                EXPECT_EQ(a.Numerateur, i == 0 ? 0 : i == 1 ? c.Annuel : c.Quinzaine);
                EXPECT_EQ(a.ChoixFrequence, frequences[i]);
                EXPECT_EQ(a.DomaineAlternance, i == 0 ? TypeDomaine() : c.Domaine);
            }
        }
    }
}

// Found by origin only: a file's user alternance coded "H" is never taken for the reserved
// one; the code being unique, the reserved one cannot be made beside it, which is reported
// under the table while the others are made. A file's reserved rows keep their numbers.
TEST(NetAlternance, ParOrigineSeulement) {
    TBasesEcole b(false);
    b.Base->ParametresAnnee->SetNombreSemaines(36);
    const QString erreurs = b.Lire(FichierAncien<TypeNetAlternance>(
        KTagAlternance,
        {TypeNetAlternance{3, OCA_Utilisateur, u"H"_qs, 36, {F::H}, DomainePlein},
         TypeNetAlternance{9, OCA_Pre_Q, u"Quinzaine"_qs, 17, {F::QZ1, F::QZ2}, DomainePlein}}));
    EXPECT_TRUE(erreurs.contains(u"Articles initiaux ALTERNANCE"_qs)) << erreurs.toStdString();
    const TXiAlternance &t = *b.Base->XiAlternance;
    EXPECT_EQ(t.NombreArticles(), 5);
    EXPECT_EQ(t.NumeroAlternancePredefinie(OCA_Pre_H), 0u);
    EXPECT_EQ(t.Get(t.NumeroDeIdent(3))->OrigineCreation, OCA_Utilisateur);
    EXPECT_EQ(t.NumeroAlternancePredefinie(OCA_Pre_Q), t.NumeroDeIdent(9));
    EXPECT_EQ(t.Get(t.NumeroDeIdent(9))->Numerateur, 17u);
    EXPECT_NE(t.NumeroAlternancePredefinie(OCA_Vide), 0u);
    EXPECT_NE(t.NumeroAlternancePredefinie(OCA_Pre_Q2), 0u);
}

TEST(NetAlternance, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagAlternance, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                               {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                               {PKV_DORVANE, {11, 0, 0, 0}, false},
                                               {PKV_DORVANE, {12, 0, 0, 0}, true},
                                               {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
