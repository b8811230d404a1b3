/*
 * Finds the courses that can swap places with a source course, or move to a given place when the
 * source number names no course, and keeps for each target what stands against either side of the
 * swap. One builder handles normal courses and another substitutes; both open a fresh table first,
 * add rows through the same admission test, then diagnose them by trial moves made in the scope of
 * a TTransactionAbandonnee. Rows that fail are deleted, so the table narrows as the work goes on.
 * The query methods then look a target up in that table, and answer false, null or empty when no
 * table is open.
 */
#include "calc/analyse/PermutationCours.h"

#include "calc/analyse/EvaluationSubstitut.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Taken out of the diagnostics kept for both sides of a swap, so a wish alone does not make the
// normal builder refuse a target.
constexpr TypeDiagnostics Voeux{DiagVoeuCours, DiagVoeuRessource};
// When only the rooms raise one of these and the course has its own site, DiagnosticsPourHints
// turns it into DiagProblemeSurSalle.
constexpr TypeDiagnostics Sites{
    DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo};

// Off the grid, a 64-bit end: a damaged duration does not wrap an overlap away.
int64_t Fin(uint32_t APlace, uint32_t ADuree) { return int64_t(APlace) + ADuree - 1; }

// In the overlap tests a SemaineAB period on either side counts as sharing weeks with the other;
// only without one is the result of Combiner compared.
bool UneSemaineAB(TypeGenrePeriode A, TypeGenrePeriode B) {
    return A == TypeGenrePeriode::SemaineAB || B == TypeGenrePeriode::SemaineAB;
}

} // namespace

// Built by exclusion: whatever is not listed is admitted, so a new diagnostic is let through until
// it is added here. DiagProblemeSurSalle is deliberately absent from the list, since a target
// whose only trouble is a room stays in the table. Callers refuse a target when its diagnostics
// minus this set leave something.
const TypeDiagnostics &DiagnosticsAdmisNormal() {
    static const TypeDiagnostics admis =
        TypeDiagnostics::Plein() - TypeDiagnostics{
                                       DiagAucun,
                                       DiagVoeuCours,
                                       DiagVoeuRessource,
                                       DiagRepartitionQuinzaine,
                                       DiagRecreation,
                                       DiagSitesIncompatiblesHeureTransition,
                                       DiagSitesIncompatiblesDureeTrajet,
                                       DiagSitesIncompatiblesNbTransitionsJour,
                                       DiagSitesIncompatiblesNbTransitionsHebdo,
                                       DiagDemiPensionPasDeService,
                                       DiagDemiPensionMaximaDepasses,
                                       DiagDemiPensionPasDeServiceSeul,
                                       DiagChoixSemaineCours,
                                       DiagIndisponibiliteDureRessource,
                                       DiagPicOccupation,
                                       DiagOccupeCoursPrioritaire,
                                       DiagOccupe,
                                       DiagOccupeVerrouilleDure,
                                       DiagOccupePermanence,
                                       DiagOccupePermanenceVerrouillee,
                                       DiagPeriodeCloturee,
                                       DiagIndisponibiliteEtablissement,
                                       DiagHorsGrille,
                                       DiagAbsenceRessource,
                                       DiagRemplacementHorsTrou,
                                       DiagRemplacementHorsJourneePresence,
                                       DiagRemplacementHorsDemiJourneePresence,
                                       DiagRemplacementHorsPriorite1,
                                       DiagRemplacementHorsPriorite2,
                                       DiagRemplacementHorsMemeSitePresence,
                                       DiagJourFerie,
                                       DiagPresenceConseil,
                                       DiagChangementCycleGAEV,
                                       DiagConseilOccupeOO,
                                       DiagConseilOccupeOOVerrou,
                                       DiagConseilOccupeOF,
                                       DiagConseilOccupeFO,
                                       DiagConseilOccupeFF,
                                   };
    return admis;
}

// The normal set with four more let in. The rest of the exclusions still hold, DiagOccupe among
// them. The substitute search takes it as its filter, for both sides when there is a source
// course.
const TypeDiagnostics &DiagnosticsAdmisSubstitut() {
    static const TypeDiagnostics admis =
        DiagnosticsAdmisNormal() + TypeDiagnostics{DiagVoeuCours, DiagVoeuRessource,
                                                   DiagRepartitionQuinzaine, DiagChoixSemaineCours};
    return admis;
}

