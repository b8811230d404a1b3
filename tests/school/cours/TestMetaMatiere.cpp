/*
 * Exercises the table of subject families: its keys and references, the rights on predefined rows
 * according to the country, the questions answered from labels and origins, homonyms, and display
 * ranks. Most tests run inside a full test base, which already holds a "Non désignée" row. The
 * rank test uses a smaller fixture with two bare tables, so that each rank comes from rows it
 * created itself. The last two tests cover the functions that map an origin to its labels and RAC
 * code.
 */
#include "school/cours/MetaMatiere.h"

#include "school/BaseEcoleEssai.h"

#include "core/systeme/InformationApplicationTest.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/cours/PilierDeCompetence.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
struct TMetaMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMetaMatiere &M = *Base->XiMetaMatiere;
    TXiPilierDeCompetence &P = *Base->XiPilierDeCompetence;
    uint32_t Creer(const QString &ALibelle,
                   TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                   const QString &ACodeBCN = QString(), bool AEstLVE = false) {
        TypeMetaMatiere r;
        M.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Libelle = ALibelle;
        r.CodeBCN = ACodeBCN;
        r.EstLVE = AEstLVE;
        return M.Creer(r);
    }
    void Pays(TypePaysDistribution APays) { Base->Information->FPays = APays; }
};
} // namespace

