/*
 * Checks how a list of base patches picks, runs and reports its patches, first with a test list
 * filled by hand, then with the real one for Dizudo. A test registers patches with their products,
 * version window and options, and Appliquer runs those that fit the base. The patches add to two
 * counters held by the list; AjouterBilan turns these into a line of the result tree that
 * Appliquer hands back through its first argument. The later tests build the real list, look at
 * what its constructor registered, and check how the product is worked out from the file's
 * version.
 */
#include "verify/patchs/ListePatcheursNetBase.h"
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/options/OptionsCommunProduits.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The patches a case registers, each noting its name when it runs.
class TListeEssai : public TListePatcheursNetBase {
    // The class name matters here: BilansEtOrdre expects TListeEssai as the message of the node
    // that groups the summary lines.
    TAV_CLASSE(TListeEssai, TListePatcheursNetBase)
public:
    using TListePatcheursNetBase::TListePatcheursNetBase;
    QStringList Executes;
    std::function<void(TListeEssai &)> Declarer;
    // Left empty so that the list holds nothing but what a test adds through Ajouter.
    void AjouterPatcheurs() override {}
    void Ajouter(const QString &ANom, TypeProduitsOrlek AProduits, const TypeVersion &AMin,
                 const TypeVersion &AMax, TypeOptionsApplicationPatch AOptions,
                 std::function<void()> AAction = {}) {
        AjouterPatcheur(
            AProduits, AMin, AMax, AOptions,
            [this, ANom, AAction] {
                // The name is noted before the action runs, so a patch that raises still shows in
                // Executes. UnPatchQuiLeveAbandonneEnLeNommant relies on this order.
                Executes << ANom;
                // Calling an empty std::function would raise, and AAction is empty by default.
                if (AAction) AAction();
            },
            ANom);
    }
};

// The first argument, the base, is null: the patches registered by these tests work on the list's
// counters and never touch a base.
TPtr<TListeEssai> Liste(const TypeVersion &AVersion, TypeProduitOrlek AProduit = PKV_DIZUDO) {
    return Creer<TListeEssai>(nullptr, AVersion, AProduit, FRANCE);
}

// Sets the global debug option for one scope and puts the old value back on exit, even when an
// exception passes. Ancien is read by its member initialiser, which runs before the constructor
// body overwrites the option.
struct GardeDebug {
    bool Ancien = OptionsCommunProduits.debug;
    explicit GardeDebug(bool A) { OptionsCommunProduits.debug = A; }
    ~GardeDebug() { OptionsCommunProduits.debug = Ancien; }
};

