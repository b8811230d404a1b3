/*
 * Checks the town table: its unique triple of label, department and commune code, its reference to
 * the departments, its tolerant and strict searches, and the equivalence of two towns. The
 * fixtures build on each other: the first fills a department table that the towns refer to, the
 * second also attaches the towns to an in-memory transactional store. The last test compares the
 * label search with a plain walk of the table after each kind of change, so a search that lags
 * behind the rows shows up at the step named in the message.
 */
#include "school/lieux/Ville.h"

#include "core/socle/Locale.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Makes the unique triple's index reachable, because ResoudreDoublon has to be told which index
// refused the row.
struct TXiVilleEssai : TXiVille {
    using TXiVille::TXiVille;
    TAccrocheXi *IndexVille() const { return FIndexVille; }
};

struct TCasRecherche {
    QString Libelle, Code;
    uint32_t Departement, Attendu;
};

// Departements is declared before Villes, which is built on it and is therefore destroyed first.
struct TVillesEssai : ::testing::Test {
    TXiDepartement Departements;
    TXiVilleEssai Villes{Departements};
    uint32_t Ain = 0, Rhone = 0;

    void SetUp() override {
        // The references are declared before any row exists; the tests below count on unknown
        // departments being refused and used ones being kept.
        Villes.DeclarerReferencements();
        Ain = Departements.Creer(TypeDepartement{0, u"001"_s, u"Ain"_s});
        Rhone = Departements.Creer(TypeDepartement{0, u"069"_s, u"Rhône"_s});
    }
    // Runs one table of cases through whichever search is passed as a member pointer, so the
    // tolerant and the strict search share the same loop. N is deduced from the array.
    template <size_t N>
    void Verifier(const TCasRecherche (&ACas)[N],
                  uint32_t (TXiVille::*ARecherche)(const QString &, const QString &, uint32_t)
                      const) const {
        for (const auto &c : ACas)
            EXPECT_EQ((Villes.*ARecherche)(c.Libelle, c.Code, c.Departement), c.Attendu)
                << c.Libelle.toStdString() << " " << c.Code.toStdString() << " " << c.Departement;
    }
    uint32_t Creer(const QString &ALibelle, uint32_t ADepartement, const QString &ACode) {
        return Villes.Creer(TypeVille{0, ALibelle, ADepartement, ACode});
    }
};
} // namespace

TEST_F(TVillesEssai, UniciteEtDoublonResolu) {
    const uint32_t a = Creer(u"Saint-Étienne"_s, Ain, u"01001"_s);
    TypeVille doublon{0, u"Saint-Étienne"_s, Ain, u"01001"_s};
    EXPECT_THROW(Villes.Creer(doublon), EExceptionCreationImpossible);
    // The stored reader's repair: only a refusal of the unique triple is resolved.
    EXPECT_FALSE(Villes.ResoudreDoublon(&doublon, nullptr));
    // A refusal that names no index leaves the record as it was.
    EXPECT_EQ(doublon.Libelle, u"Saint-Étienne"_s);
    // For the triple's index the label gains "_{...}" with 36 hexadecimal digits and hyphens,
    // which makes the triple new, so the same record can then be created.
    EXPECT_TRUE(Villes.ResoudreDoublon(&doublon, Villes.IndexVille()));
    EXPECT_TRUE(QRegularExpression(u"^Saint-Étienne_\\{[0-9A-F-]{36}\\}$"_s)
                    .match(doublon.Libelle)
                    .hasMatch())
        << doublon.Libelle.toStdString();
    const uint32_t b = Villes.Creer(doublon);
    EXPECT_NE(b, a);
    // The same label in another department is accepted.
    EXPECT_NE(Creer(u"Saint-Étienne"_s, Rhone, u"01001"_s), 0u);
}

