#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreArticleDispo.h"

#include <cstdint>

class TXiClasse;
class TXiCours;
class TXiMateriel;
class TXiPersonnel;
class TXiProfesseur;
class TXiSalle;

// A run of places of the cycle where an article is unavailable, wishes to work or is
// preferred, over some weeks. PlaceDebut <= PlaceFin, both places of the cycle.
struct TypeDisponibilite {
    uint32_t Ident;
    TypeGenreArticleDispo GenreArticle;
    uint32_t NumeroArticle; // in the table of GenreArticle
    uint32_t PlaceDebut;
    uint32_t PlaceFin; // included
    TypeGenreDisponibilite GenreDisponibilite;
    TypeDomaine DomaineDisponibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDisponibilite, TAV_CHAMP(Ident), TAV_CHAMP(GenreArticle),
                             TAV_CHAMP(NumeroArticle), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin),
                             TAV_CHAMP(GenreDisponibilite), TAV_CHAMP(DomaineDisponibilite))

class TXiDisponibilite_Base : public TXiClientServeur<TypeDisponibilite> {
    TAV_CLASSE_XI(TXiDisponibilite_Base, TXiClientServeur_)
public:
    // The articles are reached through the genre association.
    TXiDisponibilite_Base(TXiClasse &AClasses, TXiCours &ACours, TXiMateriel &AMateriels,
                          TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                          TXiSalle &ASalles);
    void DeclarerReferencements() override;

protected:
    TIndexComparaison<TypeDisponibilite> *FIndexArticleGenre; // kind of article, article, kind
};

// Every list below is in index order: by kind of row, then ascending row number.
class TXiDisponibilite : public TXiDisponibilite_Base {
    TAV_CLASSE_XI(TXiDisponibilite, TXiDisponibilite_Base)
public:
    using TXiDisponibilite_Base::TXiDisponibilite_Base;

    TCardinalDynArray NumerosDisponibilitesDeArticle(uint32_t AArticle,
                                                     TypeGenreArticleDispo AGenreArticle) const;
    TCardinalDynArray
    NumerosDisponibilitesDuGenreArticle(TypeGenreArticleDispo AGenreArticle) const;
    // The rows whose weeks meet ADomaine.
    TCardinalDynArray NumerosDisponibilitesSurDomaine(uint32_t AArticle,
                                                      TypeGenreArticleDispo AGenreArticle,
                                                      TypeDomaine ADomaine) const;
    // Some row of one of AGenres covers the place over ADomaine.
    bool EstCouverteParGenres(uint32_t AArticle, TypeGenreArticleDispo AGenreArticle,
                              TypeGenresDisponibilites AGenres, uint32_t APlace,
                              TypeDomaine ADomaine) const;
    TCardinalDynArray NumerosDisponibilitesDeGenre(uint32_t AArticle,
                                                   TypeGenreArticleDispo AGenreArticle,
                                                   TypeGenreDisponibilite AGenre,
                                                   TypeDomaine ADomaine) const;
    TCardinalDynArray NumerosDisponibilitesDeGenres(uint32_t AArticle,
                                                    TypeGenreArticleDispo AGenreArticle,
                                                    TypeGenresDisponibilites AGenres,
                                                    TypeDomaine ADomaine) const;

    bool EstPlaceDansDisponibilite(uint32_t ADisponibilite, uint32_t APlace) const;
    // The mark of a wish or an unavailability covering the place; 0 otherwise, priorities
    // included.
    uint32_t MarqueDisponibiliteALaPlace(uint32_t ADisponibilite, uint32_t APlace) const;
    // Stop at the first covering row.
    bool EstIndisponibleDurALaPlace(uint32_t AArticle, TypeGenreArticleDispo AGenreArticle,
                                    uint32_t APlace, TypeDomaine ADomaine) const;
    bool EstIndisponibleALaPlace(uint32_t AArticle, TypeGenreArticleDispo AGenreArticle,
                                 uint32_t APlace, TypeDomaine ADomaine) const;

    // The mark a row starts from, by its kind.
    static uint32_t MarqueDeGenre(TypeGenreDisponibilite AGenre);

private:
    const TypeDisponibilite *Ligne(uint32_t ANumero) const {
        TypeDisponibilite *r = nullptr;
        TrouverArticle(ANumero, r);
        return r;
    }
};
