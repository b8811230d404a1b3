/*
 * Tells whether, when and in which weeks a pupil belongs to a class, a class part or a group,
 * starting from the dated relation rows that link pupils to classes and parts. A group is resolved
 * through its component classes and parts, and components that are themselves groups are skipped,
 * which keeps the mutual calls between the genre dispatchers and the group methods finite. Yes/no
 * tests query the relation table directly, while period methods collect row dates and normalise
 * them, and the bounds, common-date and whole-period answers build on those intervals. Week
 * domains follow the same split by genre, with dates turned into weeks by FTables.DatesCycles.
 */
#include "school/requetes/RequetesEleveAppartenance.h"

#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/tables/TableEcole.h"
#include "school/types/ListeIntervalDateTime.h"

#include <algorithm>
#include <cmath>

using enum TypeGenreRessource;

namespace {

// Both ends must match exactly, so the list has to be normalised and cut to the period beforehand.
// For a period from 10 to 20, one interval from 12 to 20 fails, and so would an uncut one from 5
// to 25 although it covers the period. The size is tested first because first() needs a non-empty
// list.
bool EstUnSeulIntervalle(const TIntervalDatetimeDynArray &AIntervalles, TDateTime ADebut,
                         TDateTime AFin) {
    return AIntervalles.size() == 1 && AIntervalles.first() == TypeIntervalDateTime(ADebut, AFin);
}

} // namespace

bool TRequetesEleveAppartenance::EstPartieGaev(uint32_t APartie) const {
    return FTables.Parties.EstDePartitionGaev(APartie);
}

// Number 0 acts as a wildcard within the genre. A caller for which 0 must mean no resource has to
// filter it out before coming here, as IntervallesDEleveDansPartie does.
TCardinalDynArray TRequetesEleveAppartenance::RelationsDansRessource(uint32_t AEleve,
                                                                     TypeGenreRessource AGenre,
                                                                     uint32_t ARessource,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) const {
    if (ARessource == 0) return RelationsDEleve(AEleve, AGenre, ADebut, AFin);
    return FTables.Appartenances.RelationsDEleveEtRessourceEntreDates(AEleve, AGenre, ARessource,
                                                                      ADebut, AFin);
}

// Works on row dates: a row from 5 to 12 asked for 10 to 20 gives 5 to 12, or 10 to 12 with AClip.
TIntervalDatetimeDynArray
TRequetesEleveAppartenance::IntervallesDeRelations(uint32_t AEleve, TypeGenreRessource AGenre,
                                                   uint32_t ARessource, TDateTime ADebut,
                                                   TDateTime AFin, bool AClip) const {
    TIntervalDatetimeDynArray r;
    for (const uint32_t n : RelationsDansRessource(AEleve, AGenre, ARessource, ADebut, AFin)) {
        const TypeRelationRessourceEleve &relation = Relation(n);
        TypeIntervalDateTime i(relation.DateDebut, relation.DateFin);
        if (AClip) i = IntersectionDeDeuxIntervalles(i.DateDebut, i.DateFin, ADebut, AFin);
        r.append(i);
    }
    // Normalising comes last, once the rows are cut, because callers read the first and last
    // intervals as the bounds of the presence and compare a single one with a whole period.
    return NormaliserIntervalles(r);
}

// The Gaev option matters only for parts, met directly or as components of a group; the class test
// does not take it. One moment of presence is enough, hence the false passed for AEntier.
bool TRequetesEleveAppartenance::EstEleveDansRessourceEntreDates(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
    TypeOptionElevesGAEV AOption) const {
    switch (AGenre) {
    case Classe: return EstEleveDansClasseEntreDates(AEleve, ANumero, ADebut, AFin, false);
    case Groupe: return EstEleveDansGroupeEntreDates(AEleve, ANumero, ADebut, AFin, AOption);
    case PartieDivision:
        return EstEleveDansPartieEntreDates(AEleve, ANumero, ADebut, AFin, AOption);
    default: return false;
    }
}