// --- hints

TDiagsPourHintsPermutable::TDiagsPourHintsPermutable(const TDiagnostics *ADiagnostics)
    : TObjetInterfacable(true),
      FDiagnostics(ADiagnostics ? TDiagnostics::CreateCopie(*ADiagnostics) : nullptr) {}

TDiagsPourHintsPermutable::~TDiagsPourHintsPermutable() = default;

// --- the table

TXiCoursPermutable::TXiCoursPermutable() : TXiC(u"TXiCoursPermutable"_s) {
    // A target has at most one row, because AjouterCoursPermutable refuses a number this index
    // already finds.
    FIndexCible = CreerIndex(true, {u"NumeroCible"_s});
    // Several targets can start at the same place. The overlap loop needs the rows in ascending
    // order of place, as it stops at the first one out of reach.
    FIndexPlace = CreerIndex(false, {u"PlaceDebut"_s});
}

// The search key is a row with only its target filled in. Callers read 0 as "no row for this
// target".
uint32_t TXiCoursPermutable::NumeroDeCible(uint32_t ACible) const {
    TypeCoursPermutable cle;
    cle.NumeroCible = ACible;
    return FIndexCible->NumeroDeCle(&cle);
}

// --- TCoursPermutables

TCoursPermutables::TCoursPermutables(TBaseViVur &ABase)
    : FBaseXi(ABase), FDomainePermutation(DomainePlein) {}

TCoursPermutables::~TCoursPermutables() { FermerCoursPermutables(); }

// From here on the queries find nothing. FDomainePermutation keeps its old value, which does no
// harm since Ouvrir sets it again before a table exists.
void TCoursPermutables::FermerCoursPermutables() {
    FTableCoursPermutables.reset();
    FNoCoursSource = 0;
}

// The closing comes first because it resets FNoCoursSource. The source number may name no course,
// and the builders then work from a place alone.
void TCoursPermutables::Ouvrir(uint32_t ANumeroSource, TypeDomaine ADomaine) {
    FermerCoursPermutables();
    FNoCoursSource = ANumeroSource;
    FDomainePermutation = ADomaine;
    FTableCoursPermutables = std::make_unique<TXiCoursPermutable>();
}

// Answers the new row's number, or 0 when the target is refused: unknown, the source or one of its
// children, a child course, a class council, without a week in common, in state EnEchec or APoser,
// or already in the table. A target that overlaps another is not refused but marked Superpose, so
// that later targets are still compared with it.
uint32_t TCoursPermutables::AjouterCoursPermutable(uint32_t ACible, uint32_t ASource,
                                                   TypeDomaine ADomaine) {
    TXiCoursPermutable *table = FTableCoursPermutables.get();
    const TypeCours *t = FBaseXi.XiCours->Get(ACible);
    // The source is no target of its own, whether or not its row names itself its father.
    if (!table || !t || ACible == ASource || t->StatutCours == ConseilDeClasse ||
        (ASource && t->NumeroCoursPere == ASource) || t->Parente == CoursFils ||
        (t->DomainePotentiel * ADomaine).EstVide() || t->Etat == EnEchec || t->Etat == APoser ||
        table->NumeroDeCible(ACible))
        return 0;
    TypeCoursPermutable e;
    e.NumeroCible = ACible;
    e.PlaceDebut = t->Place;
    // Place 10 with duration 3 ends at 12. With duration 0 the computed end would be 9, before the
    // start, so it is raised to 10.
    e.PlaceFin = uint32_t(std::max<int64_t>(Fin(t->Place, t->Duree), t->Place));
    e.PeriodeCible = t->Periode;
    // The overlap depends on how long the source lasts, so without a source course the row is
    // added untested.
    if (const TypeCours *s = FBaseXi.XiCours->Get(ASource)) {
        // First place that neither test below can reach. A target at 10 lasting 1 with a source
        // lasting 3 gives 13: a row starting at 13 or later meets neither the source laid on 10 to
        // 12 nor the target itself.
        const int64_t fin = int64_t(t->Place) + std::max(t->Duree, s->Duree);
        for (const uint32_t n : table->NumerosParPlace()) {
            TypeCoursPermutable autre = table->GetExistant(n);
            if (autre.PlaceDebut >= fin) break;
            // The source laid at each target's place, with its own duration.
            if (autre.PlaceFin >= t->Place && autre.PlaceDebut <= Fin(t->Place, s->Duree) &&
                (UneSemaineAB(s->Periode, autre.PeriodeCible) ||
                 autre.PeriodeCible == Combiner(s->Periode, t->Periode)))
                e.Superpose = true;
            // The reverse case: the source laid at the other row's start would run into the new
            // target, which a swap with that other row leaves where it is. With the other row at 8
            // and a source lasting 4, places 8 to 11 are needed, so a new target at 10 marks the
            // other row.
            if (Fin(t->Place, t->Duree) >= autre.PlaceDebut &&
                t->Place <= Fin(autre.PlaceDebut, s->Duree) &&
                (UneSemaineAB(s->Periode, t->Periode) ||
                 t->Periode == Combiner(s->Periode, autre.PeriodeCible)) &&
                !autre.Superpose) {
                autre.Superpose = true;
                table->Modifier(n, autre);
            }
        }
    }
    return table->Creer(e);
}

