/*
 * Searches a pupil's marks by class, group or part and by period, for first and last dates, the
 * marks themselves or their assignments. The date methods named Dans start from the services of
 * the resource and ask for the pupil's marks in each. NotesDeLEleve starts from the pupil's
 * assignments and splits them by the class or group of their service. ParcourirNotesDeGroupes
 * starts from the marks and resolves each one's service for the pupil. Because the starting points
 * differ, methods with close names can give different answers.
 */
#include "school/requetes/RequetesNotation.h"

#include "core/dates/UtilitaireDate.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDevoir.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/GAEV.h"
#include "school/types/IntervalDateTime.h"

#include <algorithm>

namespace {
// Lets one loop serve both directions: the later date for a last mark, the earlier one for a first
// mark.
TDateTime Meilleure(TDateTime A, TDateTime B, bool ADerniere) {
    return ADerniere ? std::max(A, B) : std::min(A, B);
}
// The neutral start for Meilleure: 0.0 gives way to any later date in a maximum, DateFinOuverte to
// any earlier one in a minimum. If nothing replaces it, the caller receives it as the sign that no
// mark was found.
TDateTime Depart(bool ADerniere) { return ADerniere ? 0.0 : DateFinOuverte; }
bool EstDansListe(std::span<const uint32_t> AListe, uint32_t ANumero) {
    return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}
} // namespace

// Turns a part into the groups that have it as a component, so that searches on parts become
// searches on groups.
TCardinalDynArray TRequetesNotation::GroupesDePartie(uint32_t APartie) const {
    return FComposantes.GroupesDeComposante(TypeGenreRessource::PartieDivision, APartie);
}

TDateTime TRequetesNotation::DateDansServices(uint32_t AEleve, std::span<const uint32_t> AServices,
                                              TDateTime ADebut, TDateTime AFin,
                                              bool ADerniere) const {
    TDateTime r = Depart(ADerniere);
    for (const uint32_t service : AServices) {
        // The marks are narrowed to one service and one pupil first; the period is applied by the
        // date query that follows.
        const TypeEnsembleCardinal notes = FNotes.ListeNotesDEleveDeService(service, AEleve);
        const TDateTime d = ADerniere ? FNotes.DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
                                            notes.Items(), ADebut, AFin)
                                      : FNotes.DatePremiereNoteDeNotesSansAbsenceEntreLesDates(
                                            notes.Items(), ADebut, AFin);
        // Each service's date enters the comparison unfiltered. For a first mark, a service
        // without marks must therefore yield DateFinOuverte and not 0.0, which would win every
        // minimum.
        r = Meilleure(r, d, ADerniere);
    }
    return r;
}

TDateTime TRequetesNotation::DateDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                             TDateTime ADebut, TDateTime AFin,
                                             bool ADerniere) const {
    TDateTime r = Depart(ADerniere);
    // Each group is reduced to its services and their dates are merged in the same direction. If
    // two groups give days 100 and 110, the last mark is 110 and the first is 100.
    for (const uint32_t groupe : AGroupes)
        r = Meilleure(r,
                      DateDansServices(AEleve, FServices.ServicesDuGroupe(groupe, true), ADebut,
                                       AFin, ADerniere),
                      ADerniere);
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDansGroupes(uint32_t AEleve,
                                                         std::span<const uint32_t> AGroupes,
                                                         TDateTime ADebut, TDateTime AFin) const {
    return DateDansGroupes(AEleve, AGroupes, ADebut, AFin, true);
}

TDateTime TRequetesNotation::PremiereDateNoteDansGroupes(uint32_t AEleve,
                                                         std::span<const uint32_t> AGroupes,
                                                         TDateTime ADebut, TDateTime AFin) const {
    return DateDansGroupes(AEleve, AGroupes, ADebut, AFin, false);
}

TDateTime TRequetesNotation::DerniereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie,
                                                        TDateTime ADebut, TDateTime AFin) const {
    // The whole period is searched, even if the pupil was in the part for some of it only;
    // DerniereDateNoteDePartie cuts the period to the stays.
    return DateDansGroupes(AEleve, GroupesDePartie(APartie), ADebut, AFin, true);
}

TDateTime TRequetesNotation::PremiereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie,
                                                        TDateTime ADebut, TDateTime AFin) const {
    return DateDansGroupes(AEleve, GroupesDePartie(APartie), ADebut, AFin, false);
}

