#pragma once

#include "services/cours/ServiceRessourceCoursDirect.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

// One run of a resource change over a list of courses: made for one call, run once, read
// for the relations it created and deleted. Each course is treated in a transaction of its
// own, committed when the course is accepted and rolled back when it is refused; the
// compaction and make-room locks are held for the whole run and released on every exit.
class TAuxServiceRessourceCoursDirect {
public:
    TAuxServiceRessourceCoursDirect(TServiceRessourceCoursDirect &AService,
                                    std::span<const uint32_t> AListeCours,
                                    const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                    std::span<const uint32_t> ARemplacees,
                                    std::span<const uint32_t> ARemplacantes, TypeDomaine ADomaine,
                                    const TypeOptionsModifRessource &AOptions);

    // The refusals by position in the course list. A resource that does not exist raises
    // before anything changes.
    TypeRefusMultiple Executer();
    TypeCodeRefus TraiterCours(uint32_t ANumeroCours);

    const TCardinalDynArray &RelationsCreees() const { return FCreees; }
    const TCardinalDynArray &RelationsSupprimees() const { return FSupprimees; }

private:
    TServiceRessourceCoursDirect &FService;
    TBaseViVur &FBase;
    TCardinalDynArray FListeCours;
    TypeDateEffet FDateEffet;
    TypeGenreRessource FGenre;
    TCardinalDynArray FRemplacees;
    TCardinalDynArray FRemplacantes;
    TypeDomaine FDomaine;
    TypeOptionsModifRessource FOptions;
    TypeCoursDerives FDerives;
    uint32_t FNumero = 0; // the course being treated
    TCardinalDynArray FCreees;
    TCardinalDynArray FSupprimees;
    // Calendar periods and closed weeks do not change during a run: a calendar's are read
    // once, where a course would read them twice.
    struct TPeriodesCalendrier {
        TypeDomaine Seule; // the weeks of a calendar of the year's period alone
        std::vector<TypeDomaine> Domaines;
        TypeDomaine Annee;
    };
    std::map<uint32_t, TPeriodesCalendrier> FPeriodes; // by calendar
    std::map<uint32_t, TypeDomaine> FClotures;         // by calendar

    // The weeks of the calendar's periods that meet ADomaine, every week when they cover the
    // year (RequetesDomaines' DomaineDePeriodesCalendrier).
    TypeDomaine SemainesDePeriodes(TypeDomaine ADomaine, uint32_t ACalendrier);
    TypeDomaine DomaineCloture(uint32_t ACalendrier);

    bool Opt(TypeOptionModifRessource AOption) const { return FOptions.Contient(AOption); }
    bool EstHorsFrequence(const TypeCours &ACours, TypeDomaine ADomaine) const;
    TypeCodeRefus VerifierEtAjouterRessource(const TypeCours &ACours, uint32_t ARessource,
                                             TypeDomaine ADomaine,
                                             const TypeEnsembleCardinal &AExclues, bool AExclusion,
                                             bool AReaffectable);
    TypeCodeRefus VerifierAjoutRessource(uint32_t ARessource, TypeDomaine ADomaine,
                                         const TypeEnsembleCardinal &AExclues, TypeDomaine &AAjout,
                                         bool &APresent);
    // The resource tried at the course's place on a test course, rolled back whatever the
    // outcome.
    TypeCodeRefus SimulerPlacementAjout(const TypeCours &ACours, uint32_t ARessource,
                                        TypeDomaine ADomaine, bool APresent, TypeDomaine AAjout);
    TypeCodeRefus AjouterRelation(const TypeCours &ACours, uint32_t ARessource, TypeDomaine AAjout,
                                  bool AExclusion, bool AReaffectable);
    TypeCodeRefus CompleterAjoutRelation(bool ACree, uint32_t ARelation, bool AExclusion);
    TypeCodeRefus AjouterAuPere(const TypeRelationCoursRessource &ARelation);
    bool RepercuterAjoutSurFils(const TypeRelationCoursRessource &ARelation);
    // A nested change of one course; its refusal codes.
    TypeRefus ChangerCours(uint32_t ACours, TypeGenreRessource AGenre,
                           std::span<const uint32_t> ARemplacees,
                           std::span<const uint32_t> ARemplacantes, TypeDomaine ADomaine,
                           TypeOptionsModifRessource AOptions);
    void FairePlace(const TypeCours &ACours, uint32_t ARessource, TypeDomaine ADomaine);
    // The precision records a replaced teacher's relation gave up, put on the father's
    // relation with the first replacing teacher.
    void ReporterPrecisions(const TypeCours &ACours, TypeListeSaisiesPrecision &APrecisions);
};