// The rooms of ACours found occupied at APlace once AIgnore is left out of account; 0 ignores no
// course. The result goes into a separate TDiagnostics, not into the one AInfos carries.
TCardinalDynArray TCoursPermutables::SallesOccupees(TInfosPermutables &AInfos, uint32_t ACours,
                                                    uint32_t AIgnore, uint32_t APlace) {
    const TypeDomaine dom = AInfos.Domaine();
    std::unique_ptr<TDiagnostics> diags = TDiagnostics::CreateVide(AInfos.Diagnostics());
    TTransactionAbandonnee essai(FBaseXi);
    if (AIgnore) AInfos.IgnorerCours(AIgnore);
    AInfos.Evaluer(ACours, diags.get());
    TCardinalDynArray salles;
    for (const uint32_t s : FBaseXi.XiRelationCoursRessource->RessourcesDuCours(
             ACours, TypeGenreRessource::Salle, dom, false, true))
        if (!(diags->DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource::Salle, s, dom, APlace) *
              DiagnosticsOccupe)
                 .EstVide())
            salles.append(s);
    return salles;
}

// A null Source or Cible in the answer means that side got no replacing substitute. The two room
// flags come from GetDiagPermutable and are also handed to the trial, so that the diagnosis and
// the trial agree on which side goes without its room.
TCoursPermutables::TypeDiagsPermutation
TCoursPermutables::DiagnostiquerSubstituts(TInfosPermutables &AInfos, uint32_t ASource,
                                           uint32_t ACible, uint32_t APlaceSource,
                                           bool &ASansSalleSource, bool &ASansSalleCible) {
    TDiagnostics *ds = nullptr, *dc = nullptr;
    AInfos.GetDiagPermutable(ACible, ds, dc, ASansSalleSource, ASansSalleCible);
    const TypeDomaine dom = AInfos.Domaine();
    const uint32_t placeCible = FBaseXi.XiCours->GetPlace(ACible);
    const bool avecSource = FBaseXi.XiCours->Get(ASource) != nullptr;
    // The places are crossed: the target is tried at the source's place with the source ignored,
    // then the source at the target's place with the target ignored. Both are done before the
    // trial permutation below changes the courses.
    const TCardinalDynArray sallesCible = SallesOccupees(AInfos, ACible, ASource, APlaceSource);
    const TCardinalDynArray sallesSource =
        avecSource ? SallesOccupees(AInfos, ASource, ACible, placeCible) : TCardinalDynArray();

    TTransactionAbandonnee essai(FBaseXi);
    uint32_t remplacantSource = 0, remplacantCible = 0;
    const TPtr<IServiceSubstitut> service = AccesServiceSubstitut(FBaseXi);
    // Without a source nothing comes back the other way: only the target goes to APlaceSource,
    // remplacantSource stays 0 and r.Source stays null.
    if (avecSource)
        service->PermuterSubstituts(ASource, ACible, ASansSalleSource, ASansSalleCible, dom,
                                    remplacantSource, remplacantCible);
    else
        remplacantCible = service->ModifierRessourceSubstitut(
            ACible, TypeGenreRessource::Groupe, 0, 0, ASansSalleCible ? 4294967295u : 0, dom, dom,
            APlaceSource, 0, cForcerNon, {});
    // Each replacing substitute evaluated, with the rooms its own evaluation found taken.
    const auto diagnostiquer = [&](uint32_t ARemplacant, const TCardinalDynArray &ASalles,
                                   uint32_t APlace) -> std::unique_ptr<TDiagnostics> {
        if (!ARemplacant) return nullptr;
        AInfos.Evaluer(ARemplacant);
        // A copy, because AInfos is evaluated again for the other side and its own diagnostics
        // then change.
        std::unique_ptr<TDiagnostics> d = TDiagnostics::CreateCopie(AInfos.Diagnostics());
        for (const uint32_t s : ASalles)
            d->AjouterPourRessource(TypeGenreRessource::Salle, s, dom, APlace, DiagOccupe, true);
        return d;
    };
    TypeDiagsPermutation r;
    r.Source = diagnostiquer(remplacantSource, sallesSource, placeCible);
    r.Cible = diagnostiquer(remplacantCible, sallesCible, APlaceSource);
    return r;
}

