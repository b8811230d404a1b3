/*
 * Drives the article, table and global check loops with scripted checks, then compares how many
 * tests and corrections ran and the exact text left behind. A script sets how many tests fail and
 * what a correction does; the loop under test decides when to test again, correct or stop. The
 * options object carries state between calls (stop flag, correction count), so cases that must not
 * influence one another build their own. Article checks write into a report string, while table
 * and global checks leave a chain of errors that is flattened to text for comparison.
 */
#include "data/verification/VerificationUnitaire.h"

#include "data/verification/TablesVerification.h"
#include "data/verification/VerificationsEssai.h"

#include <gtest/gtest.h>

namespace {

// One row of the article loop table: the fields up to leverTest script the check, the later ones
// are the expected outcome. Rows are initialised by position, so a new field must be added to
// every row in the same place.
struct CasArticle {
    const char *nom;
    uint8_t flags;
    // Copied to FEchecs: 0 passes at once, a positive count drops by one at each Reparer
    // correction, and -1 never drops, so every test fails.
    int32_t echecs;
    TypeCorrectionEssai correction;
    bool leverTest;
    int32_t tests;
    int32_t corrections;
    // The entry's texts (empty: no entry).
    const char *textes;
    bool arret;
    bool supprime;
};

// With echecs at 1, the first test reports "faux", the correction brings the count to 0 and
// reports "corrigé", and the second test passes silently: 2 tests, 1 correction. The inherited
// correction adds no text and brings no new test, hence 1 and 1. An exception ends the loop too,
// and its message joins the entry without setting the stop flag.
const CasArticle cas[] = {
    {"sain", cVerifCorriger, 0, TypeCorrectionEssai::Reparer, false, 1, 0, "", false, false},
    {"sans correction", 0, -1, TypeCorrectionEssai::Reparer, false, 1, 0, "faux", false, false},
    {"correction par defaut", cVerifCorriger, -1, TypeCorrectionEssai::Defaut, false, 1, 1, "faux",
     false, false},
    {"reparee au premier coup", cVerifCorriger, 1, TypeCorrectionEssai::Reparer, false, 2, 1,
     "faux\r\ncorrigé", false, false},
    // Three tests and three corrections, never a fourth test.
    {"jamais reparee", cVerifCorriger | cVerifForcee, 5, TypeCorrectionEssai::Reparer, false, 3, 3,
     "faux\r\ncorrigé\r\nfaux\r\ncorrigé\r\nfaux\r\ncorrigé", false, false},
    {"supprimee", cVerifCorriger, -1, TypeCorrectionEssai::Supprimer, false, 1, 1,
     "faux\r\nSuppression article effectuée", true, true},
    {"arret a la premiere erreur", cVerifCorriger | cVerifArretPremiereErreur, -1,
     TypeCorrectionEssai::Reparer, false, 1, 0, "faux", true, false},
    {"exception au test", cVerifCorriger, -1, TypeCorrectionEssai::Reparer, true, 1, 0,
     "EXCEPTION SUR TEST VÉRIFICATEUR : boum", false, false},
    {"exception a la correction", cVerifCorriger, -1, TypeCorrectionEssai::Lever, false, 1, 1,
     "faux\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : boum", false, false},
};

} // namespace

TEST(VerificationArticles, BoucleDeTestEtDeCorrection) {
    for (const CasArticle &c : cas) {
        SCOPED_TRACE(c.nom);
        // Rebuilt for each case, because the Supprimer script deletes the article from the table.
        TXiEleveEssai table;
        const uint32_t n = table.Ajouter(0, 12);
        const auto v = Creer<TVerificationArticleEssai>();
        v->Init(nullptr, &table);
        v->FEchecs = c.echecs;
        v->FCorrection = c.correction;
        v->FLeverTest = c.leverTest;
        const auto options = Creer<TOptionsVerificationArticle>(c.flags);
        QString rapport;
        TVerificationArticles::VerifierLArticleNumero(*v, n, *options, rapport);
        EXPECT_EQ(v->FTests, c.tests);
        EXPECT_EQ(v->FCorrections, c.corrections);
        EXPECT_EQ(options->NombreCorrections, uint32_t(c.corrections));
        EXPECT_EQ(options->GetArret(), c.arret);
        EXPECT_EQ(!table.Existe(n), c.supprime);
        // An entry is the check's class, the table's class, the article number and the texts,
        // closed by ¤. A case without texts expects a wholly empty report, not an entry with
        // nothing in it.
        const QString attendu =
            *c.textes ? QStringLiteral("TVerificationArticleEssai>TXiEleveEssai>%1> %2¤")
                            .arg(n)
                            .arg(QString::fromUtf8(c.textes))
                      : QString();
        EXPECT_EQ(rapport, attendu);
    }
}

TEST(VerificationArticles, ArticleAbsentOuArretDejaPoseNeSontPasTestes) {
    TXiEleveEssai table;
    const uint32_t n = table.Ajouter(0, 12);
    const auto v = Creer<TVerificationArticleEssai>();
    v->Init(nullptr, &table);
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(cVerifCorriger));
    QString rapport;
    // The missing number goes first, while the stop flag is still clear, so that only its absence
    // can explain the skipped test. The existing article then shows the effect of the flag alone.
    TVerificationArticles::VerifierLArticleNumero(*v, n + 1, *options, rapport);
    options->SetArret(true);
    TVerificationArticles::VerifierLArticleNumero(*v, n, *options, rapport);
    EXPECT_EQ(v->FTests, 0);
    EXPECT_TRUE(rapport.isEmpty());
}