TEST(ListePatcheursNetBase, Selection) {
    const TypeProduitsOrlek dizudo = ProduitsOrlek({PKV_DIZUDO});
    const TypeOptionsApplicationPatch conv = OptionsApplicationPatch({OAP_SurConversionBase});
    const TypeOptionsApplicationPatch debug = OptionsApplicationPatch({OAP_DebugSeulement});
    struct TCas {
        const char *Nom;
        TypeVersion Version;
        TypeProduitOrlek Produit;
        TypeProduitsOrlek Produits;
        // Min is included and Max is excluded; an empty version sets no bound on that side.
        TypeVersion Min, Max;
        TypeOptionsApplicationPatch Options;
        bool Conversion, Debug, Attendu;
    };
    const TCas cas[] = {
        {"fenêtre, borne basse",
         {2017, 0, 0},
         PKV_DIZUDO,
         dizudo,
         {2017, 0, 0},
         {2018, 0, 0},
         0,
         false,
         false,
         true},
        {"fenêtre, borne haute",
         {2018, 0, 0},
         PKV_DIZUDO,
         dizudo,
         {2017, 0, 0},
         {2018, 0, 0},
         0,
         false,
         false,
         false},
        {"sous la fenêtre",
         {2016, 9},
         PKV_DIZUDO,
         dizudo,
         {2017, 0, 0},
         {2018, 0, 0},
         0,
         true,
         false,
         false},
        {"max seul, plus court",
         {25, 0, 1, 9},
         PKV_DIZUDO,
         dizudo,
         {},
         {26},
         0,
         false,
         false,
         true},
        {"max seul, 26.0.0.0", {26, 0, 0, 0}, PKV_DIZUDO, dizudo, {}, {26}, 0, false, false, false},
        {"hors fenêtre, sur conversion",
         {2019},
         PKV_DIZUDO,
         dizudo,
         {2017},
         {2018},
         conv,
         true,
         false,
         true},
        {"hors fenêtre, sans conversion",
         {2019},
         PKV_DIZUDO,
         dizudo,
         {2017},
         {2018},
         conv,
         false,
         false,
         false},
        {"sans fenêtre", {2019}, PKV_DIZUDO, dizudo, {}, {}, 0, false, false, true},
        {"sans fenêtre, conversion seule",
         {2019},
         PKV_DIZUDO,
         dizudo,
         {},
         {},
         conv,
         false,
         false,
         false},
        {"sans fenêtre, en conversion",
         {2019},
         PKV_DIZUDO,
         dizudo,
         {},
         {},
         conv,
         true,
         false,
         true},
        {"debug éteint",
         {2019},
         PKV_DIZUDO,
         dizudo,
         {},
         {},
         OptionsApplicationPatch({OAP_DebugSeulement, OAP_SurConversionBase}),
         true,
         false,
         false},
        {"debug allumé", {2019}, PKV_DIZUDO, dizudo, {}, {}, debug, false, true, true},
        {"autre produit", {2019}, PKV_TAV, dizudo, {}, {}, 0, true, true, false},
        {"produit au-delà de 15",
         {2019},
         TypeProduitOrlek(17),
         TypeProduitsOrlek(0xFFFF),
         {},
         {},
         0,
         true,
         true,
         false},
    };
    for (const TCas &c : cas) {
        // Must be in place before Appliquer, and ends with the iteration, so one case's debug
        // value does not reach the next.
        const GardeDebug garde(c.Debug);
        const auto l = Liste(c.Version, c.Produit);
        l->Ajouter(u"p"_s, c.Produits, c.Min, c.Max, c.Options);
        TPtr<IErreur> e;
        l->Appliquer(e, c.Conversion);
        // One patch is registered per case, so the number of names is 1 when it was chosen and 0
        // otherwise.
        EXPECT_EQ(l->Executes.size(), c.Attendu ? 1 : 0) << c.Nom;
    }
}

TEST(ListePatcheursNetBase, BilansEtOrdre) {
    const auto l = Liste({2017});
    const TypeProduitsOrlek p = ProduitsOrlek({PKV_DIZUDO});
    // The actions capture l by reference, so they are valid while this local lives; Appliquer
    // calls them inside the test.
    l->Ajouter(u"Premier"_s, p, {}, {}, 0, [&] {
        l->FNbCorrigees = 3;
        l->FNbNonCorrigees = 1;
        l->AjouterBilan(u"Premier"_s);
    });
    // Its counters start from 0, and a summary of nothing is not written.
    l->Ajouter(u"Second"_s, p, {}, {}, 0, [&] {
        // Premier left 3 and 1 behind, so a sum of 0 here shows that the counters are reset
        // between two patches.
        EXPECT_EQ(l->FNbCorrigees + l->FNbNonCorrigees, 0u);
        l->AjouterBilan(u"Second"_s);
        // A patch may write several summaries: the first call, at 0 and 0, adds no line, and this
        // one gives "Second bis - (2 corrigées, 0 non corrigées)".
        l->FNbCorrigees = 2;
        l->AjouterBilan(u"Second bis"_s);
    });
    TPtr<IErreur> e;
    l->Appliquer(e, false);
    EXPECT_EQ(l->Executes, (QStringList{u"Premier"_s, u"Second"_s}));
    ASSERT_TRUE(e);
    // The tree has three levels: a root whose message is a rule of 36 dashes, one node named after
    // the list's class, and under it the summary lines in the order they were written.
    EXPECT_EQ(e->GetMessage(), QString(36, u'-'));
    const auto fils = e->GetResultatsFils();
    ASSERT_EQ(fils.size(), 1);
    EXPECT_EQ(fils[0]->GetMessage(), u"TListeEssai"_s);
    QStringList lignes;
    for (const auto &r : fils[0]->GetResultatsFils()) lignes << r->GetMessage();
    EXPECT_EQ(lignes, (QStringList{u"Premier - (3 corrigées, 1 non corrigées)"_s,
                                   u"Second bis - (2 corrigées, 0 non corrigées)"_s}));

    // Nothing written: no tree.
    const auto vide = Liste({2017});
    vide->Ajouter(u"Muet"_s, p, {}, {}, 0);
    // e still holds the tree of the first run, so this also checks that Appliquer clears the
    // caller's pointer when there is nothing to report.
    vide->Appliquer(e, false);
    EXPECT_FALSE(e);
}