TCardinalDynArray TCoursPermutables::ConstruireCoursSubstitutsPermutables(TypeGenreRessource AGenre,
                                                                          uint32_t ANumeroRessource,
                                                                          uint32_t ANumeroSource,
                                                                          uint32_t APlaceSource,
                                                                          TypeDomaine ADomaine) {
    Ouvrir(ANumeroSource, ADomaine);
    // A single locked cycle within ADomaine is enough to give up. The table is already open at
    // this point, so the caller is left with an empty one and not with the previous call's
    // targets.
    if (!(FBaseXi.ParametresConfiguration->GetDomaineVerrouCycles() * ADomaine).EstVide())
        return {};
    TInfosPermutables infos(FBaseXi, ADomaine);
    TCardinalDynArray candidats;
    uint32_t placeS = APlaceSource;
    // An existing source gives its own place, and APlaceSource, AGenre and ANumeroRessource are
    // then unused. Without one, the candidates are the resource's father courses of three
    // statuses, tried against APlaceSource.
    if (FBaseXi.XiCours->Get(ANumeroSource)) {
        placeS = FBaseXi.XiCours->GetPlace(ANumeroSource);
        candidats = infos.ChercherPermutablesCours(ANumeroSource, DiagnosticsAdmisSubstitut(),
                                                   DiagnosticsAdmisSubstitut());
    } else {
        const TypeEnsembleCardinal cours = FBaseXi.RequetesCoursDeRessource->CoursDeRessource(
            TypeDateEffet::MakeAnnuel, AGenre, ANumeroRessource, ADomaine,
            TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                               EnseignementHistorique},
            TypeParentesCours{CoursPere}, false, false);
        const TCardinalDynArray liste = cours.GetItems();
        candidats =
            infos.ChercherPermutablesPlace(APlaceSource, liste, DiagnosticsAdmisSubstitut());
    }
    TXiCoursPermutable &table = *FTableCoursPermutables;
    for (const uint32_t t : candidats) {
        const uint32_t n = AjouterCoursPermutable(t, ANumeroSource, ADomaine);
        if (!n) continue;
        bool sansSalleSource = false, sansSalleCible = false;
        TypeDiagsPermutation d = DiagnostiquerSubstituts(infos, ANumeroSource, t, placeS,
                                                         sansSalleSource, sansSalleCible);
        // One replacing substitute is enough to keep the row; with none on either side there is
        // nothing to swap.
        if (!d.Source && !d.Cible) {
            table.SupprimerNumero(n);
            continue;
        }
        TypeCoursPermutable e = table.GetExistant(n);
        e.IDiagsPourHintsOrigine = Creer<TDiagsPourHintsPermutable>(d.Source.get());
        e.IDiagsPourHintsCible = Creer<TDiagsPourHintsPermutable>(d.Cible.get());
        // The source's side is read at the target's start and the target's side at placeS, each
        // where that course would land. The room flag is added to the set by hand because
        // GetSansSalle reads it back from there.
        if (d.Source) {
            e.DiagnoOrigine =
                d.Source->GetDiagnosticsPlace(ADomaine, e.PlaceDebut) - DiagnosticsOccupe - Voeux;
            if (sansSalleSource) e.DiagnoOrigine.Inclure(DiagProblemeSurSalle);
        }
        if (d.Cible) {
            e.DiagnoCible = d.Cible->GetDiagnosticsPlace(ADomaine, placeS) - Voeux;
            if (sansSalleCible) e.DiagnoCible.Inclure(DiagProblemeSurSalle);
        }
        table.Modifier(n, e);
    }
    // These are the candidates as the search gave them, including those refused a row or whose row
    // was deleted. NumerosCibles gives the targets actually kept.
    return candidats;
}

