/*
 * Keeps what a grid knows about entry weeks, lanes, periods, effect dates and display modes, and
 * answers questions about user parameters and user rights. The grid constructor wires both date
 * functions to the base's rules and works out the product bits; setters then replace parts of that
 * state, and CopierDepuis overwrites all of it from another grid. PlacesEtDomaine does the work of
 * both public overloads that turn cells into places, weeks and resources. The parameter and rights
 * classes hold no state here: each call looks its provider up again and falls back to a default,
 * or to permission, when there is none.
 */
#include "calc/grilles/TraitementGrillesVuz.h"

#include "calc/contrats/FournisseursGrilles.h"
#include "calc/grilles/CodageTranches.h"
#include "calc/grilles/DatesEffet.h"
#include "calc/grilles/GrillesVuz.h"
#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "core/systeme/InformationApplication.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/taches/GestionExploitationArchive.h"

#include <climits>

namespace {

// A product other than these two gives 0, so a grid in such an application starts with no bit set.
TypeProduitsGrille ProduitDe(TypeProduitOrlek AProduit) {
    return AProduit == PKV_TAV       ? cProduitGrilleTav
           : AProduit == PKV_DORVANE ? cProduitGrilleDorvane
                                     : 0;
}

} // namespace

// Each early return leaves a usable state: without a base both date functions stay empty and the
// getters give a default date; without application information the product bits stay 0.
TInfoGrille_ImplVuzTraitement::TInfoGrille_ImplVuzTraitement(TInfoGrilleDim *ARacine)
    : TInfoGrille_Impl(ARacine) {
    TBaseViVur *base = BaseDeGrille(*ARacine);
    if (!base) return;
    TDatesEffetStd *dates = &DatesEffetStdDeBase(*base);
    // Captures the rules object, not a date, so each call asks for the date in force at that
    // moment. The pointer is also held by every copy of the function, so the rules must outlive
    // the grids that received it through CopierDepuis.
    FFuncDateEffetAff = [dates] { return dates->AffStd(); };
    FFuncDateEffetAction = [dates] { return dates->ActionStd(); };

    TPtr<IInformationApplication> application;
    if (!base->TryGetExtension(application) || !application) return;
    // Must come before the server test, which adds bits with |=. A PKV_TAV client whose server
    // flags both products ends with 1 | 2 = 3; the client's own bit stays even if the server does
    // not flag it.
    FProduitsGrille = ProduitDe(application->Produit());
    TPtr<IInfosServeurConnecte> serveur;
    // The server's flags hold one bit per product it runs.
    if (application->GenreApplication() == GAI_Client && base->TryGetExtension(serveur) &&
        serveur) {
        // Here the product's enum value is the position of the bit, whereas the cProduitGrille
        // constants are ready-made masks, so the flags cannot be copied across directly.
        const uint32_t drapeaux = serveur->Drapeaux();
        if (drapeaux & (1u << PKV_TAV)) FProduitsGrille |= cProduitGrilleTav;
        if (drapeaux & (1u << PKV_DORVANE)) FProduitsGrille |= cProduitGrilleDorvane;
    }
}

// The delegated constructor first sets dates and products from ARacine's base, then the copy
// replaces them, so the new grid follows the source's date functions even when it hangs on another
// root.
TInfoGrille_ImplVuzTraitement::TInfoGrille_ImplVuzTraitement(TInfoGrilleDim *ARacine,
                                                             IInfoGrilleVuzTraitement &ASource)
    : TInfoGrille_ImplVuzTraitement(ARacine) {
    CopierDepuis(ASource);
}

