/*
 * Counts the pupils of a class, a part or a group, and compares a course with its rooms.
 * EffectifDeRessource and the course count take a stored count other than 0 first; otherwise
 * Compter gathers the pupils at the day given by DateDuCompte and counts each one once.
 * EffectifDuCours repeats this over the groups, classes and parts of the course with one shared
 * set of pupils, and EstEnSurEffectif sets its result against CapaciteDesSalles. Failure travels
 * as a value: a reserved count in the unsigned methods, -1 in the course ones.
 */
#include "school/requetes/RequetesEffectif.h"

#include "core/socle/ChaineRessource.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/Salle.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(Chaines_ClientsServeurs, RS_ElevesSansSens, "-")

namespace {
using G = TypeGenreRessource;

// The highest counts are kept for failures: Compter turns a total from here up into
// EffectifIndisponible, and EstEchec knows both values.
constexpr uint32_t EffectifEnEchec = 0xFFFFFFFE;

bool EstEchec(uint32_t AEffectif) {
    return AEffectif == EffectifEnEchec || AEffectif == TRequetesEffectif::EffectifIndisponible;
}
} // namespace

// 0 means that no count is stored, and the callers then count the pupils. Another genre gets the
// failure value instead, so no count is tried for it.
uint32_t TRequetesEffectif::EffectifStocke(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case G::Groupe: return ChampOu(FGroupes.Get(ANumero), &TypeGroupe::Effectif);
    case G::Classe: return ChampOu(FClasses.Get(ANumero), &TypeClasse::Effectif);
    case G::PartieDivision: return FParties.GetEffectif(ANumero);
    default: return EffectifIndisponible;
    }
}

uint32_t TRequetesEffectif::EffectifDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return EffectifDeRessourceSurDomaine(AGenre, ANumero, DomainePlein);
}

// A stored count is returned whatever the domain; ADomaine matters only once the pupils have to be
// counted.
uint32_t TRequetesEffectif::EffectifDeRessourceSurDomaine(TypeGenreRessource AGenre,
                                                          uint32_t ANumero,
                                                          TypeDomaine ADomaine) const {
    const uint32_t stocke = EffectifStocke(AGenre, ANumero);
    return stocke != 0 ? stocke : EffectifCalcule(AGenre, ANumero, true, ADomaine);
}

// Passes over the stored count of the resource itself; AAvecEffectifsStockes only decides whether
// the components of a group may use theirs.
uint32_t TRequetesEffectif::EffectifCalcule(TypeGenreRessource AGenre, uint32_t ANumero,
                                            bool AAvecEffectifsStockes,
                                            TypeDomaine ADomaine) const {
    TypeEnsembleCardinal comptes;
    return Compter(AGenre, ANumero, ADomaine, DateDuCompte(), AAvecEffectifsStockes, comptes);
}

uint32_t TRequetesEffectif::EffectifCalculeSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    bool AAvecEffectifsStockes) const {
    return EffectifCalcule(AGenre, ANumero, AAvecEffectifsStockes, DomainePlein);
}

// Uses neither the stored counts nor DateDuCompte: the pupils are looked up over an interval of
// dates.
uint32_t TRequetesEffectif::EffectifParDates(TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeDomaine ADomaine) const {
    if (AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision)
        return EffectifIndisponible;
    // An empty domain covers no date: its bounds would not make an interval.
    if (ADomaine.EstVide()) return 0;
    TDateTime debut, fin;
    // A domain with gaps becomes one interval: weeks 3 and 10 also span weeks 4 to 9.
    FDatesCycles.BornesDuDomaine(ADomaine, debut, fin);
    if (AGenre != G::Groupe)
        return uint32_t(
            FAppartenances.ElevesDeRessourceEntreDates(ANumero, AGenre, debut, fin).size());
    TCardinalDynArray eleves;
    for (const TypeGenreRessourceEtNumero &c : FCompositions.ListeComposantesDuGroupe(ANumero))
        eleves += FAppartenances.ElevesDeRessourceEntreDates(c.Numero, c.Genre, debut, fin);
    // A pupil found in two components is in the list twice and would otherwise count for two.
    TrierSansDoublons(eleves);
    return uint32_t(eleves.size());
}

