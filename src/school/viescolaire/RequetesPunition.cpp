/*
 * Answers questions about punishments by joining the tables received by the constructor, and keeps
 * no result between calls, so the methods need no order of calls. For scheduling,
 * ProgrammationsEntre picks rows by the day they really take place, the pupil queries narrow them,
 * and InfosProgrammationRetenue turns the effective date and place into times that can be
 * compared. For exclusions, a year place gives a week and the pupil's course, then the course's
 * slot is turned back into year places to search. The motive queries about a punishment rest on
 * MotifsDePunition, which chooses between the incidents' motives and the punishment's own.
 */
#include "school/viescolaire/RequetesPunition.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/PositionPlage.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"
#include "school/viescolaire/ReportPunition.h"

#include <algorithm>
#include <cmath>

namespace {

// AElements[0..AIndiceHaut], within the array.
std::span<const uint32_t> JusquA(std::span<const uint32_t> AElements, int32_t AIndiceHaut) {
    // AIndiceHaut is the last index included, so -1 means no element. With 5 elements, 2 gives the
    // first 3 and 9 gives all 5. The max comes before the conversion to size_t: a negative count
    // converted first would become huge and select the whole array.
    return AElements.first(std::min(AElements.size(), size_t(std::max(AIndiceHaut + 1, 0))));
}

// Whether the year place lies within [APremiere, APremiere + ADuree - 1]; computed wide, so
// that a zero duration holds nothing.
bool PlaceDansDuree(uint32_t APlace, uint32_t APremiere, uint32_t ADuree) {
    // First place 10 with duration 3 holds 10 to 12. First place 0 with duration 0 gives the bound
    // -1, which no place meets; in unsigned 32 bits it would wrap to 4294967295 and let every
    // place through.
    return APremiere <= APlace && int64_t(APlace) <= int64_t(APremiere) + int64_t(ADuree) - 1;
}

} // namespace

// Only references are stored, so the tables, parameters and other query objects must outlive this
// one.
TRequetesPunition::TRequetesPunition(
    TXiPunition &APunitions, TXiProgrammationPunition &AProgrammations, TXiReportPunition &AReports,
    TXiCours &ACours, TXiNaturePunition &ANatures, TXiProfesseur &AProfesseurs,
    TXiLibelleHoraire &ALibellesHoraires, TXiRelationMesureDisciplinaireObjetDossier &AMotifs,
    TXiRelationIncidentSanction &AIncidentsSanctions, TXiObjetDossier &AObjets,
    TXiIncident &AIncidents, TParametresGrille &AGrille, TRequetesCoursDEleve &ACoursDEleve,
    TRequetesPlaces &APlaces, TParametresAnnee &AAnnee)
    : FPunitions(APunitions), FProgrammations(AProgrammations), FReports(AReports), FCours(ACours),
      FNatures(ANatures), FProfesseurs(AProfesseurs), FLibellesHoraires(ALibellesHoraires),
      FMotifs(AMotifs), FIncidentsSanctions(AIncidentsSanctions), FObjets(AObjets),
      FIncidents(AIncidents), FGrille(AGrille), FCoursDEleve(ACoursDEleve), FPlaces(APlaces),
      FAnnee(AAnnee) {}

// --- one programming ---

TDateTime TRequetesPunition::DateExecutionEffective(uint32_t AProgrammation,
                                                    bool AAvecReport) const {
    // The report's date comes back cut to its day, while the programming's own date is returned as
    // stored. A caller that needs a whole day in both cases must truncate, as
    // InfosProgrammationRetenue does.
    if (AAvecReport && FProgrammations.EstReportee(AProgrammation))
        return DateDuReport(AProgrammation);
    return FProgrammations.GetDateExecution(AProgrammation);
}

uint32_t TRequetesPunition::PlaceExecutionEffective(uint32_t AProgrammation,
                                                    bool AAvecReport) const {
    uint32_t report;
    // Once a report number is found its place is final: a report without a place does not fall
    // back to the programming's own place.
    if (AAvecReport && FProgrammations.NumeroReportDeProgrammation(AProgrammation, report))
        return FReports.GetPlaceReport(report);
    return FProgrammations.GetPlaceExecution(AProgrammation);
}