void TInfoGrille_ImplVuzTraitement::SetInfosSaisie(uint32_t ACouloirsSaisie,
                                                   TypeDomaine ADomaineSaisie,
                                                   const TypeEnsembleCardinal &ANumeros) {
    FCouloirsSaisie = ACouloirsSaisie;
    FDomaineSaisie = ADomaineSaisie;
    FNumerosDomaineSaisie = ANumeros;
    // Cleared before the early return and before the relation is tested, so calendars of a
    // previous entry cannot remain beside the new periods.
    FNumerosCalendrierSaisie.Clear();
    TBaseViVur *base = BaseDeGrille(*FRacine);
    if (!base) return;
    // Has to run before the calendar lookup, which reads the completed set. An empty set and a
    // predefined period 1 give {1}; a set that already holds numbers is kept as given.
    if (FNumerosDomaineSaisie.IsEmpty() && base->XiPeriodeCalendrier)
        FNumerosDomaineSaisie = {base->XiPeriodeCalendrier->NumeroPeriodePredefinie()};
    if (base->XiRelationAlternancePeriodeCalendrierCalendrier)
        FNumerosCalendrierSaisie =
            base->XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriodes(
                FNumerosDomaineSaisie.Items());
}

// Shared by both enumerators, of which it needs only Next. AAvecRessourcesParTranche tells whether
// a cell's band may stand for a resource. The output arguments are written even when the result is
// false, so a caller must test the result before using the span.
template <class E>
bool TInfoGrille_ImplVuzTraitement::PlacesEtDomaine(E &AEnum, bool AAvecRessourcesParTranche,
                                                    int32_t &APlaceDebut, int32_t &APlaceFin,
                                                    TypeDomaine &ADomaine,
                                                    TypeRessourceExDynArray &ARessourcesEx,
                                                    bool APourSaisie) {
    ARessourcesEx.clear();
    // The bounds start crossed, which marks "no cell yet". A first cell at place 12 gives 12..12
    // and a next one at 9 gives 9..12; a lone cell at place 0 gives 0..0, which still counts as a
    // span.
    APlaceDebut = INT32_MAX;
    APlaceFin = 0;
    // For an entry the weeks are those stored by SetInfosSaisie. Otherwise the grid's own week
    // source is asked, and without one the weeks are emptied, which makes the final result false.
    if (APourSaisie)
        ADomaine = FDomaineSaisie;
    else if (const TPtr<IInfoGrilleDomaine> d = Interroger<IInfoGrilleDomaine>(FRacine))
        ADomaine = d->GetDomaineGrille();
    else
        ADomaine.Vider();

    const TPtr<IInfoCommuneDim> commune = FRacine->GetInfoCommune();
    const TPtr<IInfoCommuneJoursStd> jours = Interroger<IInfoCommuneJoursStd>(commune);
    // Stays null when the caller did not ask for resources by band or when the shared model cannot
    // decode bands. The cells are then read as days, so one null test selects the right reading
    // throughout.
    const TPtr<IInfoCommuneCodageMaster> codage =
        AAvecRessourcesParTranche ? Interroger<IInfoCommuneCodageMaster>(commune)
                                  : TPtr<IInfoCommuneCodageMaster>();
    TypeEnsembleRessourceEx ressources;
    TypeCelluleMaster c;
    c.InitInvalide();
    while (AEnum.Next(c)) {
        // Bands are resources (the day is the plage) or days.
        const int32_t jour = codage ? c.Plage : c.Tranche;
        // Done before the test on jours, so the resources are still returned when no place can be
        // computed.
        if (codage) ressources.Add(codage->TrancheEnRessourceEx(TypeCodeTranche(c.Tranche)));
        if (!jours) continue;
        const int32_t place = jours->JourEtHeureEnPlace(jour, c.Horaire);
        APlaceDebut = std::min(APlaceDebut, place);
        APlaceFin = std::max(APlaceFin, place);
    }
    // With decoded bands the result covers just the resources met by the enumeration; otherwise it
    // is whatever the grid as a whole displays, or nothing if the grid has no resource source.
    if (codage)
        ARessourcesEx = ressources.Items();
    else if (const TPtr<IInfoGrilleRessource> r = Interroger<IInfoGrilleRessource>(FRacine))
        ARessourcesEx = r->GetRessources();
    // The second test fails if the bounds are still crossed, that is when no cell was met or when
    // no day converter was found.
    return !ADomaine.EstVide() && APlaceFin >= APlaceDebut;
}

