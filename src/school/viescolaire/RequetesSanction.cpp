/*
 * Answers questions about pupils' sanctions from tables and helper queries held by reference; the
 * query methods are const and store no result, so they can be called in any order. Exclusions
 * asked for between two year places become days with half-day sets, and each day goes through
 * SanctionDeLEleveDeGenreALaDate to ProgrammationCorrespond, which holds the date rules of each
 * genre. Conservatory measures are compared as ranges of year places instead, and
 * SanctionDeLEleveEntre joins the two results.
 */
#include "school/viescolaire/RequetesSanction.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/PlaceDuJour.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"
#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"
#include "school/viescolaire/RequetesIncident.h"
#include "school/viescolaire/Sanction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TypeDemiJournee Matin = TypeDemiJournee::Matin;
constexpr TypeDemiJournee ApresMidi = TypeDemiJournee::ApresMidi;
const TypeSetDemiJournee JourneeEntiere{Matin, ApresMidi};

// The order in which the exclusions of one day are looked for.
constexpr TypeGenreSanction GenresExclusionParJour[] = {
    GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive, GS_Autre_Exclusion,
    GS_ExclusionTemporaireClasse,        GS_ExclusionInternat,   GS_ExclusionDP};

} // namespace

TRequetesSanction::TRequetesSanction(TXiSanction &ASanctions, TParametresGrille &AGrille,
                                     TRequetesPlaces &APlaces,
                                     TXiRelationSanctionSanctionsPrecedentes &APrecedentes,
                                     TXiNatureSanction &ANatures,
                                     TXiRelationMesureDisciplinaireObjetDossier &AMotifs,
                                     TXiRelationIncidentSanction &AIncidentsSanctions,
                                     TXiObjetDossier &AObjets, TRequetesIncident &AIncidents,
                                     TXiProgrammationSanction &AProgrammations,
                                     TRequetesDatesCycles &ADatesCycles, TParametresAnnee &AAnnee)
    : FSanctions(ASanctions), FGrille(AGrille), FPlaces(APlaces), FPrecedentes(APrecedentes),
      FNatures(ANatures), FMotifs(AMotifs), FIncidentsSanctions(AIncidentsSanctions),
      FObjets(AObjets), FIncidents(AIncidents), FProgrammations(AProgrammations),
      FDatesCycles(ADatesCycles), FAnnee(AAnnee) {}

// --- programmings ---

bool TRequetesSanction::EstSanctionProgrammee(uint32_t ASanction) const {
    return !FProgrammations.ProgrammationsDeSanction(ASanction).isEmpty();
}

// Relies on the programmings coming in order of first day. An unprogrammed sanction gives 0, not
// an error, and SanctionsPrecedentesAvecSursis compares with that 0 untested.
TDateTime TRequetesSanction::DateDebutSanction(uint32_t ASanction) const {
    const TCardinalDynArray programmations = FProgrammations.ProgrammationsDeSanction(ASanction);
    return programmations.isEmpty()
               ? 0
               : std::trunc(FProgrammations.Get(programmations.first())->DateDebut);
}

TDateTime TRequetesSanction::DateFinSanction(uint32_t ASanction) const {
    const TCardinalDynArray programmations = FProgrammations.ProgrammationsDeSanction(ASanction);
    return programmations.isEmpty()
               ? 0
               : std::trunc(FProgrammations.Get(programmations.last())->DateFin);
}

// Cuts ADate to its day first, so a time on the last day still matches: 45010.75 becomes 45010 and
// falls within a programming ending on 45010.
uint32_t TRequetesSanction::ProgrammationDeSanctionALaDate(uint32_t ASanction,
                                                           TDateTime ADate) const {
    const TDateTime jour = std::trunc(ADate);
    for (const uint32_t n : FProgrammations.ProgrammationsDeSanction(ASanction)) {
        const TypeProgrammationSanction &p = *FProgrammations.Get(n);
        if (p.DateDebut <= jour && jour <= p.DateFin) return n;
    }
    return 0;
}

void TRequetesSanction::JoursDeSanction(uint32_t ASanction, bool AJoursOuvresSeulement,
                                        TDoubleDynArray &AJours) const {
    for (const uint32_t n : FProgrammations.ProgrammationsDeSanction(ASanction)) {
        const TypeProgrammationSanction &p = *FProgrammations.Get(n);
        // Both ends are included: 45000 to 45002 gives three days. Starting from a whole number
        // keeps every appended value a whole day.
        for (TDateTime jour = std::trunc(p.DateDebut); jour <= p.DateFin; jour += 1)
            if (!AJoursOuvresSeulement || FDatesCycles.EstDemiJourneeOuvree(jour, Matin) ||
                FDatesCycles.EstDemiJourneeOuvree(jour, ApresMidi))
                AJours.append(jour);
    }
}