// The guards: a counted correction that raises counts as not corrected and the patch goes on;
// a row whose second correction raises counts once in each counter; the uncounted guard
// drops silently; an array operation's result adds its counts, anything else nothing.
TEST(ListePatcheursNetBase, GardesDesCorrections) {
    const auto l = Liste({2017});
    const TypeProduitsOrlek p = ProduitsOrlek({PKV_DIZUDO});
    // Stands for a correction that fails; the guards are expected to absorb it, so none of the
    // four patches aborts the run.
    const auto panne = [] { throw EListError(u"panne"_s); };
    l->Ajouter(u"Un échec"_s, p, {}, {}, 0, [&] {
        l->CorrigerEnComptant(panne);
        l->AjouterBilan(u"Un échec"_s);
    });
    l->Ajouter(u"Compte"_s, p, {}, {}, 0, [&] {
        // Rows 1 and 3 succeed and row 2 raises, which gives 2 corrected and 1 not corrected.
        for (const int32_t ligne : {1, 2, 3})
            l->CorrigerEnComptant([&] {
                if (ligne == 2) panne();
            });
        // These two calls play one row with two corrections, the second failing. They add one to
        // each counter, taking the totals from 2 and 1 to 3 and 2.
        l->CorrigerEnComptant([] {});
        l->CorrigerEnComptant(panne);
        l->AjouterBilan(u"Compte"_s);
    });
    l->Ajouter(u"Silencieux"_s, p, {}, {}, 0, [&] {
        EXPECT_FALSE(TListePatcheursNetBase::SansEchec(panne));
        EXPECT_TRUE(TListePatcheursNetBase::SansEchec([] {}));
        // SansEchec reports the outcome through its return value and leaves the counters at 0, so
        // this call writes no line.
        l->AjouterBilan(u"Silencieux"_s);
    });
    l->Ajouter(u"Tableau"_s, p, {}, {}, 0, [&] {
        // A null result and a plain TResultat both give false and leave the counters alone;
        // otherwise the Tableau line would not read 3 and 2.
        EXPECT_FALSE(l->CompterResultatTableau({}));
        EXPECT_FALSE(l->CompterResultatTableau(TPtr<IResultat>(Creer<TResultat>().get())));
        // The 3 goes to the corrected counter. From the list it is the length that counts, two
        // entries, and not the values 7 and 8.
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(3, QList<uint32_t>{7, 8});
        EXPECT_TRUE(l->CompterResultatTableau(TPtr<IResultat>(static_cast<IResultat *>(r.get()))));
        l->AjouterBilan(u"Tableau"_s);
    });
    TPtr<IErreur> e;
    l->Appliquer(e, false);
    // Four patches ran but three lines are expected below, since Silencieux had nothing to count.
    EXPECT_EQ(l->Executes.size(), 4);
    ASSERT_TRUE(e);
    QStringList lignes;
    for (const auto &r : e->GetResultatsFils()[0]->GetResultatsFils()) lignes << r->GetMessage();
    EXPECT_EQ(lignes, (QStringList{u"Un échec - (0 corrigées, 1 non corrigées)"_s,
                                   u"Compte - (3 corrigées, 2 non corrigées)"_s,
                                   u"Tableau - (3 corrigées, 2 non corrigées)"_s}));
}