// A square may span bands that are resources, so decoding is requested; PlacesEtDomaine falls back
// to days by itself if the model offers none.
bool TInfoGrille_ImplVuzTraitement::CellulesMastersEnPlaceDomaine(
    TEnumerateurCarreMaster &AEnum, int32_t &APlaceDebut, int32_t &APlaceFin, TypeDomaine &ADomaine,
    TypeRessourceExDynArray &ARessourcesEx, bool APourSaisie) {
    return PlacesEtDomaine(AEnum, true, APlaceDebut, APlaceFin, ADomaine, ARessourcesEx,
                           APourSaisie);
}

// Passes false, so the band is read as the day even on a grid whose model can decode bands into
// resources.
bool TInfoGrille_ImplVuzTraitement::CellulesMastersEnPlaceDomaine(
    TEnumerateurJourComplet &AEnum, int32_t &APlaceDebut, int32_t &APlaceFin, TypeDomaine &ADomaine,
    TypeRessourceExDynArray &ARessourcesEx, bool APourSaisie) {
    return PlacesEtDomaine(AEnum, false, APlaceDebut, APlaceFin, ADomaine, ARessourcesEx,
                           APourSaisie);
}

TypeDateEffet TInfoGrille_ImplVuzTraitement::GetDateEffetAff() {
    // Calling an empty std::function throws, hence the test; it is empty when the constructor
    // found no base or when an empty one was copied.
    return FFuncDateEffetAff ? FFuncDateEffetAff() : TypeDateEffet();
}

TypeDateEffet TInfoGrille_ImplVuzTraitement::GetDateEffetAction() {
    return FFuncDateEffetAction ? FFuncDateEffetAction() : TypeDateEffet();
}

bool TInfoGrille_ImplVuzTraitement::SetVariantesAffichage(TypeVariantesAffichage AVariantes) {
    // Compared before the assignment, since afterwards the two sets would be equal and the result
    // false.
    const bool change = !(AVariantes == FVariantesAffichage);
    FVariantesAffichage = AVariantes;
    return change;
}

// Without the restricting mode every subject keeps its colour. With it and the list {3, 7},
// subject 3 gives true and 5 gives false; an empty list gives false for every subject.
bool TInfoGrille_ImplVuzTraitement::EstCouleurDeMatiereAAfficher(uint32_t ANoMatiere) {
    return !FModeAffCours.Contient(eMACDR_AvecCouleurDeCertainesMatieres) ||
           FNosMatieresRestreintes.Contains(ANoMatiere);
}

// Reports whether the display differs. Going from off to on is a change whatever the list; staying
// on is one if the list differs, as from {3} to {3, 7}; staying off is none.
bool TInfoGrille_ImplVuzTraitement::SetModeAffichageCouleurDeCertainesMatieres(
    bool AOn, const TypeEnsembleCardinal &ANos) {
    bool change = AOn != FModeAffCours.Contient(eMACDR_AvecCouleurDeCertainesMatieres);
    if (AOn) {
        FModeAffCours.Inclure(eMACDR_AvecCouleurDeCertainesMatieres);
        // Reads the old list, so it must precede the assignment below.
        if (!change) change = !(ANos == FNosMatieresRestreintes);
        FNosMatieresRestreintes = ANos;
    } else {
        FModeAffCours.Exclure(eMACDR_AvecCouleurDeCertainesMatieres);
        FNosMatieresRestreintes.Clear();
    }
    return change;
}