TDateTime TRequetesEffectif::DateDuCompte() const {
    // A base opened outside its year (next year's preparation, an archive) still counts the
    // pupils of its own year. The pupil queries bring a date within the domain's weeks as
    // well; this holds the rule whatever the domain.
    const TDateTime premiere = std::floor(FAnnee.GetPremiereDate());
    const TDateTime derniere = std::floor(FAnnee.GetDerniereDate());
    const TDateTime aujourdhui = std::floor(Maintenant());
    // std::clamp needs its lower bound not above the upper one, so reversed year dates fall back
    // to today.
    if (derniere < premiere) return aujourdhui;
    // For a year from 1 September to 5 July, a base opened on 20 August before it counts at 1
    // September.
    return std::clamp(aujourdhui, premiere, derniere);
}

// Returns the stored counts used plus the pupils new to ADejaComptes: with 5 and 6 already in the
// set, a part holding 6 and 7 gives 1.
uint32_t TRequetesEffectif::Compter(TypeGenreRessource AGenre, uint32_t ANumero,
                                    TypeDomaine ADomaine, TDateTime ADate,
                                    bool AAvecEffectifsStockes,
                                    TypeEnsembleCardinal &ADejaComptes) const {
    uint64_t compte = 0;
    TCardinalDynArray eleves;
    // The pupils of a class or a part into eleves; false for a part no count can be made of.
    const auto ajouter = [&](G AGenreComposante, uint32_t AComposante) {
        if (AGenreComposante == G::Classe) {
            eleves += FEleves.ElevesDeClasseSurDomaineALaDate(AComposante, ADomaine, ADate, false);
        } else if (AGenreComposante == G::PartieDivision) {
            // Such a part makes the whole count unavailable, even that of a group with other
            // components, rather than giving a partial total.
            if (FParties.EstDePartitionGaev(AComposante)) return false;
            eleves += FEleves.ElevesDePartieSurDomaineALaDate(AComposante, ADomaine, ADate,
                                                              GAEV_SansImportance, false);
        }
        return true;
    };
    switch (AGenre) {
    case G::Classe:
    case G::PartieDivision:
        if (!ajouter(AGenre, ANumero)) return EffectifIndisponible;
        break;
    case G::Groupe:
        for (const TypeGenreRessourceEtNumero &c :
             FCompositions.ListeComposantesDuGroupe(ANumero)) {
            uint32_t stocke = 0;
            if (AAvecEffectifsStockes) {
                stocke = EffectifStocke(c.Genre, c.Numero);
                if (EstEchec(stocke)) return EffectifIndisponible;
            }
            // A stored count names no pupils and is added whole: a component stored at 20 beside
            // two parts holding pupils 5, 6 and 6, 7 gives 20 + 3 = 23.
            if (stocke == 0 && !ajouter(c.Genre, c.Numero)) return EffectifIndisponible;
            compte += stocke;
        }
        break;
    default: return EffectifIndisponible;
    }
    // Done once all components are gathered, so the failures above leave ADejaComptes untouched.
    for (const uint32_t e : eleves)
        if (ADejaComptes.Add(e)) ++compte;
    // The sum is held on 64 bits, so large stored counts cannot wrap round to a small one before
    // this test.
    return compte >= EffectifEnEchec ? EffectifIndisponible : uint32_t(compte);
}

// Makes the same choice as EffectifDeRessourceSurDomaine, but with the caller's day and set, which
// a stored count leaves unchanged.
uint32_t TRequetesEffectif::EffectifPourCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeDomaine ADomaine, TDateTime ADate,
                                              TypeEnsembleCardinal &ADejaComptes) const {
    const uint32_t stocke = EffectifStocke(AGenre, ANumero);
    return stocke != 0 ? stocke : Compter(AGenre, ANumero, ADomaine, ADate, true, ADejaComptes);
}

