#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/InternetActualite.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// One reader of one news item, chosen by name or generated from a class or group.
struct TypeInternetRelationActualitePublicIndividu {
    uint32_t Ident;
    uint32_t NumeroInternetActualite; // required
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t NumeroIndividu; // by GenreIndividu; required
    bool ActualiteLue;
    bool ActualiteSupprimee; // taken out of the reader's list
    bool AutoGenereDeEntite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRelationActualitePublicIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInternetActualite), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(ActualiteLue),
                             TAV_CHAMP(ActualiteSupprimee), TAV_CHAMP(AutoGenereDeEntite))

class TXiInternetRelationActualitePublicIndividu_Base
    : public TXiClientServeur<TypeInternetRelationActualitePublicIndividu> {
    TAV_CLASSE_XI(TXiInternetRelationActualitePublicIndividu_Base, TXiClientServeur_)
public:
    // The readers' tables are reached through the genre association.
    TXiInternetRelationActualitePublicIndividu_Base(TXiClientServeur_ &AEleves,
                                                    TXiClientServeur_ &AInspecteurs,
                                                    TXiInternetActualite &AActualites,
                                                    TXiClientServeur_ &AMaitresDeStage,
                                                    TXiClientServeur_ &APersonnels,
                                                    TXiClientServeur_ &AProfesseurs,
                                                    TXiClientServeur_ &AResponsables);
    void DeclarerReferencements() override;

protected:
    TXiInternetActualite &FActualites;
    // Unique: a reader is in a news item's public once.
    TIndexComparaison<TypeInternetRelationActualitePublicIndividu> *FIndexPublic;
    TIndexComparaison<TypeInternetRelationActualitePublicIndividu> *FIndexGenre;
    TIndexComparaison<TypeInternetRelationActualitePublicIndividu> *FIndexActualite;
    TIndexComparaison<TypeInternetRelationActualitePublicIndividu> *FIndexIndividu;
};

class TXiInternetRelationActualitePublicIndividu
    : public TXiInternetRelationActualitePublicIndividu_Base {
    TAV_CLASSE_XI(TXiInternetRelationActualitePublicIndividu,
                  TXiInternetRelationActualitePublicIndividu_Base)
public:
    using TXiInternetRelationActualitePublicIndividu_Base::
        TXiInternetRelationActualitePublicIndividu_Base;

    uint32_t NumeroPublic(uint32_t AActualite, TypeGenreInternetIndividu AGenre,
                          uint32_t AIndividu) const;
    TCardinalDynArray PublicsDIndividu(uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const;
    TCardinalDynArray PublicsDActualite(uint32_t AActualite) const;
    // The news items of the reader's publics that still exist, in the publics' order.
    TypeListeCardinal ActualitesDIndividu(uint32_t AIndividu,
                                          TypeGenreInternetIndividu AGenre) const;
    // False outside the news item's public.
    bool EstActualiteLue(uint32_t AActualite, uint32_t AIndividu,
                         TypeGenreInternetIndividu AGenre) const;
    bool EstActualiteSupprimee(uint32_t AActualite, uint32_t AIndividu,
                               TypeGenreInternetIndividu AGenre) const;
    TypeListeCardinal IndividusDActualite(uint32_t AActualite,
                                          TypeGenreInternetIndividu AGenre) const;
    // Those chosen by name: the readers generated from a class or group are left out.
    TypeListeCardinal IndividusNominatifsDActualite(uint32_t AActualite,
                                                    TypeGenreInternetIndividu AGenre) const;

private:
    TypeListeCardinal Individus(uint32_t AActualite, TypeGenreInternetIndividu AGenre,
                                bool ANominatifsSeuls) const;
};
