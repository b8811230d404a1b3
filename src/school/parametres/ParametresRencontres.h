#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/VoeuRencontre.h"

// Parent-teacher meetings: whether parents and teachers may ask for no meeting, and the
// legend of each wish, for parents and for teachers.
#define TAV_PROPRIETES_Rencontres(CHAMP, TABLEAU, X)                                               \
    CHAMP(X, 0, AutoriserPasDeRencontreParent, TGenreBooleen, , )                                  \
    CHAMP(X, 1, AutoriserPasDeRencontreProf, TGenreBooleen, , )                                    \
    TABLEAU(X, 2, LegendesParent, TGenreString, AVoeuRencontre, TypeVoeuRencontre, 0, 3, , )       \
    TABLEAU(X, 3, LegendesProf, TGenreString, AVoeuRencontre, TypeVoeuRencontre, 0, 3, , )
#define TAV_DERIVES_Rencontres(DERIVE, X)

#define TAV_METHODES_IParametresRencontres(M) TAV_BLOC_LECTURE(Rencontres, M)
TAV_INTERFACE_DECRITE(IParametresRencontres, IInterface, "{218374A7-C684-467E-9EAD-29EA76BD55A0}",
                      TAV_METHODES_IParametresRencontres)
#define TAV_METHODES_IParametresRencontresRW(M) TAV_BLOC_ECRITURE(Rencontres, M)
TAV_INTERFACE_DECRITE(IParametresRencontresRW, IParametresRencontres,
                      "{F5A2A3B7-94B7-4215-88B9-079239715AC6}",
                      TAV_METHODES_IParametresRencontresRW)

class _TParametresRencontres : public TParametresBase, public IParametresRencontresRW {
    TAV_INTERFACES(_TParametresRencontres, TParametresBase, IParametresRencontres,
                   IParametresRencontresRW)
    TAV_CLASSE(_TParametresRencontres, TParametresBase)
    TAV_BLOC_GENERE(Rencontres)
};

class TParametresRencontres : public _TParametresRencontres {
    TAV_CLASSE(TParametresRencontres, _TParametresRencontres)
public:
    // For code that serves both: kind 1 is the teachers', any other the parents'.
    bool AutoriserPasDeRencontreSelonGenre(int32_t AGenre);
    QString LegendeSelonGenre(int32_t AGenre, TypeVoeuRencontre AVoeu);

    // The first values of a new base, written without setters.
    void InitialiserNouvelleBase();
};
