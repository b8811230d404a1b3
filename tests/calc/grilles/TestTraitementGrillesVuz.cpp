/*
 * Checks three kinds of object built on one shared grid context: the treatment settings of a grid,
 * the user parameters and the rights of actions. The fixture sets the base's grid parameters and
 * makes the context; a test then creates its object on the context, or on a grid built from it,
 * and compares what the calls return. Fake providers are put in the process-wide extension
 * dictionary or subscribed to an event hub registered there. A test that registers one checks the
 * behaviour without a provider first and removes it before ending, so that later tests do not find
 * it.
 */
#include "calc/grilles/TraitementGrillesVuz.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/FournisseursGrilles.h"
#include "calc/grilles/CodageTranches.h"
#include "calc/grilles/GrillesEssai.h"
#include "calc/grilles/GrillesVuz.h"
#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/parametres/ParametresGrille.h"

using namespace grilles_essai;

namespace {

// Inherits the base's constructors and adds nothing, so the tests run on the base's own behaviour.
class TCommuneTraitement : public TInfoCommuneVuzEmploi {
public:
    using TInfoCommuneVuzEmploi::TInfoCommuneVuzEmploi;
};

struct TraitementGrillesVuz : TEcoleCalculEssai {
    void SetUp() override {
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetGrillesTavEnCycle(TMG_CycleSansFeries);
        // Five sequences of two places make ten places a day. The grids below are built with the
        // same 10, and expected places such as 12 are worked out from it, so these values must
        // change together.
        g.SetJoursOuvresParCycle(5);
        g.SetPlacesParSequence(2);
        g.SetSequencesParJour(5);
        Commune = Creer<TCommuneTraitement>(*Base, std::span<const TPtr<IInterface>>());
    }
    TPtr<TCommuneTraitement> Commune;
};

// Knows one boolean and one integer parameter. For the others it returns false and leaves AValeur
// untouched, which is how a test sees the reader fall back on its default for a single parameter
// while a provider is present.
class TParamEssai : public TObjetInterfacable, public IFournisseurAccesParamUtilProduit {
    TAV_INTERFACES(TParamEssai, TObjetInterfacable, IFournisseurAccesParamUtilProduit)
public:
    TParamEssai() : TObjetInterfacable(true) {}
    bool GetBooleen(TypeParamUtilProduit AParam, bool &AValeur) override {
        if (AParam != TPU_AvecVerrouillageActif) return false;
        AValeur = true;
        return true;
    }
    bool GetEntier(TypeParamUtilProduit AParam, int32_t &AValeur) override {
        if (AParam != TPU_AffichageCoursGenantsConseil) return false;
        AValeur = 7;
        return true;
    }
};

// Refuses teacher 9, whether asked or not, and number 4.
class TDroitsEssai : public TObjetInterfacable, public IFournisseurAccesDroitDe {
    TAV_INTERFACES(TDroitsEssai, TObjetInterfacable, IFournisseurAccesDroitDe)
public:
    TDroitsEssai() : TObjetInterfacable(true) {}
    void EstPossibleSurPourDeQuoi(TypeDroitSurAcces, TypeDroitPourAcces, TypeDroitDeAcces ADe,
                                  TypeDroitQuoiAcces, bool &AGere, bool &ACptr, uint32_t,
                                  std::span<const TypeRessourceEx>,
                                  TypeRessourceExDynArray &AHors) override {
        // AGere tells the caller that a provider took charge of the question; the verdict itself
        // goes in ACptr.
        AGere = true;
        // Creation is the one action refused, so a test picks the verdict through ADe alone.
        ACptr = ADe != DEa_Creer;
        // The list asked for is ignored: teacher 9 is reported even when absent from it, so the
        // caller has to cope with an exclusion that matches nothing.
        AHors = {TypeRessourceEx(ProfesseurEx, 9)};
    }
    void EstPossibleSurPourDeQuoiNumeros(TypeDroitSurAcces, TypeDroitPourAcces, TypeDroitDeAcces,
                                         TypeDroitQuoiAcces, bool &AGere, bool &, uint32_t,
                                         std::span<const uint32_t>,
                                         TCardinalDynArray &AHors) override {
        // The unnamed flag is not written here and keeps the value the caller gave it; the test
        // still expects the action to be allowed.
        AGere = true;
        AHors = {4};
    }
};

} // namespace

