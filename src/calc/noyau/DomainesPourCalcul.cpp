/*
 * Groups the weeks of a base by calendar period, keeps at most two weeks per group, and walks
 * course relations restricted to given weeks. Calculer does the grouping and fills GCache, a
 * single process-wide slot keyed by the base's address. TDomainesPourCalcul holds its own copy of
 * the result: notifications on the period tables raise a flag, and its read methods go through
 * AJour, which recomputes when the flag is up. The relation functions at the end keep no state,
 * apart from the one map that DomainesParRessourceDuCours refills at each call.
 */
#include "calc/noyau/DomainesPourCalcul.h"

#include "core/socle/ClasseFinalisable.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include <bit>
#include <vector>

namespace {

// The last base the representative cycles were computed for (not a reference: only its
// address is compared).
struct TCacheDomaineCalculateur {
    // Null matches no base, so the first request computes.
    const TBaseViVur *Base = nullptr;
    TypeDomaine Domaine;
    TypeIntegerParCycle AutreCycle{};
} GCache;

// The cycles of a domain, ascending, among 1 to 62.
template <class F> void PourChaqueCycle(TypeDomaine ADomaine, F AFaire) {
    // A cycle's number is its bit position, and v &= v - 1 clears the lowest bit set: with bits 1
    // and 3 set, AFaire gets 1, then 3.
    for (uint64_t v = ADomaine.Valeur & TypeDomaine::MasqueCycles; v; v &= v - 1)
        AFaire(uint32_t(std::countr_zero(v)));
}

// The map DomainesParRessourceDuCours hands out, made on first use.
class TDomainesPartages : public TClasseFinalisable {
public:
    static TDomaineParRessource &Instance() {
        if (!FInstance) {
            FInstance = new TDomaineParRessource();
            // Registered at each creation, so that Finaliser can free the map.
            EnregistrerClasse<TDomainesPartages>();
        }
        return *FInstance;
    }
    static void Finaliser() {
        delete FInstance;
        // Back to null, so a later Instance() builds a new map instead of returning the freed one.
        FInstance = nullptr;
    }

private:
    static inline TDomaineParRessource *FInstance = nullptr;
};
TDomaineParRessource &DomainesPartages() { return TDomainesPartages::Instance(); }

// Cycles count from 1 and the array from 0, so ACycle must not be 0.
int32_t &Jumelle(TypeIntegerParCycle &AAutre, uint32_t ACycle) { return AAutre[ACycle - 1]; }

// Takes the lowest remaining week, gathers its group, picks the group's representatives, removes
// the group and starts again. With weeks 1 to 4, periods {1, 2} and {3, 4}, odd weeks in
// frequences[1] and even ones in frequences[2], the first turn gives the twins 1 and 2, the second
// 3 and 4.
void Calculer(TBaseViVur &ABase, TypeDomaine &ADomaine, TypeIntegerParCycle &AAutre) {
    ADomaine.Vider();
    AAutre.fill(0);
    TypeDomainesFrequences frequences;
    ABase.ParametresAnnee->GetDomainesFrequences(frequences);
    std::vector<TypeDomaine> periodes;
    for (uint32_t p : ABase.XiPeriodeCalendrier->TousLesNumeros())
        if (const TypePeriodeCalendrier *r = ABase.XiPeriodeCalendrier->Get(p))
            periodes.push_back(r->DomainePeriode);
    TypeDomaine reste = frequences[0] * DomainePlein;
    while (!reste.EstVide()) {
        const uint32_t c = uint32_t(reste.PremierCycle());
        // Starting from what remains, and not from all weeks, keeps a week from falling into two
        // groups.
        TypeDomaine groupe = reste;
        for (TypeDomaine d : periodes)
            if (d.Contient(c)) groupe.Intersecter(d);
        const uint32_t a = uint32_t((groupe * frequences[1]).PremierCycle());
        const uint32_t b = uint32_t((groupe * frequences[2]).PremierCycle());
        if (a) ADomaine.AjouterCycle(a);
        if (b) ADomaine.AjouterCycle(b);
        // Twins are written in both directions, so either week leads to the other. Without a pair,
        // c points to itself, which readers can tell from the 0 of an ordinary week.
        if (a && b) {
            Jumelle(AAutre, a) = int32_t(b);
            Jumelle(AAutre, b) = int32_t(a);
        } else {
            Jumelle(AAutre, c) = int32_t(c);
        }
        // The group holds c whatever the periods say; c goes in any case, so that the
        // remaining weeks shrink at every turn.
        reste = reste - groupe;
        reste.EnleverCycle(c);
    }
}

} // namespace