// Reduces a full diagnosis to what counts for one course at one place. An unknown course or
// missing diagnostics give an empty set, which the callers' test lets through.
TypeDiagnostics TCoursPermutables::DiagnosticsPourHints(uint32_t ACours,
                                                        const TDiagnostics *ADiagnostics,
                                                        TypeGenrePeriode APeriode, uint32_t APlace,
                                                        bool APourSalle) const {
    const TypeCours *cours = FBaseXi.XiCours->Get(ACours);
    if (!cours || !ADiagnostics) return {};
    // The evaluation covers the whole domain, but only the weeks of the combined period matter for
    // this swap.
    const TypeDomaine semaines =
        FBaseXi.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(APeriode);
    // When the swap is asked for a room, that room cannot be dropped, so its diagnostics are kept
    // as they are.
    if (APourSalle) return ADiagnostics->GetDiagnosticsPlace(semaines, APlace) - Voeux;
    TypeDiagnostics salles = ADiagnostics->DiagnosticsCumulRessourcesSalles(semaines, APlace);
    // A room that stands in the way is something the swap can drop, not a refusal.
    if (!(salles * DiagnosticsOccupe).EstVide()) salles = TypeDiagnostics{DiagProblemeSurSalle};
    // The replacement discards the other room diagnostics as well. For a course without a site the
    // site diagnostics stay, and as DiagnosticsAdmisNormal leaves them out, the target is refused.
    if (!(salles * Sites).EstVide() && cours->NumeroSite)
        salles = TypeDiagnostics{DiagProblemeSurSalle};
    return (salles + ADiagnostics->GetDiagnosticsCours(semaines, APlace) +
            ADiagnostics->DiagnosticsCumulRessourcesNonSalles(semaines, APlace)) -
           Voeux;
}

void TCoursPermutables::ConstruireCoursPermutables(TValeursPlaces &AValPlaces,
                                                   TypeGenreRessource AGenre,
                                                   uint32_t ANumeroRessource,
                                                   uint32_t ANumeroSource,
                                                   TypeGenrePeriode APeriodeSource,
                                                   uint32_t APlaceSource, TypeDomaine ADomaine) {
    Ouvrir(ANumeroSource, ADomaine);
    TypeDomaine domaineSource = ADomaine;
    // An existing source imposes its own period and narrows the weeks to its own; otherwise the
    // caller's values are used as given.
    if (const TypeCours *source = FBaseXi.XiCours->Get(ANumeroSource)) {
        APeriodeSource = source->Periode;
        domaineSource =
            FBaseXi.RequetesCours->DomaineDuCoursPourCalcul(ANumeroSource, ADomaine, false, false);
    }
    const bool salle = AGenre == TypeGenreRessource::Salle;
    for (const TypeGenreRessourceEtNumero &r :
         FBaseXi.RequetesRessource->RessourcesDeRessourceParGenre(
             TypeDateEffet::MakeAnnuel, AGenre, ANumeroRessource, false, salle, true, salle)) {
        if (r.Genre == TypeGenreRessource::Groupe) continue;
        // A course shared by several of these resources comes up more than once; the admission
        // test refuses it after the first time.
        for (const uint32_t c : FBaseXi.XiRelationCoursRessource->CoursDeRessource(
                 r.Genre, r.Numero, TypeEnsembleStatut{EnseignementNormal}, domaineSource, {},
                 false))
            AjouterCoursPermutable(c, ANumeroSource, domaineSource);
    }
    try {
        DiagnostiquerLesCoursNormauxPermutables(AValPlaces, salle, APeriodeSource, APlaceSource,
                                                domaineSource);
    } catch (...) {
        // A half-diagnosed table would offer targets nothing was checked for.
        FermerCoursPermutables();
        throw;
    }
}