uint32_t TRequetesPunition::LieuExecutionEffectif(uint32_t AProgrammation, bool AAvecReport) const {
    // A postponed programming whose report has no location answers 0 here, not the location first
    // planned.
    if (AAvecReport && FProgrammations.EstReportee(AProgrammation))
        return LieuDuReport(AProgrammation);
    return FProgrammations.GetNumeroLieuDossier(AProgrammation);
}

TDateTime TRequetesPunition::DateDuReport(uint32_t AProgrammation) const {
    uint32_t report;
    if (!FProgrammations.NumeroReportDeProgrammation(AProgrammation, report)) return 0;
    // The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes
    // 45000.
    return std::trunc(FReports.GetDateReport(report));
}

uint32_t TRequetesPunition::LieuDuReport(uint32_t AProgrammation) const {
    uint32_t report;
    if (!FProgrammations.NumeroReportDeProgrammation(AProgrammation, report)) return 0;
    const TypeReportPunition *r = FReports.Get(report);
    // The programming may carry a report number whose row is absent, hence the test on the
    // pointer.
    return r ? r->NumeroLieuDossier : 0;
}

TypeInfosProgrammationRetenue TRequetesPunition::InfosProgrammationRetenue(uint32_t AProgrammation,
                                                                           bool AForcer) const {
    TypeInfosProgrammationRetenue r;
    if (!FPunitions.EstProgrammable(FProgrammations.GetNumeroPunition(AProgrammation))) return r;
    // The programming's own date is tested, not the report's: without AForcer, an undated
    // programming stays empty even when it is postponed.
    if (!(FProgrammations.GetDateExecution(AProgrammation) > 0) && !AForcer) return r;
    r.Date = std::trunc(DateExecutionEffective(AProgrammation, true));
    r.PlaceDebut = PlaceExecutionEffective(AProgrammation, true);
    r.Duree = FProgrammations.GetDureeExecution(AProgrammation);
    // Leave before any arithmetic, since the none value would otherwise be taken for a place
    // number of over four billion. The day and duration set above are kept for the caller.
    if (r.PlaceDebut == PlaceDuJourAucune) return r;
    // The start is the first start time of the grid plus the length of the places before this one:
    // with a first start at 8:00 and 60-minute places, place 3 starts at 11:00.
    r.HoraireDebut =
        FLibellesHoraires.GetHoraire(H_Debut, 0) + FGrille.DureeDePlaces(double(r.PlaceDebut));
    // The end is kept within the day: 60 minutes from 23:30 would reach 24:30, above 1.0 as a
    // time, so HoraireFinMaximal is used. Only the end time is capped; the duration and the end
    // place below still use the full length.
    r.HoraireFin = std::min(r.HoraireDebut + r.Duree.Valeur, HoraireFinMaximal);
    const uint32_t placesParJour = FGrille.GetPlacesParJour();
    r.PlaceFin = r.PlaceDebut;
    // Places of the day run from 0 to placesParJour - 1, so a start equal to placesParJour lies
    // just past the grid.
    r.HorsGrille = r.PlaceDebut == placesParJour;
    const uint32_t minutesParPlace = FGrille.GetDureePlaceEnMinutes();
    // A zero duration leaves PlaceFin on PlaceDebut, and the test on minutesParPlace protects the
    // division below.
    if (r.Duree.Valeur > 0 && minutesParPlace > 0) {
        const int64_t minutes = r.Duree.DureeEnUnites(1440);
        // Rounded up, because a place that is only partly used is still occupied: 50 minutes in
        // 30-minute places gives (50 + 29) / 30 = 2, and exactly 60 minutes also gives 2.
        const int64_t places = (minutes + minutesParPlace - 1) / minutesParPlace;
        if (places >= 1) {
            // The end place is inclusive, hence the - 1. It is not brought back into the grid but
            // flagged: with 10 places a day, a start at 9 lasting 2 places gives PlaceFin 10 and
            // HorsGrille true.
            r.PlaceFin = uint32_t(r.PlaceDebut + places - 1);
            r.HorsGrille = r.HorsGrille || r.PlaceFin >= placesParJour;
        }
    }
    return r;
}

// --- programmings over a period ---

