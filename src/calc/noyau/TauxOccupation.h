#pragma once

// The shared pieces of the occupation rates of resources: exact fractions of places per
// week, the rate they give, the places the week grid does not work, the worked half-days and
// the weights of the parts of a class (a part counted once per group of parts it may share
// pupils with).

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "school/types/GenreRencontre.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>
#include <vector>

class TBaseViVur;

// A rate when no time is available (shown "XXX") and when there is no value (shown empty).
inline constexpr int32_t TauxSansDisponible = 2147483647;
inline constexpr int32_t TauxSansValeur = -2147483647;

// Signed 64-bit terms, always normalised: a positive denominator (a negative one flips both
// terms) and no common divisor above 1. A zero denominator is kept; only the rate tests it.
// Distinct from the core's TypeFraction, whose 32-bit terms a year of weighted durations
// would overflow.
struct TypeFractionExacte {
    int64_t Numerateur = 0;
    int64_t Denominateur = 1;

    static TypeFractionExacte Creer(int64_t ANumerateur, int64_t ADenominateur);
    friend bool operator==(const TypeFractionExacte &, const TypeFractionExacte &) = default;
};

// Euclid's: PgcdExact(a, 0) = |a|.
int64_t PgcdExact(int64_t A, int64_t B);
// (a.n × b.d + a.d × b.n) / (a.d × b.d) and (a.n × b.d) / (a.d × b.n), worked out on 128 bits
// and normalised; a term still beyond 64 bits saturates.
TypeFractionExacte SommeFractions(const TypeFractionExacte &A, const TypeFractionExacte &B);
TypeFractionExacte QuotientFractions(const TypeFractionExacte &A, const TypeFractionExacte &B);
// 100 × n div d truncated toward zero, through a 128-bit product (a year's weighted sums
// reach numerators where 100 × n leaves 64 bits); TauxSansDisponible for a zero denominator.
// A rate beyond 32 bits saturates.
int32_t TauxDeFraction(const TypeFractionExacte &AFraction);

// The places per cycle the week grid does not work: per day of the cycle, the morning
// (up to the first half-board place) when it is free, the afternoon (from the last
// half-board place) when it is free, and the half-board span too when both are.
uint32_t PlacesLibresParSemaine(TBaseViVur &ABase);
// Two half-days per day of the cycle, less the free ones.
uint32_t NombreDemiJourneesTravaillees(TBaseViVur &ABase);

// The parts of AClasse and one weight per part, a part's occupied time counting for its class
// divided by its weight: 1 plus the parts it does not link to (a link is read from its first
// part to its second), less the most linked of those taken away one by one until none of the
// rest links to another. Both empty when the class has no part.
void PoidsPartiesDeClasse(TBaseViVur &ABase, uint32_t AClasse, TCardinalDynArray &AParties,
                          std::vector<int32_t> &APoids);

// The options of a resource rate, a byte of flags; the resource lists pass 6 or 7.
inline constexpr uint8_t OptionTauxIndispoDureSeule = 1; // soft unavailabilities stay free
inline constexpr uint8_t OptionTauxCoursPlacesSeuls = 2;
// Courses over the lunch break count, and the places of placed courses lying in unavailable
// or free places are given back.
inline constexpr uint8_t OptionTauxPauseEtPlacesRendues = 4;

// The day is concerned by half board, the resource (teacher, class or part) keeps its lunch
// break that day, and the day is not wholly free.
bool DoitGarderPauseDejeuner(TBaseViVur &ABase, int32_t AJour, TypeGenreRessource AGenre,
                             uint32_t ANumero);

// Places per week the resource's courses take over ADomaine (a fortnightly course over one
// week counts as much as a weekly one); a class adds its parts, each divided by its weight.
// ANbCoursSurPause: the placed courses covering the whole lunch window (with
// OptionTauxPauseEtPlacesRendues).
TypeFractionExacte TempsOccupeRessource(TBaseViVur &ABase, TypeDomaine ADomaine,
                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                        uint8_t AOptions, int32_t &ANbCoursSurPause);
// Places per week the resource can be used over ADomaine: the grid less the free half-days
// and the resource's unavailabilities, less the lunch break it is owed where its
// unavailabilities do not already take it, plus the lunch breaks its courses cover.
TypeFractionExacte TempsDisponibleRessource(TBaseViVur &ABase, TypeDomaine ADomaine,
                                            TypeGenreRessource AGenre, uint32_t ANumero,
                                            uint8_t AOptions, int32_t ANbCoursSurPause);
// 100 × occupied ÷ available over ADomaine's worked weeks, truncated; TauxSansDisponible when
// nothing is available. A room standing for several counts its occurrences.
int32_t TOPRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                     uint8_t AOptions, TypeDomaine ADomaine);
// Occupied time from the course-resource relations, the weeks a course is not held left out;
// a room standing for several adds the courses of its member rooms.
TypeFractionExacte TempsOccupeRessourceParRelations(TBaseViVur &ABase, TypeDomaine ADomaine,
                                                    TypeGenreRessource AGenre, uint32_t ANumero);
// The rate of that occupied time over the available time without options; 0 for nothing
// over nothing.
int32_t TOPRessourceParRelations(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeDomaine ADomaine);

// The rate the solver's failure search and the resource lists use: AMode 6 counts the soft
// unavailabilities as not available, 7 only the hard ones (the option bytes of TOPRessource).
int32_t TauxOccupationRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                int32_t AMode, TypeDomaine ADomaine);

// The places of the meeting session at which the session itself or the element (a teacher
// with GR_Professeur, a parent with GR_Responsable) is unavailable; 0 without the session.
uint32_t PlacesIndisponiblesSessionRencontre(TBaseViVur &ABase, uint32_t ANumero,
                                             TypeGenreRencontre AGenre, uint32_t ASession);
// The summed durations of ARencontres[0..ADernier] that exist and are placed.
int64_t DureeRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres, int32_t ADernier);
// A teacher's meetings of the session over the places it can attend; 0 without the
// session, TauxSansDisponible when it can attend none.
int32_t TOPSessionRencontre(TBaseViVur &ABase, uint32_t ASession, uint32_t ANumero);
// The same for a parent over the given meetings.
int32_t TOPRencontres(TBaseViVur &ABase, uint32_t ASession, uint32_t ANumero,
                      std::span<const uint32_t> ARencontres, int32_t ADernier);

// A council participant's figures over a council session, from place counts: B in the
// councils it is convened to, A unavailable, C in its obligatory councils, D held by
// hindering courses, E the part of D inside the unavailabilities. The occupations are
// durations (hindering courses plus councils); the rates are over the time left after the
// unavailabilities and the hindering courses. Without the session the occupations are
// undefined and the rates have no value.
void OccupationEtTOPParticipant(TBaseViVur &ABase, uint32_t ASession, uint32_t AB, uint32_t AA,
                                uint32_t AC, uint32_t AD, uint32_t AE, TypeDuree &AOccupationTous,
                                TypeDuree &AOccupationOblig, int32_t &ATopTous, int32_t &ATopOblig);