// The existence test settles the common case; intervals are built only when the whole period has
// to be covered.
bool TRequetesEleveAppartenance::EstEleveDansClasseEntreDates(uint32_t AEleve, uint32_t AClasse,
                                                              TDateTime ADebut, TDateTime AFin,
                                                              bool AEntier) const {
    if (!FTables.Appartenances.EleveEstDansRessourceEntreDates(AEleve, Classe, AClasse, ADebut,
                                                               AFin))
        return false;
    // The intervals are requested cut to the period so that a longer membership can match it. For
    // a period from 10 to 20, a membership from 1 to 30 becomes 10 to 20 and passes, while one
    // from 12 to 30 becomes 12 to 20 and fails.
    return !AEntier ||
           EstUnSeulIntervalle(IntervallesDEleveDansClasse(AEleve, AClasse, ADebut, AFin, true),
                               ADebut, AFin);
}

// The option is settled before any membership is read: GAEV_Enlever rejects Gaev parts and
// GAEV_ExistantSeulement rejects the others. What remains is tested on the rows of the part
// itself, except for a Gaev part under GAEV_Forcer.
bool TRequetesEleveAppartenance::EstEleveDansPartieEntreDates(uint32_t AEleve, uint32_t APartie,
                                                              TDateTime ADebut, TDateTime AFin,
                                                              TypeOptionElevesGAEV AOption) const {
    const bool gaev = EstPartieGaev(APartie);
    if (AOption == GAEV_Enlever && gaev) return false;
    if (AOption == GAEV_ExistantSeulement && !gaev) return false;
    // Under GAEV_Forcer a Gaev part stands for its whole class, so the pupil's class membership
    // decides and the rows of the part are not read. A part that is not Gaev goes on to the
    // ordinary test below.
    if (AOption == GAEV_Forcer && gaev)
        return EstEleveDansClasseEntreDates(AEleve, FTables.Parties.GetNumeroClasse(APartie),
                                            ADebut, AFin, false);
    return FTables.Appartenances.EleveEstDansRessourceEntreDates(AEleve, PartieDivision, APartie,
                                                                 ADebut, AFin);
}

// One matching component is enough, and a group without components holds nobody. The option is
// handed down so that it applies to each part of the group.
bool TRequetesEleveAppartenance::EstEleveDansGroupeEntreDates(uint32_t AEleve, uint32_t AGroupe,
                                                              TDateTime ADebut, TDateTime AFin,
                                                              TypeOptionElevesGAEV AOption) const {
    // Components are classes and parts; a group among them is not followed, so that a
    // damaged composition cannot loop.
    for (const TypeGenreRessourceEtNumero &c :
         FTables.Compositions.ListeComposantesDuGroupe(AGroupe))
        if (c.Genre != Groupe &&
            EstEleveDansRessourceEntreDates(AEleve, c.Genre, c.Numero, ADebut, AFin, AOption))
            return true;
    return false;
}

// The class is tested inside each period of group presence, not over the whole period, because
// both must hold at the same time. A pupil in the group from 1 to 10 and in the class from 11 to
// 30 meets both between 1 and 30, yet the answer is false.
bool TRequetesEleveAppartenance::EstEleveDansClassePendantGroupe(uint32_t AEleve, uint32_t AClasse,
                                                                 uint32_t AGroupe, TDateTime ADebut,
                                                                 TDateTime AFin) const {
    for (const TypeIntervalDateTime &i :
         IntervallesDEleveDansGroupe(AEleve, AGroupe, ADebut, AFin, true))
        if (EstEleveDansClasseEntreDates(AEleve, AClasse, i.DateDebut, i.DateFin, false))
            return true;
    return false;
}

bool TRequetesEleveAppartenance::TousLesElevesDansRessourceALaDate(
    std::span<const uint32_t> AEleves, uint32_t ANumero, TypeGenreRessource AGenre,
    TDateTime ADate) const {
    // all_of is true on an empty list, hence the test in front of it. The date serves as both ends
    // of the period, and GAEV_SansImportance makes parts answer from their own rows.
    return !AEleves.empty() && std::ranges::all_of(AEleves, [&](uint32_t AEleve) {
        return EstEleveDansRessourceEntreDates(AEleve, AGenre, ANumero, ADate, ADate,
                                               GAEV_SansImportance);
    });
}

bool TRequetesEleveAppartenance::EstEleveSansClasse(uint32_t AEleve) const {
    return FTables.Appartenances.RelationsDEleveDeGenre(Classe, AEleve).isEmpty();
}

// The class number found is put through ClasseExiste, so a number that fails that check counts as
// no class.
bool TRequetesEleveAppartenance::EstEleveSansClasseADateDansIntervalles(
    uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) const {
    return !ClasseExiste(ClasseDEleveADateDansIntervalles(AEleve, ADate, AIntervalles));
}

