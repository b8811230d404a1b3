#include "stored/NetBaseEcoleEssai.h"

#include "stored/calendrier/NetPeriodeCalendrier.h"

#include "school/calendrier/PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {
const QString KTagPeriodeCalendrier = QStringLiteral("PERIODECALENDRIER");

TypeDomaine CyclesUnDeuxQuarante() {
    TypeDomaine d;
    d.Valeur = (1ull << 1) | (1ull << 2) | (1ull << 40);
    return d;
}

QByteArray OctetsU64(uint64_t AValeur) {
    return OctetsU32(uint32_t(AValeur)) + OctetsU32(uint32_t(AValeur >> 32));
}
} // namespace

// The domain is its 8-byte set of cycles; the colour a signed 32-bit value.
TEST(NetPeriodeCalendrier, OctetsEtAllerRetour) {
    const TypeNetPeriodeCalendrier n{0x01020304,
                                     OCPC_Expl_Trimestriel,
                                     u"Trimestre 1"_qs,
                                     CyclesUnDeuxQuarante(),
                                     u"T1"_qs,
                                     u"Trimestre"_qs,
                                     -2,
                                     true};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCPC_Expl_Trimestriel)) +
               OctetsChaine(u"Trimestre 1"_qs) + OctetsU64(0x10000000006ull) +
               OctetsChaine(u"T1"_qs) + OctetsChaine(u"Trimestre"_qs) + OctetsU32(0xFFFFFFFE) +
               QByteArray(1, char(1)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    TypePeriodeCalendrier p;
    b.Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
    p.OrigineCreation = OCPC_Expl_Semestriel;
    p.Libelle = u"Période é😀"_qs;
    p.DomainePeriode = CyclesUnDeuxQuarante();
    p.Abreviation = u"P"_qs;
    p.LibelleRacine = u"Période"_qs;
    p.Couleur = 0x123456;
    p.EstCloturee = true;
    b.Base->XiPeriodeCalendrier->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base: only checking makes nothing and leaves no whole-year period; then "  Année
// Complète" over every cycle is made once and becomes the whole-year period.
TEST(NetPeriodeCalendrier, AnneeCompleteDUneNouvelleBase) {
    TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TXiPeriodeCalendrier &t = *b.Base->XiPeriodeCalendrier;
    b.Base->TraiterArticlesInitiaux(TXiPeriodeCalendrier::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroPeriodePredefinie(), 0u);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiPeriodeCalendrier::ClassType(), false);
        ASSERT_EQ(t.NombreArticles(), 1) << passe;
        const TypePeriodeCalendrier *annee = t.Get(t.NumeroPeriodePredefinie());
        ASSERT_NE(annee, nullptr) << passe;
        EXPECT_EQ(annee->OrigineCreation, OCPC_Pre_AnneeComplete);
        EXPECT_EQ(annee->Libelle, u"  Année Complète"_qs);
        EXPECT_EQ(annee->DomainePeriode, DomainePlein);
    }
}

// A file's period of the whole-year origin, whatever its label, is the whole-year period once
// read, and no other is made. A refused creation (a user's period holding the label and the
// domain) is reported under the table, the reading goes on and the number stays 0.
TEST(NetPeriodeCalendrier, AnneeCompleteLueOuRefusee) {
    struct TCas {
        TypeOrigineCreationPeriodeCalendrier Origine;
        QString Libelle;
        bool Refus;
    };
    const TCas cas[] = {{OCPC_Pre_AnneeComplete, u"Toute l'année"_qs, false},
                        {OCPC_Utilisateur, u"  Année Complète"_qs, true}};
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Libelle.toStdString());
        TBasesEcole b(false);
        const QString erreurs = b.Lire(FichierAncien<TypeNetPeriodeCalendrier>(
            KTagPeriodeCalendrier,
            {TypeNetPeriodeCalendrier{7, c.Origine, c.Libelle, DomainePlein, {}, {}, 0, false}}));
        const TXiPeriodeCalendrier &t = *b.Base->XiPeriodeCalendrier;
        EXPECT_EQ(t.NombreArticles(), 1);
        EXPECT_EQ(erreurs.contains(u"Articles initiaux PERIODECALENDRIER"_qs), c.Refus)
            << erreurs.toStdString();
        EXPECT_EQ(t.NumeroPeriodePredefinie(), c.Refus ? 0u : t.NumeroDeIdent(7));
    }
}

TEST(NetPeriodeCalendrier, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagPeriodeCalendrier, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                      {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                      {PKV_TAV, {8, 9, 0, 0}, false},
                                                      {PKV_TAV, {9, 0, 0, 0}, true},
                                                      {PKV_DORVANE, {11, 0, 0, 0}, false},
                                                      {PKV_DORVANE, {12, 0, 0, 0}, true},
                                                      {PKV_QA, {1, 0, 0, 0}, true}}),
              QString());
}