TDateTime TRequetesNotation::DerniereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                        TDateTime ADebut, TDateTime AFin) const {
    // Marks come from two sources: the services of the class over the full period, then those of
    // the groups the pupil had during each stay in the class. The first result narrows the second
    // search: with a period of days 50 to 200 and a class mark on day 110, stays are looked for
    // from day 110 on.
    TDateTime r =
        DateDansServices(AEleve, FServices.ServicesDeLaClasse(AClasse, true), ADebut, AFin, true);
    // Only later marks can raise the answer.
    for (const TypeIntervalDateTime &i : FRequetesEleve.IntervallesDEleveDansClasse(
             AEleve, AClasse, std::max(ADebut, r), AFin, true))
        r = std::max(r, DateDansGroupes(AEleve,
                                        FRequetesEleve.GroupesDEleveEntreDates(
                                            AEleve, i.DateDebut, i.DateFin, GAEV_SansImportance),
                                        i.DateDebut, i.DateFin, true));
    return r;
}

TDateTime TRequetesNotation::PremiereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                        TDateTime ADebut, TDateTime AFin) const {
    TDateTime r =
        DateDansServices(AEleve, FServices.ServicesDeLaClasse(AClasse, true), ADebut, AFin, false);
    // Only an earlier mark can improve the answer, so the search ends at the best date so far.
    // Without a class mark r is DateFinOuverte, and the minimum leaves AFin as the end unless AFin
    // is later still.
    for (const TypeIntervalDateTime &i : FRequetesEleve.IntervallesDEleveDansClasse(
             AEleve, AClasse, ADebut, std::min(r, AFin), true)) {
        // r can drop while the loop runs, after the stays were computed. With r down to day 100, a
        // stay starting on day 130 has nothing to add. Going on to the next stay instead of
        // stopping means their order does not matter.
        if (i.DateDebut > r) continue;
        // The groups are those of this stay, searched within its dates, so a group the pupil had
        // at another time does not bring in its marks.
        r = std::min(r, DateDansGroupes(AEleve,
                                        FRequetesEleve.GroupesDEleveEntreDates(
                                            AEleve, i.DateDebut, i.DateFin, GAEV_SansImportance),
                                        i.DateDebut, i.DateFin, false));
    }
    return r;
}

TDateTime TRequetesNotation::DerniereDateNote(uint32_t AEleve, uint32_t ARessource,
                                              TypeGenreRessource AGenre, TDateTime ADebut,
                                              TDateTime AFin) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        // A group is widened to the groups linked to it, while DerniereDateNoteDansGroupes called
        // directly takes its list as given.
        return DerniereDateNoteDansGroupes(AEleve, FComposantes.GroupesLiesAuGroupe(ARessource),
                                           ADebut, AFin);
    case TypeGenreRessource::Classe:
        return DerniereDateNoteDansClasse(AEleve, ARessource, ADebut, AFin);
    case TypeGenreRessource::PartieDivision:
        return DerniereDateNoteDansPartie(AEleve, ARessource, ADebut, AFin);
    // Other kinds of resource answer like a search without marks.
    default: return 0.0;
    }
}

TDateTime TRequetesNotation::PremiereDateNote(uint32_t AEleve, uint32_t ARessource,
                                              TypeGenreRessource AGenre, TDateTime ADebut,
                                              TDateTime AFin) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        return PremiereDateNoteDansGroupes(AEleve, FComposantes.GroupesLiesAuGroupe(ARessource),
                                           ADebut, AFin);
    case TypeGenreRessource::Classe:
        return PremiereDateNoteDansClasse(AEleve, ARessource, ADebut, AFin);
    case TypeGenreRessource::PartieDivision:
        return PremiereDateNoteDansPartie(AEleve, ARessource, ADebut, AFin);
    // The no-mark value of a first date is the far end, so a caller can take a minimum over
    // several answers without a special case.
    default: return DateFinOuverte;
    }
}