// Works in two passes. The source is evaluated once and read at each target's place, which thins
// out the table; then each remaining target is tried at the source's place with the source laid in
// its stead. Without a source only the second pass runs.
void TCoursPermutables::DiagnostiquerLesCoursNormauxPermutables(TValeursPlaces &AValPlaces,
                                                                bool APourSalle,
                                                                TypeGenrePeriode APeriodeSource,
                                                                uint32_t APlaceSource,
                                                                TypeDomaine ADomaineSource) {
    TXiCoursPermutable &table = *FTableCoursPermutables;
    const uint32_t source = FNoCoursSource;
    const TypeDomaine domaine = FDomainePermutation;
    const TypeDateEffet &annuel = TypeDateEffet::MakeAnnuel;
    TDiagnostics diags(FBaseXi, domaine);
    // Covers the whole method, since the source lifted after the first pass must stay lifted for
    // the second. Each target has its own inner transaction.
    TTransactionAbandonnee simulation(FBaseXi);
    TJeuDeContraintesCoursAnnuel &jeu = JeuDeContraintesCoursAnnuel(FBaseXi);
    const TPtr<IServiceCours> service = AccesServiceCours(FBaseXi);
    const bool avecSource = FBaseXi.XiCours->Get(source) != nullptr;
    uint32_t duplicata = 0;
    if (avecSource) {
        // The targets still in the table do not stop the source: they would leave.
        jeu.AppliquerContraintesCoursPermutables(
            annuel, source, ADomaineSource, &diags, {}, AValPlaces,
            [&](uint32_t ACours) { return EstCoursNumeroPermutable(ACours); });
        bool sansSalle = false;
        // Overlapped rows are deleted only now, after the evaluation: EstCoursNumeroPermutable
        // answers false for them, so they were not among the courses set aside for the source.
        for (const uint32_t n : table.NumerosParPlace()) {
            TypeCoursPermutable e = table.GetExistant(n);
            if (!e.Superpose) {
                e.DiagnoOrigine =
                    DiagnosticsPourHints(source, &diags, Combiner(APeriodeSource, e.PeriodeCible),
                                         e.PlaceDebut, APourSalle);
                // The wrapper copies diags, which the second pass overwrites for each target.
                e.IDiagsPourHintsOrigine = Creer<TDiagsPourHintsPermutable>(&diags);
                table.Modifier(n, e);
            }
            if (e.Superpose || !(e.DiagnoOrigine - DiagnosticsAdmisNormal()).EstVide())
                table.SupprimerNumero(n);
            else if (e.DiagnoOrigine.Contient(DiagProblemeSurSalle))
                sansSalle = true;
        }
        // The source must be off its place before the targets are evaluated there, or it would
        // stand in their way.
        service->DeposerCours(annuel, source, DomainePlein, {});
        APlaceSource = FBaseXi.XiCours->GetPlace(source);
        if (sansSalle) {
            // One duplicate serves the targets that have a room problem. If none is made,
            // duplicata stays 0 and the source itself is laid for them too.
            duplicata = service->DupliquerUnique(source, ADomaineSource, 0, true);
            if (duplicata)
                FBaseXi.RequetesCacheRessourceOccupation->InvaliderRessourcesDuCours(duplicata, {});
        }
    }
    for (const uint32_t n : table.NumerosParPlace()) {
        TypeCoursPermutable e = table.GetExistant(n);
        const TypeCours *cible = FBaseXi.XiCours->Get(e.NumeroCible);
        if (!cible) {
            table.SupprimerNumero(n);
            continue;
        }
        // Read before the trial moves, which act on the very course cible points to.
        const TypeGenrePeriode periodeCible = cible->Periode;
        {
            // The block ends the trial before the next target, so each one starts from the same
            // state. What was found survives in diags, which is read after it.
            TTransactionAbandonnee essai(FBaseXi);
            // The target is lifted first to free its place for the source. With the source laid
            // there, the evaluation sees the resources both courses share as they would be after
            // the swap.
            service->DeposerCours(annuel, e.NumeroCible, DomainePlein, {});
            uint32_t deplace = 0;
            if (avecSource) {
                deplace = duplicata && e.DiagnoOrigine.Contient(DiagProblemeSurSalle) ? duplicata
                                                                                      : source;
                service->Placer(annuel, deplace, e.PlaceDebut,
                                Combiner(APeriodeSource, periodeCible), 0, DomainePlein, {});
            }
            jeu.AppliquerContraintesCoursNumero(annuel, e.NumeroCible,
                                                FBaseXi.RequetesCours->DomaineDuCoursPourCalcul(
                                                    e.NumeroCible, domaine, false, false),
                                                meEvaluerCoursPlacesPossibles, &diags, nullptr, {},
                                                AValPlaces, cModeManuel);
            if (deplace) service->DeposerCours(annuel, deplace, DomainePlein, {});
        }
        e.DiagnoCible =
            DiagnosticsPourHints(e.NumeroCible, &diags, Combiner(e.PeriodeCible, APeriodeSource),
                                 APlaceSource, APourSalle);
        e.IDiagsPourHintsCible = Creer<TDiagsPourHintsPermutable>(&diags);
        table.Modifier(n, e);
        // A row still here has passed this test and, when there is a source, that of the first
        // pass too.
        if (!(e.DiagnoCible - DiagnosticsAdmisNormal()).EstVide()) table.SupprimerNumero(n);
    }
}

