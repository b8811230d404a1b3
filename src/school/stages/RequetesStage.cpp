/*
 * Answers queries on internships: their periods, their state on a day, the half-days a pupil
 * spends on them, and the lists tied to a session, a resource, a company, an internship master or
 * a letter. Most answers start from the date rows, which are filtered or cut to a school year. The
 * state of an internship combines those rows with its interruption, its session and the pupil's
 * leaving date, and several lists then filter on that state. Half-day presence crosses the periods
 * with the weekly schedule.
 */
#include "school/stages/RequetesStage.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesBulletin.h"
#include "school/requetes/RequetesClasse.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"
#include "school/stages/AnneePrecedente.h"
#include "school/stages/DatesSession.h"
#include "school/stages/DatesStage.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/tables/TableEcole.h"
#include "school/types/DetailsJournee.h"

#include <algorithm>
#include <cmath>
#include <limits>

using G = TypeGenreRessource;

namespace {
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

// Monday 0 to Sunday 6, the weekly schedule's order.
TypeJourSemaine JourDuPlanning(TDateTime ADate) {
    // The calendar numbers Sunday 1 and Monday 2, so Monday gives (2 + 5) % 7 = 0 and Sunday (1 +
    // 5) % 7 = 6. Adding 5 instead of subtracting 2 keeps Sunday from going negative before the
    // modulo.
    return TypeJourSemaine((TMethodesCalendrier::JourDeLaSemaine(ADate) + 5) % 7);
}

// A half-day counts when the schedule works it with hours in it.
bool HeuresRenseignees(const TypeHoraireHebdomadaireStage &AHoraires, TDateTime ADate,
                       TypeDemiJournee ADemiJournee) {
    const TypeJourSemaine jour = JourDuPlanning(ADate);
    // A half-day the schedule does not work is refused even if hours are still recorded for it.
    if (!AHoraires.EstTravaillee(jour, ADemiJournee)) return false;
    // The fictitious dates lie before the day-count origin, where the fraction still counts
    // the time forward from midnight.
    const auto heure = [](TDateTime A) { return std::abs(A - std::trunc(A)); };
    const TypeIntervalDateTime &heures =
        AHoraires.Horaires[jour].DemiJournee(ADemiJournee).HorairesDemiJournee;
    // Only times of day are compared: -1.25 and 1.25 both give 0.25, six in the morning. Equal
    // start and end times, as in hours left blank, give false.
    return heure(heures.DateFin) > heure(heures.DateDebut);
}

void TrierParFin(TypeListeIntervalDatetime &AListe) {
    // The two tests yield -1, 0 or 1. Returning the difference of the dates cast to an integer
    // would make two ends less than a day apart look equal.
    AListe.SortInPlace([](const TypeIntervalDateTime &A, const TypeIntervalDateTime &B) {
        return int32_t(A.DateFin > B.DateFin) - int32_t(A.DateFin < B.DateFin);
    });
}

// The same month and day in another year; 29 February becomes the 28th out of leap years.
TDateTime MemeJourEn(int32_t AAnnee, TDateTime ADate) {
    const int32_t mois = TMethodesCalendrier::Mois(ADate);
    const int32_t jour =
        std::min(TMethodesCalendrier::Jour(ADate),
                 int32_t(TMethodesCalendrier::NombreJours(uint16_t(AAnnee), mois)));
    return TMethodesCalendrier::EncoderDate(AAnnee, mois, jour);
}
} // namespace

// --- periods and dates ---

TypeListeIntervalDatetime
TRequetesStage::PeriodeValiditeDeTypeNatureEtNumero(TypeGenreNatureStage AGenre, uint32_t ANumero,
                                                    bool ADansLAnnee) const {
    const TDateTime premiere = Jour(FAnnee.GetPremiereDate());
    const TDateTime derniere = Jour(FAnnee.GetDerniereDate());
    TypeListeIntervalDatetime r;
    for (const uint32_t n : FDates.NumerosDatesDeNatureStage(ANumero, AGenre)) {
        const TypeDatesStage &ligne = *FDates.Get(n);
        // Touching the year by a single day is enough to be kept, and the bounds are stored uncut:
        // in a year opening on 1 September, a period from 20 August to 10 October keeps its August
        // start.
        if (ADansLAnnee && (Jour(ligne.DateFin) < premiere || Jour(ligne.DateDebut) > derniere))
            continue;
        r.Add(TypeIntervalDateTime(ligne.DateDebut, ligne.DateFin));
    }
    TrierParFin(r);
    return r;
}