// Common base of the Dans and Hors sets: ADans true keeps the marks whose service belongs to the
// resources, false keeps those whose service does not. Absences are kept; callers that do not want
// them filter afterwards.
TypeEnsembleCardinal TRequetesNotation::NotesDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre,
                                                      std::span<const uint32_t> ARessources,
                                                      TDateTime ADebut, TDateTime AFin,
                                                      bool AParServiceDeNotation,
                                                      bool ADans) const {
    TypeEnsembleCardinal r;
    TypeEnsembleCardinal ressources(ARessources);
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe: break;
    case TypeGenreRessource::PartieDivision:
        // A part stands for the groups that list it as a part, as everywhere else here.
        ressources =
            TypeEnsembleCardinal(std::span<const uint32_t>(FComposantes.GroupesDeComposantes(
                TypeGenreRessource::PartieDivision, ARessources, false)));
        // Once the parts are replaced by their groups, the rest of the method has only groups and
        // classes to tell apart.
        AGenre = TypeGenreRessource::Groupe;
        break;
    // An unhandled kind gives an empty set in both directions: with ADans false it does not mean
    // that every mark is outside.
    default: return r;
    }
    for (const uint32_t devoir : FNotes.DevoirsDEleve(AEleve)) {
        const TypeDevoir *d = FDevoirs.Get(devoir);
        if (!d || !DateDansIntervalle(d->DateDevoir, ADebut, AFin)) continue;
        // For a class, the service can be resolved for this pupil instead of being read from the
        // assignment. For groups and parts the assignment's own service is used, whatever the flag
        // says.
        const uint32_t service =
            AParServiceDeNotation && AGenre == TypeGenreRessource::Classe
                ? FRequetesServiceNotation.ServiceDuDevoirPourEleve(AEleve, devoir)
                : d->NumeroService;
        const TypeService *s = FServices.Get(service);
        // An assignment without a service row is neither inside nor outside, so it is dropped in
        // both directions.
        if (!s) continue;
        // A service without group gives 0 in a group search, so its marks fall outside any list
        // that does not contain 0.
        const uint32_t ressource =
            AGenre == TypeGenreRessource::Groupe ? s->NumeroGroupe : s->NumeroClasse;
        // One comparison covers both directions. With the list {12}, a service of group 15 is
        // dropped when ADans is true and kept when it is false. A mark number of 0 means the pupil
        // has no mark for the assignment.
        if (ressources.Contains(ressource) == ADans)
            if (const uint32_t note = FNotes.NumeroNoteDEleve(devoir, AEleve)) r.Add(note);
    }
    return r;
}

TypeEnsembleCardinal TRequetesNotation::NotesDeLEleveDans(uint32_t AEleve,
                                                          TypeGenreRessource AGenre,
                                                          std::span<const uint32_t> ARessources,
                                                          TDateTime ADebut, TDateTime AFin,
                                                          bool AParServiceDeNotation) const {
    return NotesDeLEleve(AEleve, AGenre, ARessources, ADebut, AFin, AParServiceDeNotation, true);
}

TypeEnsembleCardinal TRequetesNotation::NotesDeLEleveHors(uint32_t AEleve,
                                                          TypeGenreRessource AGenre,
                                                          std::span<const uint32_t> ARessources,
                                                          TDateTime ADebut, TDateTime AFin,
                                                          bool AParServiceDeNotation) const {
    return NotesDeLEleve(AEleve, AGenre, ARessources, ADebut, AFin, AParServiceDeNotation, false);
}

TypeEnsembleCardinal TRequetesNotation::NotesChiffreesDeLEleveDans(
    uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
    TDateTime ADebut, TDateTime AFin, bool AParServiceDeNotation) const {
    TypeEnsembleCardinal r;
    // Takes the set that NotesDeLEleve builds and removes the absences it leaves in.
    for (const uint32_t note :
         NotesDeLEleveDans(AEleve, AGenre, ARessources, ADebut, AFin, AParServiceDeNotation))
        if (!FNotes.EstNoteAbsente(note)) r.Add(note);
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteHors(uint32_t AEleve,
                                                  std::span<const uint32_t> ARessources,
                                                  TypeGenreRessource AGenre, TDateTime ADebut,
                                                  TDateTime AFin) const {
    // The period acts twice: on the assignments when the set is built, then in the date query,
    // which also has to leave out the absences still in the set.
    const TypeEnsembleCardinal notes =
        NotesDeLEleveHors(AEleve, AGenre, ARessources, ADebut, AFin, true);
    return FNotes.DateDerniereNoteDeNotesSansAbsenceEntreLesDates(notes.Items(), ADebut, AFin);
}

TDateTime TRequetesNotation::PremiereDateNoteHorsClasse(uint32_t AEleve, uint32_t AClasse,
                                                        TDateTime ADebut, TDateTime AFin) const {
    // The shared search takes a list, hence the array of one class. Only the class number of the
    // service is compared, so a group service carrying another class number counts as outside.
    const uint32_t classe[] = {AClasse};
    const TypeEnsembleCardinal notes =
        NotesDeLEleveHors(AEleve, TypeGenreRessource::Classe, classe, ADebut, AFin, true);
    return FNotes.DatePremiereNoteDeNotesSansAbsenceEntreLesDates(notes.Items(), ADebut, AFin);
}

TDateTime TRequetesNotation::DerniereDateNoteHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse,
                                                                 std::span<const uint32_t> AGroupes,
                                                                 TDateTime ADebut,
                                                                 TDateTime AFin) const {
    // borne starts at ADebut and then follows the best date, so older assignments are skipped
    // before their service is resolved. r is kept apart because it must stay 0.0 until a mark is
    // found.
    TDateTime r = 0.0, borne = ADebut;
    for (const uint32_t devoir : FNotes.DevoirsDEleve(AEleve)) {
        const TDateTime date = FDevoirs.GetDateDevoir(devoir);
        if (!DateDansIntervalle(date, borne, AFin)) continue;
        const TypeService *s =
            FServices.Get(FRequetesServiceNotation.ServiceDuDevoirPourEleve(AEleve, devoir));
        // A service counts as the class's own only if it has no group. A service with both this
        // class and a group absent from AGroupes is therefore outside, and its marks count.
        if (!s || EstDansListe(AGroupes, s->NumeroGroupe) ||
            (s->NumeroGroupe == 0 && s->NumeroClasse == AClasse))
            continue;
        const uint32_t note = FNotes.NumeroNoteDEleve(devoir, AEleve);
        // No maximum is needed: the date has already passed the interval test starting at borne,
        // so it is not earlier than the best one, whatever the order of the assignments.
        if (note && !FNotes.EstNoteAbsente(note)) r = borne = date;
    }
    return r;
}

