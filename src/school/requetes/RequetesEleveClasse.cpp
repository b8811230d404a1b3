/*
 * Finds the class a pupil belongs to, on a day or over a period, by reading his memberships of
 * genre Classe. Queries for a day go through the ascending list of that day's classes and take its
 * first; queries for a period walk the memberships in their order of end. Queries on a domain
 * first turn it into intervals, then either search these one by one or move the wanted date into
 * them before looking it up. Nothing is cached here: each call reads the tables held in FTables
 * again, and 0 or DateInfinie stands for nothing found.
 */
#include "school/requetes/RequetesEleveClasse.h"

#include "core/dates/DateHeure.h"
#include "school/classes/Classe.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/tables/TableEcole.h"
#include "school/types/ListeIntervalDateTime.h"

#include <cmath>

// ATables is a struct of references, so the copy in FTables still points at the caller's tables,
// which must outlive this object.
TRequetesEleveClasse::TRequetesEleveClasse(const TTablesRequetesEleve &ATables)
    : FTables(ATables) {}

TDateTime TRequetesEleveClasse::PremiereDateAnnee() const {
    return FTables.Annee.GetPremiereDate();
}

TDateTime TRequetesEleveClasse::DerniereDateAnnee() const {
    return FTables.Annee.GetDerniereDate();
}

// The whole part of a TDateTime is the day, so the floor drops the time and leaves a value that
// can be compared with other whole days.
TDateTime TRequetesEleveClasse::Aujourdhui() { return std::floor(Maintenant()); }

TIntervalDatetimeDynArray TRequetesEleveClasse::IntervallesDuDomaine(TypeDomaine ADomaine) const {
    return FTables.DatesCycles.IntervallesDuDomaine(ADomaine).Items();
}

// The test for 0 comes first, so the result of another query can be passed in directly, even when
// it found no class.
bool TRequetesEleveClasse::ClasseExiste(uint32_t AClasse) const {
    return AClasse != 0 && FTables.Classes.Existe(AClasse);
}

TCardinalDynArray TRequetesEleveClasse::ClassesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                                TDateTime AFin) const {
    return FTables.Appartenances.RessourcesDEleveEntreDates(TypeGenreRessource::Classe, AEleve,
                                                            ADebut, AFin);
}

TCardinalDynArray TRequetesEleveClasse::ClassesDEleveSurAnnee(uint32_t AEleve) const {
    return ClassesDEleveEntreDates(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
}

// Keeps the order of the memberships, unlike ClassesDEleveEntreDates, whose result is sorted by
// class number. Memberships in classes 7, 3 and 7 give 7, 3: the third is dropped because its
// class is already in the list.
TCardinalDynArray TRequetesEleveClasse::ClassesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                                TDateTime AFin) const {
    TCardinalDynArray r;
    for (const uint32_t lien : FTables.Appartenances.RelationsDEleveEntreDates(
             AEleve, TypeGenreRessource::Classe, ADebut, AFin))
        if (const uint32_t c = FTables.Appartenances.Get(lien)->NumeroRessource; !r.contains(c))
            r.append(c);
    return r;
}

TCardinalDynArray TRequetesEleveClasse::ClassesDEleveSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const {
    TCardinalDynArray r;
    for (const TypeIntervalDateTime &i : AIntervalles)
        r += ClassesDEleveEntreDates(AEleve, i.DateDebut, i.DateFin);
    // A class that spans two intervals is collected twice, and the joined lists are no longer in
    // order. Intervals giving 3, 5 and then 2, 5 make 3, 5, 2, 5, which becomes 2, 3, 5 here.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveClasse::ClassesDEleveSurDomaine(uint32_t AEleve,
                                                                TypeDomaine ADomaine) const {
    return ClassesDEleveSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine));
}