// Both conditions are needed: a pupil without a class who has not left by EstSorti is not
// reported.
bool TRequetesEleveAppartenance::EstEleveSortiSansClasseADateDansIntervalles(
    uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) const {
    return EstEleveSansClasseADateDansIntervalles(AEleve, ADate, AIntervalles) &&
           FTables.Eleves.EstSorti(AEleve, ADate);
}

bool TRequetesEleveAppartenance::EstEleveSortiSansClasseADateSurDomaine(
    uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine) const {
    return EstEleveSortiSansClasseADateDansIntervalles(AEleve, ADate,
                                                       IntervallesDuDomaine(ADomaine));
}

bool TRequetesEleveAppartenance::EstEleveSortiSansClasseAujourdhuiSurDomaine(
    uint32_t AEleve, TypeDomaine ADomaine) const {
    return EstEleveSortiSansClasseADateSurDomaine(AEleve, Aujourdhui(), ADomaine);
}

// The test spans the school year, so one class membership at any time in it is enough to leave the
// pupil out.
TCardinalDynArray
TRequetesEleveAppartenance::ElevesSansClasseSurAnnee(std::span<const uint32_t> AEleves) const {
    TCardinalDynArray r;
    for (const uint32_t e : AEleves)
        if (!FTables.Appartenances.EleveAUneClasseEntreDates(e, PremiereDateAnnee(),
                                                             DerniereDateAnnee()))
            r.append(e);
    // The result is in sorted order, not in the order of AEleves, and a pupil given twice appears
    // once.
    TrierSansDoublons(r);
    return r;
}

// No Gaev option is taken here, so a Gaev part gives only the periods of its own rows. Number 0
// means any class for a class but yields nothing for a part.
TIntervalDatetimeDynArray TRequetesEleveAppartenance::IntervallesDEleveDansRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
    bool AClip) const {
    switch (AGenre) {
    case Classe: return IntervallesDEleveDansClasse(AEleve, ANumero, ADebut, AFin, AClip);
    case Groupe: return IntervallesDEleveDansGroupe(AEleve, ANumero, ADebut, AFin, AClip);
    case PartieDivision: return IntervallesDEleveDansPartie(AEleve, ANumero, ADebut, AFin, AClip);
    default: return {};
    }
}

// The date may lie after AFin: a membership from 5 to 40 asked for 10 to 20 gives 40.
TDateTime TRequetesEleveAppartenance::DateFinDerniereAppartenanceClasse(uint32_t AEleve,
                                                                        uint32_t AClasse,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) const {
    const TIntervalDatetimeDynArray intervalles =
        IntervallesDEleveDansClasse(AEleve, AClasse, ADebut, AFin, false);
    return intervalles.isEmpty() ? 0.0 : intervalles.last().DateFin;
}

TIntervalDatetimeDynArray TRequetesEleveAppartenance::IntervallesDEleveDansClasse(
    uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin, bool AClip) const {
    return IntervallesDeRelations(AEleve, Classe, AClasse, ADebut, AFin, AClip);
}

TIntervalDatetimeDynArray TRequetesEleveAppartenance::IntervallesDEleveDansPartie(
    uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, bool AClip) const {
    // Without this exit, 0 would reach RelationsDansRessource and be read as any part.
    if (APartie == 0) return {};
    return IntervallesDeRelations(AEleve, PartieDivision, APartie, ADebut, AFin, AClip);
}

// Components are read over all time and cut only at the end, so that a stay running through
// several components is merged whole. With component A from 1 to 15 and B from 15 to 40, asking
// for 20 to 30 without AClip gives 1 to 40; reading only the rows that meet the period would give
// 15 to 40.
TIntervalDatetimeDynArray TRequetesEleveAppartenance::IntervallesDEleveDansGroupe(
    uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool AClip) const {
    TIntervalDatetimeDynArray tout;
    for (const TypeGenreRessourceEtNumero &c :
         FTables.Compositions.ListeComposantesDuGroupe(AGroupe))
        if (c.Genre != Groupe)
            tout +=
                IntervallesDEleveDansRessource(AEleve, c.Genre, c.Numero, 0.0, DateInfinie, AClip);
    // Merging must come before the filter below: an interval is kept or dropped as a whole, so a
    // piece outside the period survives only if it is already joined to one that meets it.
    tout = NormaliserIntervalles(tout);
    const TypeIntervalDateTime periode(ADebut, AFin);
    if (AClip) return IntersecterIntervalles(tout, std::span(&periode, 1));
    tout.removeIf([&](const TypeIntervalDateTime &i) { return !i.EstIntersecte(periode); });
    return tout;
}