// Turns a rectangle of cells into a range of places, a domain and the resources of its bands, then
// tries the two ways the conversion returns false.
TEST_F(TraitementGrillesVuz, CellulesEnPlacesEtDomaine) {
    // A resource grid: bands code resources, plages are days.
    Creer<TInfoCommune_ImplCodageMaster>(Commune.get());
    // The band number carries the resource itself, so the resources can be found again from the
    // cells alone.
    const TypeCodeTranche salle =
        TInfoCommune_ImplCodageMaster::_RessourceExEnTranche({SalleEx, 12});
    const TypeCodeTranche prof =
        TInfoCommune_ImplCodageMaster::_RessourceExEnTranche({ProfesseurEx, 3});
    // Two bands, the teacher's first, over days 0 to 2 of ten places each.
    TGrilleEssai g({int32_t(prof), int32_t(salle)}, {0}, {0, 1, 2}, 10,
                   CommeCommune(Commune.get()));
    TInfoGrille_ImplVuzTraitement *t = Creer<TInfoGrille_ImplVuzTraitement>(g.Dim.get()).get();
    // Week 2 is the entry domain, which the first call below is expected to give back.
    t->SetInfosSaisie(0, TypeDomaine::FromArray({2}), {});

    int32_t debut = 0, fin = -1;
    TypeDomaine domaine;
    // Starts with a class that is not in the grid, to show that the call replaces the list instead
    // of adding to it.
    TypeRessourceExDynArray ressources{{ClasseEx, 1}};
    // The corners run against the band order, from the room to the teacher. On day 1, places 2 to
    // 4 become 1 * 10 + 2 = 12 and 1 * 10 + 4 = 14, both ends included.
    TEnumerateurCarreMaster rect(*g.Dim, C(int32_t(salle), 1, 2), C(int32_t(prof), 1, 4), {},
                                 false);
    EXPECT_TRUE(t->CellulesMastersEnPlaceDomaine(rect, debut, fin, domaine, ressources, true));
    EXPECT_EQ(debut, 12);
    EXPECT_EQ(fin, 14);
    EXPECT_EQ(domaine, TypeDomaine::FromArray({2}));
    EXPECT_EQ(ressources, (TypeRessourceExDynArray{{ProfesseurEx, 3}, {SalleEx, 12}}));
    // The grid's own weeks are empty (no IInfoGrilleDomaine): false.
    TEnumerateurCarreMaster rect2(*g.Dim, C(int32_t(salle), 1, 2), C(int32_t(salle), 1, 2), {},
                                  false);
    // The last argument chooses the weeks: true takes the entry domain, false the grid's own. The
    // cells are valid here, so the empty domain alone makes the result false.
    EXPECT_FALSE(t->CellulesMastersEnPlaceDomaine(rect2, debut, fin, domaine, ressources, false));

    // An enumeration without cells.
    class TSansCellule : public TEnumerateurJourComplet {
    public:
        // Next ends the enumeration at its first call and invalidates the cell, so no place can
        // reach the range.
        TSansCellule() : TEnumerateurJourComplet({}, {}, 0) {}
        bool Next(TypeCelluleMaster &ACellule) override {
            ACellule.InitInvalide();
            return false;
        }
    } sansCellule;
    EXPECT_FALSE(
        t->CellulesMastersEnPlaceDomaine(sansCellule, debut, fin, domaine, ressources, true));
    // The outputs are written even when the result is false. With no cell the start stays at the
    // largest int32_t and the end at 0, an inverted range, so a caller must test the result before
    // using them.
    EXPECT_EQ(debut, 2147483647);
    EXPECT_EQ(fin, 0);
    EXPECT_TRUE(ressources.isEmpty());
}

