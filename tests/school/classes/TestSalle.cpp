/*
 * Checks the room table: defaults, unique names, references to sites and contact details,
 * occurrence counts and the special empty room. Unlike a test on the full school base, the fixture
 * wires up just the tables that rooms depend on and registers the room table with an in-memory
 * store. The tests create rooms directly, then compare lists, single-field reads and the contact
 * details resolved for a room. The empty room is a designated row number, and its tests follow
 * that number through listing, locking, rollback and clearing.
 */
#include "school/classes/Salle.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"
#include "school/classes/OrigineCreationSite.h"
#include "school/classes/Site.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresContact.h"
#include "school/personnels/Support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Declaration order matters: Villes takes Departements, Coordonnees takes the four tables before
// it, and Salles takes Coordonnees and Sites. Each must be built before the table that refers to
// it.
struct TSallesEssai : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TPtr<TParametresContact> Contact = Creer<TParametresContact>();
    TXiDepartement Departements;
    TXiPays Pays;
    TXiProvince Provinces;
    TXiVille Villes{Departements};
    TXiCoordonnees Coordonnees{*Contact, Departements, Pays, Provinces, Villes};
    TXiSite Sites;
    TXiSalle Salles{Coordonnees, Sites};
    uint32_t Principal = 0, Annexe = 0;

    void SetUp() override {
        Salles.DeclarerReferencements();
        // Only Salles joins the store, which is what lets the transaction in SalleVide undo a
        // change made to it.
        Stockage->AjouterTable(Salles);
        Principal = Sites.Creer(TypeSite{0, OCS_Pre_Principal, u"Principal"_s, 0});
        Annexe = Sites.Creer(TypeSite{0, OCS_Utilisateur, u"Annexe"_s, 0});
        Sites.SetNumeroSitePrincipal(Principal);
    }
    // Members are destroyed in reverse order, Salles before Stockage, so the table is withdrawn
    // while both still exist.
    void TearDown() override { Stockage->RetirerTable(Salles); }
    // ASite is 0 by default, so these rooms name no site, whereas ParDefaut picks up the principal
    // site.
    uint32_t CreerSalle(const QString &ANom, int32_t AOccurrences = 1, uint32_t ASite = 0,
                        bool AExtraite = false) {
        return Salles.Creer(TypeSalle{0, ANom, AOccurrences, 20, ASite, AExtraite, {}, 0});
    }
    TypeSalle ParDefaut(const QString &ANom) const {
        TypeSalle r;
        Salles.ValeursParDefautDe(r);
        r.Nom = ANom;
        return r;
    }
};
} // namespace

TEST_F(TSallesEssai, SalleParDefaut) {
    const uint32_t s = Salles.Creer(ParDefaut(u"B12"_s));
    EXPECT_EQ(Salles.GetNombreDOccurences(s), 1);
    EXPECT_EQ(Salles.GetNumeroSite(s), Principal);
    EXPECT_FALSE(Salles.APlusieursOccurrences(s));
    // The principal site is read at the call.
    Sites.SetNumeroSitePrincipal(Annexe);
    EXPECT_EQ(ParDefaut(u"B13"_s).NumeroSite, Annexe);
}