TEST(VerificationArticles, LesEntreesDuRapportSontSepareesParUnRetourALaLigne) {
    TXiEleveEssai table;
    const uint32_t n1 = table.Ajouter(0, 1);
    const uint32_t n2 = table.Ajouter(0, 2);
    const auto v = Creer<TVerificationArticleEssai>();
    v->Init(nullptr, &table);
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    QString rapport;
    TVerificationArticles::VerifierLArticleNumero(*v, n1, *options, rapport);
    TVerificationArticles::VerifierLArticleNumero(*v, n2, *options, rapport);
    // The line break stands between entries only: none before the first, none after the last.
    // Without the correction flag, each article contributes a single "faux".
    EXPECT_EQ(rapport, QStringLiteral("TVerificationArticleEssai>TXiEleveEssai>%1> faux¤\r\n"
                                      "TVerificationArticleEssai>TXiEleveEssai>%2> faux¤")
                           .arg(n1)
                           .arg(n2));
}

TEST(VerificationArticles, ErreurStandardEtChainage) {
    TVerificationArticleEssai v;
    TPtr<IErreur> e;
    v.GenerationErreurStandard(e, QStringLiteral("message"), 0);
    EXPECT_FALSE(e) << "no error for article 0";
    v.GenerationErreurStandard(e, QStringLiteral("message"), 7);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), QStringLiteral("message"));

    QString texte = QStringLiteral("début");
    // The child hangs under the error made for article 7. Chaining appends the parent's message
    // and then the child's, each on a new line after the text already there, and leaves the
    // pointer null.
    AjouterErreurFille(NouvelleErreur(QStringLiteral("fille")), e);
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(texte, QStringLiteral("début\r\nmessage\r\nfille"));
}

TEST(VerificationArticles, BoucleDUneVerificationDeTableOuGlobale) {
    struct CasTable {
        const char *nom;
        uint8_t flags;
        int32_t echecs;
        bool lever;
        bool insister;
        int32_t corrections;
        const char *texte;
    };
    // In the last row the count goes 4, 3, 2, 1, 0: four failing tests each add a pair of lines,
    // and a fifth passes without text. It needs insister, since otherwise a correction that leaves
    // failures behind clears Relancer and ends the loop after the first pair. A correction that
    // raises is still counted, as the script increments before throwing.
    const CasTable casTable[] = {
        {"saine", cVerifCorriger, 0, false, false, 0, ""},
        {"sans correction", 0, 1, false, false, 0, "table fausse"},
        {"corrigee puis saine", cVerifCorriger, 1, false, false, 1,
         "table fausse\r\ntable corrigée"},
        {"exception", cVerifCorriger, 1, true, false, 1,
         "table fausse\r\nErreur sur correction de base : refus"},
        // No limit of 3 for table checks, but a correction that keeps failing is bounded.
        {"quatre corrections", cVerifCorriger, 4, false, true, 4,
         "table fausse\r\ntable corrigée\r\ntable fausse\r\ntable corrigée\r\ntable "
         "fausse\r\ntable corrigée\r\n"
         "table fausse\r\ntable corrigée"},
    };
    for (const CasTable &c : casTable) {
        SCOPED_TRACE(c.nom);
        const auto v = Creer<TVerificationTableEssai>();
        v->FEchecs = c.echecs;
        v->FLeverCorrection = c.lever;
        v->FInsister = c.insister;
        const auto options = Creer<TOptionsVerificationArticle>(c.flags);
        TPtr<IErreur> e;
        TVerificationArticles::VerifierBoucleTable(*v, *options, e, true);
        EXPECT_EQ(v->FCorrections, c.corrections);
        EXPECT_EQ(TexteErreur(e), QString::fromUtf8(c.texte));
    }

    // A count of -1 is never decremented and FInsister keeps Relancer untouched, so only
    // KMaxCorrectionsTable can end this loop.
    const auto sansFin = Creer<TVerificationTableEssai>();
    sansFin->FEchecs = -1;
    sansFin->FInsister = true;
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(cVerifCorriger));
    TPtr<IErreur> e;
    TVerificationArticles::VerifierBoucleTable(*sansFin, *options, e, true);
    EXPECT_EQ(sansFin->FCorrections, int32_t(TVerificationArticles::KMaxCorrectionsTable));
}

namespace {
// Fails at every test, so a run shows both in the counter and in the error.
class TVerificateurGlobalEssai : public TVerificateurGlobal {
    TAV_CLASSE(TVerificateurGlobalEssai, TVerificateurGlobal)
public:
    int32_t FTests = 0;
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) override {
        ++FTests;
        AErreur = NouvelleErreur(QStringLiteral("globale"));
    }
};
} // namespace

TEST(VerificationArticles, UneVerificationGlobaleNeTourneQueSiLesFlagsNeSontPasVides) {
    const auto g = Creer<TVerificateurGlobalEssai>();
    TPtr<IErreur> e;
    // Null options and empty flags must both leave the check unrun. The same error pointer serves
    // all three calls, so it has to be still null before the non-empty flags are tried.
    g->Verifier(e, nullptr);
    const auto vides = Creer<TImplOptionsVerification>(uint8_t(0));
    g->Verifier(e, vides.get());
    EXPECT_EQ(g->FTests, 0);
    EXPECT_FALSE(e);
    const auto auxiliaire = Creer<TImplOptionsVerification>(uint8_t(4));
    g->Verifier(e, auxiliaire.get());
    EXPECT_EQ(g->FTests, 1);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("globale"));
}
