#pragma once

#include "school/parametres/DeclarationBloc.h"

// The base's identifier and owner, the dates of the data-protection declaration and of the
// last text-message update; then five values the block holds without storing them.
#define TAV_PROPRIETES_Proprietes(CHAMP, TABLEAU, X)                                               \
    CHAMP(X, 0, IdentificateurBase, TGenreCardinal, , "PARIDENTIFICATEUR")                         \
    CHAMP(X, 1, ProfesseurProprietaire, TGenreCardinal, , )                                        \
    CHAMP(X, 2, DateDerniereMAJSMS, TGenreDateTime, , )                                            \
    CHAMP(X, 3, DateReceptCNIL, TGenreDateTime, , )                                                \
    CHAMP(X, 4, DateCNIL, TGenreDateTime, , )
#define TAV_DERIVES_Proprietes(DERIVE, X)
// Setters 5 to 9 by position: no change of them is told, so none is replayed.
#define TAV_NON_STOCKES_Proprietes(NON_STOCKE, X)                                                  \
    NON_STOCKE(X, DateDerniereModification, TGenreDateTime)                                        \
    NON_STOCKE(X, CarteIdentite, TGenreString)                                                     \
    NON_STOCKE(X, TypeLecteur, TGenreInteger)                                                      \
    NON_STOCKE(X, NomSystemeBase, TGenreString)                                                    \
    NON_STOCKE(X, FlagSysteme, TGenreCardinal)

#define TAV_METHODES_IParametresProprietes(M)                                                      \
    TAV_BLOC_LECTURE(Proprietes, M) TAV_BLOC_LECTURE_NON_STOCKES(Proprietes, M)
TAV_INTERFACE_DECRITE(IParametresProprietes, IInterface, "{E0310194-F592-4879-B92B-9163D3744A32}",
                      TAV_METHODES_IParametresProprietes)
#define TAV_METHODES_IParametresProprietesRW(M)                                                    \
    TAV_BLOC_ECRITURE(Proprietes, M) TAV_BLOC_ECRITURE_NON_STOCKES(Proprietes, M)
TAV_INTERFACE_DECRITE(IParametresProprietesRW, IParametresProprietes,
                      "{0FD70DE4-A308-4ACA-AD80-3B9332D53D62}",
                      TAV_METHODES_IParametresProprietesRW)

class _TParametresProprietes : public TParametresBase, public IParametresProprietesRW {
    TAV_INTERFACES(_TParametresProprietes, TParametresBase, IParametresProprietes,
                   IParametresProprietesRW)
    TAV_CLASSE(_TParametresProprietes, TParametresBase)
    TAV_BLOC_GENERE(Proprietes)
    TAV_BLOC_NON_STOCKES(Proprietes)
};

class TParametresPropriete : public _TParametresProprietes {
    TAV_CLASSE(TParametresPropriete, _TParametresProprietes)
public:
    // The stored fields, then the unstored values.
    void EcrireInstantane(IFormatter *AFormateur) override;
    void LireInstantane(IFormatter *AFormateur) override;

    // The first values of a new base, written without setters: a pseudo-random identifier
    // from 0 to 65534, no update dates, no identity card; the rest is left as it is.
    void InitialiserNouvelleBase();
};