TypeListeIntervalDatetime TRequetesStage::PeriodeValiditeDeTypeNatureEtNumeroDansLAnneeScolaire(
    TypeGenreNatureStage AGenre, uint32_t ANumero, int32_t AAnnee) const {
    TDateTime debut, fin;
    // The bounds of the requested year come from the table of earlier years if it is there, from
    // the parameters if it is the current one, and are worked out from the current year otherwise.
    if (const TypeAnneePrecedente *annee = FAnnees.Get(FAnnees.AnneeCommencantEn(AAnnee))) {
        debut = annee->PremiereDate;
        fin = annee->DerniereDate;
    } else if (AAnnee == FAnnee.AnneeDebut()) {
        debut = FAnnee.GetPremiereDate();
        fin = FAnnee.GetDerniereDate();
    } else {
        // For the year after the current one, the start is the day following the current end. With
        // a current year running from 2024 to 31 August 2025, asking for 2025 gives 1 September
        // 2025 to 31 August 2026, the end falling in AAnnee + 1 because the school year spans two
        // calendar years.
        debut = Jour(FAnnee.GetDerniereDate()) + 1;
        const bool surDeuxAns = FAnnee.AnneeFin() > FAnnee.AnneeDebut();
        fin = MemeJourEn(AAnnee + (surDeuxAns ? 1 : 0), FAnnee.GetDerniereDate());
    }
    TypeListeIntervalDatetime r;
    for (const uint32_t n : FDates.NumerosDatesDeNatureStage(ANumero, AGenre)) {
        const TypeDatesStage &ligne = *FDates.Get(n);
        if (Jour(ligne.DateFin) < Jour(debut) || Jour(ligne.DateDebut) > Jour(fin)) continue;
        // Unlike PeriodeValiditeDeTypeNatureEtNumero, this cuts the bounds to the year. A bound is
        // replaced only when its day lies outside, so a time of day on the first or last day is
        // kept.
        r.Add(TypeIntervalDateTime(Jour(ligne.DateDebut) < Jour(debut) ? debut : ligne.DateDebut,
                                   Jour(ligne.DateFin) > Jour(fin) ? fin : ligne.DateFin));
    }
    TrierParFin(r);
    return r;
}

TDateTime TRequetesStage::DateDebutDeTypeNatureEtNumero(TypeGenreNatureStage AGenre,
                                                        uint32_t ANumero, bool ABornee) const {
    const TypeListeIntervalDatetime periodes = FDates.IntervallesDeNatureStage(AGenre, ANumero);
    if (periodes.Count() == 0) return 0;
    if (!ABornee) return periodes[0].DateDebut;
    const TDateTime premiere = Jour(FAnnee.GetPremiereDate());
    // Periods that ended before the year are passed over, so an internship spread over two years
    // answers with its first period still reaching the current one.
    for (const TypeIntervalDateTime &p : periodes)
        if (Jour(p.DateFin) >= premiere) return FAnnee.BornerDate(p.DateDebut);
    // Periods exist, but each ended before the year's first day. Callers see the same 0 as for no
    // period at all.
    return 0;
}

TDateTime TRequetesStage::DateFinDeTypeNatureEtNumero(TypeGenreNatureStage AGenre, uint32_t ANumero,
                                                      bool ABornee) const {
    const TypeListeIntervalDatetime periodes = FDates.IntervallesDeNatureStage(AGenre, ANumero);
    if (periodes.Count() == 0) return 0;
    TDateTime fin = periodes[0].DateFin;
    // The period that ends last need not be the first or last in the list, so every end is
    // compared: ends of 10 and 7 give 10 in either order.
    for (const TypeIntervalDateTime &p : periodes) fin = std::max(fin, p.DateFin);
    return ABornee ? FAnnee.BornerDate(fin) : fin;
}

bool TRequetesStage::StagePrisEnCompte(uint32_t AStage, bool ADansLAnnee, bool AVerifierFin) const {
    const TypeStage *stage = FStages.Get(AStage);
    if (!stage) return false;
    // Historical internships are accepted before the pupil's leaving date is looked at.
    if (FStages.EstStageHistorique(AStage)) return true;
    const TypeEleve *eleve = FEleves.Get(stage->NumeroEleve);
    // A pupil missing from the table is handled like one without a leaving date: 0 makes the test
    // below accept the internship.
    const TDateTime sortie = eleve ? eleve->DateSortieEtablissement : 0;
    TDateTime debut = DateDebutDeStage(AStage, ADansLAnnee);
    // DateDebutDeStage can give 0 when there is nothing to measure from; the leaving date is then
    // compared with the present moment.
    if (debut == 0) debut = Maintenant();
    if (sortie == 0 || Jour(sortie) >= Jour(debut)) return true;
    // Reached when the pupil left before the start used above. The end test can still succeed when
    // that start was replaced by now: the pupil left before today, but after the internship had
    // ended.
    return AVerifierFin && Jour(sortie) > Jour(DateFinDeStage(AStage, ADansLAnnee));
}

TypeEtatStage TRequetesStage::EtatDuStageALaDate(uint32_t AStage, TDateTime ADate) const {
    const TypeStage *stage = FStages.Get(AStage);
    if (stage && stage->DateInterruption > 0) return ES_Interrompu;
    const TDateTime jour = Jour(ADate);
    const bool dansLAnnee =
        Jour(FAnnee.GetPremiereDate()) <= jour && jour <= Jour(FAnnee.GetDerniereDate());
    // An unknown internship is caught here too, because StagePrisEnCompte returns false for it.
    // That is why stage can be read below without another null test.
    if (!StagePrisEnCompte(AStage, dansLAnnee, true)) return ES_EleveSorti;
    // Without a session the internship is reported as finished, and its periods are not read.
    if (stage->NumeroSessionDeStage == 0) return ES_Termine;
    // By descending end: P0 ends last.
    const TCardinalDynArray periodes = FDates.NumerosDatesDeStage(AStage);
    const int32_t nombre = int32_t(periodes.size());
    // A session is set but no dates are: the internship is still to come.
    if (nombre == 0) return ES_AVenir;
    TypeEtatStage r = ES_Termine;
    // The walk goes from the earliest end to the latest and stops as soon as a period settles the
    // state. If none does, all are past and ES_Termine stands.
    for (int32_t i = nombre - 1; i >= 0 && r == ES_Termine; --i) {
        const TypeDatesStage &p = *FDates.Get(periodes[i]);
        const TDateTime debut = Jour(p.DateDebut), fin = Jour(p.DateFin);
        // A gap between periods counts as in progress. With periods 1 to 5 and 10 to 15, day 7 is
        // past the first and before the last, so the second test gives ES_EnCours; day 0 precedes
        // the first one and gives ES_AVenir; day 20 leaves ES_Termine.
        if (debut <= jour && jour <= fin)
            r = ES_EnCours;
        else if (nombre > 1 && i == 0 && jour < debut && jour < fin)
            r = ES_EnCours;
        else if (i == nombre - 1 && jour < debut)
            r = ES_AVenir;
    }
    return r;
}