TEST_F(TMetaMatieresEssai, ClesDefautEtPilier) {
    TypeMetaMatiere r{};
    M.ValeursParDefautDe(r);
    // This value means that no rank is set; the rank test below relies on it under the name
    // OrdreIndefini.
    EXPECT_EQ(r.Ordre, 0xFFFFFFFFu);
    EXPECT_TRUE(r.EstAffichee);
    EXPECT_EQ(r.CouleurMeta, CouleurRGB(255, 255, 0));
    EXPECT_EQ(r.OrigineCreation, OCMM_Utilisateur);

    const uint32_t francais = Creer(u"FRANÇAIS"_s, OCMM_Pre_Francais);
    // The label key ignores case, so the second spelling clashes with the first. Accents do count,
    // as the homonym test shows by storing ÉCONOMIE and ECONOMIE side by side.
    EXPECT_THROW(Creer(u"français"_s), EExceptionCreationImpossible);
    // The label is new, but a predefined origin allows one row.
    EXPECT_THROW(Creer(u"AUTRE"_s, OCMM_Pre_Francais), EExceptionCreationImpossible);
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMM_Pre_Francais), francais);
    // User rows share their origin, so it leads to no single row and gives 0.
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMM_Utilisateur), 0u);
    EXPECT_NE(M.NumeroMetaMatiereNonDesignee(), 0u);
    // No EPI family has been created in this base, hence 0, while the "Non désignée" row is there
    // from the start.
    EXPECT_EQ(M.NumeroMetaMatiereEPI(), 0u);

    const uint32_t pilier = P.Creer(TypePilierDeCompetence{0, OCPIL_LF, u"D1-LF"_s, {}, 1, {}});
    r.Libelle = u"LATIN"_s;
    // No pillar has this number yet. The row is otherwise the one accepted just below, so the
    // reference alone causes the refusal.
    r.NumeroPilierDeCompetence = pilier + 1;
    EXPECT_THROW(M.Creer(r), EExceptionReferencementInvalide);
    r.NumeroPilierDeCompetence = pilier;
    const uint32_t latin = M.Creer(r);
    EXPECT_EQ(M.MetaMatieresDePilier(pilier), TableauCardinal({latin}));
    // The family LATIN still refers to the pillar, which therefore cannot be deleted.
    EXPECT_THROW(P.Supprimer(TCardinalDynArray{pilier}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TMetaMatieresEssai, ResoudreDoublon) {
    Creer(u"SVT"_s);
    TypeMetaMatiere r;
    M.ValeursParDefautDe(r);
    r.Libelle = u"SVT"_s;
    // Without a key the row is left alone; with the first unique key the label gets a suffix in
    // braces, which makes the row acceptable.
    EXPECT_FALSE(M.ResoudreDoublon(&r, nullptr));
    EXPECT_EQ(r.Libelle, u"SVT"_s);
    ASSERT_TRUE(M.ResoudreDoublon(&r, M.PremiereCleUnique()));
    EXPECT_TRUE(QRegularExpression(u"^SVT_\\{[0-9A-F-]{36}\\}$"_s).match(r.Libelle).hasMatch())
        << r.Libelle.toStdString();
    EXPECT_NE(M.Creer(r), 0u);
}

// Predefined families are protected, except that the Italian distribution may delete them;
// without the application-information service the base counts as French.
TEST_F(TMetaMatieresEssai, ProtectionSelonPays) {
    const uint32_t francais = Creer(u"FRANÇAIS"_s, OCMM_Pre_Francais);
    const uint32_t u = Creer(u"OPTION"_s);
    const uint32_t nonDesignee = M.NumeroMetaMatiereNonDesignee();
    // The "Non désignée" row has an origin of its own but the same rights as a user row.
    for (const uint32_t n : {u, nonDesignee}) {
        EXPECT_TRUE(M.EstModifiable(n)) << n;
        EXPECT_TRUE(M.EstSupprimable(n)) << n;
    }
    EXPECT_FALSE(M.EstModifiable(francais));
    EXPECT_FALSE(M.EstModifiable(99));

    const struct {
        const char *nom;
        int pays; // -1: no service
        bool supprimable;
    } cas[] = {{"sans service", -1, false},
               {"France", FRANCE, false},
               {"Italie", ITALIE, true},
               {"Suisse", SUISSE, false}};
    for (const auto &c : cas) {
        // The country stays set from one case to the next, so the case that sets none has to come
        // first.
        if (c.pays >= 0) Pays(TypePaysDistribution(c.pays));
        EXPECT_EQ(M.EstSupprimable(francais), c.supprimable) << c.nom;
        EXPECT_FALSE(M.EstModifiable(francais)) << c.nom;
        EXPECT_FALSE(M.EstSupprimable(99)) << c.nom;
    }
}

TEST_F(TMetaMatieresEssai, LibellesEtLangues) {
    // lv2 carries the EstLVE flag just as dnl does, yet must not count as DNL: the flag alone is
    // not enough.
    const uint32_t lv2 = Creer(u"LV2"_s, OCMM_Pre_LV2, {}, true);
    // The two arts rows reach the same answer by different ways, this one by its label and the
    // next by its origin, since "ARTS" alone says too little.
    const uint32_t arts = Creer(u"HISTOIRE DES ARTS"_s);
    const uint32_t artsPre = Creer(u"ARTS"_s, OCMM_Pre_HistoireDesArts);
    // This label has accents and the next one has none; both must be recognised as a studied
    // language.
    const uint32_t etudiee = Creer(u"ALLEMAND LANGUE ÉTUDIÉE"_s, OCMM_Utilisateur, u"0302"_s);
    const uint32_t etudieeCourte = Creer(u"LANGUE ETUDIEE"_s, OCMM_Utilisateur, u"2"_s);
    const uint32_t renforcee = Creer(u"ANGLAIS LANGUE RENFORCEE"_s);
    const uint32_t dnl = Creer(u"DNL HISTOIRE"_s, OCMM_Utilisateur, {}, true);
    const uint32_t nonDesignee = M.NumeroMetaMatiereNonDesignee();

    const struct {
        uint32_t numero;
        bool etudiee, renforcee, dnl, histoireDesArts;
    } cas[] = {
        {etudiee, true, false, false, false},   {etudieeCourte, true, false, false, false},
        {renforcee, false, true, false, false}, {dnl, false, false, true, false},
        {arts, false, false, false, true},      {artsPre, false, false, false, true},
        {lv2, false, false, false, false},      {99, false, false, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(M.EstLangueEtudiee(c.numero), c.etudiee) << c.numero;
        EXPECT_EQ(M.EstLangueRenforcee(c.numero), c.renforcee) << c.numero;
        EXPECT_EQ(M.EstDNL(c.numero), c.dnl) << c.numero;
        EXPECT_EQ(M.EstHistoireDesArts(c.numero), c.histoireDesArts) << c.numero;
    }
    // A studied language stands for the "LV" family of the code's last character; with a
    // code too short to name one, "LV" alone, and itself when there is none.
    EXPECT_EQ(M.NumeroMetaMatierePourLibelle(u"ALLEMAND LANGUE ÉTUDIÉE"_s), lv2);
    // The code "2" is too short, so "LV" is looked for; no row bears it, and the row itself is
    // returned.
    EXPECT_EQ(M.NumeroMetaMatierePourLibelle(u"LANGUE ETUDIEE"_s), etudieeCourte);
    EXPECT_EQ(M.NumeroMetaMatierePourLibelle(u"ARTS"_s), artsPre);
    EXPECT_EQ(M.NumeroMetaMatierePourLibelle(u"ABSENT"_s), 0u);

    EXPECT_EQ(M.LibelleTronque(arts, false, 5), u"HISTO"_s);
    // The cut at 9 falls just after the space, which is trimmed, so 8 characters remain. A length
    // of 0 means no cut.
    EXPECT_EQ(M.LibelleTronque(arts, false, 9), u"HISTOIRE"_s);
    EXPECT_EQ(M.LibelleTronque(arts, false, 0), u"HISTOIRE DES ARTS"_s);
    EXPECT_EQ(M.LibelleTronque(99, false, 3), QString());
    EXPECT_EQ(M.LibelleDeMetaMatiere(nonDesignee, false), u"Non désignée"_s);
    // With true, the "Non désignée" row shows another label; the other family checked keeps its
    // own.
    EXPECT_EQ(M.LibelleDeMetaMatiere(nonDesignee, true), u"COMPETENCES TRANSVERSALES"_s);
    EXPECT_EQ(M.LibelleDeMetaMatiere(arts, true), u"HISTOIRE DES ARTS"_s);

    // The display order puts "Non désignée" first.
    EXPECT_EQ(M.MetaMatieresLVE(), TableauCardinal({dnl, lv2}));
    EXPECT_TRUE(M.EstLVE(lv2));
    EXPECT_FALSE(M.EstLVE(99));
    EXPECT_EQ(M.OrigineCreation(99), OCMM_Utilisateur);
}

TEST_F(TMetaMatieresEssai, CodeBCNEtHomonymes) {
    const uint32_t sans = Creer(u"ÉCONOMIE"_s);
    const uint32_t avec = Creer(u"ECONOMIE"_s, OCMM_Utilisateur, u"0700"_s);
    const uint32_t apres = Creer(u"Economié"_s, OCMM_Utilisateur, u"0999"_s);
    EXPECT_EQ(M.CodeBCNDeMetaMatiere(sans, false), QString());
    // With true, a family that has no code borrows one from a homonym, a label equal but for case
    // and accents. Here it is 0700 from avec, not 0999 from apres. A family with its own code
    // keeps it.
    EXPECT_EQ(M.CodeBCNDeMetaMatiere(sans, true), u"0700"_s);
    EXPECT_EQ(M.CodeBCNDeMetaMatiere(apres, true), u"0999"_s);
    EXPECT_EQ(M.CodeBCNDeMetaMatiere(99, true), QString());
    // With true, case and accents are ignored and the three rows match; with false, accents count
    // and one row is left.
    EXPECT_EQ(M.MetaMatieresDeLibelle(u"economie"_s, true).size(), 3);
    EXPECT_EQ(M.MetaMatieresDeLibelle(u"ECONOMIE"_s, false), TableauCardinal({avec}));
    // Without the tolerance, case is still ignored but accents are not, so each spelling leads to
    // its own row.
    EXPECT_EQ(M.TrouverNumero(u"economie"_s, false), avec);
    EXPECT_EQ(M.TrouverNumero(u"Économie"_s, false), sans);
}

namespace {
struct TOrdresEssai : ::testing::Test {
    // P has to be declared before M, which is built from it.
    TXiPilierDeCompetence P;
    TXiMetaMatiere M{P};
    uint32_t Creer(const QString &ALibelle, uint32_t AOrdre,
                   TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
        TypeMetaMatiere r;
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        return M.Creer(r);
    }
    // The row must exist, since the result of Get is dereferenced without a test.
    uint32_t Ordre(uint32_t ANumero) const { return M.Get(ANumero)->Ordre; }
};
} // namespace

TEST_F(TOrdresEssai, NormaliserOrdres) {
    const uint32_t classee = Creer(u"B"_s, 3);
    const uint32_t libre = Creer(u"A"_s, TXiMetaMatiere::OrdreIndefini);
    EXPECT_FALSE(M.TousOrdresIndefinis());
    // Without force, a rank already set is kept, 3 for classee, and the undefined one is filled
    // in, here with 2.
    M.NormaliserOrdres(false);
    EXPECT_EQ(Ordre(classee), 3u);
    EXPECT_EQ(Ordre(libre), 2u);

    // Forced, or with no rank set: the display order, "Non désignée" first.
    const uint32_t nonDesignee = Creer(u"Non désignée"_s, 0, OCMM_Util_NonDesignee);
    // With force the ranks are dealt again from 1, and "A" comes before "B" after the "Non
    // désignée" row.
    M.NormaliserOrdres(true);
    EXPECT_EQ(Ordre(nonDesignee), 1u);
    EXPECT_EQ(Ordre(libre), 2u);
    EXPECT_EQ(Ordre(classee), 3u);
    for (const uint32_t n : {classee, libre, nonDesignee}) M.SetOrdre(n, 0);
    // Setting the rank of an absent row does nothing and does not fail.
    M.SetOrdre(99, 5);
    // Rank 0 counts as undefined just like OrdreIndefini, so a mix of both still passes the next
    // check.
    M.SetOrdre(libre, TXiMetaMatiere::OrdreIndefini);
    EXPECT_TRUE(M.TousOrdresIndefinis());
    // No rank is left to keep, so the unforced call numbers the rows afresh and gives the same
    // result as the forced one.
    M.NormaliserOrdres(false);
    EXPECT_EQ(Ordre(nonDesignee), 1u);
    EXPECT_EQ(Ordre(libre), 2u);
    EXPECT_EQ(Ordre(classee), 3u);
}

TEST(OrigineCreationMetaMatiere, Libelles) {
    const struct {
        TypeOrigineCreationMetaMatiere origine;
        const char16_t *libelle, *libelleLong;
    } cas[] = {
        {OCMM_Utilisateur, u"", u""},
        {OCMM_Pre_LV1, u"LV1", u"PREMIÈRE LANGUE VIVANTE"},
        {OCMM_Util_NonDesignee, u"Non désignée", u"Non désignée"},
        {OCMM_Pre_EnseignementArtistique, u"", u""},
        {TypeOrigineCreationMetaMatiere(37), u"", u""},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(LibelleOrigineCreationMetaMatiere(c.origine), QString::fromUtf16(c.libelle))
            << int(c.origine);
        EXPECT_EQ(LibelleLongOrigineCreationMetaMatiere(c.origine),
                  QString::fromUtf16(c.libelleLong))
            << int(c.origine);
    }
}

TEST(OrigineCreationMetaMatiere, CodesRAC) {
    const struct {
        TypeOrigineCreationMetaMatiere origine;
        const char *code;
    } cas[] = {
        {OCMM_Pre_Francais, "FRA-RAC"},
        {OCMM_Pre_Mathematiques, "MAT-RAC"},
        {OCMM_Pre_QuestionnerMonde, "QLM-RAC"},
        {OCMM_Pre_EnseignementArtistique, "ART-RAC"},
    };
    // Each code is checked both ways, so the two functions must stay in step when a code is added.
    for (const auto &c : cas) {
        EXPECT_EQ(CodeRACDeOrigine(c.origine), QLatin1String(c.code));
        EXPECT_EQ(OrigineDeCodeRAC(QLatin1String(c.code)), c.origine);
    }
    EXPECT_EQ(CodeRACDeOrigine(OCMM_Pre_LV1), QString());
    // The code is matched with its case, and an unknown or empty code falls back to the user
    // origin.
    EXPECT_EQ(OrigineDeCodeRAC(u"fra-rac"_s), OCMM_Utilisateur);
    EXPECT_EQ(OrigineDeCodeRAC(QString()), OCMM_Utilisateur);
}
