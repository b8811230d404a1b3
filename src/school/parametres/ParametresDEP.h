/*
 * Describes a small settings block from one list of stored properties. The reading interface, the
 * writing interface that extends it and the generated base class are all tied to that list by the
 * block name DEP passed to the macros. The final class adds only the first values of a new base.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"

// The settings of the national absenteeism statistics. Setters carry 0 and 2.
#define TAV_PROPRIETES_DEP(CHAMP, TABLEAU, X)                                                      \
    CHAMP(X, 0, SeuilDEP, TGenreDuree, , )                                                         \
    CHAMP(X, 2, NombreDemiJourneesOuvrees, TGenreInteger, , )
// Empty because both values are stored and none is computed from another.
#define TAV_DERIVES_DEP(DERIVE, X)

#define TAV_METHODES_IParametresDEP(M) TAV_BLOC_LECTURE(DEP, M)
TAV_INTERFACE_DECRITE(IParametresDEP, IInterface, "{D69B1342-FBED-493C-9CBC-BC17BC1F65CB}",
                      TAV_METHODES_IParametresDEP)
#define TAV_METHODES_IParametresDEPRW(M) TAV_BLOC_ECRITURE(DEP, M)
TAV_INTERFACE_DECRITE(IParametresDEPRW, IParametresDEP, "{51D04312-41E4-4622-85DC-D2606BEF7BA8}",
                      TAV_METHODES_IParametresDEPRW)

class _TParametresDEP : public TParametresBase, public IParametresDEPRW {
    TAV_INTERFACES(_TParametresDEP, TParametresBase, IParametresDEP, IParametresDEPRW)
    TAV_CLASSE(_TParametresDEP, TParametresBase)
    TAV_BLOC_GENERE(DEP)
};

class TParametresDEP : public _TParametresDEP {
    TAV_CLASSE(TParametresDEP, _TParametresDEP)
public:
    // A threshold of two hours; written without setters.
    void InitialiserNouvelleBase();
};