TCardinalDynArray TRequetesStage::StagesDeSessionSelonEtats(uint32_t ASession,
                                                            TypeEtatsStage AEtats) const {
    TCardinalDynArray r;
    // The clock is read once, so all the internships of the session are judged at the same
    // instant.
    const TDateTime aujourdhui = Maintenant();
    for (const uint32_t s : FStages.StagesDeSession(ASession))
        if (AEtats.Contient(EtatDuStageALaDate(s, aujourdhui))) r.append(s);
    return r;
}

TCardinalDynArray TRequetesStage::StagesCourantsDeSession(uint32_t ASession) const {
    // The two states left out are ES_Interrompu and ES_EleveSorti.
    return StagesDeSessionSelonEtats(ASession, {ES_AVenir, ES_EnCours, ES_Termine});
}

TCardinalDynArray TRequetesStage::StagesNonInterrompusDeLEleve(uint32_t AEleve) const {
    // The first false drops interrupted internships; the second keeps those without a session.
    return StagesDeLEleve(AEleve, false, false);
}

// --- presence of a pupil ---

bool TRequetesStage::EstStageActifALaDate(TDateTime ADate, uint32_t AStage) const {
    const TypeStage *stage = FStages.Get(AStage);
    if (!stage) return false;
    const TDateTime jour = Jour(ADate);
    // Within the current year a session number is enough and the periods are not read, so a true
    // here does not mean the date falls in a period. EstEleveEnStageALaDate tests the periods
    // itself afterwards.
    if (Jour(FAnnee.GetPremiereDate()) <= jour && jour <= Jour(FAnnee.GetDerniereDate()))
        return stage->NumeroSessionDeStage != 0;
    // For a date in another year the session no longer matters: the periods of that date's own
    // school year decide, with both end days included.
    const TypeListeIntervalDatetime periodes =
        PeriodeValiditeDeTypeNatureEtNumeroDansLAnneeScolaire(GNS_Stage, AStage,
                                                              FAnnee.AnneeScolaireDeDate(ADate));
    for (const TypeIntervalDateTime &p : periodes)
        if (Jour(p.DateDebut) <= jour && jour <= Jour(p.DateFin)) return true;
    return false;
}

bool TRequetesStage::EstEleveEnStageALaDate(uint32_t AEleve, TDateTime ADate,
                                            TypeSetDemiJournee &ADemiJournees) const {
    // Emptied first, so a false return does not leave the caller with half-days from an earlier
    // call.
    ADemiJournees = {};
    for (const uint32_t s : FStages.StagesDeEleve(AEleve)) {
        if (!EstStageActifALaDate(ADate, s)) continue;
        for (const uint32_t n : FDates.NumerosDatesDeStage(s)) {
            const TypeDatesStage &p = *FDates.Get(n);
            if (p.DateDebut <= ADate && ADate <= p.DateFin) {
                // Both half-days are reported whatever the weekly schedule holds;
                // DemiJourneesDeStage is the method that reads the hours.
                ADemiJournees = {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
                return true;
            }
        }
    }
    return false;
}

TCardinalDynArray TRequetesStage::StagesDeLEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                           TDateTime AFin) const {
    TCardinalDynArray r;
    const TypeIntervalDateTime demande(ADebut, AFin);
    // Periods are taken without the restriction to the current year, so internships of other years
    // can match. The break adds each internship once, however many of its periods meet the dates.
    for (const uint32_t s : FStages.StagesDeEleve(AEleve))
        for (const TypeIntervalDateTime &p :
             PeriodeValiditeDeTypeNatureEtNumero(GNS_Stage, s, false))
            if (p.EstIntersecte(demande)) {
                r.append(s);
                break;
            }
    return r;
}

