/*
 * Runs the optimisation-preference and week-preselection services against a test base. The fixture
 * registers both services in one proxy list and reaches them through their interfaces; the tests
 * write through those interfaces and read back from the base's tables. Calls expected to fail on
 * an unknown row are framed by two snapshots of the base, whose difference must be empty. Bulk
 * deletion is the exception: it may leave part of its work done, so its test counts the remaining
 * rows for each error option.
 */
#include "services/cours/ServicePrefsOptim.h"
#include "services/cours/ServicePreselectionSemaine.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiPrefsOptim : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServicePrefsOptim> Prefs;
    TPtr<IServicePreselectionSemaine> Preselections;
    // Three classes, because a preference row belongs to a resource: three rows at once need three
    // distinct owners.
    uint32_t Classes[3] = {};

    TEssaiPrefsOptim() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServicePrefsOptim>(&Liste, Base.get());
        ::Creer<TServicePreselectionSemaine>(&Liste, Base.get());
        Prefs = Liste.GetService<IServicePrefsOptim>();
        Preselections = Liste.GetService<IServicePreselectionSemaine>();
        for (int i = 0; i < 3; ++i) Classes[i] = Base->CreerClasse(QStringLiteral("6%1").arg(i));
    }
    ~TEssaiPrefsOptim() override {
        // Interfaces are released before the list is emptied, and the base forgets the list last.
        // Liste is declared after Base and so destroyed first; the base must not keep its address.
        Prefs.reset();
        Preselections.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TypePrefsOptim Pref(uint32_t AClasse, TypePrefAmenagementOptim APreference, int32_t ATrous) {
        return TypePrefsOptim{0, TypeGenreRessource::Classe, AClasse, APreference, ATrous};
    }
    uint32_t CreerPref(uint32_t AClasse) {
        TypePrefsOptim p = Pref(AClasse, paoMatin, 1);
        uint32_t n = 0;
        Prefs->Creer(p, n);
        return n;
    }
    uint32_t CreerPreselection(const QString &ALibelle) {
        uint32_t n = 0;
        Preselections->Creer(ALibelle, TypeDomaine::FromArray({1, 2}), n);
        return n;
    }
};

TEST_F(TEssaiPrefsOptim, CreerOuModifierGardeLaLigneDeLaRessource) {
    TypePrefsOptim p = Pref(Classes[0], paoMatin, 1);
    // The first call finds no row for the class and creates one; the second finds it and rewrites
    // it. The row is identified by its resource, so the count stays at 1.
    Prefs->CreerOuModifier(p);
    const uint32_t n =
        Base->XiPrefsOptim->NumeroDeRessource(TypeGenreRessource::Classe, Classes[0]);
    ASSERT_NE(n, 0u);
    const uint32_t ident = Base->XiPrefsOptim->GetExistant(n).Ident;

    TypePrefsOptim q = Pref(Classes[0], paoCondenser, 4);
    // An Ident that matches nothing: the service must ignore it and write the stored one back into
    // q.
    q.Ident = 777777;
    Prefs->CreerOuModifier(q);
    EXPECT_EQ(Base->XiPrefsOptim->NombreArticles(), 1u);
    const TypePrefsOptim lue = Base->XiPrefsOptim->GetExistant(n);
    EXPECT_EQ(lue.Ident, ident);
    EXPECT_EQ(q.Ident, ident);
    EXPECT_EQ(lue.Preference, paoCondenser);
    EXPECT_EQ(lue.NbTrous, 4);
}