// An exception that leaves a patch outside the guards stops the whole run. Appliquer turns it into
// an EExceptionAbandonLecture whose message puts the patch name before the original text.
TEST(ListePatcheursNetBase, UnPatchQuiLeveAbandonneEnLeNommant) {
    const auto l = Liste({2017});
    const TypeProduitsOrlek p = ProduitsOrlek({PKV_DIZUDO});
    l->Ajouter(u"CorrigerTout"_s, p, {}, {}, 0, [] { throw EListError(u"index hors limites"_s); });
    l->Ajouter(u"Suivant"_s, p, {}, {}, 0);
    TPtr<IErreur> e;
    try {
        l->Appliquer(e, false);
        // Reached when Appliquer returns normally, which would otherwise let the test pass without
        // checking anything.
        ADD_FAILURE() << "no abandon";
    } catch (const EExceptionAbandonLecture &x) {
        EXPECT_EQ(x.Message(), u"Patch CorrigerTout : index hors limites"_s);
        EXPECT_EQ(x.Titre(), u"Erreur lecture base"_s);
    }
    // Suivant is missing because the patches after the failing one are not run.
    EXPECT_EQ(l->Executes, QStringList{u"CorrigerTout"_s});
}

TEST(ListePatcheursNetBaseDizudo, ProduitDuFichier) {
    struct TCas {
        TypeProduitOrlek Produit;
        TypeVersion Version;
        TypeProduitOrlek Attendu;
    };
    // For PKV_DIZUDO, version 22.0 gives PKV_TAV and 23.0 gives PKV_DORVANE. A bare 22 counts as
    // 22.0, whereas 22.1 keeps its product. A product other than PKV_DIZUDO is kept: PKV_TAV with
    // 23.0 stays PKV_TAV.
    const TCas cas[] = {
        {PKV_DIZUDO, {22, 0, 3, 1}, PKV_TAV},   {PKV_DIZUDO, {22}, PKV_TAV},
        {PKV_DIZUDO, {23, 0}, PKV_DORVANE},     {PKV_DIZUDO, {22, 1}, PKV_DIZUDO},
        {PKV_DIZUDO, {2017, 0, 2}, PKV_DIZUDO}, {PKV_TAV, {23, 0}, PKV_TAV},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(TCustomListePatcheursNetBaseDizudo::ProduitDeFichier(c.Produit, c.Version),
                  c.Attendu)
            << c.Version.EnChaine().toStdString();
}

TEST(ListePatcheursNetBaseDizudo, Enregistrements) {
    // A base as a real one reads, with the services the chosen patches call.
    TBasePatchsEssai essai;
    // A reference into essai, which must therefore outlive the lists built on this base.
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const TypeVersion programme{2017, 0, 2, 10};
    // Builds a list for a base country and a program country and returns the patch names in
    // registration order. Nothing is applied: the constructor has already registered the patches.
    const auto noms = [&](TypePaysDistribution ABase, TypePaysDistribution AProgramme) {
        const auto l = Creer<TListePatcheursNetBaseDizudo>(
            base.get(), TypeVersion{27, 26, 0, 1}, PKV_DIZUDO, ABase, programme, AProgramme);
        QStringList r;
        for (const TypePatcheur &p : l->Patcheurs()) r << p.Nom;
        return r;
    };
    const QStringList france = noms(FRANCE, FRANCE);
    // The country decides which patches are registered, not just which are chosen. Both totals are
    // 149 because the two names found only for France are balanced by two found only for Italy.
    // Registering or removing a patch means updating these counts.
    EXPECT_EQ(france.size(), 149);
    EXPECT_EQ(france.first(), u"SupprimerDoublonsServicesPrevisionnels"_s);
    EXPECT_EQ(france.last(), u"MarquerLV3LV4CommeLVE"_s);
    EXPECT_FALSE(france.contains(u"CopierAcademieDansCodeSIDISede"_s));
    EXPECT_FALSE(france.contains(u"ConvertirDepartementsEnProvinces"_s));
    EXPECT_TRUE(france.contains(u"RenommerMentionsAvertissement"_s));
    EXPECT_TRUE(france.contains(u"CorrigerPiliersDesMetaMatieres"_s));
    const QStringList italie = noms(ITALIE, ITALIE);
    EXPECT_EQ(italie.size(), 149);
    EXPECT_TRUE(italie.contains(u"CopierAcademieDansCodeSIDISede"_s));
    EXPECT_TRUE(italie.contains(u"ConvertirDepartementsEnProvinces"_s));
    EXPECT_FALSE(italie.contains(u"RenommerMentionsAvertissement"_s));
    EXPECT_FALSE(italie.contains(u"CorrigerPiliersDesMetaMatieres"_s));

    // Patches 1 and 2 end at the program's version; 124 runs in its window for Italy.
    const auto l = Creer<TListePatcheursNetBaseDizudo>(base.get(), TypeVersion{27, 26, 0, 1},
                                                       PKV_DIZUDO, ITALIE, programme, ITALIE);
    EXPECT_EQ(l->Patcheurs()[0].VersionMax, programme);
    for (const TypePatcheur &p : l->Patcheurs()) {
        // A missing name would skip the check silently; the contains test on italie above already
        // proves that it is registered.
        if (p.Nom == u"CopierAcademieDansCodeSIDISede"_s) {
            EXPECT_TRUE(l->Selectionne(p, false));
        }
    }

    // A school base of 22.0 counts as this product: only its patches are chosen.
    const auto tav = Creer<TListePatcheursNetBaseDizudo>(base.get(), TypeVersion{22, 0, 1},
                                                         PKV_DIZUDO, FRANCE, programme, FRANCE);
    // The list was given PKV_DIZUDO; its constructor replaced it because the base is at 22.0.1.
    EXPECT_EQ(tav->Produit(), PKV_TAV);
    int32_t choisis = 0;
    // Passing true for the conversion also brings in the patches that run on conversions, so their
    // products are checked as well.
    for (const TypePatcheur &p : tav->Patcheurs())
        if (tav->Selectionne(p, true)) {
            ++choisis;
            EXPECT_TRUE(ProduitDans(p.Produits, PKV_TAV)) << p.Nom.toStdString();
        }
    // Without this, the loop would pass even if no patch were chosen.
    EXPECT_GT(choisis, 0);
    // Nothing to repair: nothing is written.
    TPtr<IErreur> e;
    tav->Appliquer(e, true);
    EXPECT_FALSE(e);
}

// The constructor needs a school base and raises on a null one, so no list exists without it.
TEST(ListePatcheursNetBaseDizudo, RefuseUneBaseQuiNEstPasEcole) {
    EXPECT_THROW(Creer<TListePatcheursNetBaseDizudo>(nullptr, TypeVersion{2017}, PKV_DIZUDO, FRANCE,
                                                     TypeVersion{2017}, FRANCE),
                 EInvalidCast);
}

// The list of a school base read from a file takes the file's version, product and country
// and the program's format version; a stored base without a school base has none.
TEST(ListePatcheursNetBaseDizudo, FabriqueDUneBaseLue) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TPtr<TNetBase> net = Creer<TNetBase>();
    // Has to come before AffecterBaseXi: it checks the null result for a base with no school base
    // attached.
    EXPECT_FALSE(CreerListePatcheursVuz(net.get()));
    net->AffecterBaseXi(base.get());
    net->SetVersionOrigine(TypeVersion{22, 0, 4});
    net->SetProduit(PKV_DIZUDO);
    net->SetPaysFichier(ITALIE);
    TPtr<IListePatcheursNetBase> interface;
    ASSERT_TRUE(Supports(CreerListePatcheursVuz(net.get()), interface));
    // A borrowed pointer: interface keeps the list alive for the checks that follow.
    auto *liste = dynamic_cast<TListePatcheursNetBaseDizudo *>(interface.get());
    ASSERT_NE(liste, nullptr);
    // The product set on net was PKV_DIZUDO; version 22.0.4 turns it into PKV_TAV, as in
    // ProduitDuFichier.
    EXPECT_EQ(liste->Produit(), PKV_TAV);
    EXPECT_EQ(liste->VersionBase(), (TypeVersion{22, 0, 4}));
    EXPECT_EQ(liste->PaysDistribution(), ITALIE);
    // The first patch's upper bound shows which program version the factory passed on: the current
    // one of net, not the file's 22.0.4.
    EXPECT_EQ(liste->Patcheurs()[0].VersionMax, net->VersionBaseCourante());
    net->AffecterBaseXi(nullptr);
}

} // namespace
