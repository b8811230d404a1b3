#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TBaseViVur;
struct TypeOperationXi;

// The pedagogical weight of a course for a class: the highest weight of the course's subjects
// in the class (1 when the class has none of them), cached per (course, class) while the
// cache is open. The cache holds derived data: it is not journalled with the base; the
// changes of courses, relations, class parts and class-subject weights drop what they touch,
// and a transaction level that saw such a change empties the cache when it is rolled back.
class TCachePoidsCours : public TObjetInterfacable {
    TAV_CLASSE(TCachePoidsCours, TObjetInterfacable)
public:
    // Registered in ABase under its class, which frees it; closed.
    static TCachePoidsCours *Creer(TBaseViVur &ABase);
    // The base's cache, made when missing.
    static TCachePoidsCours &DeBase(TBaseViVur &ABase);

    // Closes, then opens empty.
    void OuvrirCachePoidsCours();
    void FermerCachePoidsCours();
    bool EstOuvert() const { return FOuvert; }

    // For a class or a class part, 0 for any other genre. With AAvecCache (and the cache
    // open) a weight found from an existing relation is kept; the course's own subject counts
    // only without it.
    int32_t GetPoids(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours, bool AAvecCache);

    void InvaliderCache();
    void InvaliderClasse(uint32_t AClasse);
    // Forgets the courses (and the children of fathers) after creating, through
    // IConstructionRelationsClasseMatiere, the class-subject relations their classes lack.
    void InvaliderCours(const TCardinalDynArray &ACours);

    // The weights found from a relation and kept (the answers "1, no relation" are not
    // counted).
    int32_t NombrePoidsCaches() const;

protected:
    void Destroy() override;

private:
    explicit TCachePoidsCours(TBaseViVur &ABase);
    static uint64_t Cle(uint32_t ACours, uint32_t AClasse) {
        return uint64_t(ACours) << 32 | AClasse;
    }
    TCardinalDynArray Matieres(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                               bool AAvecMatiereCours) const;
    void OublierCours(uint32_t ACours);
    void InvaliderCoursEtRelations(uint32_t ACours);
    void SurChangement(const TypeOperationXi &ANotification);
    void Abonner(bool AAbonner);

    TBaseViVur &FBase;
    bool FOuvert = false;
    // A course whose subjects have no relation with the class weighs 1; that answer is kept
    // beside the weights (ARelation false) so that a mask does not ask the subjects again at
    // every evaluation, and is dropped by the same changes.
    struct TEntree {
        int32_t Poids;
        bool Relation;
    };
    // Every course element of the analyser and every mask asks here: open addressing keeps a
    // hit to one probe of one array, where a node map took a division and two dependent
    // loads.
    class TTablePoids {
    public:
        bool Trouver(uint64_t ACle, TEntree &AEntree) const;
        void Affecter(uint64_t ACle, TEntree AEntree);
        bool Effacer(uint64_t ACle);
        // Drops the entries whose key passes APredicat; true when any went.
        template <class P> bool EffacerSi(P APredicat);
        void Vider();
        bool EstVide() const { return FNombre == 0; }
        template <class F> void PourChaque(F AFaire) const {
            for (const TCase &c : FCases)
                if (c.Occupee) AFaire(c.Cle, TEntree{c.Poids, c.Relation});
        }

    private:
        // 16 bytes: four slots to a cache line.
        struct TCase {
            uint64_t Cle = 0;
            int32_t Poids = 0;
            bool Relation = false;
            bool Occupee = false;
        };
        size_t Rang(uint64_t ACle) const;
        void Agrandir();
        std::vector<TCase> FCases; // a power of two, at most half full
        size_t FNombre = 0;
        int FDecalage = 64;
    };
    TTablePoids FPoids;
    // The classes cached per course, so that a course is forgotten without a scan; may name
    // classes already forgotten.
    std::unordered_map<uint32_t, std::vector<uint32_t>> FClassesParCours;
    // Counts the changes that dropped weights; a level compares it at its rollback.
    uint64_t FGeneration = 0;
    int32_t FPlaceInfos = -1;
};

// The name the course constraints use.
inline TCachePoidsCours &CachePoidsCours(TBaseViVur &ABase) {
    return TCachePoidsCours::DeBase(ABase);
}