// The order groups, classes, parts matters, as each step takes out what a later one would count
// again: a group made of class 3, class 3 itself and a part of class 3 count as the group alone.
int32_t TRequetesEffectif::EffectifDuCours(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeEnsemblesRessources ressources;
    FRelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, ressources);
    const TDateTime date = DateDuCompte();
    TypeEnsembleCardinal comptes, classesCouvertes;
    int64_t total = 0;
    const auto ajouter = [&](G AGenre, uint32_t ANumero) {
        const uint32_t e = EffectifPourCours(AGenre, ANumero, ADomaine, date, comptes);
        if (EstEchec(e)) return false;
        total += e;
        return true;
    };
    // The course's sets are walked from copies: the groups take their components out.
    for (const uint32_t g : TypeEnsembleCardinal(ressources[G::Groupe])) {
        if (!ajouter(G::Groupe, g)) return -1;
        for (const TypeGenreRessourceEtNumero &c : FCompositions.ComposantesDuGroupe(g)) {
            ressources[c.Genre].Remove(c.Numero);
            // Only a whole class covers its parts; a part taken by a group leaves the other parts
            // of its class to be counted below.
            if (c.Genre == G::Classe) classesCouvertes.Add(c.Numero);
        }
    }
    for (const uint32_t c : TypeEnsembleCardinal(ressources[G::Classe])) {
        if (!ajouter(G::Classe, c)) return -1;
        classesCouvertes.Add(c);
    }
    for (const uint32_t p : TypeEnsembleCardinal(ressources[G::PartieDivision])) {
        if (classesCouvertes.Contains(FParties.GetNumeroClasse(p))) continue;
        if (!ajouter(G::PartieDivision, p)) return -1;
    }
    // Capped, since a larger total could turn negative in 32 bits and be read as a failure.
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

int32_t TRequetesEffectif::CapaciteDesSalles(uint32_t ACours, TypeDomaine ADomaine) const {
    int64_t total = 0;
    for (const uint32_t s :
         FRelationsCours.RessourcesDuCours(ACours, G::Salle, ADomaine, false, true)) {
        const uint32_t capacite = FSalles.GetCapacite(s);
        // One room with capacity 0 makes the total unknown, while a course without rooms gives 0.
        if (capacite < 1) return -1;
        total += capacite;
    }
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

// Works period by period, since rooms used in different weeks would otherwise add up their
// capacities.
bool TRequetesEffectif::EstEnSurEffectif(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeListeDomaine domaines;
    FAlternances.DomainesDesPeriodesDuCours(domaines, ACours, true, ADomaine);
    for (const TypeDomaine d : domaines) {
        const int32_t effectif = EffectifDuCours(ACours, d);
        const int32_t capacite = CapaciteDesSalles(ACours, d);
        // An unknown count or capacity skips the period and the next ones are still tested; 31
        // pupils for rooms of 15 and 15 give true.
        if (effectif >= 0 && capacite >= 0 && effectif > capacite) return true;
    }
    return false;
}

bool TRequetesEffectif::ManqueDeSalles(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeListeDomaine domaines;
    FAlternances.DomainesDesPeriodesDuCours(domaines, ACours, true, ADomaine);
    if (domaines.Count() == 0) return false;
    // Asked once for the whole domain, so the answer holds for each period below.
    const bool coEnseignement =
        FRelationsCours.EstRessourcePartageeEnCoEnseignement(ACours, ADomaine);
    for (const TypeDomaine d : domaines) {
        const int32_t salles = FRelationsCours.NombreRessourcesDuCours(ACours, G::Salle, d, true);
        const int32_t professeurs =
            FRelationsCours.NombreRessourcesDuCours(ACours, G::Professeur, d, true);
        // Two teachers with one room lack a room, unless they teach together; with no room at all,
        // co-teaching excuses nothing.
        if (professeurs > salles && (!coEnseignement || salles == 0)) return true;
    }
    return false;
}

// 0 is a real count and shows as a number; only EffectifIndisponible gets the translated text.
QString TRequetesEffectif::TexteEffectif(uint32_t AEffectif) {
    return AEffectif == EffectifIndisponible
               ? ChargerChaineRessourceTraduite(Chaines_ClientsServeurs_RS_ElevesSansSens)
               : QString::number(AEffectif);
}