TypeEnsembleCardinal TRequetesPunition::ProgrammationsEntre(TDateTime ADebut, TDateTime AFin,
                                                            TypeGenresPunition AGenres) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : FProgrammations.ProgrammationsEntreJours(ADebut, AFin)) {
        const TypeProgrammationPunition &p = *FProgrammations.Get(n);
        const TypePunition *punition = FPunitions.Get(p.NumeroPunition);
        // Postponed rows are left to the second loop; kept here, they would also count on the day
        // they were moved away from. Rows whose punishment is absent are dropped.
        if (!punition || p.NumeroReportPunition != 0) continue;
        // An empty set means no filter, so it must be tested first; Contient alone would reject
        // every genre.
        if (!AGenres.EstVide() &&
            !AGenres.Contient(FNatures.GenrePunitionLu(punition->NumeroNaturePunition)))
            continue;
        resultat.Add(n);
    }
    // A postponed programming counts under its report's day, whatever its genre.
    for (const uint32_t report : FReports.ReportsEntreDates(ADebut, AFin))
        if (const uint32_t n = FProgrammations.ProgrammationDeReport(report)) resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal
TRequetesPunition::ProgrammationsDeLEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                               TypeGenresPunition AGenres) const {
    TypeEnsembleCardinal resultat;
    // The punishment is looked up again because rows that came in through a report were not
    // checked for one in ProgrammationsEntre. Without this test, an absent punishment could be
    // compared with AEleve through a default pupil number.
    for (const uint32_t n : ProgrammationsEntre(ADebut, AFin, AGenres).Items())
        if (const TypeProgrammationPunition *p = FProgrammations.Get(n);
            p && FPunitions.Get(p->NumeroPunition) &&
            FPunitions.GetNumeroEleve(p->NumeroPunition) == AEleve)
            resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal TRequetesPunition::ProgrammationsDeLEleveSurHoraire(
    uint32_t AEleve, TDateTime ADate, TDateTime AHeureDebut, TDateTime AHeureFin) const {
    TypeEnsembleCardinal resultat;
    // The same date serves as both bounds, giving a single day. The genres restrict only
    // unpostponed rows, so a postponed one of another genre can still arrive here and has to pass
    // the EstProgrammable test.
    for (const uint32_t n :
         ProgrammationsDeLEleveEntre(AEleve, ADate, ADate, {GP_Retenues, GP_TIG, GP_Autre})
             .Items()) {
        if (!FPunitions.EstProgrammable(FProgrammations.GetNumeroPunition(n))) continue;
        const TypeInfosProgrammationRetenue infos = InfosProgrammationRetenue(n, false);
        // Both comparisons are strict, so ranges that merely touch do not overlap: a detention
        // from 10:00 to 11:00 is kept for 10:30 to 11:30 but not for 11:00 to 12:00.
        if (infos.EstProgrammee() && infos.HoraireFin > AHeureDebut &&
            infos.HoraireDebut < AHeureFin)
            resultat.Add(n);
    }
    return resultat;
}

TypeEnsembleCardinal
TRequetesPunition::ProgrammationsSurveillees(const TypeIndividuAuteur &AIndividu, TDateTime ADebut,
                                             TDateTime AFin) const {
    TypeEnsembleCardinal resultat;
    // Other kinds of author must leave here, since the choices below treat whoever is not staff as
    // a teacher and would look up the number in the wrong table.
    if (!AIndividu.EstUnPersonnel() && !AIndividu.EstUnProfesseur()) return resultat;
    const bool personnel = AIndividu.EstUnPersonnel();
    const TCardinalDynArray programmations =
        personnel ? FProgrammations.ProgrammationsDePersonnelSurveillant(AIndividu.Numero)
                  : FProgrammations.ProgrammationsDeProfesseurSurveillant(AIndividu.Numero);
    for (const uint32_t n : programmations) {
        const TypeProgrammationPunition &p = *FProgrammations.Get(n);
        // Both bounds are included. A postponed row is skipped even if its old date fits, because
        // the supervisor named on the report replaces the one named here.
        if (p.NumeroReportPunition == 0 && ADebut <= p.DateExecution && p.DateExecution <= AFin)
            resultat.Add(n);
    }
    const TCardinalDynArray reports =
        personnel ? FReports.ReportsDePersonnelSurveillant(AIndividu.Numero)
                  : FReports.ReportsDeProfesseurSurveillant(AIndividu.Numero);
    for (const uint32_t report : reports) {
        const double date = FReports.GetDateReport(report);
        // The report's supervisor and date decide alone, so the programmings tied to it are added
        // without looking at their own date or supervisor.
        if (ADebut <= date && date <= AFin)
            resultat.Add(std::span<const uint32_t>(FProgrammations.ProgrammationsDeReport(report)));
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesPunition::ProgrammationsDeNature(uint32_t ANature) const {
    TypeEnsembleCardinal resultat;
    // Programmings carry no nature of their own, so the path goes through the punishments. No date
    // or postponement filter applies.
    for (const uint32_t punition : FPunitions.PunitionsDeNature(ANature))
        resultat.Add(std::span<const uint32_t>(FProgrammations.ProgrammationsDePunition(punition)));
    return resultat;
}

// --- durations and exclusions from course ---

int32_t TRequetesPunition::DureePunitionEnMinutes(uint32_t APunition) const {
    const TypePunition *p = FPunitions.Get(APunition);
    if (!p) return 0;
    // For an exclusion, DureePunition counts places and must be multiplied by the length of one: 2
    // places of 55 minutes give 110. For other genres the stored number is already in minutes.
    if (FNatures.EstDeGenre(p->NumeroNaturePunition, GP_ExclusionCours))
        return int32_t(p->DureePunition) * TypeDuree{FGrille.GetDureePlace()}.DureeEnUnites(1440);
    return int32_t(p->DureePunition);
}

TypeInfosCoursDEleve TRequetesPunition::InfosCoursDeLEleveALaPlace(uint32_t AEleve,
                                                                   uint32_t APlaceAnnuelle) const {
    TypeInfosCoursDEleve r;
    int32_t semaine = 0;
    bool trouve = false;
    FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(APlaceAnnuelle), semaine, trouve);
    // Week 0 means that the year place belongs to no week, so no course can be sought.
    if (semaine == 0) return r;
    r.Cours = FCoursDEleve.CoursDeLEleveALaPlace(AEleve, int32_t(APlaceAnnuelle));
    // The course found may have no row in the table. Cours is then put back to 0, so that a caller
    // such as NombreDePlacesJusquALaFinDuCours can read the slot of any nonzero course.
    if (r.Cours == 0 || !FCours.Get(r.Cours)) {
        r.Cours = 0;
        return r;
    }
    // The domain is limited to this one week, so that the subject and teachers are those of that
    // week and not of the course's whole span.
    const TypeDomaine domaine = DomaineDeSemaine(semaine);
    r.Matiere =
        FCoursDEleve.MatiereDuCoursPourEleve(r.Cours, AEleve, domaine, GAEV_SansImportance, false);
    TypeEnsemblesRessources ressources;
    FCoursDEleve.RessourcesDuCoursPourEleve(TypeGenreRessource::Professeur, false, r.Cours, AEleve,
                                            domaine, false, GAEV_SansImportance, ressources);
    const TypeEnsembleCardinal &professeurs = ressources[TypeGenreRessource::Professeur];
    // Staff are sought only when the course has no teacher at all. A course with just placeholder
    // teachers therefore ends with both Professeur and Personnel at 0.
    if (professeurs.Count() == 0) {
        FCoursDEleve.RessourcesDuCoursPourEleve(TypeGenreRessource::Personnel, false, r.Cours,
                                                AEleve, domaine, false, GAEV_SansImportance,
                                                ressources);
        const TypeEnsembleCardinal &personnels = ressources[TypeGenreRessource::Personnel];
        if (personnels.Count() > 0) r.Personnel = personnels.GetVal(0);
        return r;
    }
    // The two reserved placeholder teachers are not real teachers.
    for (const uint32_t n : professeurs.Items())
        if (FProfesseurs.EstProfesseurReel(n)) {
            r.Professeur = n;
            break;
        }
    return r;
}

uint32_t TRequetesPunition::NombreDePlacesJusquALaFinDuCours(uint32_t AEleve,
                                                             uint32_t APlaceAnnuelle,
                                                             TypeInfosCoursDEleve &AInfos) const {
    // Reset first, so that the early return on an empty course table does not leave a previous
    // call's values in the caller's variable.
    AInfos = {};
    if (FCours.NombreArticles() == 0) return 1;
    AInfos = InfosCoursDeLEleveALaPlace(AEleve, APlaceAnnuelle);
    if (AInfos.Cours == 0) return 1;
    int32_t semaine = 0;
    bool trouve = false;
    const int64_t p = FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(APlaceAnnuelle), semaine, trouve);
    const TypePlaceEtDuree pd = FCours.GetPlaceEtDuree(AInfos.Cours);
    // Both sides are places of the cycle, not of the year. A course at place 20 lasting 4 ends
    // before 24, so from place 22 there remain 24 - 22 = 2 places, the current one included.
    const int64_t reste = int64_t(pd.Place) + int64_t(pd.Duree) - p;
    return reste >= 1 ? uint32_t(reste) : 1;
}

uint32_t TRequetesPunition::ExclusionDeCoursPendantLeCours(uint32_t AEleve, uint32_t ACours,
                                                           int32_t ASemaine) const {
    if (AEleve == 0 || ACours == 0 || ASemaine == 0) return 0;
    const TypePlaceEtDuree pd = FCours.GetPlaceEtDuree(ACours);
    // Without a duration, the last place computed below would fall before the first.
    if (pd.Duree == 0) return 0;
    const uint32_t a = uint32_t(FPlaces.PlaceAnnuelleDePlace(int32_t(pd.Place), ASemaine));
    // The last place is inclusive: place 20 with duration 4 spans 20 to 23. Each end is converted
    // to a year place for the given week, which is the unit exclusions are searched in.
    const uint32_t b =
        uint32_t(FPlaces.PlaceAnnuelleDePlace(int32_t(pd.Place + pd.Duree - 1), ASemaine));
    const TCardinalDynArray exclusions = FPunitions.ExclusionsCoursDEleveSurPlaces(AEleve, a, b);
    return exclusions.isEmpty() ? 0 : exclusions.first();
}

uint32_t TRequetesPunition::ExclusionDeCoursALaPlace(uint32_t AEleve, uint32_t APlaceAnnuelle,
                                                     bool &ACouvre) const {
    ACouvre = false;
    int32_t semaine = 0;
    bool trouve = false;
    FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(APlaceAnnuelle), semaine, trouve);
    if (semaine == 0 || AEleve == 0) return 0;
    // When the pupil has a course, its answer is final, even 0: the search by day further down
    // serves only places outside a course.
    if (const uint32_t cours =
            FCoursDEleve.CoursDeLEleveALaPlace(AEleve, int32_t(APlaceAnnuelle))) {
        const uint32_t n = ExclusionDeCoursPendantLeCours(AEleve, cours, semaine);
        // An exclusion found in the slot need not hold the place asked about. In a course over
        // places 20 to 23, one asked at 20 for 2 places holds 20 and 21, so at 22 its number is
        // returned with ACouvre false.
        if (const TypePunition *p = FPunitions.Get(n))
            ACouvre = PlaceDansDuree(APlaceAnnuelle, p->PlaceDemandee, p->DureePunition);
        return n;
    }
    // Outside a course: one asked at that very place, else one of that day covering it.
    const TCardinalDynArray exactes =
        FPunitions.ExclusionsCoursDEleveSurPlaces(AEleve, APlaceAnnuelle, APlaceAnnuelle);
    // Starting at the place is enough to cover it; the duration is not read.
    if (!exactes.isEmpty()) {
        ACouvre = true;
        return exactes.first();
    }
    const TDateTime jour = FPlaces.DateDePlaceAnnuelle(int32_t(APlaceAnnuelle));
    // Finds an exclusion begun earlier that day and still running: asked at 30 for 3 places, it
    // holds 30 to 32 and so covers 32.
    for (const uint32_t n : FPunitions.ExclusionsCoursDEleveALaDate(AEleve, jour)) {
        const TypePunition &p = *FPunitions.Get(n);
        if (PlaceDansDuree(APlaceAnnuelle, p.PlaceDemandee, p.DureePunition)) {
            ACouvre = true;
            return n;
        }
    }
    return 0;
}

