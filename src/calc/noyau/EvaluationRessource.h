#pragma once

#include "calc/conteneurs/Ensemble256.h"
#include "calc/occupations/OccupationRessource.h"
#include "core/conteneurs/Domaine.h"
#include "school/types/OptionsCalcul.h"

#include <cstdint>

class TContexteContraintesCours;
class TMasqueCours;
class TValeursPlaces;

// The statistics of one day of a resource.
struct TypeStatistiquesSurJournee {
    int32_t Regroupement = 0; // sum of the squares of the free ranges' lengths
    int32_t DureeTrous = 0;   // total length of the gaps between courses, each capped
    int32_t NombreTrous = 0;
    int32_t JourneeLibre = 0;  // 1 for a day without course
    int32_t VoeuRessource = 0; // occupied places wished free
    int32_t CoursImpair = 0;   // free ranges (odd-checked ones) not a multiple of a sequence
    int32_t TrousDemiH = 0;    // free ranges shorter than a sequence
    int32_t TrouQuinzaine = 0; // places busy in the fortnight's other cycle, free here

    void Init() { *this = {}; }
    // One free range of ALongueur places; nothing for an empty one.
    void AjouterPlageLibre(uint32_t APlacesParSequence, int32_t ALongueur, bool AAvecImpair);
    // As option counts; NombreTrous and TrousDemiH are not converted.
    TypeOptions ToOptions(uint32_t APlacesParSequence) const;
    friend bool operator==(const TypeStatistiquesSurJournee &,
                           const TypeStatistiquesSurJournee &) = default;
};

// The score a resource adds to every possible place of an evaluated course: how much its
// day gets better or worse with the course there (gaps, free days and half-days, grouped
// free time, wishes, odd half-hours, odd-length ranges, fortnight gaps), weighed by the
// calculator's option coefficients. The table holds the resource's occupation without the
// course; one object serves resource after resource through ReInitialiser.
class TEvaluationRessource : public TOccupationRessource {
public:
    // Repetitions are not counted. ADiviseur >= 1 narrows the score bounds to
    // +-2147483647 div ADiviseur. A grid without places per sequence raises EArgumentInvalide.
    TEvaluationRessource(TBaseViVur &ABase, uint32_t ANombrePlaces, TypeDomaine ADomaine,
                         TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecCours,
                         int32_t ADiviseur);

    // Another resource, an empty table: the caller then adds the occupation it needs.
    void ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero);

    // Adds the course's score to every possible place of AValeurs over ADomaine (cut to the
    // evaluation domain), or to the context's single place on its single day's cycles. The
    // course is the context's CoursAEvaluer.Numero; without a mask the course adds no place
    // to the day.
    void Appliquer(TValeursPlaces &AValeurs, const TContexteContraintesCours &AContexte,
                   const TMasqueCours *AMasque, TypeDomaine ADomaine);

    // The score of the course (of ADuree places) at APlace on ACycle, AAutreCycle being the
    // fortnight's other cycle (ACycle itself for none).
    int32_t EvaluerPlace(uint32_t ANumeroCours, uint32_t ADuree, uint32_t ACycle,
                         uint32_t AAutreCycle, uint32_t APlace, const TMasqueCours *AMasque);

    // The statistics of one day from its sets of places-in-day.
    void EvaluerJournee(const TypeEnsemble256 &AOccupees, const TypeEnsemble256 &AAutreCycle,
                        const TypeEnsemble256 &AIndisponibles, const TypeEnsemble256 &AVoeux,
                        TypeStatistiquesSurJournee &AStats) const;

    bool SansOptionCoursImpairs() const { return FSansOptionCoursImpairs; }
    uint32_t MaxDureeLibre() const { return FMaxDureeLibre; }
    int32_t MinValeur() const { return FMInValeur; }
    int32_t MaxValeur() const { return FMaxValeur; }
    // The coefficients the scores of this resource are weighed with.
    TypeOptions Coefficients() const;

private:
    void LireParametres();
    void CalculerSansOptionCoursImpairs();
    void TracerTerme(const QString &AFormat, int32_t ACoefficient, int32_t AApres, int32_t AAvant,
                     int32_t AScore) const;

    bool FSansOptionCoursImpairs = false;
    TypeStatistiquesSurJournee FStatsDepart;
    TypeOptions FNombresDepart{};
    // The key FStatsDepart holds for; the twin cycle and the table's generation are part of
    // it, so that another domain or an addition to the table is never answered from a stale
    // day.
    uint32_t FNumeroRessourceCourante = 0;
    uint32_t FNumeroCoursCourantCalcul = 0;
    uint32_t FJourCourant = 4294967295u;
    int32_t FCycleCourant = 2147483647;
    uint32_t FAutreCycleCourant = 0;
    uint32_t FGenerationCourante = 0;
    uint32_t FMaxDureeLibre = 0;
    int32_t FMInValeur = -2147483647;
    int32_t FMaxValeur = 2147483647;
    TypeIntegerParCycle FAutreCycleMemeQuinzaine{};

    // Read at creation and at each switch of resource.
    struct TypeParametresEvaluation {
        uint32_t PlacesParSequence = 1;
        int32_t DebutDemiPension = 0;
        int32_t FinDemiPension = 0;
        bool HeuresPleinesApresMidi = false;
        // The grouping around half board: its bounds, or all 0 when it is off.
        bool Regrouper = false;
        int32_t DebutRegroupement = 0;
        int32_t FinRegroupement = 0;
        int32_t Service = 0;
        uint32_t DernierePlaceCycle = 0;
        TypeOptions Coefficients{};
    } FParametres;
};