TEST_F(TEssaiPrefsOptim, ModifierGardeLIdentStocke) {
    const uint32_t n = CreerPref(Classes[0]);
    const uint32_t ident = Base->XiPrefsOptim->GetExistant(n).Ident;
    TypePrefsOptim p = Pref(Classes[0], paoRepartir, 3);
    // The caller's Ident loses here too: Modifier goes by the row number n and corrects p.Ident to
    // the stored value.
    p.Ident = 424242;
    Prefs->Modifier(n, p);
    EXPECT_EQ(p.Ident, ident);
    EXPECT_EQ(Base->XiPrefsOptim->GetExistant(n).Ident, ident);
    EXPECT_EQ(Base->XiPrefsOptim->GetExistant(n).Preference, paoRepartir);

    // Taken after the valid change, so the empty difference covers just the two refused calls, on
    // an unknown number and on 0.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Prefs->Modifier(9999, p), EExceptionArticleInexistant);
    EXPECT_THROW(Prefs->Supprimer(0), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// Preferences count no success, preselections one per row; neither opens a transaction, so
// under OOT_AnnulerSiErreur what was deleted before the failure stays deleted.
TEST_F(TEssaiPrefsOptim, SupprimerTableau) {
    // leve tells whether the call raises, succes is the count reported in the result. For
    // preferences that count is 0 even when three rows are gone.
    struct Cas {
        bool preselections;
        TypeOptionOperationTableau option;
        bool leve;
        int32_t succes;
        uint32_t restants; // rows left of the three
    };
    const Cas cas[] = {
        {false, OOT_AnnulerSiErreur, true, 0, 2},
        {false, OOT_ContinuerSiErreur, false, 0, 0},
        {false, OOT_ContinuerSiErreurRetourSucces, false, 0, 0},
        {true, OOT_AnnulerSiErreur, true, 1, 2},
        {true, OOT_ContinuerSiErreur, false, 3, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.option) + (c.preselections ? 10 : 0));
        // The cast gives both branches of the conditional a common base type, so the checks below
        // serve either table.
        TXiClientServeur_ *table =
            c.preselections ? static_cast<TXiClientServeur_ *>(Base->XiPreselectionSemaine)
                            : Base->XiPrefsOptim;
        const uint32_t a =
            c.preselections ? CreerPreselection(QStringLiteral("a")) : CreerPref(Classes[0]);
        const uint32_t b =
            c.preselections ? CreerPreselection(QStringLiteral("b")) : CreerPref(Classes[1]);
        const uint32_t d =
            c.preselections ? CreerPreselection(QStringLiteral("c")) : CreerPref(Classes[2]);
        // The unknown number comes second: stopping on error, a is gone while b and d remain,
        // hence 2 rows; continuing, b and d go as well, hence 0.
        const uint32_t numeros[] = {a, 9999, b, d};
        const TResultatTableauEssai r = TResultatTableauEssai::De([&] {
            return c.preselections ? Preselections->SupprimerTableau(numeros, c.option)
                                   : Prefs->SupprimerTableau(numeros, c.option);
        });
        EXPECT_EQ(r.Leve, c.leve);
        // A partial result is expected whether or not the call raised, so the failed number can be
        // read in both situations.
        ASSERT_TRUE(r.Partiel);
        EXPECT_EQ(r.Partiel->NumerosEchecs(), QList<uint32_t>{9999});
        EXPECT_EQ(r.Partiel->NombreSucces(), c.succes);
        EXPECT_EQ(table->NombreArticles(), c.restants);
        EXPECT_FALSE(table->Existe(a));
        // Empties the table for the next case, since NombreArticles counts every row and the same
        // three classes are used again.
        for (uint32_t n : {b, d})
            if (table->Existe(n))
                c.preselections ? Preselections->Supprimer(n) : Prefs->Supprimer(n);
    }
    // An array cannot have length zero, so a one-element array is viewed through a span of length
    // 0. With nothing to delete, no result comes back.
    const uint32_t vide[] = {0};
    EXPECT_FALSE(
        Prefs->SupprimerTableau(std::span<const uint32_t>(vide, 0), OOT_ContinuerSiErreur));
}

TEST_F(TEssaiPrefsOptim, Preselections) {
    uint32_t n = 0;
    // An empty label and an empty set of weeks are both accepted and stored as given.
    Preselections->Creer(QString(), TypeDomaine(), n);
    EXPECT_EQ(Base->XiPreselectionSemaine->GetExistant(n).Libelle, QString());
    EXPECT_TRUE(Base->XiPreselectionSemaine->GetExistant(n).Domaine.EstVide());

    Preselections->ModifierLibelle(n, QStringLiteral("Semaines de stage"));
    Preselections->ModifierDomaine(n, TypeDomaine::FromArray({5, 6, 7}));
    // Read after both changes, so that setting the weeks is also shown to keep the label set just
    // before.
    const TypePreselectionSemaine p = Base->XiPreselectionSemaine->GetExistant(n);
    EXPECT_EQ(p.Libelle, QStringLiteral("Semaines de stage"));
    EXPECT_EQ(p.Domaine, TypeDomaine::FromArray({5, 6, 7}));

    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Preselections->ModifierLibelle(9999, QStringLiteral("x")),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Preselections->ModifierDomaine(9999, TypeDomaine()), EExceptionArticleInexistant);
    EXPECT_THROW(Preselections->Supprimer(9999), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

} // namespace