TEST_F(TSallesEssai, ClesEtReferences) {
    const uint32_t b12 = CreerSalle(u"B12"_s, 1, Annexe);
    // Names are unique across sites: the first B12 is in the annexe, this one names no site.
    EXPECT_THROW(CreerSalle(u"B12"_s), EExceptionCreationImpossible);
    const uint32_t c1 = CreerSalle(u"C1"_s);
    TypeSalle renommee = *Salles.GetArticleExistant(c1);
    renommee.Nom = u"B12"_s;
    EXPECT_THROW(Salles.Modifier(c1, renommee), EExceptionModificationImpossible);
    // No site has this number, and in the next call no contact details row 7 exists; either broken
    // reference refuses the room.
    EXPECT_THROW(CreerSalle(u"D1"_s, 1, Annexe + 5), EExceptionReferencementInvalide);
    EXPECT_THROW(Salles.Creer(TypeSalle{0, u"D2"_s, 1, 0, 0, false, {}, 7}),
                 EExceptionReferencementInvalide);
    // Room b12 still names the annexe.
    EXPECT_THROW(Sites.Supprimer(TCardinalDynArray{Annexe}),
                 EExceptionReferencementArticleSurSuppression);

    TypeCoordonnees rue;
    Coordonnees.ValeursParDefautDe(rue);
    rue.Adresse1 = u"1 rue"_s;
    const uint32_t adresse = Coordonnees.Creer(rue);
    const uint32_t a1 =
        Salles.Creer(TypeSalle{0, u"A1"_s, 1, 30, Annexe, true, u"Étage"_s, adresse});
    EXPECT_EQ(Salles.NumeroSalleDeNom(u"A1"_s), a1);
    EXPECT_EQ(Salles.NumeroSalleDeNom(u"Z"_s), 0u);
    EXPECT_EQ(Salles.SallesAvecNumeroCoordonnees(adresse), TableauCardinal({a1}));
    // c1 names site 0 and is left out.
    EXPECT_EQ(Salles.SallesAvecNumeroSite(Annexe), TableauCardinal({b12, a1}));
    EXPECT_EQ(Salles.GetCapacite(a1), 30u);
    EXPECT_TRUE(Salles.GetEstExtraite(a1));
    EXPECT_EQ(Salles.GetNumeroCoordonnees(a1), adresse);
    EXPECT_EQ(Salles.GetNom(a1), u"A1"_s);

    // Reads of a missing room are neutral.
    EXPECT_EQ(Salles.GetNom(99), QString());
    EXPECT_EQ(Salles.GetNombreDOccurences(99), 0);
    EXPECT_EQ(Salles.GetCapacite(99), 0u);
    EXPECT_EQ(Salles.GetNumeroSite(99), 0u);
    EXPECT_FALSE(Salles.GetEstExtraite(99));
    EXPECT_EQ(Salles.GetNumeroCoordonnees(99), 0u);
    EXPECT_FALSE(Salles.APlusieursOccurrences(99));
}

