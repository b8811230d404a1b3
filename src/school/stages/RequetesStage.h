#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/stages/GenreNatureStage.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreRessource.h"
#include "school/types/ListeIntervalDateTime.h"

#include <cstdint>
#include <span>

class TDetailsJournee;
class TParametresAnnee;
class TRequetesBulletin;
class TRequetesClasse;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAnneePrecedente;
class TXiDatesSession;
class TXiDatesStage;
class TXiEleve;
class TXiEntreprise;
class TXiMaitreDeStage;
class TXiOffreDeStage;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageMaitreDeStage;
class TXiStage;
class TXiSuiviStage;

// Where an internship stands at a date.
enum TypeEtatStage : uint8_t {
    ES_AVenir,     // before its first period, or without period
    ES_EnCours,    // within a period or between two
    ES_Interrompu, // broken off
    ES_Termine,    // after its last period, or of no session of this year
    ES_EleveSorti, // its pupil had left the school before it began
};
using TypeEtatsStage = TEnsembleDe<TypeEtatStage, ES_AVenir, ES_EleveSorti>;

// What the absence queries, the internship and company services and the windows ask about
// pupils' internships beyond a row read. An internship's periods are the period rows of kind
// GNS_Stage; "the year" is the current school year. Comparisons by day look at whole days
// only. An absent internship, pupil or company answers 0, false or empty; an absent
// internship's state is ES_EleveSorti.
class TRequetesStage : public TRequetesViVUR {
    TAV_CLASSE(TRequetesStage, TRequetesViVUR)
public:
    TRequetesStage(TXiStage &AStages, TXiRelationStageMaitreDeStage &AMaitresDesStages,
                   TXiDatesStage &ADates, TRequetesEleve &ARequetesEleve, TRequetesPlaces &APlaces,
                   TXiRelationSessionDeStageRessource &ARessources, TXiEleve &AEleves,
                   TParametresAnnee &AAnnee, TRequetesGroupe &AGroupes,
                   TRequetesBulletin &ABulletins, TRequetesClasse &AClasses,
                   TXiOffreDeStage &AOffres, TXiDatesSession &ADatesSessions,
                   TXiAnneePrecedente &AAnnees, TXiSuiviStage &ASuivis, TXiMaitreDeStage &AMaitres,
                   TXiEntreprise &AEntreprises, TRequetesRessource &ARequetesRessource)
        : FStages(AStages), FMaitresDesStages(AMaitresDesStages), FDates(ADates),
          FRequetesEleve(ARequetesEleve), FPlaces(APlaces), FRessources(ARessources),
          FEleves(AEleves), FAnnee(AAnnee), FGroupes(AGroupes), FBulletins(ABulletins),
          FClasses(AClasses), FOffres(AOffres), FDatesSessions(ADatesSessions), FAnnees(AAnnees),
          FSuivis(ASuivis), FMaitres(AMaitres), FEntreprises(AEntreprises),
          FRequetesRessource(ARequetesRessource) {}

    // --- periods and dates ---
    // The periods of the internship or offer, by ascending end; with ADansLAnnee only those
    // meeting the year, as stored.
    TypeListeIntervalDatetime PeriodeValiditeDeTypeNatureEtNumero(TypeGenreNatureStage AGenre,
                                                                  uint32_t ANumero,
                                                                  bool ADansLAnnee) const;
    // The same within the school year beginning in the calendar year AAnnee (a previous
    // year's row, the current year, or else the year after the current one), each period
    // cut to that year's bounds.
    TypeListeIntervalDatetime
    PeriodeValiditeDeTypeNatureEtNumeroDansLAnneeScolaire(TypeGenreNatureStage AGenre,
                                                          uint32_t ANumero, int32_t AAnnee) const;
    // The start of the earliest period; bounded, of the earliest one ending in or after the
    // year, brought into the year. 0 without period.
    TDateTime DateDebutDeTypeNatureEtNumero(TypeGenreNatureStage AGenre, uint32_t ANumero,
                                            bool ABornee) const;
    // The end of the latest period, brought into the year when bounded; 0 without period.
    TDateTime DateFinDeTypeNatureEtNumero(TypeGenreNatureStage AGenre, uint32_t ANumero,
                                          bool ABornee) const;
    TDateTime DateDebutDeStage(uint32_t AStage, bool ABornee) const {
        return DateDebutDeTypeNatureEtNumero(GNS_Stage, AStage, ABornee);
    }
    TDateTime DateFinDeStage(uint32_t AStage, bool ABornee) const {
        return DateFinDeTypeNatureEtNumero(GNS_Stage, AStage, ABornee);
    }
    // Whether the internship counts: an earlier year's one always; otherwise when its pupil
    // had not left the school at its start (today without start), or, with AVerifierFin,
    // left after the day of its end.
    bool StagePrisEnCompte(uint32_t AStage, bool ADansLAnnee, bool AVerifierFin) const;
    TypeEtatStage EtatDuStageALaDate(uint32_t AStage, TDateTime ADate) const;
    // The session's internships whose state today is in the set.
    TCardinalDynArray StagesDeSessionSelonEtats(uint32_t ASession, TypeEtatsStage AEtats) const;
    // Upcoming, in progress or finished today.
    TCardinalDynArray StagesCourantsDeSession(uint32_t ASession) const;
    // Those not interrupted today, in the pupil's order.
    TCardinalDynArray StagesNonInterrompusDeLEleve(uint32_t AEleve) const;

