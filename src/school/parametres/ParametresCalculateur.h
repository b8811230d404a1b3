/*
 * Declares the automatic calculation's settings from a single property list, which gives each one
 * its number, value kind and, for arrays, index range. The read interface, the write interface and
 * the generated class _TParametresCalculateur are built on that list, so a setting is added or
 * changed there. TParametresCalculateur completes the generated class with a link to the grid
 * block, the country's values and reads that gather or interpret several settings. Arrays whose
 * range starts at 1, such as the multi-calculation bounds, are read with orders counted from 1,
 * while the fields themselves are filled from index 0.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/Diagnostic.h"
#include "school/types/OptionsCalcul.h"
#include "school/types/ParametresSelonPays.h"

#include <cstdint>

using TGenreOptionsCalculQuinzaines =
    TGenreEnsemble<TypeOptionsCalculQuinzaines, TMethodesOptionsCalculQuinzaines>;
using TGenreRegroupementRencontre =
    TGenreEnsemble<TypeRegroupementRencontre, TMethodesRegroupementRencontre>;
using TGenreChoixOptim = TGenreEnumeration<TypeChoixOptim>;
using TGenreChoixOptimConseil = TGenreEnumeration<TypeChoixOptimConseil>;
using TGenreGenreSuperpositionConseil = TGenreEnumeration<TypeGenreSuperpositionConseil>;

// The diagnostics not to apply travel and stream in their packed seven bits; the set in
// memory is stored as it is given.
struct TGenreDiagnosticsANePasAppliquer : TGenreChampBase<TypeDiagnostics, TParametreInt64> {
    // Gives the packed form used for a setter's parameter. Ecrire goes through it too, so the
    // parameter and the stream cannot come to use different packings.
    static int64_t VersParametre(const TypeDiagnostics &V) {
        return TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(V);
    }
    static void Ecrire(IFormatter *F, const TypeDiagnostics &V) { F->WriteInt64(VersParametre(V)); }
    // Mirror of Ecrire: one 64-bit integer is written and one is read. Changing the width on one
    // side alone would shift the reading of whatever follows in the stream.
    static TypeDiagnostics Lire(IFormatter *F) {
        return TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(F->ReadInt64());
    }
    // Takes the same packed integer from the parameter dictionary under the name N and unpacks it
    // as Lire does, so both sources yield the same set.
    static TypeDiagnostics DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(D.GetInt64(N));
    }
};

// The settings of the automatic calculation: criteria weights, relaxations, optimisation
// rankings, multi-calculation ranges. Setters are numbered by position.
#define TAV_PROPRIETES_Calculateur(CHAMP, TABLEAU, X)                                              \
    CHAMP(X, 0, RegrouperAutourDemiPension, TGenreBooleen, , )                                     \
    CHAMP(X, 1, OptionsCalculQuinzaines, TGenreOptionsCalculQuinzaines, , )                        \
    CHAMP(X, 2, RepartitionServicesDP, TGenreBooleen, , )                                          \
    CHAMP(X, 3, RegroupementRencontres, TGenreRegroupementRencontre, , )                           \
    CHAMP(X, 4, MaxContraintesParRessource, TGenreCardinal, , )                                    \
    CHAMP(X, 5, IndispANePasAppliquer, TGenreDiagnosticsANePasAppliquer, , )                       \
    CHAMP(X, 6, ViolationsActives, TGenreBooleen, , )                                              \
    CHAMP(X, 7, EtalerCoursSurSemaineOptim, TGenreBooleen, , )                                     \
    CHAMP(X, 8, AutoriserDepassementSeuils, TGenreBooleen, , )                                     \
    TAV_BLOC_TABLEAU2(CHAMP, X, 9, ChoixOptim, TGenreChoixOptim, ATypeOptim, TypeTypeOptim, 0, 1,  \
                      AOrdre, TypeOrdreOptim, 1, 3, , )                                            \
    CHAMP(X, 10, InfosPoidsLimiteMatin, TGenreInteger, , )                                         \
    CHAMP(X, 11, InfosPoidsLimiteJournee, TGenreInteger, , )                                       \
    CHAMP(X, 12, InfosPoidsLimiteApMidi, TGenreInteger, , )                                        \
    TABLEAU(X, 13, AssouplissementActif, TGenreBooleen, AGenre, TypeGenreAssouplissement, 0, 10,   \
            , )                                                                                    \
    TABLEAU(X, 14, AssouplissementNbViolations, TGenreInteger, AGenre, TypeGenreAssouplissement,   \
            0, 10, , )                                                                             \
    TABLEAU(X, 15, AssouplissementSeuil1, TGenreInteger, AGenre, TypeGenreAssouplissement, 0, 10,  \
            , )                                                                                    \
    TABLEAU(X, 16, AssouplissementSeuil2, TGenreInteger, AGenre, TypeGenreAssouplissement, 0, 10,  \
            , )                                                                                    \
    TABLEAU(X, 17, OptionsCalcul, TGenreInteger, AGenre, TypeGenreOption, 0, 10, , )               \
    TABLEAU(X, 18, BornesMultiCalculDebut, TGenreInteger, AGenre, TypeOrdreCriteresMultiCalcul, 1, \
            9, , )                                                                                 \
    TABLEAU(X, 19, BornesMultiCalculFin, TGenreInteger, AGenre, TypeOrdreCriteresMultiCalcul, 1,   \
            9, , )                                                                                 \
    TABLEAU(X, 20, BornesMultiCalculPas, TGenreInteger, AGenre, TypeOrdreCriteresMultiCalcul, 1,   \
            9, , )                                                                                 \
    CHAMP(X, 21, IncompatibiliteMatiere2jours, TGenreBooleen, , )                                  \
    TABLEAU(X, 22, ChoixOptimConseil, TGenreChoixOptimConseil, AOrdre, TypeOrdreOptimConseil, 1,   \
            4, , )                                                                                 \
    CHAMP(X, 23, GenreSuperpositionConseil, TGenreGenreSuperpositionConseil, , )                   \
    CHAMP(X, 24, CliquesDesactivees, TGenreBooleen, , )                                            \
    CHAMP(X, 25, PrioritePlaceUnique, TGenreBooleen, , )
// No derived property is declared. The combined reads, such as GetLimiteMaxPoids, are ordinary
// methods of TParametresCalculateur and stay out of the property list.
#define TAV_DERIVES_Calculateur(DERIVE, X)

#define TAV_METHODES_IParametresCalculateur(M) TAV_BLOC_LECTURE(Calculateur, M)
// Code that holds this interface can read the settings without being able to change them. The
// write interface derives from it, so a holder of that one can also read. The GUID is the
// interface's identity and must stay unique to it.
TAV_INTERFACE_DECRITE(IParametresCalculateur, IInterface, "{C4CECEF0-3E21-47FB-8C92-C289A1380115}",
                      TAV_METHODES_IParametresCalculateur)
#define TAV_METHODES_IParametresCalculateurRW(M) TAV_BLOC_ECRITURE(Calculateur, M)
TAV_INTERFACE_DECRITE(IParametresCalculateurRW, IParametresCalculateur,
                      "{F64E91F2-DAF4-42CB-A17A-1D5CC3640110}",
                      TAV_METHODES_IParametresCalculateurRW)

class _TParametresCalculateur : public TParametresBase, public IParametresCalculateurRW {
    TAV_INTERFACES(_TParametresCalculateur, TParametresBase, IParametresCalculateur,
                   IParametresCalculateurRW)
    TAV_CLASSE(_TParametresCalculateur, TParametresBase)
    TAV_BLOC_GENERE(Calculateur)
};

// Adds to the generated settings what the property list cannot express. The grid link comes from
// the constructor and ends with Destroy; the country's record is filled by InitialiserNouvelleBase
// and has no numbered setter, since it is not in the list.
class TParametresCalculateur : public _TParametresCalculateur {
    TAV_CLASSE(TParametresCalculateur, _TParametresCalculateur)
public:
    // AGrille must not be null if GetLimiteMaxPoids is to be used, because that method calls the
    // grid without testing it.
    explicit TParametresCalculateur(const TPtr<TParametresGrille> &AGrille);
    // Drops the grid link before the inherited Destroy runs; from then on Grille() returns a null
    // pointer.
    void Destroy() override;

    const TPtr<TParametresGrille> &Grille() const { return FGrille; }
    // Returns a reference to the kept record, not a copy: a later InitialiserNouvelleBase changes
    // what the caller sees through it.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // Keeps the country's values, then writes the first values without setters.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);

    // The largest weight offered for a half-day: ten per sequence of the day.
    int32_t GetLimiteMaxPoids();
    // Returns a copy indexed by TypeGenreOption, 0 to 10, so a caller can work on the weights
    // without touching the settings.
    TypeOptions GetOptionsCalculTableau();
    // Gathers the start, end and step of one criterion, in that order, from three parallel arrays.
    // ACritere runs from 1 to 9, the range declared for them in the property list.
    TypeBornesMultiCalcul GetBornesMultiCalcul(TypeOrdreCriteresMultiCalcul ACritere);
    // Lists the choices of orders 1, 2 and 3 for one type, first rank first. On a new base both
    // types give tcoDJLibres, tcoTrous, tcoIsoles.
    TypeListePrioOptim GetListePrioOptim(TypeTypeOptim ATypeOptim);
    // Returns the four ranked choices as a copy: element 0 holds order 1 and element 3 holds order
    // 4.
    TypeListePrioOptimConseil GetListePrioOptimConseil();
    // 1 when the grouping and free-day weights are the country's spreading values (tested
    // first), 0 when they are its defaults, 2 otherwise.
    uint8_t GetEtatEtalementCours();
    // Ignored when switched off; else the runtime option, which a week's calculation
    // ignores when it says so.
    TypeStrategieCliques GetStrategieCliques(bool AEnSemaine);

private:
    // Kept as a link rather than as a stored limit, so that the weight limit is computed from the
    // grid's current sequences.
    TPtr<TParametresGrille> FGrille;
    // Kept after initialisation because GetEtatEtalementCours needs the country's reference values
    // long after the weights themselves may have been changed.
    TypeParametresSelonPays FParametresSelonPays;
};
