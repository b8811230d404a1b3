#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/cours/StatutCours.h"
#include "school/types/GenreRessource.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TXiCours;
class TXiRelationCoursRessource;

// The relations of a resource with its courses, sorted by the day their course is placed on,
// so that a question about one day reads that day's relations, those of the courses not
// placed and those of the asking course's family, not every relation of the resource.
//
// Derived data, never journalled, kept in step through hooks on the relation and course
// tables, which every write, emptying and rollback passes through, whoever makes it: a
// relation written makes its resource's entries (before and after) stale, a course written
// those of the resources whose entries read it, as their course or as a child's father. Stale
// entries are rebuilt at their resource's next question, as they are when the places per day
// have changed. One per relation table, which owns it through its hook and frees it with
// itself; the course table's hook shares it and only marks entries stale. One thread, as the
// base.
class TRelationsParJour {
public:
    // The day of a course not placed.
    static constexpr uint32_t SansJour = UINT32_MAX;
    // A placed course this many days or more into the cycle lies past any grid.
    static constexpr uint32_t JoursMax = 1024;

    struct TypeEntree {
        uint32_t Relation;
        uint32_t Cours;
        // The father of a child, else 0.
        uint32_t Pere;
        // Its placed course's place div the places per day (a child's through its father's
        // state and place), or SansJour.
        uint32_t Jour;
        // That place, and the course's own length, when placed.
        uint32_t Place;
        uint32_t Duree;
        TypeDomaine Domaine; // the relation's weeks
        TypeStatutCours Statut;
    };

    // The index of the relation table, made at the first call; ACours is the table its
    // relations' courses are in.
    static TRelationsParJour &De(TXiRelationCoursRessource &ARelations, TXiCours &ACours);

    TRelationsParJour(TXiRelationCoursRessource &ARelations, TXiCours &ACours);
    TRelationsParJour(const TRelationsParJour &) = delete;
    TRelationsParJour &operator=(const TRelationsParJour &) = delete;

    // Visits, each once and in no set order, the relations of the resource that a question
    // about day AJour keeps: those of a course placed on that day over a place of
    // [ADebut, AFin), of a course not placed, and those of ACours and of the children of
    // ACours or of APere (0: none) whatever their place. AVisite(entry) filters weeks and
    // statuses itself. False, visiting nothing, when some relation of the resource names a
    // missing course, a child whose father is missing, or a place JoursMax days or more into
    // the cycle: the caller then walks the table, whose reads report them as they always did.
    template <class F>
    bool PourJour(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlacesParJour,
                  uint32_t AJour, uint32_t ACours, uint32_t APere, F &&AVisite, uint32_t ADebut = 0,
                  uint32_t AFin = UINT32_MAX) {
        const TRessource &r = Ressource(AGenre, ARessource, APlacesParJour);
        if (r.Endommagee) return false;
        const uint32_t jours = uint32_t(r.Debuts.size()) - 1;
        // Only a course starting from here can cover ADebut: the day's entries read, sorted by
        // place, are those starting in [bas, AFin).
        const uint32_t bas = ADebut >= r.DureeMax ? ADebut - r.DureeMax + 1 : 0;
        const auto lue = [&](const TypeEntree &AEntree) {
            return AEntree.Jour == AJour && AEntree.Place >= bas && AEntree.Place < AFin;
        };
        if (AJour < jours) {
            const auto debut = r.Entrees.begin() + r.Debuts[AJour];
            const auto fin = r.Entrees.begin() + r.Debuts[AJour + 1];
            const auto premiere = std::partition_point(
                debut, fin, [&](const TypeEntree &AEntree) { return AEntree.Place < bas; });
            for (auto it = premiere; it != fin && it->Place < AFin; ++it) {
                const TypeEntree &e = *it;
                // The family stands where the trial puts it, not where the table has it.
                if (uint64_t(e.Place) + e.Duree > ADebut || e.Cours == ACours ||
                    (e.Pere != 0 && (e.Pere == ACours || e.Pere == APere)))
                    AVisite(e);
            }
        }
        for (uint32_t i = r.Debuts[jours]; i < uint32_t(r.Entrees.size()); ++i)
            AVisite(r.Entrees[i]);
        // The family elsewhere: ACours's own relations, unless a father's lookup below finds
        // them, then the children of ACours and of APere.
        const auto ailleurs = [&](const TypeEntree &AEntree) {
            return AEntree.Jour != SansJour && !lue(AEntree);
        };
        for (const uint32_t i : Egaux(r.ParCours, r, ACours, &TypeEntree::Cours)) {
            const TypeEntree &e = r.Entrees[i];
            if (ailleurs(e) && (e.Pere == 0 || (e.Pere != ACours && e.Pere != APere))) AVisite(e);
        }
        for (const uint32_t i : Egaux(r.Fils, r, ACours, &TypeEntree::Pere))
            if (ailleurs(r.Entrees[i])) AVisite(r.Entrees[i]);
        if (APere != 0 && APere != ACours)
            for (const uint32_t i : Egaux(r.Fils, r, APere, &TypeEntree::Pere))
                if (ailleurs(r.Entrees[i])) AVisite(r.Entrees[i]);
        return true;
    }

private:
    struct TRessource {
        bool AJour = false;
        bool Endommagee = false;
        uint32_t PlacesParJour = 0;
        // The longest placed course, at least 1.
        uint32_t DureeMax = 1;
        // By day then place, the courses not placed last.
        std::vector<TypeEntree> Entrees;
        // Entry index of each day's first, then of the first not placed: one more than days.
        std::vector<uint32_t> Debuts;
        // Entry indexes by course, and those of the children by father.
        std::vector<uint32_t> ParCours;
        std::vector<uint32_t> Fils;
    };
    struct TTranche {
        const uint32_t *Debut, *Fin;
        const uint32_t *begin() const { return Debut; }
        const uint32_t *end() const { return Fin; }
    };
    class TAccrocheRelations;
    class TAccrocheCours;

    static uint64_t Cle(TypeGenreRessource AGenre, uint32_t ARessource) {
        return (uint64_t(AGenre) << 32) | ARessource;
    }
    // The indexes of AIndexes (sorted on AChamp) whose entry's AChamp is AValeur.
    static TTranche Egaux(const std::vector<uint32_t> &AIndexes, const TRessource &ARessource,
                          uint32_t AValeur, uint32_t TypeEntree::*AChamp);
    const TRessource &Ressource(TypeGenreRessource AGenre, uint32_t ARessource,
                                uint32_t APlacesParJour);
    void Construire(TRessource &AEntree, uint64_t ACle, TypeGenreRessource AGenre,
                    uint32_t ARessource, uint32_t APlacesParJour);
    void PerimerRessource(TypeGenreRessource AGenre, uint32_t ARessource);
    void PerimerCours(uint32_t ACours);
    void ToutPerimer();

    // Read only while a question is asked, when both tables are there.
    TXiRelationCoursRessource &FRelations;
    TXiCours &FCours;
    std::unordered_map<uint64_t, TRessource> FRessources;
    // Per course, the resources whose entries read it; may name more than still do.
    std::unordered_map<uint32_t, std::vector<uint64_t>> FRessourcesDuCours;
};
