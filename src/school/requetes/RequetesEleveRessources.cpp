/*
 * Works out which classes, class parts and groups a pupil belongs to, at a date, over a period,
 * over a domain or over a list of intervals. Classes and parts come from the membership table,
 * while groups are derived from them through the composition table. Domain queries turn the domain
 * into intervals, then either bring one date into them or unite the results interval by interval.
 * Most paths end in PartiesDEleveEntreDates and GroupesDEleveEntreDates, where the Gaev option is
 * applied. The last methods test single facts and compare a pupil's presence in a group with what
 * their classes imply. Nothing is stored between calls.
 */
#include "school/requetes/RequetesEleveRessources.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/tables/TableEcole.h"
#include "school/types/ListeIntervalDateTime.h"

#include <algorithm>
#include <cmath>

using enum TypeGenreRessource;

TCardinalDynArray
TRequetesEleveRessources::RessourcesDEleveEntreDates(TypeGenreRessource AGenre, uint32_t AEleve,
                                                     TDateTime ADebut, TDateTime AFin,
                                                     TypeOptionElevesGAEV AOption) const {
    // The option has no effect on classes, since only parts and groups can be Gaev. A genre other
    // than these three gives an empty list.
    switch (AGenre) {
    case Groupe: return GroupesDEleveEntreDates(AEleve, ADebut, AFin, AOption);
    case Classe: return ClassesDEleveEntreDates(AEleve, ADebut, AFin);
    case PartieDivision: return PartiesDEleveEntreDates(AEleve, ADebut, AFin, AOption);
    default: return {};
    }
}

TCardinalDynArray
TRequetesEleveRessources::RessourcesDEleveDeGenre(uint32_t AEleve,
                                                  TypeGenreRessource AGenre) const {
    // Groups are reached through the pupil's classes and parts, whatever the dates. The recursion
    // stops after one level because neither inner genre is Groupe. Two components may lead to the
    // same group, hence the sort without duplicates.
    if (AGenre == Groupe) {
        TCardinalDynArray r;
        for (const TypeGenreRessource genre : {Classe, PartieDivision})
            for (const uint32_t n : RessourcesDEleveDeGenre(AEleve, genre))
                r += FTables.Compositions.GroupesDeComposante(genre, n);
        TrierSansDoublons(r);
        return r;
    }
    // One number per membership relation, in the table's order and with no merging here: two
    // relations to the same class give its number twice.
    TCardinalDynArray r;
    for (const uint32_t n : FTables.Appartenances.RelationsDEleveDeGenre(AGenre, AEleve))
        r.append(Relation(n).NumeroRessource);
    return r;
}

TypeListeGenreRessourceEtNumero TRequetesEleveRessources::RessourcesDEleveALaDateSurDomaine(
    uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine, TypeOptionElevesGAEV AOption) const {
    const TIntervalDatetimeDynArray intervalles = IntervallesDuDomaine(ADomaine);
    TypeListeGenreRessourceEtNumero r;
    // The class entry is added without a test on its number, so the list starts with a Classe
    // entry even when the pupil has no part.
    r.Append({Classe, ClasseDEleveADateDansIntervalles(AEleve, ADate, intervalles)});
    for (const uint32_t p : PartiesDEleveADateDansIntervalles(AEleve, ADate, intervalles, AOption))
        r.Append({PartieDivision, p});
    return r;
}

TypeListeGenreRessourceEtNumero TRequetesEleveRessources::RessourcesDEleveAujourdhuiSurDomaine(
    uint32_t AEleve, TypeDomaine ADomaine, TypeOptionElevesGAEV AOption) const {
    return RessourcesDEleveALaDateSurDomaine(AEleve, Aujourdhui(), ADomaine, AOption);
}

TCardinalDynArray TRequetesEleveRessources::RessourcesDEleveSurDomaineEntreBornes(
    TypeGenreRessource AGenre, uint32_t AEleve, const TypeIntervalDateTime &ABornes,
    TypeDomaine ADomaine, TypeOptionElevesGAEV AOption) const {
    // When the bounds miss the domain entirely, the restriction may still yield a single nearby
    // moment, so the answer can describe the pupil just outside the bounds instead of being empty.
    const TIntervalDatetimeDynArray intervalles =
        RestreindreIntervallesAuxBornes(IntervallesDuDomaine(ADomaine), ABornes);
    switch (AGenre) {
    case Groupe: return GroupesDEleveSurIntervalles(AEleve, intervalles, AOption);
    case Classe: return ClassesDEleveSurIntervalles(AEleve, intervalles);
    case PartieDivision: return PartiesDEleveSurIntervalles(AEleve, intervalles, AOption);
    default: return {};
    }
}