// This is a union over pupils: a moment counts as soon as one pupil is in both parts. If one pupil
// shares them from 1 to 10 and another from 10 to 20, the result is 1 to 20.
TIntervalDatetimeDynArray
TRequetesEleveAppartenance::IntervallesCommunsDeParties(uint32_t APartie,
                                                        uint32_t AAutrePartie) const {
    TIntervalDatetimeDynArray r;
    for (const uint32_t n : FTables.Appartenances.RelationsDeRessource(APartie, PartieDivision)) {
        const TypeRelationRessourceEleve &relation = Relation(n);
        // The dates of the row in the first part serve as the cutting period, which leaves just
        // the overlap of the two memberships for that pupil.
        r += IntervallesDEleveDansPartie(relation.NumeroEleve, AAutrePartie, relation.DateDebut,
                                         relation.DateFin, true);
    }
    return NormaliserIntervalles(r);
}

// Different pupils may cover the year in turn; no single pupil has to be in both parts throughout.
bool TRequetesEleveAppartenance::PartieCommuneToutelAnnee(uint32_t APartie,
                                                          uint32_t AAutrePartie) const {
    return EstUnSeulIntervalle(IntervallesCommunsDeParties(APartie, AAutrePartie),
                               PremiereDateAnnee(), DerniereDateAnnee());
}

// Only the outer bounds are given, and gaps between them are not reported. The result must be
// tested before the dates are read, since on false they may hold the starting values of the search
// instead of real dates.
bool TRequetesEleveAppartenance::BornesDEleveDansRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
    bool AClip, TDateTime &APremier, TDateTime &ADernier) const {
    APremier = ADernier = 0.0;
    if (AGenre == Classe || AGenre == PartieDivision) {
        // DateInfinie lets the first row found win the minimum; ADernier starts from 0 for the
        // maximum in the same way.
        APremier = DateInfinie;
        bool trouve = false;
        for (const uint32_t n : RelationsDansRessource(AEleve, AGenre, ANumero, ADebut, AFin)) {
            const TypeRelationRessourceEleve &relation = Relation(n);
            APremier = std::min(APremier, relation.DateDebut);
            ADernier = std::max(ADernier, relation.DateFin);
            trouve = true;
        }
        // Cutting after the search is enough because the rows already meet the period. Rows 5 to
        // 12 and 18 to 30 asked for 10 to 20 give 5 and 30, then 10 and 20.
        if (AClip) {
            APremier = std::max(APremier, ADebut);
            ADernier = std::min(ADernier, AFin);
        }
        return trouve;
    }
    // For a group the bounds come from the merged intervals, whose order makes the first start and
    // the last end the extremes.
    if (AGenre == Groupe) {
        APremier = DateInfinie;
        const TIntervalDatetimeDynArray intervalles =
            IntervallesDEleveDansGroupe(AEleve, ANumero, ADebut, AFin, AClip);
        if (intervalles.isEmpty()) return false;
        APremier = intervalles.first().DateDebut;
        ADernier = intervalles.last().DateFin;
        return true;
    }
    return false;
}

// Presence is not cut to the period, so the date may be later than AFin.
TDateTime TRequetesEleveAppartenance::DerniereDateDEleveDansGroupe(uint32_t AEleve,
                                                                   uint32_t AGroupe,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) const {
    TDateTime premier = 0.0, dernier = 0.0;
    return BornesDEleveDansRessource(AEleve, Groupe, AGroupe, ADebut, AFin, false, premier, dernier)
               ? dernier
               : 0.0;
}