void TRequetesStage::DemiJourneesDeStage(uint32_t AStage, int32_t APremierePlace,
                                         int32_t ADernierePlace, TDetailsJournee *ADetails) const {
    if (!ADetails) return;
    const TypeStage *stage = FStages.Get(AStage);
    if (!stage) return;
    // An unknown internship has already returned and leaves the caller's map as it was. A known
    // one without a period in the year leaves it empty.
    ADetails->clear();
    const TypeListeIntervalDatetime periodes =
        PeriodeValiditeDeTypeNatureEtNumero(GNS_Stage, AStage, true);
    if (periodes.Count() == 0) return;
    const TDateTime premier = Jour(FPlaces.DateDePlaceAnnuelle(APremierePlace));
    const TDateTime dernier = Jour(FPlaces.DateDePlaceAnnuelle(ADernierePlace));
    // The bounds are floored and the step is one day, so each key is an exact whole number.
    // EstEleveEnStageEntrePlaces relies on this when it compares keys with ==.
    for (TDateTime jour = premier; jour <= dernier; jour += 1) {
        bool dansPeriode = false;
        for (const TypeIntervalDateTime &p : periodes)
            if (Jour(p.DateDebut) <= jour && jour <= Jour(p.DateFin)) {
                dansPeriode = true;
                break;
            }
        // The weekly schedule repeats all year, so it is consulted only for days that fall inside
        // a period.
        if (!dansPeriode) continue;
        TypeSetDemiJournee demiJournees;
        for (const TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
            if (HeuresRenseignees(stage->HorairesHebdomadaires, jour, d)) demiJournees.Inclure(d);
        // Days without a worked half-day are not inserted, so a key in the map means at least one
        // half-day of internship.
        if (!demiJournees.EstVide()) ADetails->insert(jour, demiJournees);
    }
}

bool TRequetesStage::EstEleveEnStageEntrePlaces(uint32_t AEleve, int32_t APremierePlace,
                                                int32_t ADernierePlace) const {
    TCardinalDynArray stages = FStages.StagesDeEleve(AEleve);
    if (stages.isEmpty()) return false;
    std::sort(stages.begin(), stages.end());
    // Only the half-days the places cover: an afternoon first place leaves its morning out,
    // a morning last place its afternoon.
    const TDateTime premierJour = Jour(FPlaces.DateDePlaceAnnuelle(APremierePlace));
    const TDateTime dernierJour = Jour(FPlaces.DateDePlaceAnnuelle(ADernierePlace));
    const bool sansPremierMatin =
        FPlaces.DemiJourneeDePlaceAnnuelle(APremierePlace) == TypeDemiJournee::ApresMidi;
    const bool sansDernierApresMidi =
        FPlaces.DemiJourneeDePlaceAnnuelle(ADernierePlace) == TypeDemiJournee::Matin;
    TDetailsJournee details;
    for (const uint32_t s : stages) {
        // One map serves for all the internships, as the call empties it before filling it.
        DemiJourneesDeStage(s, APremierePlace, ADernierePlace, &details);
        for (const TDateTime jour : details.KeysOrdonnees()) {
            TypeSetDemiJournee demiJournees = details.value(jour);
            // Both exclusions are tested because the first and last day can be the same. For a
            // range of one morning place, the morning stays and only the afternoon is removed.
            if (jour == premierJour && sansPremierMatin)
                demiJournees.Exclure(TypeDemiJournee::Matin);
            if (jour == dernierJour && sansDernierApresMidi)
                demiJournees.Exclure(TypeDemiJournee::ApresMidi);
            // Only half-days with hours were stored.
            if (!demiJournees.EstVide()) return true;
        }
    }
    return false;
}

// --- bounds for a change of a pupil's resources ---

bool TRequetesStage::EleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                        uint32_t ARessource, TDateTime ADebut,
                                        TDateTime AFin) const {
    // Number 0 and the other kinds of resource answer false. DerniereFinDePeriode and
    // PremierDebutDePeriode read that as the pupil being outside the resource, so such periods are
    // not ruled out by membership.
    if (ARessource == 0) return false;
    if (AGenre != G::Classe && AGenre != G::Groupe && AGenre != G::PartieDivision) return false;
    return FRequetesEleve.EstEleveDansRessourceEntreDates(AEleve, AGenre, ARessource, ADebut, AFin,
                                                          GAEV_SansImportance);
}

TDateTime TRequetesStage::DerniereFinDePeriode(std::span<const uint32_t> AStages,
                                               TypeGenreRessource AGenre, uint32_t ARessource,
                                               TDateTime ADebut, TDateTime AFin) const {
    (void)ADebut;
    // 0 is the result when no period qualifies, and it loses to any real end in the comparison
    // below.
    TDateTime r = 0;
    for (const uint32_t s : AStages) {
        const uint32_t eleve = FStages.GetNumeroEleve(s);
        for (const uint32_t n : FDates.NumerosDatesDeStage(s)) {
            const TypeDatesStage &p = *FDates.Get(n);
            if (p.DateDebut >= AFin) break;
            // Membership comes last in the test, so it is looked up only for an end that beats the
            // best so far without passing AFin. It is checked over the period's own dates, not
            // over the range asked for.
            if (p.DateFin > r && p.DateFin <= AFin &&
                !EleveDansRessource(eleve, AGenre, ARessource, p.DateDebut, p.DateFin))
                r = p.DateFin;
        }
    }
    return r;
}

TDateTime TRequetesStage::PremierDebutDePeriode(std::span<const uint32_t> AStages,
                                                TypeGenreRessource AGenre, uint32_t ARessource,
                                                TDateTime ADebut, TDateTime AFin) const {
    // DateInfinie means that no period qualifies, and any real start replaces it through the
    // minimum.
    TDateTime r = DateInfinie;
    for (const uint32_t s : AStages) {
        const uint32_t eleve = FStages.GetNumeroEleve(s);
        for (const uint32_t n : FDates.NumerosDatesDeStage(s)) {
            const TypeDatesStage &p = *FDates.Get(n);
            if (p.DateDebut > AFin) break;
            if (p.DateDebut >= ADebut &&
                !EleveDansRessource(eleve, AGenre, ARessource, p.DateDebut, p.DateFin)) {
                r = std::min(r, p.DateDebut);
                break;
            }
        }
    }
    return r;
}