TDoubleDynArray TRequetesSanction::JoursDeSanction(uint32_t ASanction,
                                                   bool AJoursOuvresSeulement) const {
    TDoubleDynArray jours;
    JoursDeSanction(ASanction, AJoursOuvresSeulement, jours);
    return jours;
}

// --- exclusions ---

TypeSetDemiJournee TRequetesSanction::DemiJourneeDePlace(uint32_t APlaceAnnuelle) const {
    return {FPlaces.DemiJourneeDePlace(int32_t(APlaceAnnuelle))};
}

// Tells whether one programming of ASanction covers ADate under the rules of AGenre. ASanction
// must exist, since its row is read without a test; SanctionDeLEleveDeGenreALaDate takes it from
// the pupil's index.
bool TRequetesSanction::ProgrammationCorrespond(TypeGenreSanction AGenre, uint32_t ASanction,
                                                TDateTime ADate,
                                                TypeSetDemiJournee ADemiJournees) const {
    const TypeSanction &s = *FSanctions.Get(ASanction);
    const bool demiJournee = s.NombreDeJours == 0.5f;
    const bool autreDemiJournee = !(TypeSetDemiJournee{s.DemiJourneeDebut} == ADemiJournees);
    for (const uint32_t n : FProgrammations.ProgrammationsDeSanction(ASanction)) {
        const TypeProgrammationSanction &p = *FProgrammations.Get(n);
        const TDateTime debut = std::trunc(p.DateDebut), fin = std::trunc(p.DateFin);
        switch (AGenre) {
        // The end is not read: a final exclusion starting on 45000 still matches on 45100. A start
        // below 1 counts as no date.
        case GS_ExclusionDefinitive:
            if (debut >= 1 && ADate >= debut) return true;
            break;
        case GS_Autre_Exclusion:
        case GS_ExclusionInternat:
        case GS_ExclusionDP:
            // Dates below 1 count as unset and do not match. An empty half-day set lifts the
            // half-day filter here, so a morning-only sanction matches {} and {Matin, ApresMidi}
            // but not {ApresMidi}.
            if (debut >= 1 && ADate >= debut && fin > 0 && fin >= ADate &&
                !(ADemiJournees != JourneeEntiere && !ADemiJournees.EstVide() && demiJournee &&
                  autreDemiJournee))
                return true;
            break;
        case GS_ExclusionTemporaireEtablissement:
        case GS_ExclusionTemporaireClasse:
        case GS_Responsabilisation:
            // Unlike the group above, an empty half-day set does not lift the filter: a half-day
            // sanction then fails, while one of another length is judged on its dates alone.
            if (debut <= ADate && ADate <= fin &&
                !(ADemiJournees != JourneeEntiere && demiJournee && autreDemiJournee))
                return true;
            break;
        // Genres without a date rule, such as conservatory measures, do not match here;
        // MesuresConservatoiresEntre handles those.
        default: return false;
        }
    }
    return false;
}

uint32_t TRequetesSanction::SanctionDeLEleveDeGenreALaDate(uint32_t AEleve,
                                                           TypeGenreSanction AGenre,
                                                           TDateTime ADate,
                                                           TypeSetDemiJournee ADemiJournees) const {
    for (const uint32_t s : FSanctions.SanctionsDEleve(AEleve)) {
        const TypeNatureSanction *nature = FNatures.Get(FSanctions.Get(s)->NumeroNatureSanction);
        if (nature && nature->GenreSanction == AGenre &&
            ProgrammationCorrespond(AGenre, s, ADate, ADemiJournees))
            return s;
    }
    return 0;
}