TEST_F(TraitementGrillesVuz, SaisieEtAffichage) {
    TGrilleEssai g({0, 1}, {0}, {0}, 10, CommeCommune(Commune.get()));
    int32_t recalculs = 0;
    // Subscribed before the setters run, so the single recalculation expected further down also
    // shows that they trigger none by themselves.
    g.Dim->AjouterNotifications({[&](TypeNotifGrilleInterne ANotif) {
        if (ANotif == cNotifGrilleRecalculInterne) ++recalculs;
    }});
    TInfoGrille_ImplVuzTraitement *t = Creer<TInfoGrille_ImplVuzTraitement>(g.Dim.get()).get();

    // No period given: the base's predefined one.
    Base->XiPeriodeCalendrier->SetNumeroPeriodePredefinie(Periode(Semaines(1, 10)));
    // The third argument, the period numbers, is empty: the number of the predefined period, set
    // just before, has to take its place.
    t->SetInfosSaisie(3, Semaines(1, 2), {});
    EXPECT_EQ(t->GetNumerosDomaineSaisie(),
              TypeEnsembleCardinal{Base->XiPeriodeCalendrier->NumeroPeriodePredefinie()});
    EXPECT_EQ(t->GetCouloirsSaisie(), 3u);

    // Subject colours.
    EXPECT_TRUE(t->SetModeAffichageCouleurDeCertainesMatieres(true, {3, 5}));
    // The setter returns whether something changed, so the same mode and list a second time give
    // false, while cutting {3, 5} down to {3} gives true.
    EXPECT_FALSE(t->SetModeAffichageCouleurDeCertainesMatieres(true, {3, 5}));
    EXPECT_TRUE(t->EstCouleurDeMatiereAAfficher(5));
    EXPECT_FALSE(t->EstCouleurDeMatiereAAfficher(4));
    EXPECT_TRUE(t->SetModeAffichageCouleurDeCertainesMatieres(true, {3}));
    EXPECT_TRUE(t->SetModeAffichageCouleurDeCertainesMatieres(false, {}));
    // Subject 4 was refused while the restriction was on. Switching it off accepts subjects
    // outside the list and also empties the list.
    EXPECT_TRUE(t->EstCouleurDeMatiereAAfficher(4));
    EXPECT_TRUE(t->GetNosMatieresRestreintes().IsEmpty());

    EXPECT_TRUE(t->SetVariantesAffichage({eVA_AvecOccupation}));
    EXPECT_FALSE(t->SetVariantesAffichage({eVA_AvecOccupation}));
    t->RecalculerGrilleInterne();
    EXPECT_EQ(recalculs, 1);

    // Dates: the base's rules by default; an empty function keeps them.
    EXPECT_TRUE(t->GetFuncDateEffetAction());
    t->SetFuncDateEffetAction({});
    EXPECT_TRUE(t->GetFuncDateEffetAction());
    // The display date has its own function, separate from the action date above; the start 7 is
    // what the copy is recognised by.
    t->SetFuncDateEffetAff([] { return TypeDateEffet::MakeEntre(7, 7); });
    t->SetIndiceGrille(4);

    // A copy takes every setting.
    TGrilleEssai g2({0}, {0}, {0}, 10, CommeCommune(Commune.get()));
    // The copy is built on another grid but takes its settings from the first treatment, not from
    // the new grid.
    TInfoGrille_ImplVuzTraitement *copie =
        Creer<TInfoGrille_ImplVuzTraitement>(g2.Dim.get(), *t).get();
    EXPECT_EQ(copie->GetDateEffetAff().DebutDateEffet, 7);
    EXPECT_EQ(copie->GetIndiceGrille(), 4u);
    EXPECT_EQ(copie->GetDomaineSaisie(), Semaines(1, 2));
    EXPECT_TRUE(copie->GetVariantesAffichage().Contient(eVA_AvecOccupation));
    // Never set on the source, so the copy shows the default.
    EXPECT_FALSE(copie->GetAvecAffichageStageEleve());
}

