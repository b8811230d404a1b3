#pragma once

#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TBaseViVur;
class TInfosRessource;

using TypeRessourcePermanence = std::pair<TypeGenreRessource, uint32_t>;

// The courses as a study-supervision calculation on a date domain read them, and which of
// its resources read each, so that an update after moves redoes only what the moves reach.
class TSuiviCoursPermanence {
public:
    // What changed since the last look.
    struct TypeChangements {
        // A course added or removed, or its parentage changed: the index is stale.
        bool Entier = false;
        // The resources that read a course that moved, and the days it left or reached.
        std::set<TypeRessourcePermanence> Ressources;
        std::set<uint32_t> Jours;
    };

    // The courses as they stand; the index is emptied.
    void Photographier(TBaseViVur &ABase);
    // Adds to the index the resources of the maps not indexed yet.
    void Indexer(TBaseViVur &ABase, TypeDomaine ADomaine,
                 const std::map<uint32_t, std::unique_ptr<TInfosRessource>> &AClasses,
                 const std::map<uint32_t, std::unique_ptr<TInfosRessource>> &AParties);
    // The changes since the last look, which becomes now; with Entier the rest is not filled.
    TypeChangements Changements(TBaseViVur &ABase);

private:
    // What the timetables read of a course.
    struct TypeCoursLu {
        uint32_t Place = 0;
        uint32_t Duree = 0;
        TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
        uint8_t Parente = 0;
        uint8_t Statut = 0;
        uint8_t Etat = 0;
        TypeDomaine Domaine;
        bool operator==(const TypeCoursLu &) const = default;
    };
    static TypeCoursLu EtatDe(TBaseViVur &ABase, uint32_t ACours);

    std::vector<std::pair<uint32_t, TypeCoursLu>> FEtatsCours;
    std::map<uint32_t, std::vector<TypeRessourcePermanence>> FRessourcesDeCours;
    std::set<TypeRessourcePermanence> FIndexees;
};