TCardinalDynArray TRequetesNotation::DevoirsNotesDeLEleve(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin) const {
    TCardinalDynArray r;
    // The service plays no part here, so an assignment whose service row is missing is still
    // listed, unlike in NotesDeLEleve.
    for (const uint32_t devoir : FNotes.DevoirsDEleve(AEleve)) {
        if (!DateDansIntervalle(FDevoirs.GetDateDevoir(devoir), ADebut, AFin)) continue;
        const uint32_t note = FNotes.NumeroNoteDEleve(devoir, AEleve);
        if (note && !FNotes.EstNoteAbsente(note)) r.push_back(devoir);
    }
    return r;
}

TCardinalDynArray TRequetesNotation::DevoirsDesNotesDansGroupes(uint32_t AEleve,
                                                                std::span<const uint32_t> AGroupes,
                                                                TDateTime ADebut, TDateTime AFin,
                                                                bool AAvecNotesSpeciales) const {
    TCardinalDynArray r;
    // The search yields marks, and each is turned back into its assignment number. The last
    // argument has no effect for groups, whose marks are matched on the assignment's own service.
    for (const uint32_t note :
         NotesDeLEleveDans(AEleve, TypeGenreRessource::Groupe, AGroupes, ADebut, AFin, true))
        if (AAvecNotesSpeciales || !FNotes.EstNoteAbsente(note))
            r.push_back(FNotes.Get(note)->NumeroDevoir);
    return r;
}

// Calls AAjouter with the assignment date of each mark that is not an absence and whose service,
// as resolved for this pupil, is in one of the groups. Taking a callable lets one walk serve both
// the maximum and the set of dates. The template body is in this source file, so calls with a new
// kind of callable belong here too.
template <class F>
void TRequetesNotation::ParcourirNotesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                TDateTime ADebut, TDateTime AFin,
                                                F AAjouter) const {
    for (const uint32_t n : FNotes.ListeNotesDEleveEntreLesDates(AEleve, ADebut, AFin)) {
        const TypeNoteDEleve *note = FNotes.Get(n);
        // Absences leave before the service is resolved, which spares that lookup.
        if (TXiNoteDEleve::EstAbsence(note->Note)) continue;
        const TypeService *s = FServices.Get(
            FRequetesServiceNotation.ServiceDuDevoirPourEleve(AEleve, note->NumeroDevoir));
        if (s && EstDansListe(AGroupes, s->NumeroGroupe))
            AAjouter(FDevoirs.GetDateDevoir(note->NumeroDevoir));
    }
}

TDateTime TRequetesNotation::DerniereDateNoteDeGroupes(uint32_t AEleve,
                                                       std::span<const uint32_t> AGroupes,
                                                       TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = 0.0;
    // The lambda works on r by reference; it runs during the call only, so r is still alive.
    ParcourirNotesDeGroupes(AEleve, AGroupes, ADebut, AFin,
                            [&r](TDateTime ADate) { r = std::max(r, ADate); });
    return r;
}