bool TRequetesPunition::UnDesElevesExcluALaPlace(std::span<const uint32_t> AEleves,
                                                 int32_t AIndiceHaut, uint32_t APlaceAnnuelle,
                                                 bool AExigerCouverture) const {
    for (const uint32_t eleve : JusquA(AEleves, AIndiceHaut)) {
        bool couvre = false;
        // Without AExigerCouverture, an exclusion elsewhere in the same course is enough; with it,
        // the exclusion's own places must hold APlaceAnnuelle. The walk stops at the first pupil
        // who qualifies.
        if (ExclusionDeCoursALaPlace(eleve, APlaceAnnuelle, couvre) != 0 &&
            (!AExigerCouverture || couvre))
            return true;
    }
    return false;
}

// --- motives and incidents ---

bool TRequetesPunition::EstPunitionLieeAUnIncident(uint32_t APunition) const {
    return !FIncidentsSanctions.RelationsDeRessource(APunition, GRPS_Punition).isEmpty();
}

TypeEnsembleCardinal TRequetesPunition::MotifsDePunition(uint32_t APunition) const {
    const TypeEnsembleCardinal incidents =
        FIncidentsSanctions.IncidentsDeRessource(APunition, GRPS_Punition);
    // A single linked incident is enough to set aside the punishment's own motives, even when that
    // incident has none; the result is then empty. With several incidents, their motives are
    // merged.
    if (incidents.Count() == 0) return FMotifs.ObjetsDossierDeMesure(APunition, MD_Punition);
    TypeEnsembleCardinal resultat;
    for (const uint32_t incident : incidents.Items())
        resultat.Add(FMotifs.ObjetsDossierDeMesure(incident, MD_Incident));
    return resultat;
}

