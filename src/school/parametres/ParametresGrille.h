#pragma once

#include "core/dates/Times.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/types/JoursSemaine.h"
#include "school/types/ParametresSelonPays.h"

#include <QString>

#include <array>
#include <cstdint>

// A half-board (lunch) service, 0 to 3.
using TServicesDP = int32_t;

struct TypeServiceDemiPension {
    uint32_t FDebutService = 0;
    uint32_t FFinService = 0;
    uint32_t FEffectifService = 0;
    bool FServiceActif = false;
    friend bool operator==(const TypeServiceDemiPension &,
                           const TypeServiceDemiPension &) = default;
};
using TypeTabServiceDP = std::array<TypeServiceDemiPension, 4>;

struct TypeDemiPension {
    bool FActivation = false;
    bool FActivationRepartition = false;
    uint32_t FDebutDemiPension = 0;
    uint32_t FFinDemiPension = 0;
    TypeTabServiceDP FServices{};
    friend bool operator==(const TypeDemiPension &, const TypeDemiPension &) = default;
};

// The sizes of the grid the calculation works on.
struct TypeInfoGrilleCalcul {
    uint32_t SequencesParJour = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParJourMoins1 = 0;
    uint32_t JoursOuvresParCycle = 0;
    uint32_t JoursOuvresParCycleMoins1 = 0;
    uint32_t PlacesParCycle = 0;
    uint32_t PlacesParCycleMoins1 = 0;
    uint32_t BitsetsParCycleMoins1 = 0;
    uint32_t BitsetsParCycle = 0;
};

using TGenreModeGrillesTav = TGenreEnumeration<TypeModeGrillesTav>;
using TGenreJoursSemaine = TGenreEnsemble<TypeJoursSemaine, TMethodesJoursSemaine>;

// The timetable grid: sequences cut into places, working days, cycles, half-board,
// opening hours. Weekdays are given as 1 = Sunday ... 7 = Saturday (PremierJourSemaine);
// day positions 0 to 6 count from the first day of the week. Every half-board setting
// publishes "DEMIPENSION", which the half-board occupation cache listens to.
#define TAV_PROPRIETES_Grille(CHAMP, TABLEAU, X)                                                   \
    CHAMP(X, 0, PlacesParSequence, TGenreCardinal, RECALCUL, )                                     \
    CHAMP(X, 1, SequencesParJour, TGenreCardinal, RECALCUL, )                                      \
    CHAMP(X, 2, DureeSequence, TGenreDuree, RECALCUL, )                                            \
    CHAMP(X, 3, PremierJourSemaine, TGenreCardinal, , "PremierJourSemaine")                        \
    TABLEAU(X, 4, JoursOuvres, TGenreBooleen, AIndiceJoursOuvres, TypeIndiceJoursOuvres, 0, 6,     \
            RECALCUL, "JOURSOUVRES")                                                               \
    CHAMP(X, 5, ActivationDemiPension, TGenreBooleen, , "DEMIPENSION")                             \
    CHAMP(X, 6, ActivationRepartitionDemiPension, TGenreBooleen, , "DEMIPENSION")                  \
    CHAMP(X, 7, DebutDemiPension, TGenreCardinal, , "DEMIPENSION")                                 \
    CHAMP(X, 8, FinDemiPension, TGenreCardinal, , "DEMIPENSION")                                   \
    TABLEAU(X, 9, DebutServiceDemiPension, TGenreCardinal, AIndiceServiceDP, TServicesDP, 0, 3, ,  \
            "DEMIPENSION")                                                                         \
    TABLEAU(X, 10, FinServiceDemiPension, TGenreCardinal, AIndiceServiceDP, TServicesDP, 0, 3, ,   \
            "DEMIPENSION")                                                                         \
    TABLEAU(X, 11, EffectifServiceDemiPension, TGenreCardinal, AIndiceServiceDP, TServicesDP, 0,   \
            3, , "DEMIPENSION")                                                                    \
    TABLEAU(X, 12, ServiceDemiPensionActif, TGenreBooleen, AIndiceServiceDP, TServicesDP, 0, 3, ,  \
            "DEMIPENSION")                                                                         \
    CHAMP(X, 13, JourneeContinue, TGenreBooleen, , )                                               \
    CHAMP(X, 14, AvecHeuresPleinesApresMidi, TGenreBooleen, , )                                    \
    CHAMP(X, 15, GrilleImposeeparTav, TGenreBooleen, , )                                           \
    CHAMP(X, 16, PlaceDemiJourneeAbsence, TGenreCardinal, , )                                      \
    CHAMP(X, 17, GrillesTavEnCycle, TGenreModeGrillesTav, RECALCUL, )                              \
    CHAMP(X, 18, JoursOuvresParCycle, TGenreCardinal, RECALCUL, )                                  \
    CHAMP(X, 19, SeuilFeriesAMasquer, TGenreInteger, , )                                           \
    CHAMP(X, 20, PlaceOuvertureEtablissement, TGenreCardinal, , )                                  \
    CHAMP(X, 21, PlaceFermetureEtablissement, TGenreCardinal, , )