// Cuts the intervals to the bounds, falling back to one point of the domain when nothing is left.
// With intervals 10-14 and 20-24, bounds 12-22 give 12-14 and 20-22, bounds 30-35 give the point
// 24, and bounds 15-17 give the point 20.
TIntervalDatetimeDynArray TRequetesEleveRessources::RestreindreIntervallesAuxBornes(
    std::span<const TypeIntervalDateTime> AIntervalles, const TypeIntervalDateTime &ABornes) {
    const TIntervalDatetimeDynArray intervalles = NormaliserIntervalles(AIntervalles);
    if (intervalles.isEmpty()) return {};
    // A bound of 0 is open and takes the domain's own first or last day. Reading first() and
    // last() relies on the empty case having returned above and on the normalised order.
    const TDateTime s =
        ABornes.DateDebut != 0.0 ? ABornes.DateDebut : std::floor(intervalles.first().DateDebut);
    const TDateTime e =
        ABornes.DateFin != 0.0 ? ABornes.DateFin : std::floor(intervalles.last().DateFin);
    const TypeIntervalDateTime bornes(s, e);
    TIntervalDatetimeDynArray r = IntersecterIntervalles(intervalles, std::span(&bornes, 1));
    if (!r.isEmpty()) return r;
    const TDateTime l = std::floor(intervalles.last().DateFin);
    // Bounds wholly after the domain fall back to its last day, as a zero-length interval.
    if (s > l) return {{l, l}};
    // Otherwise the bounds lie before the domain or in a gap, and the start of the next interval
    // is used. The order of the intervals makes the first match the nearest one.
    for (const TypeIntervalDateTime &i : intervalles)
        if (std::floor(i.DateDebut) > e) return {{i.DateDebut, i.DateDebut}};
    return {};
}

// Suppose the pupil's memberships are parts 5 (Gaev) and 8, and their class has Gaev parts 5 and
// 9. GAEV_Enlever gives 8, GAEV_ExistantSeulement gives 5, GAEV_Forcer gives 5, 8 and 9, and any
// other option leaves 5 and 8 as read.
TCardinalDynArray
TRequetesEleveRessources::PartiesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                  TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r =
        FTables.Appartenances.RessourcesDEleveEntreDates(PartieDivision, AEleve, ADebut, AFin);
    if (AOption == GAEV_Enlever) r.removeIf([&](uint32_t p) { return EstPartieGaev(p); });
    if (AOption == GAEV_ExistantSeulement)
        r.removeIf([&](uint32_t p) { return !EstPartieGaev(p); });
    if (AOption == GAEV_Forcer) {
        // A pupil of a class counts in every Gaev part of it.
        for (const uint32_t c : ClassesDEleveEntreDates(AEleve, ADebut, AFin))
            r += FTables.Parties.PartiesGaevDeLaClasse(c);
        // A Gaev part may come both from the pupil's own membership and from the class, so
        // duplicates must go.
        TrierSansDoublons(r);
    }
    return r;
}

TCardinalDynArray
TRequetesEleveRessources::PartiesDEleveSurAnnee(uint32_t AEleve,
                                                TypeOptionElevesGAEV AOption) const {
    return PartiesDEleveEntreDates(AEleve, PremiereDateAnnee(), DerniereDateAnnee(), AOption);
}

TCardinalDynArray TRequetesEleveRessources::PartiesDEleveADateDansIntervalles(
    uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    // Without an interval there is no date to bring ADate to, so the answer is empty rather than
    // the parts at the raw date.
    if (AIntervalles.empty()) return {};
    return PartiesDEleveALaDate(AEleve, DateRameneeDansIntervalles(ADate, AIntervalles), AOption);
}

TCardinalDynArray TRequetesEleveRessources::PartiesDEleveALaDateSurDomaine(
    uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
    bool ARamenerDansScolarite) const {
    // The schooling adjustment comes before the domain's, so the domain has the last word on the
    // date used.
    if (ARamenerDansScolarite) ADate = DateRameneeDansScolarite(AEleve, ADate);
    return PartiesDEleveADateDansIntervalles(AEleve, ADate, IntervallesDuDomaine(ADomaine),
                                             AOption);
}

TCardinalDynArray TRequetesEleveRessources::PartiesDEleveSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    // The option is applied inside each interval: with GAEV_Forcer, a class attended only in a gap
    // between intervals adds no Gaev part. A part held in several intervals is kept once by the
    // sort below.
    for (const TypeIntervalDateTime &i : AIntervalles)
        r += PartiesDEleveEntreDates(AEleve, i.DateDebut, i.DateFin, AOption);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveRessources::PartiesDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                                  TypeOptionElevesGAEV AOption) const {
    return PartiesDEleveSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine), AOption);
}