TCardinalDynArray TRequetesStage::StagesDeLEleveDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                              TypeGenreRessource AGenre) const {
    TCardinalDynArray r;
    // The resource is followed to its sessions, then to the pupil's internships in them. The
    // pupil's own membership of the resource is not tested here.
    for (const uint32_t session : FRessources.SessionsDeRessource(ARessource, AGenre))
        r += FStages.StagesDeSessionEtEleve(session, AEleve);
    return r;
}

TDateTime TRequetesStage::BorneDansRessource(uint32_t AEleve, uint32_t ARessource,
                                             TypeGenreRessource AGenre, TDateTime ADebut,
                                             TDateTime AFin, bool ADerniereFin) const {
    // The same search serves for the resource itself and for each group. ADerniereFin chooses
    // between the latest end and the earliest start, and must choose max or min to match when
    // results are combined.
    const auto borne = [&](TypeGenreRessource AGenreRessource, uint32_t ANumero) {
        const TCardinalDynArray stages =
            StagesDeLEleveDansRessource(AEleve, ANumero, AGenreRessource);
        return ADerniereFin ? DerniereFinDePeriode(stages, AGenreRessource, ANumero, ADebut, AFin)
                            : PremierDebutDePeriode(stages, AGenreRessource, ANumero, ADebut, AFin);
    };
    TDateTime r = borne(AGenre, ARessource);
    // A class also takes in the groups its pupils attend between the dates, since a session can be
    // tied to a group instead of the class. Other kinds keep their own bound.
    if (AGenre == G::Classe)
        for (const uint32_t groupe :
             FGroupes.GroupesDesElevesDeClasseEntreDates(ARessource, ADebut, AFin)) {
            const TDateTime b = borne(G::Groupe, groupe);
            // A group with nothing to report returns 0 or DateInfinie, which changes neither
            // result: max(45000, 0) stays 45000.
            r = ADerniereFin ? std::max(r, b) : std::min(r, b);
        }
    return r;
}

TDateTime TRequetesStage::DerniereFinDePeriodeDeLEleve(uint32_t AEleve, uint32_t ARessource,
                                                       TypeGenreRessource AGenre, TDateTime ADebut,
                                                       TDateTime AFin) const {
    // All the pupil's internships are searched here, whereas BorneDansRessource keeps only those
    // whose session is tied to the resource.
    return DerniereFinDePeriode(FStages.StagesDeEleve(AEleve), AGenre, ARessource, ADebut, AFin);
}

TDateTime TRequetesStage::PremierDebutDePeriodeDeLEleve(uint32_t AEleve, uint32_t ARessource,
                                                        TypeGenreRessource AGenre, TDateTime ADebut,
                                                        TDateTime AFin) const {
    return PremierDebutDePeriode(FStages.StagesDeEleve(AEleve), AGenre, ARessource, ADebut, AFin);
}

// --- sessions and resources ---

bool TRequetesStage::EstEleveConcerneParSession(uint32_t AEleve, uint32_t ASession) const {
    // No session means no restriction, so every pupil is concerned.
    if (ASession == 0) return true;
    auto [debut, fin] = FDatesSessions.BornesDeSession(ASession);
    // A bound of 0 is open and takes the year's own: a session with no start that ends on 12
    // January runs from the year's first date to 12 January.
    if (debut == 0) debut = FAnnee.GetPremiereDate();
    if (fin == 0) fin = FAnnee.GetDerniereDate();
    const uint32_t classe = FRequetesEleve.ClasseDeEleveSurAnnee(AEleve);
    // Two things are needed together: the pupil is in the class during the session's dates, and
    // the session is tied to that class. Failing either, the groups are tried.
    if (classe != 0 &&
        FRequetesEleve.EstEleveDansClasseEntreDates(AEleve, classe, debut, fin, false) &&
        FRessources.NumeroRelationSessionRessource(ASession, G::Classe, classe) != 0)
        return true;
    // The groups come from a single date, which does not settle membership during the session, so
    // each one is checked again over the session's dates.
    for (const uint32_t groupe :
         FRequetesEleve.GroupesDEleveALaDate(AEleve, FAnnee.BornerDate(0), GAEV_SansImportance))
        if (FRequetesEleve.EstEleveDansGroupeEntreDates(AEleve, groupe, debut, fin,
                                                        GAEV_SansImportance) &&
            FRessources.NumeroRelationSessionRessource(ASession, G::Groupe, groupe) != 0)
            return true;
    return false;
}

TCardinalDynArray TRequetesStage::StagesDeSessionDansRessource(uint32_t ASession,
                                                               TypeGenreRessource AGenre,
                                                               uint32_t ARessource) const {
    TCardinalDynArray r;
    const TDateTime premiere = FAnnee.GetPremiereDate(), derniere = FAnnee.GetDerniereDate();
    // Membership is asked over the whole school year, not over the internship's dates. Kinds that
    // EleveDansRessource refuses give an empty list.
    for (const uint32_t s : FStages.StagesDeSession(ASession))
        if (EleveDansRessource(FStages.GetNumeroEleve(s), AGenre, ARessource, premiere, derniere))
            r.append(s);
    return r;
}