#define TAV_DERIVES_Grille(DERIVE, X)                                                              \
    DERIVE(X, NombreJoursOuvresParSemaine, TGenreCardinal)                                         \
    DERIVE(X, PlacesParJour, TGenreCardinal)                                                       \
    DERIVE(X, PlacesParJourMoins1, TGenreCardinal)                                                 \
    DERIVE(X, DureePlace, TGenreDuree)                                                             \
    DERIVE(X, JoursOuvresParCycleMoins1, TGenreCardinal)                                           \
    DERIVE(X, PlacesParCycle, TGenreCardinal)                                                      \
    DERIVE(X, PlacesParCycleMoins1, TGenreCardinal)                                                \
    DERIVE(X, BitsetsParCycleMoins1, TGenreCardinal)                                               \
    DERIVE(X, BitsetsParCycle, TGenreCardinal)                                                     \
    DERIVE(X, DureeSequenceEnMinutes, TGenreCardinal)                                              \
    DERIVE(X, DureePlaceEnMinutes, TGenreCardinal)                                                 \
    DERIVE(X, SetOfJoursOuvres, TGenreJoursSemaine)

#define TAV_METHODES_IParametresGrille(M) TAV_BLOC_LECTURE(Grille, M)
TAV_INTERFACE_DECRITE(IParametresGrille, IInterface, "{1B1CB254-8A5C-49AE-890F-3EBA96D6BCE8}",
                      TAV_METHODES_IParametresGrille)
#define TAV_METHODES_IParametresGrilleRW(M) TAV_BLOC_ECRITURE(Grille, M)
TAV_INTERFACE_DECRITE(IParametresGrilleRW, IParametresGrille,
                      "{BECE0880-3F86-4BAD-99A9-BF6813037E7C}", TAV_METHODES_IParametresGrilleRW)

class _TParametresGrille : public TParametresBase, public IParametresGrilleRW {
    TAV_INTERFACES(_TParametresGrille, TParametresBase, IParametresGrille, IParametresGrilleRW)
    TAV_CLASSE(_TParametresGrille, TParametresBase)
    TAV_BLOC_GENERE(Grille)
};

class TParametresGrille : public _TParametresGrille {
    TAV_CLASSE(TParametresGrille, _TParametresGrille)
public:
    TParametresGrille() = default;
    // Every stored field and derived value of ASource; no partner, publisher or base.
    static TPtr<TParametresGrille> CreateCopie(const TParametresGrille &ASource);

    // The first values of a new base, written without setters.
    void InitialiserNouvelleBase(const TypeParametresGrilleNouvelleBase &AParametres);

    void GetDimensions(TypeInfoGrilleCalcul &ADimensions);
    double DureeDePlaces(double ANombre);
    // Whole places (sequences) in ADuree, rounded down; 2147483647 for a zero place.
    int32_t PlacesDeDuree(double ADuree);
    int32_t SequencesDeDuree(double ADuree);

    // Between weekday numbers and day positions.
    int32_t IndiceJourDeJourDelphi(int32_t AJour);
    int32_t JourDelphiDeIndiceJour(int32_t AIndice);
    int32_t IndiceJourDeDate(TDateTime ADate);
    bool EstJourOuvre(TDateTime ADate);
    // The latest day not after ADate on the first day of the week, at ADate's time of day.
    // A first day above 7 is taken less 7; 0 or above 14 raises ERangeError.
    TDateTime DebutDeSemaine(TDateTime ADate);
    // The working days before day position ADebut (its rank when it works).
    int32_t RangJourOuvre(int32_t AIndice);
    // The day position of the working day of rank ARang; the working days per week when
    // there are not that many.
    int32_t JourOuvreDeRang(int32_t ARang);
    // From ADebut to AFin, both counted; 0 when AFin is before ADebut.
    uint32_t NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin);
    QString LibelleJour(int32_t AIndice, bool ANomLong);
    // The names of the flagged days, in day-position order, joined by ASeparateur.
    QString LibellesJours(const TypeJoursOuvres &AJours, const QString &ASeparateur, bool ANomLong);
    static bool MemesJoursOuvres(const TypeJoursOuvres &A, const TypeJoursOuvres &B);
    void GetDemiPension(TypeDemiPension &ADemiPension);
    void GetTableauJoursOuvres(TypeJoursOuvres &AJours);

protected:
    // The derived values; in weekly mode also the cycle length, through its setter.
    void RecalculerParametres() override;

private:
    // Four hours after the start of the day, or a continuous day when that is past its end
    // (ARecommencer) or the last sequence.
    void CalculerDemiPensionParDefaut(bool ARecommencer);
    // PremierJourSemaine as a weekday number 1 to 7.
    int32_t PremierJourVerifie();
};
