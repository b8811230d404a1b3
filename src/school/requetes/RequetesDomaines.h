#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/CorrespondanceDatesCycles.h"

#include <array>
#include <cstdint>

class TParametresAnnee;
class TParametresConfiguration;
class TParametresGrille;
class TRequetesDatesCycles;
class TXiCalendrier;
class TXiJourFerie;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

// Every week 1 to 62.
inline constexpr TypeDomaine DomaineComplet{TypeDomaine::MasqueCycles};

// The weeks before ASemaineCourante while today lies in the year; none before it, every
// week after it.
TypeDomaine DomaineSemainesPassees(int32_t ASemaineCourante, TDateTime APremiereDate,
                                   TDateTime ADerniereDate);

// Week domains of the school year: the weeks without a working day, the weeks of the
// calendar periods a domain touches, closed and locked weeks, the fortnight frequencies,
// the weeks of months, the shift of a fortnightly course. Everything is read at the call
// but two caches, which whoever changes the holidays, calendars or year invalidates: the
// year's weeks without a working day and the closed weeks per calendar.
class TRequetesDomaines : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDomaines, TRequetesViVUR)
public:
    TRequetesDomaines(TXiCalendrier &ACalendriers, TXiPeriodeCalendrier &APeriodes,
                      TXiRelationAlternancePeriodeCalendrierCalendrier &ARelations,
                      TXiJourFerie &AJoursFeries, TParametresAnnee &AAnnee,
                      TParametresGrille &AGrille, TParametresConfiguration &AConfiguration,
                      TRequetesDatesCycles &ADatesCycles);

    // Weeks 1 to the year's number of weeks.
    TypeDomaine DomaineAnnee();
    // Cached.
    TypeDomaine DomaineSemainesNonOuvreesAnnee();
    // The weeks holding no working day from ADebut to AFin, public holidays left out.
    TypeDomaine DomaineSemainesNonOuvrees(TDateTime ADebut, TDateTime AFin);
    // Whether the cache was valid.
    bool InvaliderDomaineSemainesNonOuvreesAnnee();
    // AAncien is empty when the cache was not valid.
    void RecalculerDomaineSemainesNonOuvreesAnnee(TypeDomaine &AAncien, TypeDomaine &ANouveau);
    int32_t NombreSemainesOuvrees(TypeDomaine ADomaine);

    // The whole periods of the calendar (0: of the base) that ADomaine touches; the full
    // domain when they cover the year. A link to a missing period raises.
    TypeDomaine DomaineDePeriodesCalendrier(TypeDomaine ADomaine, uint32_t ACalendrier);
    void CalculerDomainesClotures();
    // Every calendar without closed weeks until CalculerDomainesClotures computes them
    // again from the closures.
    void ViderSemainesCloturees();
    // The calendar's closed weeks; for calendar 0 those closed in every calendar.
    TypeDomaine DomaineClotureCalendrier(uint32_t ACalendrier);
    // ADomaine's closed weeks left out first: the calendar's, or for calendar 0 those closed
    // in every calendar. Computes the closed weeks when they never were.
    TypeDomaine DomaineDePeriodesCalendrierNonCloturees(uint32_t ACalendrier, TypeDomaine ADomaine,
                                                        bool AAvecClotures);
    TDomaineDynArray GetDomainesPeriodesCalendrier(uint32_t ACalendrier);
    TypeDomaine DomaineNonVerrouille(TypeDomaine ADomaine);
    TypeDomaine DomaineVerrouAutomatique();

    bool PeriodeDansUneFrequence(uint32_t APeriode);
    bool PeriodesDansUneFrequence(TypeEnsembleCardinal &APeriodes, uint32_t ACalendrier);
    TypeDomaine DomainePeriodesDansUneFrequence(uint32_t ACalendrier);
    bool PeriodeNonOuvree(uint32_t APeriode);
    bool PeriodesNonOuvrees(TypeEnsembleCardinal &APeriodes, uint32_t ACalendrier);
    // 0: weeks A only, 1: weeks B only, 2: both, 3: neither.
    int32_t GenreFrequenceDomaine(TypeDomaine ADomaine);
    uint32_t CalendrierDePeriode(uint32_t APeriode);

    // Bit m for month m of the school year (1 is the month of its first week), 1 to 13,
    // when the domain holds every week of that month.
    uint16_t MoisCouvertsParDomaine(TypeDomaine ADomaine);
    // The weeks of the months of bits 1 to 15.
    TypeDomaine DomaineDeMois(uint16_t AMois);

    // Weeks move from w to w - ADecalage, AExclus avoided; the fortnight alternation goes on
    // over the weeks the shift uncovers at either end of AReference.
    void DecalerDomainesQuinzaines(int32_t ADecalage, TypeDomaine AExclus, TypeDomaine AReference,
                                   TypeDomaine AFrequence1, TypeDomaine AFrequence2,
                                   TypeDomaine ADomaine1, TypeDomaine ADomaine2,
                                   TypeDomaine &AResultat1, TypeDomaine &AResultat2);

private:
    // One 32-bit day mask per cycle; entry 0 unused.
    using TMasques = std::array<uint32_t, 63>;
    void RetirerIntervalle(const TypeCorrespondanceDatesCycles &C, TMasques &AMasques,
                           TDateTime ADebut, TDateTime AFin);
    TypeEnsembleCardinal PeriodesCandidates(uint32_t ACalendrier);
    TypeDomaine Frequence(int32_t ANumero);

    TXiCalendrier &FCalendriers;
    TXiPeriodeCalendrier &FPeriodes;
    TXiRelationAlternancePeriodeCalendrierCalendrier &FRelations;
    TXiJourFerie &FJoursFeries;
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TParametresConfiguration &FConfiguration;
    TRequetesDatesCycles &FDatesCycles;
    TypeDomaine FNonOuvreesAnnee;
    bool FNonOuvreesValide = false;
    TDomaineDynArray FClotures;
    bool FCloturesCalculees = false;
};