void CalculerDomaineCalculateur(TBaseViVur &ABase, bool ARecalculer, TypeDomaine &ADomaine,
                                TypeIntegerParCycle &AAutreCycle) {
    // The slot holds one base at a time: asking for another base replaces the previous one's
    // cycles.
    if (ARecalculer || GCache.Base != &ABase) {
        Calculer(ABase, GCache.Domaine, GCache.AutreCycle);
        GCache.Base = &ABase;
    }
    ADomaine = GCache.Domaine;
    AAutreCycle = GCache.AutreCycle;
}

TypeDomaine DomaineCalculateurDeBase(TBaseViVur &ABase) {
    if (GCache.Base == &ABase) return GCache.Domaine;
    TypeDomaine d;
    TypeIntegerParCycle autre;
    // The slot belongs to another base here, so the call computes even with ARecalculer at false.
    CalculerDomaineCalculateur(ABase, false, d, autre);
    return d;
}

void OublierDomaineCalculateur() { GCache = TCacheDomaineCalculateur(); }

TDomainesPourCalcul::TDomainesPourCalcul(TBaseViVur &ABase)
    : TObjetInterfacable(false), FBase(ABase),
      FQuinzainesSansJumelles(std::make_unique<TDomaineParCardinal>()) {
    // The callback is bound to this object, so Destroy has to withdraw both subscriptions with an
    // identical one.
    const auto rappel =
        TypeCallbackNotificationXi::De<&TDomainesPourCalcul::SurChangementPeriodes>(this);
    FBase.Publisher().AbonnerTable(rappel, *FBase.XiPeriodeCalendrier);
    FBase.Publisher().AbonnerTable(rappel, *FBase.XiRelationAlternancePeriodeCalendrierCalendrier);
}

TDomainesPourCalcul *TDomainesPourCalcul::Creer(TBaseViVur &ABase) {
    auto *d = new TDomainesPourCalcul(ABase);
    d->AfterConstruction();
    ABase.EnregistrerObjet(ClassType(), d, true);
    return d;
}

TDomainesPourCalcul &TDomainesPourCalcul::DeBase(TBaseViVur &ABase) {
    if (auto *d = ABase.Get<TDomainesPourCalcul>(true)) return *d;
    return *Creer(ABase);
}

// Needs FBase with its publisher and both tables still alive, so the base must free this object
// before them.
void TDomainesPourCalcul::Destroy() {
    const auto rappel =
        TypeCallbackNotificationXi::De<&TDomainesPourCalcul::SurChangementPeriodes>(this);
    FBase.Publisher().DesabonnerTable(rappel, *FBase.XiPeriodeCalendrier);
    FBase.Publisher().DesabonnerTable(rappel,
                                      *FBase.XiRelationAlternancePeriodeCalendrierCalendrier);
    // The slot compares addresses alone: a new base allocated at the same address would otherwise
    // be served the cycles of the old one.
    if (GCache.Base == &FBase) OublierDomaineCalculateur();
    TObjetInterfacable::Destroy();
}

void TDomainesPourCalcul::SurChangementPeriodes(const TypeOperationXi &ANotification) {
    // Notifications sent before a change are ignored, as the tables still hold the old data then.
    // Raising a flag instead of computing makes a series of changes cost one recompute, at the
    // next read.
    if (EstNotificationApres(ANotification.Operation) || ANotification.Operation == cNotifGenerique)
        FARecalculer = true;
}