// Asks for each day of the range with its own half-day set. The first genre that hits ends the
// day, so a pupil under two exclusions of different genres on one day yields just the one listed
// earlier in GenresExclusionParJour.
TypeEnsembleCardinal
TRequetesSanction::SanctionsDeLEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceA, uint32_t APlaceB,
                                                bool APremiereSeulement,
                                                TypeGenresSanction AGenres) const {
    TypeEnsembleCardinal resultat;
    const TDateTime premier =
        std::trunc(FPlaces.DateDePlaceAnnuelle(int32_t(std::min(APlaceA, APlaceB))));
    const TDateTime dernier =
        std::trunc(FPlaces.DateDePlaceAnnuelle(int32_t(std::max(APlaceA, APlaceB))));
    // The half-days of the ends come from the places as given: callers pass A <= B.
    const TypeSetDemiJournee demiA = DemiJourneeDePlace(APlaceA),
                             demiB = DemiJourneeDePlace(APlaceB);
    // Half-days of the first day. From an afternoon place on Monday to a morning place on
    // Wednesday, Monday gets {ApresMidi}, Tuesday both and Wednesday {Matin}; two places on one
    // day use the union of their own half-days.
    TypeSetDemiJournee demiJournees =
        premier != dernier ? demiA + TypeSetDemiJournee{ApresMidi} : demiA + demiB;
    for (TDateTime jour = premier; jour <= dernier; jour += 1) {
        for (const TypeGenreSanction genre : GenresExclusionParJour) {
            if (!AGenres.EstVide() && !AGenres.Contient(genre)) continue;
            if (const uint32_t s =
                    SanctionDeLEleveDeGenreALaDate(AEleve, genre, jour, demiJournees)) {
                resultat.Add(s);
                if (APremiereSeulement) return resultat;
                break;
            }
        }
        // Prepares the set for the next turn of the loop, hence the comparison with jour + 1.
        demiJournees = jour + 1 == dernier ? demiB + TypeSetDemiJournee{Matin} : JourneeEntiere;
    }
    return resultat;
}

uint32_t TRequetesSanction::SanctionDeLEleveEntre(uint32_t AEleve, uint32_t APlaceA,
                                                  uint32_t APlaceB,
                                                  TypeGenresSanction AGenres) const {
    TypeEnsembleCardinal sanctions =
        SanctionsDeLEleveEntrePlaces(AEleve, APlaceA, APlaceB, true, AGenres);
    // The day walk does not look for conservatory measures, so they are added here. An empty
    // AGenres stands for all the exclusions but does not contain this genre, so it brings no
    // measure.
    if (AGenres.Contient(GS_MesureConservatoire))
        sanctions.Add(MesuresConservatoiresEntre(AEleve, APlaceA, APlaceB));
    return sanctions.Count() > 0 ? sanctions.GetVal(0) : 0;
}

TypeEnsembleCardinal TRequetesSanction::MesuresConservatoiresEntre(uint32_t AEleve,
                                                                   uint32_t APlaceA,
                                                                   uint32_t APlaceB) const {
    TypeEnsembleCardinal resultat;
    const int64_t a = APlaceA, b = APlaceB;
    for (const uint32_t s : FSanctions.SanctionsDEleveDeGenre(AEleve, GS_MesureConservatoire)) {
        // A measure without a first place starts with its first day.
        const uint32_t placeDuJour = FSanctions.Get(s)->PlaceDebutMesureConservatoire;
        const int64_t p1 = int64_t(FPlaces.PremierePlaceAnnuelleDeDate(DateDebutSanction(s))) +
                           (placeDuJour == PlaceDuJourAucune ? 0 : int64_t(placeDuJour));
        // The last day counts up to its last place. With 10 places a day and a day starting at
        // 100, a measure that begins at place 4 and ends the same day covers 104 to 109.
        const int64_t p2 = int64_t(FPlaces.PremierePlaceAnnuelleDeDate(DateFinSanction(s))) +
                           int64_t(FGrille.GetPlacesParJourMoins1());
        // Two ranges overlap when either one starts inside the other. For a measure on 104 to 109,
        // asking 100 to 105 meets the first test, 106 to 120 the second, and 100 to 103 neither.
        if ((a <= p1 && p1 <= b) || (p1 <= a && a <= p2)) resultat.Add(s);
    }
    return resultat;
}

uint32_t TRequetesSanction::MesureConservatoireDuJour(uint32_t AEleve, TDateTime ADate,
                                                      TypeSetDemiJournee &ADemiJournees) const {
    ADemiJournees.Vider();
    const int64_t premiere = FPlaces.PremierePlaceAnnuelleDeDate(ADate);
    // A negative place is taken as no place for that date; cast to unsigned below, it would become
    // a huge one.
    if (premiere < 0) return 0;
    const TypeEnsembleCardinal mesures = MesuresConservatoiresEntre(
        AEleve, uint32_t(premiere), uint32_t(premiere + FGrille.GetPlacesParJourMoins1()));
    if (mesures.Count() == 0) return 0;
    const uint32_t s = mesures.GetVal(0);
    const uint32_t placeDuJour = FSanctions.Get(s)->PlaceDebutMesureConservatoire;
    // Just the first day can be a half day. If the grid splits the day at place 5, a start at
    // place 6 gives {ApresMidi} on that day, and a start at place 3 gives both halves.
    ADemiJournees = DateDebutSanction(s) == std::trunc(ADate) && placeDuJour != PlaceDuJourAucune &&
                            placeDuJour >= FGrille.GetPlaceDemiJourneeAbsence()
                        ? TypeSetDemiJournee{ApresMidi}
                        : JourneeEntiere;
    return s;
}

