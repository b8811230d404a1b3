#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/TypesParametresSite.h"

using TGenreActivationSite = TGenreEnumeration<TypeGenreActivation>;

// The limits on moving between the school's sites, for teachers and for pupils: how changes
// are limited, the breaks they may happen on, and how many a day and a cycle.
#define TAV_PROPRIETES_Site(CHAMP, TABLEAU, X)                                                     \
    TABLEAU(X, 0, GenreActivation, TGenreActivationSite, AGenreRessource, TypeGenreRessourceSite,  \
            0, 1, , )                                                                              \
    TAV_BLOC_TABLEAU2(CHAMP, X, 1, ActivationPause, TGenreBooleen, AGenreRessource,                \
                      TypeGenreRessourceSite, 0, 1, AGenrePause, TypeGenrePauseSite, 0, 2, , )     \
    TAV_BLOC_TABLEAU2(CHAMP, X, 2, PositionPause, TGenreInteger, AGenreRessource,                  \
                      TypeGenreRessourceSite, 0, 1, AGenre, TypeGenrePauseSite, 0, 2, , )          \
    TABLEAU(X, 3, MaxChangements, TGenreInteger, AGenre, TypeGenreRessourceSite, 0, 1, , )         \
    TABLEAU(X, 4, MaxChangementsCycle, TGenreInteger, AGenre, TypeGenreRessourceSite, 0, 1, , )
#define TAV_DERIVES_Site(DERIVE, X)

#define TAV_METHODES_IParametresSite(M) TAV_BLOC_LECTURE(Site, M)
TAV_INTERFACE_DECRITE(IParametresSite, IInterface, "{73A73829-72B0-4ECA-BCDE-B45EFF5EF83E}",
                      TAV_METHODES_IParametresSite)
#define TAV_METHODES_IParametresSiteRW(M) TAV_BLOC_ECRITURE(Site, M)
TAV_INTERFACE_DECRITE(IParametresSiteRW, IParametresSite, "{BFF5D052-DA48-416C-831A-74816F12BD5F}",
                      TAV_METHODES_IParametresSiteRW)

class _TParametresSite : public TParametresBase, public IParametresSiteRW {
    TAV_INTERFACES(_TParametresSite, TParametresBase, IParametresSite, IParametresSiteRW)
    TAV_CLASSE(_TParametresSite, TParametresBase)
    TAV_BLOC_GENERE(Site)
};

class TParametresSite : public _TParametresSite {
    TAV_CLASSE(TParametresSite, _TParametresSite)
public:
    // The values of a new base from the places a day of its grid, written without setters:
    // no limit, no active break, breaks at the first place, mid-day and the last but one.
    void InitialiserSelonGrille(const TypeParametresGrilleNouvelleBase &AGrille);
    // Site constraints apply only when both genres are limited.
    bool EstActif();
};