TCardinalDynArray
TRequetesEleveClasse::ClassesSurAnneeDesEleves(std::span<const uint32_t> AEleves) const {
    TCardinalDynArray r;
    // Each pupil counts for one class, that of his membership ending last in the year, so a class
    // he left earlier does not appear on his account. Classmates yield the same number several
    // times, which the final sort reduces to one.
    for (const uint32_t e : AEleves)
        if (const uint32_t c = ClasseDeEleveSurAnnee(e)) r.append(c);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveClasse::ClassesDEleveParFinDecroissante(uint32_t AEleve,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) const {
    const TCardinalDynArray relations =
        RelationsDEleve(AEleve, TypeGenreRessource::Classe, ADebut, AFin);
    TCardinalDynArray r;
    // The relations come by ascending end, so walking them backwards meets each class first
    // through its latest membership, and the contains test drops the older ones. Classes 4, 9, 4
    // by end give 4, 9.
    for (auto i = relations.crbegin(); i != relations.crend(); ++i) {
        const uint32_t classe = Relation(*i).NumeroRessource;
        if (!r.contains(classe)) r.append(classe);
    }
    return r;
}

// Takes the smallest class number of the day, which relies on ClassesDEleveALaDate answering in
// ascending order.
uint32_t TRequetesEleveClasse::PremiereClasseDeEleveADate(uint32_t AEleve, TDateTime ADate) const {
    const TCardinalDynArray classes = ClassesDEleveALaDate(AEleve, ADate);
    return classes.isEmpty() ? 0 : classes.first();
}

uint32_t TRequetesEleveClasse::PremiereClasseDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) const {
    uint32_t r = 0;
    // DateInfinie as the starting bound lets the first membership with a finite start replace it.
    TDateTime debut = DateInfinie;
    for (const uint32_t n : RelationsDEleve(AEleve, TypeGenreRessource::Classe, ADebut, AFin)) {
        const TypeRelationRessourceEleve &relation = Relation(n);
        // The relations are ordered by end, not by start, so all of them must be read. For class 5
        // from day 10 to 20 and class 8 from day 5 to 30, class 5 is met first but class 8 wins.
        // The strict comparison keeps, between equal starts, the membership met first, which is
        // the one ending first.
        if (relation.DateDebut < debut) {
            debut = relation.DateDebut;
            r = relation.NumeroRessource;
        }
    }
    return r;
}

uint32_t TRequetesEleveClasse::DerniereClasseDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) const {
    const TCardinalDynArray relations =
        RelationsDEleve(AEleve, TypeGenreRessource::Classe, ADebut, AFin);
    // Only the last relation is read, so the answer depends entirely on the order RelationsDEleve
    // returns: by end, then by resource.
    return relations.isEmpty() ? 0 : Relation(relations.last()).NumeroRessource;
}