TypeListeCardinal TRequetesPunition::MotifsHistorisesDePunition(uint32_t APunition) const {
    TypeListeCardinal resultat;
    for (const uint32_t n : MotifsDePunition(APunition).Items())
        if (FObjets.GetHistorique(n)) resultat.Add(n);
    return resultat;
}

bool TRequetesPunition::UneDesPunitionsAUnMotifADossierObligatoire(
    std::span<const uint32_t> APunitions, int32_t AIndiceHaut) const {
    const auto punitions = JusquA(APunitions, AIndiceHaut);
    // An empty range answers false.
    return std::any_of(punitions.begin(), punitions.end(), [&](uint32_t APunition) {
        return PunitionAUnMotifADossierObligatoire(APunition);
    });
}

bool TRequetesPunition::PunitionAUnMotifADossierObligatoire(uint32_t APunition) const {
    // The array is held in a local because begin and end must come from the same one, which has to
    // live through the search.
    const TCardinalDynArray motifs = MotifsDePunition(APunition).Items();
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](uint32_t AObjet) { return FObjets.GetDossierObligatoire(AObjet); });
}

bool TRequetesPunition::PunitionAUnMotifPublie(uint32_t APunition) const {
    const TCardinalDynArray motifs = MotifsDePunition(APunition).Items();
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](uint32_t AObjet) { return FObjets.GetPublicationWeb(AObjet); });
}