// Groups are found through the components the pupil belongs to, so a group with no such component
// is absent. GAEV_Forcer acts through the parts alone: the Gaev parts it adds bring in their
// groups.
TCardinalDynArray
TRequetesEleveRessources::GroupesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                  TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    for (const uint32_t c : ClassesDEleveEntreDates(AEleve, ADebut, AFin))
        r += FTables.Compositions.GroupesDeComposante(Classe, c);
    for (const uint32_t p : PartiesDEleveEntreDates(AEleve, ADebut, AFin, AOption))
        r += FTables.Compositions.GroupesDeComposante(PartieDivision, p);
    TrierSansDoublons(r);
    // Filtering the parts is not enough, because a group may also be reached through a class. Take
    // a group made of class 3 and Gaev part 40, and a pupil of class 3 with no part: GAEV_Enlever
    // drops the group here, and GAEV_ExistantSeulement keeps it.
    if (AOption == GAEV_Enlever) r.removeIf([&](uint32_t g) { return EstGroupeGaev(g); });
    if (AOption == GAEV_ExistantSeulement)
        r.removeIf([&](uint32_t g) { return !EstGroupeGaev(g); });
    return r;
}

TCardinalDynArray
TRequetesEleveRessources::GroupesDEleveSurAnnee(uint32_t AEleve,
                                                TypeOptionElevesGAEV AOption) const {
    return GroupesDEleveEntreDates(AEleve, PremiereDateAnnee(), DerniereDateAnnee(), AOption);
}

TCardinalDynArray TRequetesEleveRessources::GroupesDEleveADateDansIntervalles(
    uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    // Same rule as for parts: no interval, no group.
    if (AIntervalles.empty()) return {};
    return GroupesDEleveALaDate(AEleve, DateRameneeDansIntervalles(ADate, AIntervalles), AOption);
}

TCardinalDynArray TRequetesEleveRessources::GroupesDEleveAujourdhuiDansIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    return GroupesDEleveADateDansIntervalles(AEleve, Aujourdhui(), AIntervalles, AOption);
}

TCardinalDynArray TRequetesEleveRessources::GroupesDEleveALaDateSurDomaine(
    uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine, TypeOptionElevesGAEV AOption) const {
    return GroupesDEleveADateDansIntervalles(AEleve, ADate, IntervallesDuDomaine(ADomaine),
                                             AOption);
}

TCardinalDynArray
TRequetesEleveRessources::GroupesDEleveAujourdhuiSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                                            TypeOptionElevesGAEV AOption) const {
    return GroupesDEleveALaDateSurDomaine(AEleve, Aujourdhui(), ADomaine, AOption);
}

TCardinalDynArray TRequetesEleveRessources::GroupesDEleveSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    for (const TypeIntervalDateTime &i : AIntervalles)
        r += GroupesDEleveEntreDates(AEleve, i.DateDebut, i.DateFin, AOption);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveRessources::GroupesDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                                  TypeOptionElevesGAEV AOption) const {
    return GroupesDEleveSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine), AOption);
}

TypeListeGenreRessourceEtNumero
TRequetesEleveRessources::ComposantesDuGroupeDEleve(uint32_t AEleve, uint32_t AGroupe,
                                                    TDateTime ADebut, TDateTime AFin) const {
    TypeListeGenreRessourceEtNumero r;
    // Keeps the composition's order. Components that are themselves groups are skipped, not
    // expanded, and Gaev parts count like others.
    for (const TypeGenreRessourceEtNumero &c :
         FTables.Compositions.ListeComposantesDuGroupe(AGroupe))
        if (c.Genre != Groupe && EstEleveDansRessourceEntreDates(AEleve, c.Genre, c.Numero, ADebut,
                                                                 AFin, GAEV_SansImportance))
            r.Append(c);
    return r;
}

bool TRequetesEleveRessources::EstEleveDansUneClasseDuGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                             TDateTime ADebut,
                                                             TDateTime AFin) const {
    // Only classes that enter the group whole are looked at; a pupil who is in it through a part
    // gets false here.
    return std::ranges::any_of(
        FTables.Compositions.ClassesEntieresDuGroupe(AGroupe), [&](uint32_t AClasse) {
            return EstEleveDansClasseEntreDates(AEleve, AClasse, ADebut, AFin, false);
        });
}

bool TRequetesEleveRessources::EstEleveDansSaPartieDuGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                            TDateTime ADebut,
                                                            TDateTime AFin) const {
    // Both conditions are needed: the part must carry this pupil's number and the pupil must be a
    // member of it over the period. Membership of a part shared by several pupils is not enough.
    return std::ranges::any_of(
        FTables.Compositions.PartiesDuGroupe(AGroupe), [&](uint32_t APartie) {
            return FTables.Parties.GetNumeroEleve(APartie) == AEleve &&
                   EstEleveDansPartieEntreDates(AEleve, APartie, ADebut, AFin, GAEV_SansImportance);
        });
}