uint32_t TRequetesEleveClasse::ClasseDeEleveSurAnnee(uint32_t AEleve) const {
    return DerniereClasseDEleveEntreDates(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
}

// Works on whole days. With intervals 10 to 14 and 20 to 24, day 12 stays 12, day 16 becomes 20,
// day 8 becomes 10 and day 30 becomes 24.
TDateTime TRequetesEleveClasse::DateRameneeDansIntervalles(
    TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) {
    const TDateTime d = std::floor(ADate);
    // The code below takes the last element as the latest interval and the first later start as
    // the nearest one, so it needs the normalised list and not the caller's.
    const TIntervalDatetimeDynArray intervalles = NormaliserIntervalles(AIntervalles);
    if (intervalles.isEmpty()) return d;
    if (IntervallesIntersectent(intervalles, {d, d})) return d;
    const TDateTime fin = std::floor(intervalles.last().DateFin);
    // Past the last interval there is no next day to move to, so the date goes back to the last
    // day. This has to be settled before the loop, which only looks for later starts.
    if (d > fin) return fin;
    for (const TypeIntervalDateTime &i : intervalles)
        if (std::floor(i.DateDebut) > d) return std::floor(i.DateDebut);
    return d;
}

TDateTime TRequetesEleveClasse::DateRameneeDansScolarite(uint32_t AEleve, TDateTime ADate) const {
    const TDateTime f =
        PremiereDateDEleveEnClasse(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
    // Without the test, a pupil with no class in the year would have his date moved to
    // DateInfinie, since the maximum would pick it.
    return f == DateInfinie ? ADate : std::max(ADate, f);
}

// The start of a membership is not cut to the period: for a period starting on day 100, a
// membership from 90 to 120 gives 90, a date before ADebut.
TDateTime TRequetesEleveClasse::PremiereDateDEleveEnClasse(uint32_t AEleve, TDateTime ADebut,
                                                           TDateTime AFin) const {
    TDateTime r = DateInfinie;
    for (const uint32_t n : RelationsDEleve(AEleve, TypeGenreRessource::Classe, ADebut, AFin))
        r = std::min(r, Relation(n).DateDebut);
    return r;
}

uint32_t TRequetesEleveClasse::ClasseDeEleveADate(uint32_t AEleve, TDateTime ADate,
                                                  TypeDomaine ADomaine,
                                                  bool ARamenerDansScolarite) const {
    // The move to the pupil's first class comes before the move into the domain, so the final date
    // respects the domain. With intervals 10 to 14 and 20 to 24 and a first class on day 15, day
    // 10 becomes 15, then 20; in the other order it would end on 15, outside the domain.
    if (ARamenerDansScolarite) ADate = DateRameneeDansScolarite(AEleve, ADate);
    const TIntervalDatetimeDynArray intervalles = IntervallesDuDomaine(ADomaine);
    // DateRameneeDansIntervalles returns the day itself for an empty list, so without this exit an
    // empty domain would still give the class of that day.
    if (intervalles.isEmpty()) return 0;
    return PremiereClasseDeEleveADate(AEleve,
                                      DateRameneeDansIntervalles(std::floor(ADate), intervalles));
}

uint32_t TRequetesEleveClasse::ClasseDeEleveAujourdhui(uint32_t AEleve, TypeDomaine ADomaine,
                                                       bool ARamenerDansScolarite) const {
    return ClasseDeEleveADate(AEleve, Aujourdhui(), ADomaine, ARamenerDansScolarite);
}

uint32_t TRequetesEleveClasse::ClasseDEleveADateDansIntervalles(
    uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) const {
    if (AIntervalles.empty()) return 0;
    return PremiereClasseDeEleveADate(AEleve, DateRameneeDansIntervalles(ADate, AIntervalles));
}

uint32_t TRequetesEleveClasse::ClasseDEleveAujourdhuiDansIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const {
    return ClasseDEleveADateDansIntervalles(AEleve, Aujourdhui(), AIntervalles);
}

// Each interval offers one candidate, the class of its membership ending last. If there is none,
// or the class is not in the table, the search goes on to the interval before.
uint32_t TRequetesEleveClasse::DerniereClasseDEleveSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const {
    const TIntervalDatetimeDynArray intervalles = NormaliserIntervalles(AIntervalles);
    for (auto i = intervalles.crbegin(); i != intervalles.crend(); ++i) {
        const uint32_t c = DerniereClasseDEleveEntreDates(AEleve, i->DateDebut, i->DateFin);
        if (ClasseExiste(c)) return c;
    }
    return 0;
}

// Mirror of the search above: the intervals are taken in ascending order, and each offers the
// class of its membership starting first.
uint32_t TRequetesEleveClasse::PremiereClasseDEleveSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const {
    for (const TypeIntervalDateTime &i : NormaliserIntervalles(AIntervalles)) {
        const uint32_t c = PremiereClasseDEleveEntreDates(AEleve, i.DateDebut, i.DateFin);
        if (ClasseExiste(c)) return c;
    }
    return 0;
}

uint32_t TRequetesEleveClasse::DerniereClasseDEleveSurDomaine(uint32_t AEleve,
                                                              TypeDomaine ADomaine) const {
    return DerniereClasseDEleveSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine));
}

uint32_t TRequetesEleveClasse::PremiereClasseDEleveSurDomaine(uint32_t AEleve,
                                                              TypeDomaine ADomaine) const {
    return PremiereClasseDEleveSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine));
}

uint32_t TRequetesEleveClasse::ClasseDEleveADateOuSuivante(uint32_t AEleve, TDateTime ADate,
                                                           TypeDomaine ADomaine) const {
    // This first lookup already moves ADate into the domain, so the steps below serve a pupil who
    // has no existing class on the day reached.
    const uint32_t c =
        ClasseDEleveADateDansIntervalles(AEleve, ADate, IntervallesDuDomaine(ADomaine));
    if (ClasseExiste(c)) return c;
    // Outside the year there is no remaining part of it to search from ADate, so the whole domain
    // is searched, from its end for a date after the year and from its start for a date before it.
    if (ADate > DerniereDateAnnee()) return DerniereClasseDEleveSurDomaine(AEleve, ADomaine);
    if (ADate < PremiereDateAnnee()) return PremiereClasseDEleveSurDomaine(AEleve, ADomaine);
    const TypeDomaine suite =
        ADomaine * FTables.DatesCycles.DomaineEntreDates(ADate, DerniereDateAnnee());
    TIntervalDatetimeDynArray intervalles = IntervallesDuDomaine(suite);
    if (intervalles.isEmpty()) return 0;
    // The first interval can begin before ADate, and a membership already over by then would be
    // chosen. With an interval from 14 to 20 and ADate 16, class 4 from 14 to 15 would win over
    // class 6 from 18 to 20; cut to 16 to 20, only class 6 remains. The maximum leaves an interval
    // that starts after ADate as it is.
    intervalles.first().DateDebut = std::max(intervalles.first().DateDebut, ADate);
    return PremiereClasseDEleveSurIntervalles(AEleve, intervalles);
}
