#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/PreferencesPrev.h"

using TGenreOptionsColService = TGenreEnsemble<TypeOptionsColService, TMethodesOptionsColService>;

// The forecast of the next year: by class or not, the hidden columns of its services list,
// the last retrieval of data, two options of the distribution, the totals of the hour
// allocations and the head counts of a new class and a new group.
#define TAV_PROPRIETES_Previsionnel(CHAMP, TABLEAU, X)                                             \
    CHAMP(X, 0, CalculParClassePrev, TGenreBooleen, , )                                            \
    CHAMP(X, 1, ColsMasquees, TGenreOptionsColService, , )                                         \
    CHAMP(X, 2, DateDerniereRecup, TGenreDateTime, , )                                             \
    CHAMP(X, 3, AffecterServicesSansDiscipline, TGenreBooleen, , )                                 \
    CHAMP(X, 4, TenirCompteIndisposRepartition, TGenreBooleen, , )                                 \
    CHAMP(X, 5, ValeurTotalDGH, TGenreDouble, , )                                                  \
    CHAMP(X, 6, ValeurTotalHS, TGenreDouble, , )                                                   \
    CHAMP(X, 7, NombreElevesParClasseParDefaut, TGenreCardinal, , )                                \
    CHAMP(X, 8, NombreElevesParGroupeParDefaut, TGenreCardinal, , )                                \
    CHAMP(X, 9, ValeurTotalIMP, TGenreDouble, , )
#define TAV_DERIVES_Previsionnel(DERIVE, X)

#define TAV_METHODES_IParametresPrevisionnel(M) TAV_BLOC_LECTURE(Previsionnel, M)
TAV_INTERFACE_DECRITE(IParametresPrevisionnel, IInterface, "{F9DFC7E4-157F-4D61-BE5C-EB71D2B13F3B}",
                      TAV_METHODES_IParametresPrevisionnel)
#define TAV_METHODES_IParametresPrevisionnelRW(M) TAV_BLOC_ECRITURE(Previsionnel, M)
TAV_INTERFACE_DECRITE(IParametresPrevisionnelRW, IParametresPrevisionnel,
                      "{DF5DDDD7-A954-4DA4-B9C9-F9BC4C7E822C}",
                      TAV_METHODES_IParametresPrevisionnelRW)

class _TParametresPrevisionnel : public TParametresBase, public IParametresPrevisionnelRW {
    TAV_INTERFACES(_TParametresPrevisionnel, TParametresBase, IParametresPrevisionnel,
                   IParametresPrevisionnelRW)
    TAV_CLASSE(_TParametresPrevisionnel, TParametresBase)
    TAV_BLOC_GENERE(Previsionnel)
};

class TParametresPrevisionnel : public _TParametresPrevisionnel {
    TAV_CLASSE(TParametresPrevisionnel, _TParametresPrevisionnel)
public:
    // The first values of a new base, written without setters; ValeurTotalIMP is kept.
    void InitialiserNouvelleBase();
};