TEST_F(TSallesEssai, Occurrences) {
    const struct {
        int32_t occurrences;
        bool plusieurs;
    } cas[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    // Collects the expected rooms in creation order, which for S2 and S5 is also name order.
    TCardinalDynArray attendues;
    for (const auto &c : cas) {
        const uint32_t s = CreerSalle(u"S"_s + QString::number(c.occurrences), c.occurrences);
        EXPECT_EQ(Salles.APlusieursOccurrences(s), c.plusieurs) << c.occurrences;
        if (c.plusieurs) attendues.append(s);
    }
    EXPECT_EQ(Salles.SallesAPlusieursOccurrences(), attendues);
}

TEST_F(TSallesEssai, SalleVide) {
    const uint32_t b = CreerSalle(u"B"_s, 2);
    const uint32_t vide = CreerSalle(QString(), 2);
    const uint32_t a = CreerSalle(u"A"_s);
    // Without an empty room, the room of empty name is an ordinary one.
    EXPECT_EQ(Salles.SallesTriees(), TableauCardinal({vide, a, b}));
    EXPECT_EQ(Salles.SallesAPlusieursOccurrences(), TableauCardinal({vide, b}));
    EXPECT_EQ(Salles.EnsembleNumerosSallesReelles(), TypeEnsembleCardinal({b, vide, a}));
    EXPECT_TRUE(Salles.EstModifiable(vide));

    // Designating the row changes nothing in it, yet it leaves the lists and can no longer be
    // changed or deleted.
    Salles.SetNumeroSalleVide(vide);
    EXPECT_EQ(Salles.SallesTriees(), TableauCardinal({a, b}));
    EXPECT_EQ(Salles.SallesAPlusieursOccurrences(), TableauCardinal({b}));
    EXPECT_EQ(Salles.EnsembleNumerosSallesReelles(), TypeEnsembleCardinal({b, a}));
    EXPECT_FALSE(Salles.EstModifiable(vide));
    EXPECT_FALSE(Salles.EstSupprimable(vide));
    EXPECT_TRUE(Salles.EstModifiable(a));
    EXPECT_TRUE(Salles.EstSupprimable(a));

    {
        const TPtr<ITransactionBase> tr = Stockage->DebuterTransaction(false);
        // The new number is visible at once inside the transaction, and the rollback brings back
        // the previous one, so the designation is part of the transactional state.
        Salles.SetNumeroSalleVide(a);
        EXPECT_EQ(Salles.NumeroSalleVide(), a);
        tr->Rollback();
    }
    EXPECT_EQ(Salles.NumeroSalleVide(), vide);
    // Emptying the table also clears the designation, so no number is left pointing to a removed
    // row.
    Salles.Vider();
    EXPECT_EQ(Salles.NumeroSalleVide(), 0u);
}

TEST_F(TSallesEssai, ModifierEstExtraite) {
    const uint32_t vide = CreerSalle(QString());
    const uint32_t a = CreerSalle(u"A"_s);
    const uint32_t b = CreerSalle(u"B"_s, 1, 0, true);
    Salles.SetNumeroSalleVide(vide);
    // The column ecrit is the expected return value, whether a write took place, and apres is the
    // flag read afterwards. The cases share the same rooms, so order counts: a must be tried with
    // false before it is set to true.
    const struct {
        uint32_t salle;
        bool valeur, ecrit, apres;
    } cas[] = {
        {vide, true, false, false}, // the empty room never changes
        {a, false, false, false},   // already so
        {a, true, true, true},      // set
        {b, false, true, false},    // cleared
        {99, true, false, false},   // missing
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Salles.ModifierEstExtraite(c.salle, c.valeur), c.ecrit) << c.salle;
        EXPECT_EQ(Salles.GetEstExtraite(c.salle), c.apres) << c.salle;
    }
}

// The row a room names, else the contact-details defaults (the base's mobile prefix).
TEST_F(TSallesEssai, CoordonneesDeLaSalle) {
    // Set before any defaults are read, since the fallback rows checked below must carry this
    // prefix.
    Contact->SetIndicatifTelephonique(u"262"_s);
    TypeCoordonnees rue;
    Coordonnees.ValeursParDefautDe(rue);
    rue.Adresse1 = u"2 place"_s;
    rue.Email = u"a@b.fr"_s;
    const uint32_t adresse = Coordonnees.Creer(rue);
    const uint32_t avec = Salles.Creer(TypeSalle{0, u"A"_s, 1, 0, 0, false, {}, adresse});
    const uint32_t sans = CreerSalle(u"B"_s);
    EXPECT_EQ(Salles.CoordonneesSalle(avec).Email, u"a@b.fr"_s);
    EXPECT_EQ(Salles.LireCoordonneesSalle(*Salles.Get(avec)).Adresse1, u"2 place"_s);
    // A local copy that is never stored. It names adresse + 1, a row that does not exist, to reach
    // the fallback for a dangling number.
    TypeSalle orpheline = *Salles.Get(sans);
    orpheline.NumeroCoordonnees = adresse + 1;
    // Three ways to have no contact details: a room that names none, a missing room, and a row
    // whose number leads nowhere. Each must give the same defaults.
    for (const TypeCoordonnees &c : {Salles.CoordonneesSalle(sans), Salles.CoordonneesSalle(99),
                                     Salles.LireCoordonneesSalle(orpheline)}) {
        EXPECT_TRUE(c.Adresse1.isEmpty());
        EXPECT_EQ(c.TelephonePortable.Indicatif(), u"262"_s);
        EXPECT_TRUE(c.CourrierPapierAutorise);
    }
}