// --- suspended sanctions ---

TypeEnsembleCardinal
TRequetesSanction::SanctionsPrecedentesAvecSursis(uint32_t ASanction, float &ATotal,
                                                  bool AStockeesSeulement) const {
    TypeEnsembleCardinal resultat;
    ATotal = 0;
    const TypeSanction *sanction = FSanctions.Get(ASanction);
    if (!AStockeesSeulement && sanction && FSanctions.EstExclusion(ASanction, false)) {
        const TypeGenreSanction genre = FSanctions.GetGenreSanction(ASanction);
        const TDateTime debut = DateDebutSanction(ASanction);
        for (const uint32_t n : FSanctions.SanctionsDEleve(sanction->NumeroEleve)) {
            const TypeSanction &s = *FSanctions.Get(n);
            if (s.DureeSursis <= 0 || FSanctions.GetGenreSanction(n) != genre) continue;
            // Earlier means an older request date, or the same date and a lower number. The strict
            // comparison also keeps ASanction from preceding itself.
            if (!(s.DateDemande < sanction->DateDemande ||
                  (s.DateDemande == sanction->DateDemande && n < ASanction)))
                continue;
            // An end of 0 sets no limit, and a suspension ending on the very day the new sanction
            // starts still counts. If ASanction has no programming, debut is 0 and no positive end
            // date rules a suspension out.
            if (s.DateDeFinDeSursis != 0 && s.DateDeFinDeSursis < debut) continue;
            // A relation recorded with ASanction itself also excludes n. Once its relations are
            // stored, the search can therefore come back empty, and the block below reads them
            // instead.
            if (!FPrecedentes.RelationsDeSanctionPrecedente(n).isEmpty()) continue;
            resultat.Add(n);
            ATotal += s.DureeSursis;
        }
    }
    // ATotal is still 0 here, as no sanction was added, so it sums the stored ones alone: 2 days
    // and 1.5 days give 3.5. A relation to a sanction that cannot be found is passed over.
    if (resultat.Count() == 0)
        for (const uint32_t n : FPrecedentes.SanctionsPrecedentes(ASanction).Items())
            if (const TypeSanction *s = FSanctions.Get(n)) {
                resultat.Add(n);
                ATotal += s->DureeSursis;
            }
    return resultat;
}

// --- motives ---

bool TRequetesSanction::EstSanctionLieeAUnIncident(uint32_t ASanction) const {
    return !FIncidentsSanctions.RelationsDeRessource(ASanction, GRPS_Sanction).isEmpty();
}

// Incident motives replace the sanction's own instead of joining them: once an incident is linked,
// motives attached directly are not read.
TypeEnsembleCardinal TRequetesSanction::MotifsDeSanction(uint32_t ASanction) const {
    const TCardinalDynArray incidents =
        FIncidentsSanctions.IncidentsDeRessource(ASanction, GRPS_Sanction).Items();
    if (!incidents.isEmpty())
        return FIncidents.MotifsDIncidents(incidents, int32_t(incidents.size()) - 1);
    return FMotifs.ObjetsDossierDeMesure(ASanction, MD_Sanction);
}

TypeListeCardinal TRequetesSanction::MotifsHistorisesDeSanction(uint32_t ASanction) const {
    TypeListeCardinal resultat;
    for (const uint32_t n : MotifsDeSanction(ASanction).Items())
        if (FObjets.GetHistorique(n)) resultat.Add(n);
    return resultat;
}

bool TRequetesSanction::SanctionAUnMotifPublie(uint32_t ASanction) const {
    const TCardinalDynArray motifs = MotifsDeSanction(ASanction).Items();
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](uint32_t AObjet) { return FObjets.GetPublicationWeb(AObjet); });
}

// Follows direct links alone, so it is not the reverse of MotifsDeSanction: a sanction tied to a
// motive just through an incident is not found here.
TypeEnsembleCardinal TRequetesSanction::SanctionsDeMotif(uint32_t AObjet) const {
    return FMotifs.MesuresDObjetDossier(AObjet, MD_Sanction);
}

TypeEnsembleCardinal
TRequetesSanction::SanctionsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                 TCardinalDynArray &AHorsAnnee) const {
    // The caller's list is emptied, then filled with a subset of the returned set, which keeps the
    // sanctions outside the year too.
    AHorsAnnee.clear();
    const TypeEnsembleCardinal sanctions = SanctionsDeMotif(AObjet);
    for (const uint32_t n : sanctions.Items())
        if (!FAnnee.EstDansAnnee(FSanctions.GetDateDemande(n))) AHorsAnnee.append(n);
    return sanctions;
}