bool TRequetesEleveRessources::EstPartieSansEleve(uint32_t APartie) const {
    // No dates are involved, so a single past or future membership is enough for the part to count
    // as having a pupil.
    return FTables.Appartenances.RelationsDeRessource(APartie, PartieDivision).isEmpty();
}

bool TRequetesEleveRessources::EleveAUnGroupeGaevEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                            TDateTime AFin) const {
    // The pupil need not be in the Gaev part: a group reached through another component counts as
    // soon as one of its parts is Gaev.
    return std::ranges::any_of(GroupesDEleveEntreDates(AEleve, ADebut, AFin, GAEV_SansImportance),
                               [&](uint32_t AGroupe) { return EstGroupeGaev(AGroupe); });
}

bool TRequetesEleveRessources::EleveAUnePartieIndividuelleEntreDates(uint32_t AEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) const {
    return std::ranges::any_of(PartiesDEleveEntreDates(AEleve, ADebut, AFin, GAEV_SansImportance),
                               [&](uint32_t p) { return FTables.Parties.EstGenereeParEleve(p); });
}

bool TRequetesEleveRessources::EleveAUnePartieIndividuelleParmi(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin, std::span<const uint32_t> AParties) const {
    // The part must be both generated for a pupil and listed in AParties, so an empty AParties
    // gives false.
    return std::ranges::any_of(PartiesDEleveEntreDates(AEleve, ADebut, AFin, GAEV_SansImportance),
                               [&](uint32_t p) {
                                   return FTables.Parties.EstGenereeParEleve(p) &&
                                          std::ranges::find(AParties, p) != AParties.end();
                               });
}

bool TRequetesEleveRessources::EleveAUnePartieIndividuelleParmiSurDomaine(
    uint32_t AEleve, TypeDomaine ADomaine, std::span<const uint32_t> AParties) const {
    TDateTime premier = 0.0, dernier = 0.0;
    // Only the domain's outer bounds are used, so gaps inside it count as well, unlike in
    // PartiesDEleveSurDomaine, which goes interval by interval.
    FTables.DatesCycles.BornesDuDomaine(ADomaine, premier, dernier);
    return EleveAUnePartieIndividuelleParmi(AEleve, premier, dernier, AParties);
}

bool TRequetesEleveRessources::EstGroupeGaev(uint32_t AGroupe) const {
    return std::ranges::any_of(FTables.Compositions.PartiesDuGroupe(AGroupe),
                               [&](uint32_t p) { return EstPartieGaev(p); });
}

// Sets the pupil's actual time in the group beside the time their classes would lead one to
// expect. The result says whether any presence is expected, not whether the two agree;
// ADansLeGroupe is filled even when it is false. The three lists are overwritten.
bool TRequetesEleveRessources::DiagnosticEleveDansGroupe(
    uint32_t AGroupe, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
    TIntervalDatetimeDynArray &ADansLeGroupe, TIntervalDatetimeDynArray &AAttenduParPartie,
    TIntervalDatetimeDynArray &AAttenduParClasse) const {
    ADansLeGroupe = IntervallesDEleveDansRessource(AEleve, Groupe, AGroupe, ADebut, AFin, true);
    const TCardinalDynArray classesDuGroupe = FTables.Compositions.ClassesEntieresDuGroupe(AGroupe);
    TIntervalDatetimeDynArray parClasse, parPartie;
    for (const uint32_t c : ClassesDEleveEntreDates(AEleve, ADebut, AFin)) {
        // A class wholly in the group makes the pupil expected throughout their time in it.
        // Otherwise the expectation holds only if the group takes exactly one part of the class:
        // with two, nothing tells which one the pupil should be in, and with none there is no
        // link. For class 3 whole and one part of class 4, a pupil in 3 on days 1-100 and in 4 on
        // days 101-200 is expected by class, then by part.
        if (classesDuGroupe.contains(c))
            parClasse += IntervallesDEleveDansClasse(AEleve, c, ADebut, AFin, true);
        else if (FTables.Compositions.PartiesDuGroupeDansClasse(AGroupe, c).size() == 1)
            parPartie += IntervallesDEleveDansClasse(AEleve, c, ADebut, AFin, true);
    }
    // The intervals were gathered class by class, so they are normalised before being handed back.
    AAttenduParPartie = NormaliserIntervalles(parPartie);
    AAttenduParClasse = NormaliserIntervalles(parClasse);
    return !AAttenduParPartie.isEmpty() || !AAttenduParClasse.isEmpty();
}