void TDomainesPourCalcul::MettreAJourDomaineCalculateur() {
    // Forced, because the slot may already hold this base with the cycles from before the change.
    CalculerDomaineCalculateur(FBase, true, FDomaineCalculateur, FAutreCycleMemeQuinzaine);
    FQuinzainesSansJumelles->Clear();
    TypeDomainesFrequences frequences;
    FBase.ParametresAnnee->GetDomainesFrequences(frequences);
    for (uint32_t p : FBase.XiPeriodeCalendrier->TousLesNumeros()) {
        const TypePeriodeCalendrier *r = FBase.XiPeriodeCalendrier->Get(p);
        if (!r) continue;
        const TypeDomaine d = r->DomainePeriode * FDomaineCalculateur;
        // Keeps the periods whose representatives do not cover both kinds of week. With
        // representatives 1 (frequences[1]) and 2 (frequences[2]), a period holding both is
        // skipped, while a period holding week 1 alone is recorded for each of its calendars.
        if (d.EstVide() || (!(d * frequences[1]).EstVide() && !(d * frequences[2]).EstVide()))
            continue;
        for (uint32_t calendrier :
             FBase.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(p))
            FQuinzainesSansJumelles->AddDomaine(calendrier, d);
    }
    // Lowered before the occupation cache is told, so that a read made during that call does not
    // start another recompute.
    FARecalculer = false;
    FBase.RequetesCacheOccupation->DeclarerRecalculDomaine(FDomaineCalculateur);
}

void TDomainesPourCalcul::AJour() {
    // Has to come before any read of the computed fields, which are empty until the first pass.
    if (FARecalculer) MettreAJourDomaineCalculateur();
}

TypeDomaine TDomainesPourCalcul::DomaineCalculateur() {
    AJour();
    return FDomaineCalculateur;
}

TypeDomaine TDomainesPourCalcul::DomainePourEvaluationCours(uint32_t ANumeroCours,
                                                            TypeDomaine ADomaineEvaluation,
                                                            bool AModeAutomatique) {
    return FBase.RequetesCours->DomaineDuCoursPourCalcul(ANumeroCours, ADomaineEvaluation,
                                                         AModeAutomatique, false) *
           DomaineCalculateur();
}

// The entry of cycle c is at index c - 1. The reference is to the field itself, so its content
// changes with the next recompute.
const TypeIntegerParCycle &TDomainesPourCalcul::AutreCycleMemeQuinzaine() {
    AJour();
    return FAutreCycleMemeQuinzaine;
}

TypeDomaine TDomainesPourCalcul::CompleterJumelles(TypeDomaine ADomaine) {
    AJour();
    TypeDomaine r = ADomaine;
    PourChaqueCycle(ADomaine, [&](uint32_t c) {
        // A 0 means that c is not a representative and adds nothing; a week that is its own twin
        // adds itself. With twins 1 and 2, {1} becomes {1, 2}.
        if (const int32_t j = FAutreCycleMemeQuinzaine[c - 1]) r.AjouterCycle(uint32_t(j));
    });
    return r;
}

TypeDomaine
TDomainesPourCalcul::DomaineQuinzainesSansJumellesDeCalendrierNumero(uint32_t ACalendrier) {
    AJour();
    return FQuinzainesSansJumelles->GetDomaine(ACalendrier);
}