// Intersects the presence of the pupils one after another, starting from the first pupil's. Once
// nothing is left in common, further pupils cannot bring it back, so the loop stops.
TDateTime TRequetesEleveAppartenance::DerniereDateCommuneDesElevesDansRessource(
    std::span<const uint32_t> AEleves, TypeGenreRessource AGenre, uint32_t ANumero,
    TDateTime ADebut, TDateTime AFin, bool AClip) const {
    if (AEleves.empty()) return 0.0;
    TIntervalDatetimeDynArray communs =
        IntervallesDEleveDansRessource(AEleves[0], AGenre, ANumero, ADebut, AFin, AClip);
    for (const uint32_t e : AEleves.subspan(1)) {
        if (communs.isEmpty()) break;
        communs = IntersecterIntervalles(
            communs, IntervallesDEleveDansRessource(e, AGenre, ANumero, ADebut, AFin, AClip));
    }
    // floor drops the time and keeps the day. Presences from 1 to 20 and from 10 to 15.5 share 10
    // to 15.5, which gives 15. When there is no common period, 0 is returned.
    return communs.isEmpty() ? 0.0 : std::floor(communs.last().DateFin);
}

// Walks back from the last row, which relies on the rows coming in date order. The class of a row
// does not matter, so a change of class does not end the run. Row dates are not cut, so the start
// may fall before ADebut.
TDateTime TRequetesEleveAppartenance::DebutDerniereSuiteDeClasses(uint32_t AEleve, TDateTime ADebut,
                                                                  TDateTime AFin) const {
    const TCardinalDynArray relations = RelationsDEleve(AEleve, Classe, ADebut, AFin);
    // A start placed after AFin makes the range from the result to AFin empty.
    if (relations.isEmpty()) return AFin + 1;
    TDateTime d = Relation(relations.last()).DateDebut;
    for (qsizetype i = relations.size() - 2; i >= 0; --i) {
        const TypeRelationRessourceEleve &relation = Relation(relations[i]);
        // A gap of more than one day ends the run. With rows 1 to 10, 11 to 20 and 25 to 30, the
        // walk starts at 25, and 24 is later than 20, so 25 is returned. Without the third row it
        // starts at 11, 10 is not later than 10, and the run goes back to 1.
        if (d - 1 > relation.DateFin) break;
        d = relation.DateDebut;
    }
    return d;
}

// Mirror of DebutDerniereSuiteDeClasses, walking forward from the first row with the same
// dependence on date order. The end may fall after AFin.
TDateTime TRequetesEleveAppartenance::FinPremiereSuiteDeClasses(uint32_t AEleve, TDateTime ADebut,
                                                                TDateTime AFin) const {
    const TCardinalDynArray relations = RelationsDEleve(AEleve, Classe, ADebut, AFin);
    if (relations.isEmpty()) return ADebut - 1;
    TDateTime f = Relation(relations.first()).DateFin;
    for (qsizetype i = 1; i < relations.size(); ++i) {
        const TypeRelationRessourceEleve &relation = Relation(relations[i]);
        // With rows 1 to 10, 11 to 20 and 25 to 30, 11 does not exceed 10 + 1, so the end moves to
        // 20; 25 exceeds 21, so 20 is returned.
        if (relation.DateDebut > f + 1) break;
        f = relation.DateFin;
    }
    return f;
}

// Takes the last row as it stands, without joining it to an earlier touching one, so this is the
// start of that row and not of the whole stay. It may precede ADebut.
TDateTime TRequetesEleveAppartenance::DebutDernierLienDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                                 TDateTime ADebut,
                                                                 TDateTime AFin) const {
    const TCardinalDynArray relations =
        RelationsDansRessource(AEleve, Classe, AClasse, ADebut, AFin);
    return relations.isEmpty() ? 0.0 : Relation(relations.last()).DateDebut;
}

// The maximum is taken over the rows, so their order does not matter. The date is not cut to AFin,
// and 0 means that no class row meets the period.
TDateTime TRequetesEleveAppartenance::DerniereDateDEleveEnClasse(uint32_t AEleve, TDateTime ADebut,
                                                                 TDateTime AFin) const {
    TDateTime r = 0.0;
    for (const uint32_t n : RelationsDEleve(AEleve, Classe, ADebut, AFin))
        r = std::max(r, Relation(n).DateFin);
    return r;
}