    // --- presence of a pupil ---
    // Within the year, any internship of a session is active; at another date, one with a
    // period of that date's school year holding the date's day.
    bool EstStageActifALaDate(TDateTime ADate, uint32_t AStage) const;
    // Whether one of the pupil's active internships has a period holding the date-time; the
    // half-days are then both.
    bool EstEleveEnStageALaDate(uint32_t AEleve, TDateTime ADate,
                                TypeSetDemiJournee &ADemiJournees) const;
    // In the pupil's order, those with a period meeting [ADebut, AFin].
    TCardinalDynArray StagesDeLEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                               TDateTime AFin) const;
    bool EstEleveEnStageEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
        return !StagesDeLEleveEntreDates(AEleve, ADebut, AFin).isEmpty();
    }
    // Clears ADetails, then stores for each date of the places' days within a period of the
    // year the half-days the weekly schedule works on that weekday. Nothing happens
    // without details or for an absent internship.
    void DemiJourneesDeStage(uint32_t AStage, int32_t APremierePlace, int32_t ADernierePlace,
                             TDetailsJournee *ADetails) const;
    // Whether one of the pupil's internships holds a worked half-day that the places cover.
    bool EstEleveEnStageEntrePlaces(uint32_t AEleve, int32_t APremierePlace,
                                    int32_t ADernierePlace) const;

    // --- bounds for a change of a pupil's resources ---
    // Over the internships' periods not after AFin whose pupil is not in the resource over
    // them (resource 0: none is), the latest end; 0 when none.
    TDateTime DerniereFinDePeriode(std::span<const uint32_t> AStages, TypeGenreRessource AGenre,
                                   uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
    // The earliest start on or after ADebut of such periods; DateInfinie when none.
    TDateTime PremierDebutDePeriode(std::span<const uint32_t> AStages, TypeGenreRessource AGenre,
                                    uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
    // Over the pupil's internships of the sessions linked to the resource, and for a class
    // also to the groups its pupils were in while in it between the dates.
    TDateTime DerniereFinDePeriodeDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                TypeGenreRessource AGenre, TDateTime ADebut,
                                                TDateTime AFin) const {
        return BorneDansRessource(AEleve, ARessource, AGenre, ADebut, AFin, true);
    }
    TDateTime PremierDebutDePeriodeDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                 TypeGenreRessource AGenre, TDateTime ADebut,
                                                 TDateTime AFin) const {
        return BorneDansRessource(AEleve, ARessource, AGenre, ADebut, AFin, false);
    }
    // Over all the pupil's internships.
    TDateTime DerniereFinDePeriodeDeLEleve(uint32_t AEleve, uint32_t ARessource,
                                           TypeGenreRessource AGenre, TDateTime ADebut,
                                           TDateTime AFin) const;
    TDateTime PremierDebutDePeriodeDeLEleve(uint32_t AEleve, uint32_t ARessource,
                                            TypeGenreRessource AGenre, TDateTime ADebut,
                                            TDateTime AFin) const;

    // --- sessions and resources ---
    // True for session 0; otherwise whether the pupil's class of the year, or one of his
    // groups today, holds him over the session's dates and is linked to the session.
    bool EstEleveConcerneParSession(uint32_t AEleve, uint32_t ASession) const;
    // The session's internships whose pupil is in the resource over the year.
    TCardinalDynArray StagesDeSessionDansRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                                   uint32_t ARessource) const;
    // The sessions of the pupil's internships with a period meeting one of the intervals,
    // whose resources of that kind share one with ARessources.
    TypeEnsembleCardinal
    SessionsDeLEleveSurRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                  const TypeEnsembleCardinal &ARessources,
                                  std::span<const TypeIntervalDateTime> AIntervalles) const;
    // 2 for an absent link; 0 when all the resource's pupils with internships have left;
    // otherwise 2 when one of the session's internships has its pupil in the resource, else 1.
    uint8_t EtatRelationSessionRessource(uint32_t ARelation) const;
    // Whether some pupil of the resource has an internship of this year and none of them is
    // in the school now.
    bool TousElevesEnStageSortis(TypeGenreRessource AGenre, uint32_t ARessource) const;
    // Each resource linked to the session, once for every class of it that has a main
    // teacher.
    TypeListeGenreRessourceEtNumero
    RessourcesDeSessionAvecProfesseurPrincipal(uint32_t ASession) const;
    // The pupils of the class over the year with a current internship of the session.
    TypeEnsembleCardinal ElevesDeClasseEnStageDansSession(uint32_t ASession,
                                                          uint32_t AClasse) const;

    // --- companies, offers and internship masters ---
    // Filters: session 0 all, 1 earlier years', 2 this year's; interruption 0 all,
    // 1 interrupted, 2 not; relevance 0 all, 1 counted (StagePrisEnCompte), 2 not.
    TCardinalDynArray StagesDeLEntreprise(uint32_t AEntreprise, int32_t AFiltreSession,
                                          int32_t AFiltreInterruption,
                                          int32_t AFiltrePertinence) const;
    int32_t NombreDeStagesDeLEntreprise(uint32_t AEntreprise, int32_t AFiltreSession,
                                        int32_t AFiltreInterruption,
                                        int32_t AFiltrePertinence) const {
        return int32_t(
            StagesDeLEntreprise(AEntreprise, AFiltreSession, AFiltreInterruption, AFiltrePertinence)
                .size());
    }
    // One of its current internships stays; another needs a company taking interns and,
    // for this year's ones, a free place under NombreMaxStagiaire (0: no limit).
    bool EntreprisePeutAccueillirStage(uint32_t AEntreprise, uint32_t AStage) const;
    // The published offers of that internship type with places left.
    TCardinalDynArray OffresPublieesDisponibles(uint32_t ATypeDeStage) const;
    int32_t NombreDePlacesOffertes(uint32_t AEntreprise) const;
    // Those from an offer and of a session with a period starting in the year.
    TCardinalDynArray StagesDeLEntrepriseDansLAnnee(uint32_t AEntreprise) const;
    // Those with a period starting between the two days.
    TCardinalDynArray StagesDeLEntrepriseEntreDates(uint32_t AEntreprise, TDateTime ADebut,
                                                    TDateTime AFin) const;
    bool EntrepriseAStagesEnPeriodeDeNotation(uint32_t AEntreprise) const;
    // Those lodged on site, upcoming today or with a period in the year.
    TCardinalDynArray StagesDeLEntrepriseLogesSurPlace(uint32_t AEntreprise) const;
    // All the pupil's internships or those not interrupted today, optionally only those of
    // a session of this year.
    TCardinalDynArray StagesDeLEleve(uint32_t AEleve, bool ATous, bool AAvecSessionSeulement) const;
    // Their masters, by name and first names.
    TCardinalDynArray MaitresDeStageDeLEleve(uint32_t AEleve, bool ATous,
                                             bool AAvecSessionSeulement) const;
    // The pupils of the master's internships, by name, first name and birth date.
    TCardinalDynArray ElevesDuMaitreDeStage(uint32_t AMaitre) const;
    TCardinalDynArray ElevesDuMaitreDeStageEnSession(uint32_t AMaitre) const;

    // --- report cards and letters ---
    // The report-card model of the internship's pupil for the period.
    uint32_t BulletinDuStage(uint32_t AStage, uint32_t APeriode) const;
    // This year's internships, not interrupted, of the pupils the model covers.
    TCardinalDynArray StagesDesElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode) const;
    // Whether a follow-up of an internship of this year uses the letter template.
    bool LettreTypeUtiliseeSurStageCourant(uint32_t ALettreType) const;
    // The internships with a period ending after the year's first date and starting before
    // the date; ascending.
    TCardinalDynArray StagesCommencesAvantDate(TDateTime ADate) const;
    // The internships with a period starting before the year's last date and ending after
    // the date; ascending.
    TCardinalDynArray StagesNonTerminesApresDate(TDateTime ADate) const;

private:
    TDateTime BorneDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                 TDateTime ADebut, TDateTime AFin, bool ADerniereFin) const;
    TCardinalDynArray StagesDeLEleveDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                  TypeGenreRessource AGenre) const;
    bool EleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                            TDateTime ADebut, TDateTime AFin) const;

    TXiStage &FStages;
    TXiRelationStageMaitreDeStage &FMaitresDesStages;
    TXiDatesStage &FDates;
    TRequetesEleve &FRequetesEleve;
    TRequetesPlaces &FPlaces;
    TXiRelationSessionDeStageRessource &FRessources;
    TXiEleve &FEleves;
    TParametresAnnee &FAnnee;
    TRequetesGroupe &FGroupes;
    TRequetesBulletin &FBulletins;
    TRequetesClasse &FClasses;
    TXiOffreDeStage &FOffres;
    TXiDatesSession &FDatesSessions;
    TXiAnneePrecedente &FAnnees;
    TXiSuiviStage &FSuivis;
    TXiMaitreDeStage &FMaitres;
    TXiEntreprise &FEntreprises;
    TRequetesRessource &FRequetesRessource;
};