TypeEnsembleCardinal TRequetesStage::SessionsDeLEleveSurRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, const TypeEnsembleCardinal &ARessources,
    std::span<const TypeIntervalDateTime> AIntervalles) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : FStages.StagesDeEleve(AEleve)) {
        const uint32_t session = FStages.GetNumeroSessionDeStage(s);
        // A session already added needs no second look. One rejected for an internship is tried
        // again with the next, whose periods may meet the intervals.
        if (session == 0 || r.Contains(session)) continue;
        bool rencontre = false;
        for (const TypeIntervalDateTime &p : FDates.IntervallesDeStage(s))
            if (IntervallesIntersectent(AIntervalles, p)) {
                rencontre = true;
                break;
            }
        if (!rencontre) continue;
        const TCardinalDynArray ressources =
            FRessources.RessourcesDeSessionDeGenre(session, AGenre);
        if (ARessources.Intersects(
                std::span<const uint32_t>(ressources.constData(), size_t(ressources.size()))))
            r.Add(session);
    }
    return r;
}

uint8_t TRequetesStage::EtatRelationSessionRessource(uint32_t ARelation) const {
    const TypeRelationSessionDeStageRessource *relation = FRessources.Get(ARelation);
    // The result is a code: 0 when all the resource's pupils with internships have left, 1 when no
    // internship of the session belongs to a pupil of the class or group, 2 when one does. An
    // unknown relation is also 2.
    if (!relation) return 2;
    // This test comes first and does not receive the session, so 0 wins even if the session still
    // holds internships of the resource's pupils.
    if (TousElevesEnStageSortis(relation->GenreRessource, relation->NumeroRessource)) return 0;
    const TDateTime premiere = FAnnee.GetPremiereDate(), derniere = FAnnee.GetDerniereDate();
    for (const uint32_t s : FStages.StagesDeSession(relation->NumeroSessionDeStage)) {
        const uint32_t eleve = FStages.GetNumeroEleve(s);
        if (relation->GenreRessource == G::Classe &&
            FRequetesEleve.ClasseDeEleveSurAnnee(eleve) == relation->NumeroRessource)
            return 2;
        if (relation->GenreRessource == G::Groupe &&
            FRequetesEleve.EstEleveDansGroupeEntreDates(eleve, relation->NumeroRessource, premiere,
                                                        derniere, GAEV_SansImportance))
            return 2;
    }
    return 1;
}

bool TRequetesStage::TousElevesEnStageSortis(TypeGenreRessource AGenre, uint32_t ARessource) const {
    // Tells a resource whose pupils on internship have all left from one where nobody has an
    // internship. Without this flag an empty resource would answer true.
    bool avecStage = false;
    const TDateTime maintenant = Maintenant();
    for (const uint32_t eleve :
         FRequetesEleve.ElevesDeRessourceSurAnnee(AGenre, ARessource, GAEV_SansImportance)) {
        if (FStages.StagesDeEleveFiltres(eleve, false).isEmpty()) continue;
        if (FEleves.EstPresentADate(eleve, maintenant)) return false;
        avecStage = true;
    }
    return avecStage;
}

TypeListeGenreRessourceEtNumero
TRequetesStage::RessourcesDeSessionAvecProfesseurPrincipal(uint32_t ASession) const {
    TypeListeGenreRessourceEtNumero r;
    for (const TypeGenreRessourceEtNumero &ressource : FRessources.RessourcesDeSession(ASession)) {
        for (const uint32_t classe : FRequetesRessource.ClassesDeRessource(ressource))
            if (FClasses.ClasseAProfesseurPrincipal(classe)) r.Add(ressource);
    }
    return r;
}

TypeEnsembleCardinal TRequetesStage::ElevesDeClasseEnStageDansSession(uint32_t ASession,
                                                                      uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    // ClasseDeEleveSurAnnee can give 0, so class 0 would otherwise match pupils without a class.
    if (AClasse == 0) return r;
    // Pupils come from internships judged as of now, so interrupted ones and pupils who have left
    // do not count. The set keeps a pupil with two internships once.
    for (const uint32_t s : StagesCourantsDeSession(ASession)) {
        const uint32_t eleve = FStages.GetNumeroEleve(s);
        if (FRequetesEleve.ClasseDeEleveSurAnnee(eleve) == AClasse) r.Add(eleve);
    }
    return r;
}

// --- companies, offers and internship masters ---

TCardinalDynArray TRequetesStage::StagesDeLEntreprise(uint32_t AEntreprise, int32_t AFiltreSession,
                                                      int32_t AFiltreInterruption,
                                                      int32_t AFiltrePertinence) const {
    // The filters are codes. Session 1 keeps historical internships and 2 those with a session;
    // interruption 1 keeps the interrupted and 2 the others; relevance 1 keeps those
    // StagePrisEnCompte accepts and 2 those it refuses. Another value switches that filter off.
    TCardinalDynArray r;
    for (const uint32_t s : FStages.StagesDeEntreprise(AEntreprise)) {
        const TypeStage &stage = *FStages.Get(s);
        if (AFiltreSession == 1 && !FStages.EstStageHistorique(s)) continue;
        if (AFiltreSession == 2 && stage.NumeroSessionDeStage == 0) continue;
        const bool interrompu = stage.DateInterruption > 0;
        if ((AFiltreInterruption == 1 && !interrompu) || (AFiltreInterruption == 2 && interrompu))
            continue;
        if (AFiltrePertinence == 1 || AFiltrePertinence == 2) {
            // With the session filter at 1 only historical internships get here, and
            // StagePrisEnCompte accepts them all, so relevance 2 then gives an empty list.
            const bool pris = StagePrisEnCompte(s, AFiltreSession != 1, true);
            if (pris != (AFiltrePertinence == 1)) continue;
        }
        r.append(s);
    }
    return r;
}

