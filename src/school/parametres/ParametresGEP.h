/*
 * Describes a settings block of two flags and a number, from a single property list. The reading
 * interface, its writing extension and the generated base class all refer to that list through the
 * block name GEP, so a property is added there and not in the classes. The final class only
 * supplies the initial values.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"

// Settings tied to the national GEP data.
#define TAV_PROPRIETES_GEP(CHAMP, TABLEAU, X)                                                      \
    CHAMP(X, 0, ConformiteMEFSDepuisGEP, TGenreBooleen, , )                                        \
    CHAMP(X, 1, NumeroServiceGEPAGenerer, TGenreCardinal, , )                                      \
    CHAMP(X, 2, BaseCreeeAPartirDePROECO, TGenreBooleen, , )
// Empty because nothing in this block is computed from the stored values.
#define TAV_DERIVES_GEP(DERIVE, X)

#define TAV_METHODES_IParametresGEP(M) TAV_BLOC_LECTURE(GEP, M)
TAV_INTERFACE_DECRITE(IParametresGEP, IInterface, "{2409970E-7258-48E9-BC81-D1CBCA6F6B21}",
                      TAV_METHODES_IParametresGEP)
#define TAV_METHODES_IParametresGEPRW(M) TAV_BLOC_ECRITURE(GEP, M)
TAV_INTERFACE_DECRITE(IParametresGEPRW, IParametresGEP, "{F9ED7B7D-FB49-4240-8663-B8E60E38A8B0}",
                      TAV_METHODES_IParametresGEPRW)

class _TParametresGEP : public TParametresBase, public IParametresGEPRW {
    TAV_INTERFACES(_TParametresGEP, TParametresBase, IParametresGEP, IParametresGEPRW)
    TAV_CLASSE(_TParametresGEP, TParametresBase)
    TAV_BLOC_GENERE(GEP)
};

class TParametresGEP : public _TParametresGEP {
    TAV_CLASSE(TParametresGEP, _TParametresGEP)
public:
    void InitialiserNouvelleBase();
};