// Weeks are gathered row by row for classes and parts, and component by component for groups. Any
// other genre gives an empty domain.
TypeDomaine TRequetesEleveAppartenance::DomaineDEleveDansRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
    bool AClip, TypeOptionElevesGAEV AOption) const {
    TRequetesDatesCycles &dates = FTables.DatesCycles;
    TypeDomaine r;
    const auto periode = [&](const TypeRelationRessourceEleve &ARelation) {
        return AClip ? IntersectionDeDeuxIntervalles(ARelation.DateDebut, ARelation.DateFin, ADebut,
                                                     AFin)
                     : TypeIntervalDateTime(ARelation.DateDebut, ARelation.DateFin);
    };
    switch (AGenre) {
    case Classe:
        for (const uint32_t n : RelationsDansRessource(AEleve, Classe, ANumero, ADebut, AFin)) {
            const TypeIntervalDateTime i = periode(Relation(n));
            r = r + dates.DomaineEntreDates(i.DateDebut, i.DateFin);
        }
        return r;
    case PartieDivision: {
        // Same option rules as in EstEleveDansPartieEntreDates; the two must stay in step, or a
        // pupil could be a member of a part without having any week in it.
        const bool gaev = EstPartieGaev(ANumero);
        if ((AOption == GAEV_Enlever && gaev) || (AOption == GAEV_ExistantSeulement && !gaev))
            return r;
        // The call restarts with genre Classe, so it goes down one level only and the weeks are
        // those of the class membership.
        if (AOption == GAEV_Forcer && gaev)
            return DomaineDEleveDansRessource(AEleve, Classe,
                                              FTables.Parties.GetNumeroClasse(ANumero), ADebut,
                                              AFin, AClip, AOption);
        for (const uint32_t n :
             RelationsDansRessource(AEleve, PartieDivision, ANumero, ADebut, AFin)) {
            const TypeIntervalDateTime i = periode(Relation(n));
            bool dedans = false;
            const int32_t premiere = dates.SemaineDeDateDansAnnee(i.DateDebut, dedans);
            const int32_t derniere = dates.SemaineDeDateDansAnnee(i.DateFin, dedans);
            // Both end weeks are included, so a row going from week 3 to week 5 adds 3, 4 and 5,
            // even if it covers only some days of the end weeks.
            for (int32_t s = premiere; s <= derniere; ++s) r.AjouterCycle(uint32_t(s));
        }
        return r;
    }
    case Groupe: {
        // d collects the weeks of the components over all time, because the extension below needs
        // to know the presence outside the period.
        TypeDomaine d;
        for (const TypeGenreRessourceEtNumero &c :
             FTables.Compositions.ListeComposantesDuGroupe(ANumero))
            if (c.Genre != Groupe)
                d = d + DomaineDEleveDansRessource(AEleve, c.Genre, c.Numero, 0.0, DateInfinie,
                                                   AClip, AOption);
        const TypeDomaine w = dates.DomaineEntreDates(ADebut, AFin);
        r = d * w;
        // Without AClip, the weeks kept within the period are extended outwards over unbroken
        // presence. If d holds weeks 3 to 12 and 20 to 22 and the period covers 8 to 10, the
        // result grows from 8 to 10 into 3 to 12, and 20 to 22 stay out because week 13 is
        // missing. An empty w has no edge to start from.
        if (!AClip && !w.EstVide()) {
            // The neighbouring week must already be in r, so nothing is added on a side where the
            // pupil is absent from the edge week of the period. Adding weeks one at a time,
            // nearest first, is what makes this test follow the chain.
            for (int32_t s = w.PremierCycle() - 1; s >= 1; --s) {
                if (!d.Contient(uint32_t(s)) || !r.Contient(uint32_t(s + 1))) break;
                r.AjouterCycle(uint32_t(s));
            }
            for (int32_t s = w.DernierCycle() + 1; s <= 62; ++s) {
                if (!d.Contient(uint32_t(s)) || !r.Contient(uint32_t(s - 1))) break;
                r.AjouterCycle(uint32_t(s));
            }
        }
        return r;
    }
    default: return r;
    }
}

// Each interval is handled separately and the weeks are united, so for a group without AClip the
// extension starts from each interval in turn. An empty list gives an empty domain.
TypeDomaine TRequetesEleveAppartenance::DomaineDEleveDansRessourceSurIntervalles(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
    std::span<const TypeIntervalDateTime> AIntervalles, bool AClip,
    TypeOptionElevesGAEV AOption) const {
    TypeDomaine r;
    for (const TypeIntervalDateTime &i : AIntervalles)
        r = r + DomaineDEleveDansRessource(AEleve, AGenre, ANumero, i.DateDebut, i.DateFin, AClip,
                                           AOption);
    return r;
}
