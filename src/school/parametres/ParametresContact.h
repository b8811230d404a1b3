#pragma once

#include "core/systeme/ProduitOrlek.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/types/ParametresSelonPays.h"

#include <QString>

// The establishment's telephone prefix, its reference country and the display mask of
// telephone numbers.
#define TAV_PROPRIETES_Contact(CHAMP, TABLEAU, X)                                                  \
    CHAMP(X, 0, IndicatifTelephonique, TGenreString, , )                                           \
    CHAMP(X, 1, PaysReferent, TGenreString, , )                                                    \
    CHAMP(X, 2, MasqueTelephonique, TGenreString, , "MASQUETELEPHONIQUE")
#define TAV_DERIVES_Contact(DERIVE, X)

#define TAV_METHODES_IParametresContact(M) TAV_BLOC_LECTURE(Contact, M)
TAV_INTERFACE_DECRITE(IParametresContact, IInterface, "{80A0A0AD-246C-448E-80B4-EF38E9B1C040}",
                      TAV_METHODES_IParametresContact)
#define TAV_METHODES_IParametresContactRW(M) TAV_BLOC_ECRITURE(Contact, M)
TAV_INTERFACE_DECRITE(IParametresContactRW, IParametresContact,
                      "{9AAE068A-58FC-4B5A-960F-2F23706CCC21}", TAV_METHODES_IParametresContactRW)

class _TParametresContact : public TParametresBase, public IParametresContactRW {
    TAV_INTERFACES(_TParametresContact, TParametresBase, IParametresContact, IParametresContactRW)
    TAV_CLASSE(_TParametresContact, TParametresBase)
    TAV_BLOC_GENERE(Contact)
};

class TParametresContact : public _TParametresContact {
    TAV_CLASSE(TParametresContact, _TParametresContact)
public:
    // The country's prefix and mask, the mask made the program's display mask of numbers;
    // the reference country is the distribution country of the application information
    // (the base's, else the process's), empty without one. Written without setters.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // The upper-case name of a distribution country ("ROYAUME-UNI" for ANGLETERRE).
    static QString NomPaysReferent(TypePaysDistribution APays);

private:
    TypeParametresSelonPays FParametresSelonPays;
};
