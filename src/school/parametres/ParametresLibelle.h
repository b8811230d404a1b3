/*
 * Describes the two week labels as a numbered list of text fields, from which the block's
 * accessors are generated. The RW interface adds the setters to the reading one, and
 * TParametresLibelle adds the first labels to the generated class.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"

// The labels of the two alternating weeks.
#define TAV_PROPRIETES_Libelle(CHAMP, TABLEAU, X)                                                  \
    CHAMP(X, 0, LibelleSemaineA, TGenreString, , )                                                 \
    CHAMP(X, 1, LibelleSemaineB, TGenreString, , )
// Empty because neither label is derived from another value.
#define TAV_DERIVES_Libelle(DERIVE, X)

#define TAV_METHODES_IParametresLibelle(M) TAV_BLOC_LECTURE(Libelle, M)
// The GUID is the interface's identity, so it must stay unique and unchanged.
TAV_INTERFACE_DECRITE(IParametresLibelle, IInterface, "{14EF3C2B-6791-46CC-A352-C68A8ADD5F5C}",
                      TAV_METHODES_IParametresLibelle)
#define TAV_METHODES_IParametresLibelleRW(M) TAV_BLOC_ECRITURE(Libelle, M)
TAV_INTERFACE_DECRITE(IParametresLibelleRW, IParametresLibelle,
                      "{440D5C31-7ABF-4258-9A76-F0F083AEBFE4}", TAV_METHODES_IParametresLibelleRW)

class _TParametresLibelle : public TParametresBase, public IParametresLibelleRW {
    // The reading interface is listed too, though it is inherited only through the RW one.
    TAV_INTERFACES(_TParametresLibelle, TParametresBase, IParametresLibelle, IParametresLibelleRW)
    TAV_CLASSE(_TParametresLibelle, TParametresBase)
    TAV_BLOC_GENERE(Libelle)
};

class TParametresLibelle : public _TParametresLibelle {
    TAV_CLASSE(TParametresLibelle, _TParametresLibelle)
public:
    // "Q1" and "Q2", in the interface language, written without setters.
    void InitialiserNouvelleBase();
};
