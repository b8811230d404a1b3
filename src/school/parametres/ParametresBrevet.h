#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/Note.h"
#include "school/types/TypesBrevet.h"

using TGenreArrondi = TGenreEnumeration<TypeArrondi>;
using TGenreModeCalculEPSBrevet = TGenreEnumeration<TypeModeCalculEPSBrevet>;

// The brevet results: the rounding of marks, the thresholds of the automatic assignments,
// the art-history subject hidden or not, the EPS mark's computation, the update switch.
#define TAV_PROPRIETES_Brevet(CHAMP, TABLEAU, X)                                                   \
    CHAMP(X, 0, ArrondiGeneral, TGenreArrondi, , )                                                 \
    TABLEAU(X, 1, SeuilAffectationMaitrise, TGenreDouble, AGenre, TypeGenreAffectationAuto, 0, 1,  \
            , )                                                                                    \
    CHAMP(X, 2, MasquerMatiereHistoireDesArts, TGenreBooleen, , )                                  \
    CHAMP(X, 3, ModeCalculEPSBrevet, TGenreModeCalculEPSBrevet, , )                                \
    CHAMP(X, 4, MiseAjourBrevet, TGenreBooleen, , )
#define TAV_DERIVES_Brevet(DERIVE, X)

#define TAV_METHODES_IParametresBrevet(M) TAV_BLOC_LECTURE(Brevet, M)
TAV_INTERFACE_DECRITE(IParametresBrevet, IInterface, "{6F8F3720-8B3D-44C2-BEC8-09D1C5F9DB06}",
                      TAV_METHODES_IParametresBrevet)
#define TAV_METHODES_IParametresBrevetRW(M) TAV_BLOC_ECRITURE(Brevet, M)
TAV_INTERFACE_DECRITE(IParametresBrevetRW, IParametresBrevet,
                      "{C80570B7-7070-414F-8729-BC07AF88205A}", TAV_METHODES_IParametresBrevetRW)

class _TParametresBrevet : public TParametresBase, public IParametresBrevetRW {
    TAV_INTERFACES(_TParametresBrevet, TParametresBase, IParametresBrevet, IParametresBrevetRW)
    TAV_CLASSE(_TParametresBrevet, TParametresBase)
    TAV_BLOC_GENERE(Brevet)
};

class TParametresBrevet : public _TParametresBrevet {
    TAV_CLASSE(TParametresBrevet, _TParametresBrevet)
public:
    // The mark thresholds of the mastery level A2 and of the opinion.
    static constexpr TypeNote cSeuilMaitriseA2ParDefaut = 10.0;
    static constexpr TypeNote cSeuilAvisParDefaut = 110.0;

    // The first values of a new base, written without setters; the EPS mode and the
    // update switch are left as they are.
    void InitialiserNouvelleBase();
    // Both thresholds to their defaults, written without setters.
    void InitialiserSeuilsAffectation();
};