TEST_F(TVillesEssai, ReferenceDuDepartement) {
    // Department 0 means none and is accepted; Rhone + 1 has no row and is refused.
    EXPECT_NE(Creer(u"Sans département"_s, 0, QString()), 0u);
    EXPECT_THROW(Creer(u"Perdue"_s, Rhone + 1, QString()), EExceptionReferencementInvalide);
    Creer(u"Bourg"_s, Ain, u"01053"_s);
    // Bourg still refers to Ain, so the department cannot be deleted.
    EXPECT_THROW(Departements.Supprimer(TCardinalDynArray{Ain}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TVillesEssai, Recherches) {
    const uint32_t bourg = Creer(u"Bourg"_s, Ain, u"01053"_s);
    const uint32_t bourg2 = Creer(u"Bourg"_s, Rhone, u"69000"_s);
    const uint32_t lyon = Creer(u"Lyon"_s, Rhone, u"69123"_s);
    const uint32_t sansDep = Creer(u"Lyon"_s, 0, u"69123"_s);
    EXPECT_EQ(Villes.NumeroDeVille(u"Bourg"_s, Ain, u"01053"_s), bourg);
    // Label, department and code must all match; one different digit in the code gives 0.
    EXPECT_EQ(Villes.NumeroDeVille(u"Bourg"_s, Ain, u"01054"_s), 0u);
    EXPECT_EQ(Villes.VillesDuDepartement(Rhone), (TCardinalDynArray{bourg2, lyon}));
    EXPECT_EQ(Villes.VillesDeCodeInsee(u"69123"_s), (TCardinalDynArray{lyon, sansDep}));
    // Both Lyon rows share 69123, so there is no single town to answer with, while the search for
    // the first one still gives the row created earlier.
    EXPECT_EQ(Villes.NumeroVilleUniqueDeCodeInsee(u"69123"_s), 0u);
    EXPECT_EQ(Villes.NumeroVilleUniqueDeCodeInsee(u"01053"_s), bourg);
    // An empty code is not searched as a value: both single-result searches answer 0.
    EXPECT_EQ(Villes.NumeroVilleUniqueDeCodeInsee(QString()), 0u);
    EXPECT_EQ(Villes.PremiereVilleDeCodeInsee(u"69123"_s), lyon);
    EXPECT_EQ(Villes.PremiereVilleDeCodeInsee(QString()), 0u);
    EXPECT_EQ(Villes.GetLibelle(lyon), u"Lyon"_s);
    EXPECT_EQ(Villes.GetCodeCommuneInsee(lyon), u"69123"_s);
    EXPECT_EQ(Villes.GetLibelle(99), QString());
    EXPECT_EQ(Villes.CodeDepartementDeVille(lyon), u"069"_s);
    // No department and no such town both give an empty code.
    EXPECT_EQ(Villes.CodeDepartementDeVille(sansDep), QString());
    EXPECT_EQ(Villes.CodeDepartementDeVille(99), QString());
}

TEST_F(TVillesEssai, RechercheTolerante) {
    const uint32_t ain = Creer(u"Bourg"_s, Ain, u"01053"_s);
    const uint32_t rhone = Creer(u"Bourg"_s, Rhone, QString());
    // Shares its beginning with "Bourg" to show that a label must match as a whole, not as a
    // prefix.
    Creer(u"Bourgogne"_s, Ain, QString());
    // A given department or code narrows the candidates, and only a single survivor is returned.
    // With code 01053 and no department, the Ain row matches and the Rhone row, having no code, is
    // not ruled out: two remain, hence 0.
    const TCasRecherche cas[] = {
        // Two departments and no department given: ambiguous.
        {u"Bourg"_s, QString(), 0, 0},
        {u"BOURG"_s, QString(), Ain, ain},
        {u"bourg"_s, QString(), Rhone, rhone},
        // The code rules the first out; the second has none.
        {u"Bourg"_s, u"99999"_s, 0, rhone},
        {u"Bourg"_s, u"01053"_s, 0, 0},
        {u"Bourgg"_s, QString(), Ain, 0},
    };
    Verifier(cas, &TXiVille::NumeroVilleDeNom);
}

TEST_F(TVillesEssai, RechercheStricte) {
    // The two labels differ only by accents and are both accepted with the same department and
    // code, so the unique triple tells accents apart.
    const uint32_t exacte = Creer(u"Bâgé"_s, Ain, u"01025"_s);
    const uint32_t proche = Creer(u"Bage"_s, Ain, u"01025"_s);
    const uint32_t seule = Creer(u"Eveux"_s, Rhone, u"69083"_s);
    // Two more labels equal but for their accents, both without a code, so that "MACON" meets two
    // near candidates and no exact one.
    Creer(u"Mâcon"_s, Ain, QString());
    Creer(u"Macôn"_s, Ain, QString());
    // An exact label wins over near ones; failing that, a near label is accepted only if it is
    // alone. "Bage" therefore finds its own row despite "Bâgé", and "ÉVEUX" finds "Eveux".
    const TCasRecherche cas[] = {
        {u"Bâgé"_s, u"01025"_s, Ain, exacte},
        {u"Bage"_s, u"01025"_s, Ain, proche},
        // Two near candidates and no exact one.
        {u"BAGE"_s, u"01025"_s, Ain, 0},
        {u"ÉVEUX"_s, u"69083"_s, Rhone, seule},
        // Department and code must be the given ones, 0 and empty included.
        {u"Eveux"_s, QString(), Rhone, 0},
        {u"Eveux"_s, u"69083"_s, 0, 0},
        {u"MACON"_s, QString(), Ain, 0},
    };
    Verifier(cas, &TXiVille::NumeroVilleDeNomExact);
}

TEST_F(TVillesEssai, Equivalences) {
    // Accepted beside "001", since the table compares codes as written, yet similar to it once
    // normalised and with the same label but for case.
    const uint32_t ain01 = Departements.Creer(TypeDepartement{0, u"01"_s, u"AIN"_s});
    const uint32_t a = Creer(u"Saint-Denis"_s, Ain, u"01344"_s);
    const uint32_t b = Creer(u"ST DENIS"_s, ain01, u"01999"_s);
    const uint32_t c = Creer(u"ST DENIS"_s, Rhone, u"01998"_s);
    const uint32_t d = Creer(u"St Denis"_s, 0, u"93066"_s);
    const uint32_t e = Creer(u"Saint Denis"_s, 0, QString());
    // The codes 01344 and 01999 differ but start with the same two digits, and the departments are
    // similar, so the towns match.
    EXPECT_TRUE(Villes.VillesEquivalentes(a, b));
    EXPECT_FALSE(Villes.VillesEquivalentes(a, c)); // departments not equivalent
    EXPECT_FALSE(Villes.VillesEquivalentes(a, d)); // codes of other departments
    EXPECT_TRUE(Villes.VillesEquivalentes(d, e));  // no department, an empty code
    // Equal numbers are equivalent even without a row behind them; a number without a row matches
    // no real town.
    EXPECT_TRUE(Villes.VillesEquivalentes(99, 99));
    EXPECT_FALSE(Villes.VillesEquivalentes(a, 99));
}

namespace {
// Every town whose label the case-blind comparison finds equal to ALibelle, by a walk of the
// table: what the label search must answer.
TCardinalDynArray VillesDeLibelleParParcours(const TXiVille &AVilles, const QString &ALibelle) {
    TCardinalDynArray r;
    for (const uint32_t n : AVilles.VillesParLibelle())
        if (ComparerTexteSansCasseNiAccents(AVilles.Get(n)->Libelle, ALibelle) == 0) r.append(n);
    // The walk goes by label, so the numbers are sorted to be comparable with the search's answer,
    // which is expected in ascending order.
    std::sort(r.begin(), r.end());
    return r;
}

struct TVillesTransactionnelles : TVillesEssai {
    TPtr<TBaseTransMemoire> Stockage = ::Creer<TBaseTransMemoire>();
    // Labels chosen to differ by case, accents, hyphen, apostrophe, blank or ligature, with one É
    // written as E plus a combining accent, one label absent at first and one empty.
    const QStringList Recherches{u"SAINT-ETIENNE"_s, u"saint etienne"_s, u"Saint'Étienne"_s,
                                 u"SaintEtienne"_s,  u"Lœuilly"_s,       u"LOEUILLY"_s,
                                 u"Ecole"_s,         u"E\u0301cole"_s,   u"Åre"_s,
                                 u"Are"_s,           u"Vide"_s,          u""_s};

    void SetUp() override {
        TVillesEssai::SetUp();
        // Attached after the base set-up, so the departments and the declared references are
        // already there.
        Stockage->AjouterTable(Villes);
    }
    // Stockage belongs to the derived fixture and is destroyed before Villes, so the table is
    // detached while both still exist.
    void TearDown() override { Stockage->RetirerTable(Villes); }
    void Comparer(const char *AEtape) const {
        for (const QString &r : Recherches)
            EXPECT_EQ(Villes.VillesDeLibelle(r), VillesDeLibelleParParcours(Villes, r))
                << AEtape << ": " << r.toStdString();
    }
};
} // namespace

// The label search follows every change of the table, rollbacks and a change of comparison
// locale included, with hyphens and apostrophes told apart as the comparison does.
TEST_F(TVillesTransactionnelles, RechercheParLibelleSuitLaTable) {
    const uint32_t a = Creer(u"Saint-Étienne"_s, Ain, u"01001"_s);
    Creer(u"Saint-Etienne"_s, Rhone, u""_s);
    Creer(u"Saint Étienne"_s, Ain, u""_s);
    Creer(u"SaintÉtienne"_s, Ain, u"01002"_s);
    Creer(u"Saint'Etienne"_s, 0, u""_s);
    const uint32_t l = Creer(u"Loeuilly"_s, Ain, u""_s);
    Creer(u"École"_s, Ain, u""_s);
    Creer(u"Are"_s, Ain, u""_s);
    Creer(u"Åre"_s, Rhone, u""_s);
    Comparer("built");
    // Only the two hyphenated rows count; the forms with a blank, an apostrophe or nothing in
    // between are other labels.
    EXPECT_EQ(Villes.VillesDeLibelle(u"SAINT-ETIENNE"_s).size(), 2);

    // The row moves from "Loeuilly" to "Vide", so one search must lose it and another gain it.
    TypeVille v = Villes.GetExistant(l);
    v.Libelle = u"Vide"_s;
    Villes.Modifier(l, v);
    const uint32_t b = Creer(u"saint-étienne"_s, 0, u""_s);
    Comparer("changed");
    {
        // Deletes, renames and adds inside one transaction. The search must show these changes
        // before the rollback and none of them after it.
        const TPtr<ITransactionBase> tr = Stockage->DebuterTransaction(false);
        Villes.Supprimer({a});
        v.Libelle = u"LŒUILLY"_s;
        Villes.Modifier(l, v);
        Creer(u"ecole"_s, Rhone, u""_s);
        Comparer("in the transaction");
        tr->Rollback();
    }
    Comparer("rolled back");
    // This row was created before the transaction, so the rollback left it in place.
    Villes.Supprimer({b});
    Comparer("deleted");
    {
        // Swedish sorts Å as a letter of its own: the keys change with the locale.
        TParametresLocale suedois = ParametresLocale();
        suedois.LocaleComparaison = u"sv_SE"_s;
        TParametresLocaleTemporaires locale(suedois);
        Comparer("Swedish");
        // In Swedish "Are" is no longer equal to "Åre", so just one of the two rows is left.
        EXPECT_EQ(Villes.VillesDeLibelle(u"Åre"_s).size(), 1);
    }
    // The temporary locale ended with the block, so the answers must follow the former comparison
    // again.
    Comparer("French again");
    // Emptying and refilling checks that no number from the old rows survives in the search.
    Villes.Vider();
    Comparer("emptied");
    Creer(u"Saint-Étienne"_s, Ain, u"01001"_s);
    Comparer("filled again");
}
