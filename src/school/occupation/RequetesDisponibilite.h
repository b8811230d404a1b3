#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/occupation/MappingGenreDisponibiliteEnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>

class TParametresAnnee;
class TRequetesDomaines;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;

// Whose availability rows stand for a resource.
struct TypePorteurDisponibilite {
    TypeGenreArticleDispo Genre;
    uint32_t Numero;
    friend bool operator==(const TypePorteurDisponibilite &,
                           const TypePorteurDisponibilite &) = default;
};

// What the windows ask of a resource's availability rows. A class part carries none of its
// own (its class does), a room in a room group is represented by the top group of its
// chain; every other resource carries its own.
class TRequetesDisponibilite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDisponibilite, TRequetesViVUR)
public:
    TRequetesDisponibilite(TXiProfesseur &AProfesseurs, TXiClasse &AClasses, TXiSalle &ASalles,
                           TXiCours &ACours, TXiDisponibilite &ADisponibilites,
                           TXiPartieDeClasse &AParties, TXiRelationSalles &ARelationsSalles,
                           TParametresAnnee &AAnnee, TRequetesDomaines &ADomaines,
                           TRequetesRessource &ARessources)
        : FProfesseurs(AProfesseurs), FCours(ACours), FClasses(AClasses), FSalles(ASalles),
          FDisponibilites(ADisponibilites), FParties(AParties), FRelationsSalles(ARelationsSalles),
          FAnnee(AAnnee), FDomaines(ADomaines), FRessources(ARessources) {}

    // Whether the row covers neither every week A nor every week B; with a calendar
    // division, also not whole periods of it. Never for a course's row.
    bool EstDisponibiliteNonAnnuelle(uint32_t ADisponibilite, uint32_t ADivision);
    uint32_t NumeroPorteurDisponibilite(TypeGenreRessource AGenre, uint32_t ANumero) const;
    TypePorteurDisponibilite PorteurDisponibilite(uint32_t ANumero,
                                                  TypeGenreRessource AGenre) const;
    // A hard unavailability or a priority (a soft one too with AAvecSouple) covering the
    // place; a group answers for its components other than groups.
    bool EstIndisponibleEnPlace(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                                uint32_t APlace, bool AAvecSouple) const;
    // The mark of the first wish or unavailability covering the place, wishes first; 0 for
    // a group, a priority or nothing.
    uint32_t IndicateurDisponibiliteEnPlace(uint32_t ANumero, TypeGenreRessource AGenre,
                                            TypeDomaine ADomaine, uint32_t APlace) const;
    // Per kind, the articles of AGenreArticle whose rows cover the place in weeks A and in
    // weeks B of ADomaine; restricted to ARessources when it is not empty.
    void RessourcesParGenreDisponibilite(TypeGenreArticleDispo AGenreArticle, TypeDomaine ADomaine,
                                         uint32_t APlace,
                                         MappingGenreDisponibiliteEnsembleCardinal &AMapA,
                                         MappingGenreDisponibiliteEnsembleCardinal &AMapB,
                                         const TCardinalDynArray &ARessources);
    // [0] weeks A, [1] weeks B: how many of the teachers hold a priority 1 (2) at the
    // place, times the weight.
    void PonderationsPrioritesEnPlace(TypeDomaine ADomaine, uint32_t APlace,
                                      std::array<double, 2> &APriorite1,
                                      std::array<double, 2> &APriorite2,
                                      const TCardinalDynArray &AProfesseurs, double APoids);

private:
    TXiProfesseur &FProfesseurs;
    TXiCours &FCours;
    TXiClasse &FClasses;
    TXiSalle &FSalles;
    TXiDisponibilite &FDisponibilites;
    TXiPartieDeClasse &FParties;
    TXiRelationSalles &FRelationsSalles;
    TParametresAnnee &FAnnee;
    TRequetesDomaines &FDomaines;
    TRequetesRessource &FRessources;
};