TypeEnsembleCardinal TRequetesPunition::PunitionsDeMotif(uint32_t AObjet) const {
    // Reads only motives attached directly to punishments. It is not the inverse of
    // MotifsDePunition: a punishment that gets this motive through an incident is not found by
    // this link.
    return FMotifs.MesuresDObjetDossier(AObjet, MD_Punition);
}

TypeEnsembleCardinal
TRequetesPunition::PunitionsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                 TCardinalDynArray &AHorsAnnee) const {
    AHorsAnnee.clear();
    const TypeEnsembleCardinal punitions = PunitionsDeMotif(AObjet);
    for (const uint32_t n : punitions.Items())
        if (!FAnnee.EstDansAnnee(FPunitions.GetDateDemande(n))) AHorsAnnee.append(n);
    return punitions;
}

TDateTime TRequetesPunition::DatePunition(uint32_t APunition) const {
    const TypeEnsembleCardinal incidents =
        FIncidentsSanctions.IncidentsDeRessource(APunition, GRPS_Punition);
    // Only a single incident gives an unambiguous day, cut here to midnight. The punishment's own
    // date is returned as stored.
    if (incidents.Count() == 1) return std::trunc(FIncidents.GetDateHeure(incidents.GetVal(0)));
    return FPunitions.GetDateDemande(APunition);
}