// Reads through the interface, so the source may be any implementation. Functions are assigned
// directly, not through the setters, so an empty one is copied too. Calendar numbers are copied as
// they are, not derived again from this grid's base. Subscribers are not notified.
void TInfoGrille_ImplVuzTraitement::CopierDepuis(IInfoGrilleVuzTraitement &ASource) {
    FDomaineAffichage = ASource.GetDomaineAffichage();
    FCouloirsSaisie = ASource.GetCouloirsSaisie();
    FDomaineSaisie = ASource.GetDomaineSaisie();
    FNumerosDomaineSaisie = ASource.GetNumerosDomaineSaisie();
    FNumerosCalendrierSaisie = ASource.GetNumerosCalendrierSaisie();
    FFuncDateEffetAff = ASource.GetFuncDateEffetAff();
    FFuncDateEffetAction = ASource.GetFuncDateEffetAction();
    FModeAffCours = ASource.GetModeAffCours();
    FVariantesAffichage = ASource.GetVariantesAffichage();
    FNosMatieresRestreintes = ASource.GetNosMatieresRestreintes();
    FIndiceGrille = ASource.GetIndiceGrille();
    FModeAffichageDv = ASource.GetModeAffichageDv();
    FProduitsGrille = ASource.GetProduitsGrille();
}

// --- User parameters ---

namespace {

// The provider's value counts only if it returns true; otherwise ADefaut is returned rather than
// valeur, which the provider may have written to.
bool Booleen(TypeParamUtilProduit AParam, bool ADefaut) {
    TPtr<IFournisseurAccesParamUtilProduit> p;
    bool valeur = ADefaut;
    if (TryGetExtension<IFournisseurAccesParamUtilProduit>(p) && p && p->GetBooleen(AParam, valeur))
        return valeur;
    return ADefaut;
}

// Same rule as Booleen. The integer found is handed on unchanged, so a caller must cope with
// values other than those it expects.
int32_t Entier(TypeParamUtilProduit AParam, int32_t ADefaut) {
    TPtr<IFournisseurAccesParamUtilProduit> p;
    int32_t valeur = ADefaut;
    if (TryGetExtension<IFournisseurAccesParamUtilProduit>(p) && p && p->GetEntier(AParam, valeur))
        return valeur;
    return ADefaut;
}

} // namespace

bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecMessageDeConfirmation() {
    return Booleen(TPU_AvecMessageDeConfirmation, true);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecVerrouillageActifRencontre() {
    return Booleen(TPU_AvecVerrouillageActifRencontre, false);
}
// Defaults to true, unlike GetAvecDeplacementActif, which reads another parameter and defaults to
// false.
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecDeplacementActifRencontre() {
    return Booleen(TPU_AvecDeplacementActifRencontre, true);
}
int32_t TInfoCommune_ImplAccesParamUtilDizudo::GetEtatPositionnementRencontre() {
    return Entier(TPU_EtatPositionnementRencontre, 2);
}
int32_t TInfoCommune_ImplAccesParamUtilDizudo::GetAffichageCoursGenantsConseil() {
    return Entier(TPU_AffichageCoursGenantsConseil, 2);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetEnDiagCacherCoursNonGenants() {
    return Booleen(TPU_EnDiagCacherCoursNonGenants, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecDeplacementActif() {
    return Booleen(TPU_AvecDeplacementActif, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecSemainesCalendaires() {
    return Booleen(TPU_AvecSemainesCalendaires, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecVerrouillageActif() {
    return Booleen(TPU_AvecVerrouillageActif, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecVerrouApresPlacementManuel() {
    return Booleen(TPU_AvecVerrouApresPlacementManuel, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecOptionPlacerAmenagerSurPlacementManuel() {
    return Booleen(TPU_AvecOptionPlacerAmenagerSurPlacementManuel, false);
}
bool TInfoCommune_ImplAccesParamUtilDizudo::GetAvecAffichagePremierGaevEleve() {
    return Booleen(TPU_AvecAffichagePremierGaevEleve, false);
}

// --- User rights ---

namespace {

// Any missing link, from the hub to its manager to the invoker, gives a null pointer. Callers then
// keep their initial autorise = true.
TPtr<IFournisseurAccesDroitDe> FournisseurDroits() {
    TPtr<IGestionGlobaleEvenements> hub;
    if (!TryGetExtension<IGestionGlobaleEvenements>(hub) || !hub ||
        !hub->GetGestionnaireInvocateurs())
        return {};
    const TPtr<IInvocateurMultiple<IInterface>> invocateur =
        GetInvocateur<IFournisseurAccesDroitDe>(*hub->GetGestionnaireInvocateurs());
    return invocateur ? InterfaceInvocateur<IFournisseurAccesDroitDe>(invocateur.get())
                      : TPtr<IFournisseurAccesDroitDe>();
}

// Keeps the order and the duplicates of ADonnes and ignores refusals that were not given: {4, 7,
// 4, 9} less {7, 8} gives {4, 4, 9}.
template <class T> QList<T> SaufRefuses(std::span<const T> ADonnes, const QList<T> &ARefuses) {
    QList<T> r;
    for (const T &x : ADonnes)
        if (!ARefuses.contains(x)) r.append(x);
    return r;
}

} // namespace

// Passes no resource, so only the verdict matters; the list is there to satisfy the call.
bool TInfoCommune_ImplAccesDroitDeDizudo::EstActionAutorisee(TypeDroitSurAcces ASur,
                                                             TypeDroitPourAcces APour,
                                                             TypeDroitQuoiAcces AQuoi,
                                                             TypeDroitDeAcces AOption,
                                                             uint32_t ANumero) {
    TypeRessourceExDynArray sansRessource;
    return RessourcesActionAutorisee(ASur, APour, AQuoi, AOption, ANumero, {}, sansRessource);
}

bool TInfoCommune_ImplAccesDroitDeDizudo::RessourcesActionAutorisee(
    TypeDroitSurAcces ASur, TypeDroitPourAcces APour, TypeDroitQuoiAcces AQuoi,
    TypeDroitDeAcces AOption, uint32_t ANumero, std::span<const TypeRessourceEx> ARessources,
    TypeRessourceExDynArray &ARessourcesAutorisees) {
    bool gere = false, autorise = true;
    TypeRessourceExDynArray refusees;
    // The provider takes AOption before AQuoi, the reverse of this method's own parameters; take
    // care when changing either call.
    if (const TPtr<IFournisseurAccesDroitDe> f = FournisseurDroits())
        f->EstPossibleSurPourDeQuoi(ASur, APour, AOption, AQuoi, gere, autorise, ANumero,
                                    ARessources, refusees);
    // A refused action gives an empty list whatever the provider put in refusees. An allowed one
    // can also end empty, when each given resource was refused, and still returns true.
    ARessourcesAutorisees =
        autorise ? SaufRefuses(ARessources, refusees) : TypeRessourceExDynArray();
    return autorise;
}

bool TInfoCommune_ImplAccesDroitDeDizudo::NumerosActionAutorisee(
    TypeDroitSurAcces ASur, TypeDroitPourAcces APour, TypeDroitQuoiAcces AQuoi,
    TypeDroitDeAcces AOption, uint32_t ANumero, std::span<const uint32_t> ANumeros,
    TCardinalDynArray &ANumerosAutorises) {
    bool gere = false, autorise = true;
    TCardinalDynArray refuses;
    if (const TPtr<IFournisseurAccesDroitDe> f = FournisseurDroits())
        f->EstPossibleSurPourDeQuoiNumeros(ASur, APour, AOption, AQuoi, gere, autorise, ANumero,
                                           ANumeros, refuses);
    // Same filter as for resources: an allowed action on {10, 11, 12} with 11 refused gives {10,
    // 12}.
    ANumerosAutorises = autorise ? SaufRefuses(ANumeros, refuses) : TCardinalDynArray();
    return autorise;
}