// The common entry of the queries below: null without an open table or without a row. It also
// returns overlapped rows, so callers must test Superpose themselves.
const TypeCoursPermutable *TCoursPermutables::Entree(uint32_t ACible) const {
    if (!FTableCoursPermutables) return nullptr;
    const uint32_t n = FTableCoursPermutables->NumeroDeCible(ACible);
    return n ? FTableCoursPermutables->Get(n) : nullptr;
}

// Leaves out targets whose course no longer exists, but not overlapped ones, which the substitute
// builder can leave in the table.
TCardinalDynArray TCoursPermutables::NumerosCibles() const {
    TCardinalDynArray r;
    if (!FTableCoursPermutables) return r;
    for (const uint32_t n : FTableCoursPermutables->NumerosParCible()) {
        const uint32_t c = FTableCoursPermutables->GetExistant(n).NumeroCible;
        if (FBaseXi.XiCours->Get(c)) r.append(c);
    }
    return r;
}

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ACible) const {
    const TypeCoursPermutable *e = Entree(ACible);
    return e && !e->Superpose;
}

// The sets are filled in even when the answer is false because of an overlap, and emptied when
// there is no row.
bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ACible, TypeDiagnostics &ADiagnoOrigine,
                                                 TypeDiagnostics &ADiagnoCible) const {
    const TypeCoursPermutable *e = Entree(ACible);
    ADiagnoOrigine = e ? e->DiagnoOrigine : TypeDiagnostics();
    ADiagnoCible = e ? e->DiagnoCible : TypeDiagnostics();
    return e && !e->Superpose;
}

// The pointers lead into objects held by the row, so they should not be kept past the next Ouvrir
// or FermerCoursPermutables. Either may be null even when the answer is true, as a substitute swap
// can have one side only.
bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ACible, TDiagnostics *&ADiagsOrigine,
                                                 TDiagnostics *&ADiagsCible) const {
    const TypeCoursPermutable *e = Entree(ACible);
    ADiagsOrigine =
        e && e->IDiagsPourHintsOrigine ? e->IDiagsPourHintsOrigine->GetDiagnostics() : nullptr;
    ADiagsCible =
        e && e->IDiagsPourHintsCible ? e->IDiagsPourHintsCible->GetDiagnostics() : nullptr;
    return e && !e->Superpose;
}

// Both flags are false when the target has no row. An overlapped row is read like the others.
void TCoursPermutables::GetSansSalle(uint32_t ACible, bool &ASansSalleSource,
                                     bool &ASansSalleCible) const {
    const TypeCoursPermutable *e = Entree(ACible);
    ASansSalleSource = e && e->DiagnoOrigine.Contient(DiagProblemeSurSalle);
    ASansSalleCible = e && e->DiagnoCible.Contient(DiagProblemeSurSalle);
}