bool TRequetesStage::EntreprisePeutAccueillirStage(uint32_t AEntreprise, uint32_t AStage) const {
    // The codes ask for internships with a session and not interrupted, without looking at
    // relevance.
    const TCardinalDynArray courants = StagesDeLEntreprise(AEntreprise, 2, 2, 0);
    // An internship already counted takes no new place, so it is accepted even when the company is
    // full or has stopped taking trainees.
    if (courants.contains(AStage)) return true;
    const TypeEntreprise *entreprise = FEntreprises.Get(AEntreprise);
    if (!entreprise || !entreprise->AccepteStagiaires) return false;
    // A maximum of 0 means no limit.
    if (entreprise->NombreMaxStagiaire == 0 || FStages.EstStageHistorique(AStage)) return true;
    // The comparison is strict because one more must fit: with a maximum of 3, two current
    // internships leave room and three do not.
    return courants.size() < entreprise->NombreMaxStagiaire;
}

TCardinalDynArray TRequetesStage::OffresPublieesDisponibles(uint32_t ATypeDeStage) const {
    TCardinalDynArray r;
    // Each internship drawn from an offer uses one of its places: an offer of 2 is still listed
    // with one internship and disappears with the second.
    for (const uint32_t o : FOffres.OffresDeTypeDeStage(ATypeDeStage))
        if (FOffres.EstPublieeWeb(o) && FStages.StagesDeOffre(o).size() < FOffres.GetNombre(o))
            r.append(o);
    return r;
}

int32_t TRequetesStage::NombreDePlacesOffertes(uint32_t AEntreprise) const {
    int32_t r = 0;
    // Places already taken are not deducted, unlike in OffresPublieesDisponibles.
    for (const uint32_t o : FOffres.OffresPublieesDeEntreprise(AEntreprise))
        r += FOffres.GetNombre(o);
    return r;
}

TCardinalDynArray TRequetesStage::StagesDeLEntrepriseDansLAnnee(uint32_t AEntreprise) const {
    TCardinalDynArray r;
    const TDateTime premiere = Jour(FAnnee.GetPremiereDate());
    const TDateTime derniere = Jour(FAnnee.GetDerniereDate());
    // The start of a period decides: an internship begun before the year and running into it is
    // left out unless another of its periods starts within the year.
    for (const uint32_t s : FStages.StagesDeEntrepriseAvecOffreEtSession(AEntreprise))
        for (const TypeIntervalDateTime &p : FDates.IntervallesDeStage(s))
            if (premiere <= Jour(p.DateDebut) && Jour(p.DateDebut) <= derniere) {
                r.append(s);
                break;
            }
    return r;
}

TCardinalDynArray TRequetesStage::StagesDeLEntrepriseEntreDates(uint32_t AEntreprise,
                                                                TDateTime ADebut,
                                                                TDateTime AFin) const {
    TCardinalDynArray r;
    // Starts are compared by day with both ends included, so a period opening in the afternoon of
    // AFin's day still counts.
    for (const uint32_t s : FStages.StagesDeEntreprise(AEntreprise))
        for (const TypeIntervalDateTime &p : FDates.IntervallesDeStage(s))
            if (Jour(ADebut) <= Jour(p.DateDebut) && Jour(p.DateDebut) <= Jour(AFin)) {
                r.append(s);
                break;
            }
    return r;
}

bool TRequetesStage::EntrepriseAStagesEnPeriodeDeNotation(uint32_t AEntreprise) const {
    // The search is on starts, so an internship already under way when the grading dates open does
    // not count through that period.
    return !StagesDeLEntrepriseEntreDates(AEntreprise, FAnnee.GetDateNotationDebut(),
                                          FAnnee.GetDateNotationFin())
                .isEmpty();
}

TCardinalDynArray TRequetesStage::StagesDeLEntrepriseLogesSurPlace(uint32_t AEntreprise) const {
    TCardinalDynArray r;
    const TDateTime aujourdhui = FAnnee.BornerDate(0);
    for (const uint32_t s : FStages.StagesDeEntreprise(AEntreprise)) {
        if (!FStages.Get(s)->Options.Contient(tOST_LogeSurPlace)) continue;
        // An internship still to come is kept without a period in the year, which includes one
        // whose session is set but whose dates are not. In any other state it needs at least one
        // period touching the year.
        if (EtatDuStageALaDate(s, aujourdhui) != ES_AVenir &&
            PeriodeValiditeDeTypeNatureEtNumero(GNS_Stage, s, true).Count() == 0)
            continue;
        r.append(s);
    }
    return r;
}

TCardinalDynArray TRequetesStage::StagesDeLEleve(uint32_t AEleve, bool ATous,
                                                 bool AAvecSessionSeulement) const {
    TCardinalDynArray r;
    for (const uint32_t s : FStages.StagesDeEleve(AEleve)) {
        // Interrupted whatever the date: the state's first test.
        if (!ATous && FStages.Get(s)->DateInterruption > 0) continue;
        if (AAvecSessionSeulement && FStages.GetNumeroSessionDeStage(s) == 0) continue;
        r.append(s);
    }
    return r;
}