TEST_F(TraitementGrillesVuz, ParametresUtilisateur) {
    // Made before a provider exists and kept for the whole test: the values change once one is
    // registered, so the provider is looked up at each reading and not held from construction.
    TInfoCommune_ImplAccesParamUtilDizudo *p =
        Creer<TInfoCommune_ImplAccesParamUtilDizudo>(Commune.get()).get();
    // Without a provider: the defaults.
    EXPECT_TRUE(p->GetAvecMessageDeConfirmation());
    EXPECT_TRUE(p->GetAvecDeplacementActifRencontre());
    EXPECT_EQ(p->GetEtatPositionnementRencontre(), 2);
    EXPECT_EQ(p->GetAffichageCoursGenantsConseil(), 2);
    EXPECT_FALSE(p->GetAvecVerrouillageActif());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFournisseurAccesParamUtilProduit::IID,
        TPtr<IInterface>(Creer<TParamEssai>()->CommeInterface()));
    // The provider's value where found, the default elsewhere.
    EXPECT_TRUE(p->GetAvecVerrouillageActif());
    EXPECT_EQ(p->GetAffichageCoursGenantsConseil(), 7);
    EXPECT_EQ(p->GetEtatPositionnementRencontre(), 2);
    EXPECT_TRUE(p->GetAvecMessageDeConfirmation());
    // The dictionary outlives the test, so the fake has to be taken out. The checks above are
    // EXPECT ones, which do not leave the test when they fail, and this line is still reached.
    TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurAccesParamUtilProduit::IID);
}

// Follows the rights from no provider at all to a subscribed one that excludes resources, refuses
// an action or excludes numbers.
TEST_F(TraitementGrillesVuz, DroitsDesActions) {
    TInfoCommune_ImplAccesDroitDeDizudo *d =
        Creer<TInfoCommune_ImplAccesDroitDeDizudo>(Commune.get()).get();
    const TypeRessourceEx demandees[] = {{ClasseEx, 1}, {SalleEx, 2}};
    TypeRessourceExDynArray autorisees;
    // Without a provider: allowed, everything given.
    EXPECT_TRUE(d->EstActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Modifier, 0));
    EXPECT_TRUE(d->RessourcesActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Modifier, 0,
                                             demandees, autorisees));
    EXPECT_EQ(autorisees.size(), 2);

    const TPtr<TGestionGlobaleEvenements> hub = Creer<TGestionGlobaleEvenements>();
    // The rights object is given no hub: it finds it through the dictionary, so the hub is
    // registered before the questions that need the provider.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionGlobaleEvenements::IID,
        TPtr<IInterface>(static_cast<IGestionGlobaleEvenements *>(hub.get())));
    // The invoker is chosen by interface type; a provider subscribed to it receives the questions
    // asked through that interface.
    const TPtr<IInvocateurMultiple<IInterface>> invocateur =
        GetInvocateur<IFournisseurAccesDroitDe>(*hub->GetGestionnaireInvocateurs());
    const TPtr<TDroitsEssai> fournisseur = Creer<TDroitsEssai>();
    invocateur->Abonner(
        TPtr<IInterface>(static_cast<IFournisseurAccesDroitDe *>(fournisseur.get())));

    // A refused resource that was not asked for takes nothing away.
    EXPECT_TRUE(d->RessourcesActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Modifier, 0,
                                             demandees, autorisees));
    EXPECT_EQ(autorisees, TypeRessourceExDynArray(std::begin(demandees), std::end(demandees)));
    // Teacher 9 is asked for this time and drops out, leaving room 2. The answer stays true, so a
    // caller must read the list as well as the result.
    const TypeRessourceEx avecProf[] = {{ProfesseurEx, 9}, {SalleEx, 2}};
    EXPECT_TRUE(d->RessourcesActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Modifier, 0,
                                             avecProf, autorisees));
    EXPECT_EQ(autorisees, TypeRessourceExDynArray{TypeRessourceEx(SalleEx, 2)});
    // Refused: nothing.
    EXPECT_FALSE(d->RessourcesActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Creer, 0,
                                              avecProf, autorisees));
    // The list still held room 2 from the call before; a refusal has to empty it.
    EXPECT_TRUE(autorisees.isEmpty());
    const uint32_t numeros[] = {3, 4, 5};
    TCardinalDynArray numerosAutorises;
    EXPECT_TRUE(d->NumerosActionAutorisee(DSa_Annuel, DPa_Cours, DQa_Place, DEa_Modifier, 0,
                                          numeros, numerosAutorises));
    EXPECT_EQ(numerosAutorises, (TCardinalDynArray{3, 5}));
    // Undone in reverse order: the provider leaves the invoker while the hub is still registered,
    // then the hub leaves the dictionary.
    invocateur->Desabonner(
        TPtr<IInterface>(static_cast<IFournisseurAccesDroitDe *>(fournisseur.get())));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionGlobaleEvenements::IID);
}