TypeRelationsEtDomaines RelationsDesElevesDeRessource(TBaseViVur &ABase,
                                                      const TypeDateEffet &ADateEffet,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeEnsembleStatut &AOption,
                                                      TypeDomaine ADomaine, bool AIndicateur) {
    TypeRelationsEtDomaines r;
    // True for a room when AIndicateur is false, and for no other kind of resource.
    const bool salleLocale = !AIndicateur && AGenre == TypeGenreRessource::Salle;
    const TypeListeGenreRessourceEtNumero ressources =
        ABase.RequetesRessource->RessourcesDeRessourceParGenre(ADateEffet, AGenre, ANumero, false,
                                                               false, false, salleLocale);
    for (const TypeGenreRessourceEtNumero &ressource : ressources)
        for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDeRessourceParStatut(
                 ressource.Genre, ressource.Numero, AOption, ADomaine, false))
            if (const TypeRelationCoursRessource *rr = ABase.XiRelationCoursRessource->Get(rel))
                r.append({rel, rr->DomaineRelation * ADomaine});
    return r;
}

TypeRelationsEtDomaines RelationsDesRessourcesDuCours(TBaseViVur &ABase,
                                                      const TypeDateEffet &ADateEffet,
                                                      uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                      const TypeEnsembleStatut &AOption,
                                                      bool AIndicateur) {
    TypeRelationsEtDomaines r;
    const TypeCours &cours = ABase.XiCours->GetExistant(ANumeroCours);
    // The requested weeks outside the course's potential ones are added to each relation's own
    // weeks. With ADomaine {1, 2, 3}, potential weeks {1, 2} and a relation on {1}, the resource
    // is searched on {1, 3}.
    const TypeDomaine d0 = ADomaine - cours.DomainePotentiel;
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDuCours(ANumeroCours)) {
        const TypeRelationCoursRessource *rr = ABase.XiRelationCoursRessource->Get(rel);
        if (!rr) continue;
        // Results are concatenated without removing duplicates: a relation reached from two
        // resources of the course is listed twice.
        r += RelationsDesElevesDeRessource(ABase, ADateEffet, rr->GenreRessource,
                                           rr->NumeroRessource, AOption,
                                           (rr->DomaineRelation * ADomaine) + d0, AIndicateur);
    }
    return r;
}

TypeRelationsEtDomaines RelationsCoursEtPartiesDeRessource(TBaseViVur &ABase,
                                                           uint32_t ANumeroRessource,
                                                           uint32_t ANumeroCours,
                                                           TypeDomaine ADomaine) {
    TypeRelationsEtDomaines r;
    // The course itself comes first; its siblings follow when it is a child with a known father.
    QList<uint32_t> cours{ANumeroCours};
    const TypeCours &c = ABase.XiCours->GetExistant(ANumeroCours);
    if (c.Parente == CoursFils && c.NumeroCoursPere)
        for (uint32_t frere : ABase.XiCours->CoursFilsDe(c.NumeroCoursPere))
            if (frere != ANumeroCours) cours.append(frere);
    TypeEnsembleCardinal parties =
        ABase.RequetesPartiesLiees->PartiesLieesDePartie(TypeDateEffet(), ANumeroRessource);
    // The part asked for is added explicitly, so its own relations are found even if it has no
    // linked part.
    parties.Add(ANumeroRessource);
    for (uint32_t partie : parties)
        for (uint32_t k : cours)
            for (uint32_t rel :
                 ABase.XiRelationCoursRessource->RelationsDuCoursEtRessourceSurDomaine(
                     k, TypeGenreRessource::PartieDivision, partie, ADomaine))
                if (const TypeRelationCoursRessource *rr = ABase.XiRelationCoursRessource->Get(rel))
                    r.append({rel, rr->DomaineRelation * ADomaine});
    return r;
}

const TDomaineParRessource &DomainesParRessourceDuCours(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                        TypeDomaine ADomaine) {
    TDomaineParRessource &partage = DomainesPartages();
    // Emptied before each fill, so a caller comparing two courses must copy the first result
    // before asking for the second.
    partage.clear();
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDuCours(ANumeroCours))
        if (const TypeRelationCoursRessource *rr = ABase.XiRelationCoursRessource->Get(rel))
            partage.Ajouter(rr->GenreRessource, rr->NumeroRessource,
                            rr->DomaineRelation * ADomaine);
    return partage;
}