TCardinalDynArray TRequetesStage::MaitresDeStageDeLEleve(uint32_t AEleve, bool ATous,
                                                         bool AAvecSessionSeulement) const {
    TCardinalDynArray r;
    for (const uint32_t s : StagesDeLEleve(AEleve, ATous, AAvecSessionSeulement))
        r += FMaitresDesStages.MaitresDeStageDeStage(s);
    TrierSansDoublons(r);
    // A relation can name a master missing from the table. Such numbers must go before the sort,
    // which dereferences each record without a test.
    r.removeIf([this](uint32_t AMaitre) { return !FMaitres.Existe(AMaitre); });
    // First names are compared only when the surnames are equal. The stable sort leaves full
    // namesakes in the order they already had.
    std::stable_sort(r.begin(), r.end(), [this](uint32_t A, uint32_t B) {
        const TypeMaitreDeStage &a = *FMaitres.Get(A), &b = *FMaitres.Get(B);
        int32_t c = 0;
        ComparerTexte(a.Nom, b.Nom, c);
        if (c == 0) ComparerTexte(a.Prenoms, b.Prenoms, c);
        return c < 0;
    });
    return r;
}

TCardinalDynArray TRequetesStage::ElevesDuMaitreDeStage(uint32_t AMaitre) const {
    TCardinalDynArray eleves;
    for (const uint32_t s : FMaitresDesStages.StagesDeMaitreDeStage(AMaitre))
        eleves.append(FStages.GetNumeroEleve(s));
    // A pupil with two internships under the same master would otherwise be listed twice. The
    // pupils' index then puts the numbers in its own order.
    TrierSansDoublons(eleves);
    TCardinalDynArray r;
    FEleves.IndexNomPrenomDate().TrierNumeros(r, eleves, true);
    return r;
}

TCardinalDynArray TRequetesStage::ElevesDuMaitreDeStageEnSession(uint32_t AMaitre) const {
    TCardinalDynArray r;
    // Only internships with a session count here, and the pupils are not passed through the name
    // index as in ElevesDuMaitreDeStage.
    for (const uint32_t s : FMaitresDesStages.StagesDeMaitreDeStage(AMaitre))
        if (FStages.GetNumeroSessionDeStage(s) != 0) r.append(FStages.GetNumeroEleve(s));
    TrierSansDoublons(r);
    return r;
}

// --- report cards and letters ---

uint32_t TRequetesStage::BulletinDuStage(uint32_t AStage, uint32_t APeriode) const {
    const TypeStage *stage = FStages.Get(AStage);
    // The report card belongs to the pupil, so two internships of one pupil lead to the same card
    // for a given period. 0 answers an unknown internship.
    return stage ? FBulletins.BulletinDeEleve(stage->NumeroEleve, APeriode) : 0;
}

TCardinalDynArray TRequetesStage::StagesDesElevesDeBulletin(uint32_t ABulletin,
                                                            uint32_t APeriode) const {
    TCardinalDynArray r;
    // This is the opposite path to BulletinDuStage: from the card to its pupils for the period,
    // then to the internships of each, appended pupil by pupil.
    for (const uint32_t eleve : FBulletins.ElevesDeBulletinPourPeriode(ABulletin, APeriode))
        r += FStages.StagesEnCoursDeEleve(eleve, false);
    return r;
}

bool TRequetesStage::LettreTypeUtiliseeSurStageCourant(uint32_t ALettreType) const {
    if (ALettreType == 0) return false;
    for (const uint32_t suivi : FSuivis.SuivisDeLettreType(ALettreType)) {
        const uint32_t stage = FSuivis.GetNumeroStage(suivi);
        // A follow-up can outlive its internship or point to a historical one; neither makes the
        // letter count as used.
        if (FStages.Existe(stage) && !FStages.EstStageHistorique(stage)) return true;
    }
    return false;
}

TCardinalDynArray TRequetesStage::StagesCommencesAvantDate(TDateTime ADate) const {
    TCardinalDynArray r;
    const TDateTime premiere = FAnnee.GetPremiereDate();
    // The lowest possible date leaves the range open at the bottom, so no early start is missed.
    for (const uint32_t n : FDates.DatesCommencantEntre(
             {GNS_Stage}, std::numeric_limits<TDateTime>::lowest(), ADate)) {
        const TypeDatesStage &p = *FDates.Get(n);
        // A start equal to ADate is not before it, so the loop ends there. Stopping instead of
        // skipping requires the rows to come by ascending start.
        if (!(p.DateDebut < ADate)) break;
        // Periods over by the year's first date belong to earlier years.
        if (p.DateFin > premiere) r.append(p.NumeroNatureStage);
    }
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesStage::StagesNonTerminesApresDate(TDateTime ADate) const {
    TCardinalDynArray r;
    const TDateTime derniere = FAnnee.GetDerniereDate();
    // The condition bears on the end of the period, so all date rows are read rather than a range
    // of starts.
    for (const uint32_t n : FDates) {
        const TypeDatesStage &p = *FDates.Get(n);
        // The table holds rows of several natures, and NumeroNatureStage is an internship's number
        // only under GNS_Stage. Periods starting at or after the year's last date are left out.
        if (p.GenreNatureStage == GNS_Stage && p.DateDebut < derniere && p.DateFin > ADate)
            r.append(p.NumeroNatureStage);
    }
    // An internship was appended once for each matching period, so duplicates are removed at the
    // end.
    TrierSansDoublons(r);
    return r;
}
