/*
 * Declares the statistics block from one property list, which the macros expand into a read
 * interface, a write interface and the generated class. The class below adds the starting values
 * that depend on the country.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/ParametresSelonPays.h"

// Whether the statistics count the gaps around the half-board break, teachers first.
#define TAV_PROPRIETES_Statistiques(CHAMP, TABLEAU, X)                                             \
    CHAMP(X, 0, CompterTrousAutourDPProf, TGenreBooleen, , )                                       \
    CHAMP(X, 1, CompterTrousAutourDPClasse, TGenreBooleen, , )
// Empty because the block has no derived property.
#define TAV_DERIVES_Statistiques(DERIVE, X)

#define TAV_METHODES_IParametresStatistiques(M) TAV_BLOC_LECTURE(Statistiques, M)
TAV_INTERFACE_DECRITE(IParametresStatistiques, IInterface, "{CFF81A49-B017-4239-AC9D-C53EAAD54716}",
                      TAV_METHODES_IParametresStatistiques)
#define TAV_METHODES_IParametresStatistiquesRW(M) TAV_BLOC_ECRITURE(Statistiques, M)
TAV_INTERFACE_DECRITE(IParametresStatistiquesRW, IParametresStatistiques,
                      "{6FCB9641-8A17-4418-A816-5D4E9D1D8628}",
                      TAV_METHODES_IParametresStatistiquesRW)

class _TParametresStatistiques : public TParametresBase, public IParametresStatistiquesRW {
    TAV_INTERFACES(_TParametresStatistiques, TParametresBase, IParametresStatistiques,
                   IParametresStatistiquesRW)
    TAV_CLASSE(_TParametresStatistiques, TParametresBase)
    TAV_BLOC_GENERE(Statistiques)
};

class TParametresStatistiques : public _TParametresStatistiques {
    TAV_CLASSE(TParametresStatistiques, _TParametresStatistiques)
public:
    // The country's values, written without setters; keeps a copy of AParametres.
    void InitialiserSelonPays(const TypeParametresSelonPays &AParametres);
    // Refers to the block's own copy: it lives as long as the block, and another
    // InitialiserSelonPays changes what it shows.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

private:
    // Private to this class, so a later change of either switch leaves the country's defaults as
    // they were received.
    TypeParametresSelonPays FParametresSelonPays;
};