TypeEnsembleDateTime TRequetesNotation::DatesNotesDeGroupes(uint32_t AEleve,
                                                            std::span<const uint32_t> AGroupes,
                                                            TDateTime ADebut,
                                                            TDateTime AFin) const {
    TypeEnsembleDateTime r;
    ParcourirNotesDeGroupes(AEleve, AGroupes, ADebut, AFin, [&r](TDateTime ADate) {
        // A date of 0.0 stands for no date and must not enter the set. The maximum above needs no
        // such test, since it starts from 0.0.
        if (ADate > 0.0) r.Add(ADate);
    });
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDeGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe,
                                                                TypeDomaine ADomaine) const {
    TDateTime r = 0.0;
    const uint32_t groupe[] = {AGroupe};
    // Weeks are searched one at a time so that gaps in the domain are respected. For weeks 3 and
    // 5, a single range from first to last bound would also take in the marks of week 4.
    for (uint32_t semaine = 1; semaine <= 63; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        TypeDomaine une;
        // A domain of one week is built just to obtain that week's first and last dates.
        une.AjouterCycle(semaine);
        TDateTime premiere = 0.0, derniere = 0.0;
        FRequetesDatesCycles.BornesDuDomaine(une, premiere, derniere);
        r = std::max(r, DerniereDateNoteDeGroupes(AEleve, groupe, premiere, derniere));
    }
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDePartie(uint32_t AEleve, uint32_t APartie,
                                                      TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = 0.0;
    const TCardinalDynArray groupes = GroupesDePartie(APartie);
    // Each stay in the part is searched separately, so a mark obtained in one of its groups while
    // the pupil was not in the part does not count.
    for (const TypeIntervalDateTime &i :
         FRequetesEleve.IntervallesDEleveDansPartie(AEleve, APartie, ADebut, AFin, true))
        r = std::max(r, DerniereDateNoteDeGroupes(AEleve, groupes, i.DateDebut, i.DateFin));
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDesParties(uint32_t AEleve,
                                                        std::span<const uint32_t> AParties,
                                                        TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = 0.0;
    // Membership is worked out part by part, so stays in one part do not open the period of
    // another.
    for (const uint32_t partie : AParties)
        r = std::max(r, DerniereDateNoteDePartie(AEleve, partie, ADebut, AFin));
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDePartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                                TypeDomaine ADomaine) const {
    // An empty domain has no bounds to compute, so it leaves before BornesDuDomaine is called.
    if (ADomaine.EstVide()) return 0.0;
    TDateTime premiere = 0.0, derniere = 0.0;
    FRequetesDatesCycles.BornesDuDomaine(ADomaine, premiere, derniere);
    // The outer bounds serve only to find the weeks of membership; they may span weeks that were
    // not asked for, which the intersection below removes.
    const TypeDomaine membre = FRequetesEleve.DomaineDEleveDansRessource(
        AEleve, TypeGenreRessource::PartieDivision, APartie, premiere, derniere, true,
        GAEV_SansImportance);
    // Keeps the weeks both asked for and spent in the part: weeks 3 to 6 with membership over 5 to
    // 10 leave 5 and 6. If none is left, the loops find no week and the answer is 0.0.
    const TypeDomaine commun(uint64_t(ADomaine) & uint64_t(membre));
    TDateTime r = 0.0;
    for (const uint32_t groupe : GroupesDePartie(APartie))
        r = std::max(r, DerniereDateNoteDeGroupeSurDomaine(AEleve, groupe, commun));
    return r;
}

bool TRequetesNotation::EstServiceSansDevoirPourEleve(uint32_t AService, uint32_t AEleve) const {
    const TypeService *s = FServices.Get(AService);
    // False here means the question does not apply: no such service, not a subject service, no
    // class, or no pupil. A false answer therefore does not prove that an assignment exists.
    if (!s || !s->EstServiceMatiere() || s->NumeroClasse == 0 || AEleve == 0) return false;
    // A service that is not the pupil's between the first and last dates of the year is answered
    // true without reading its assignments.
    if (!FRequetesServiceNotation.EstServiceDEleve(AService, AEleve, FAnnee.GetPremiereDate(),
                                                   FAnnee.GetDerniereDate(), false, true))
        return true;
    return FRequetesDevoir.DevoirsDuServicePourEleve(AService, AEleve).IsEmpty();
}
