/*
 * Answers questions about one day from a sorted copy of each resource's relations, built on
 * demand. De finds or makes the index of a relation table and hangs a hook on both tables; the
 * hooks clear AJour flags and rebuild nothing. Ressource then has Construire rebuild a stale entry
 * at the next question. FRessourcesDuCours links the two halves: Construire records there which
 * resources read a course, and PerimerCours uses it to find what a course write makes stale.
 */
#include "school/requetes/RelationsParJour.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {
// The index of each relation table alive, by table; an entry goes with its table's hook.
std::mutex MutexIndex;
// Bare pointers: the hooks' shared_ptr keep an index alive, and the mutex guards this map, not the
// indexes themselves.
std::unordered_map<const TXiRelationCoursRessource *, TRelationsParJour *> IndexParTable;
} // namespace

// A relation written: its resource before and after. Owned by the relation table.
class TRelationsParJour::TAccrocheRelations : public TAccrocheXi {
public:
    TAccrocheRelations(std::shared_ptr<TRelationsParJour> AIndex,
                       const TXiRelationCoursRessource &ATable)
        : F(std::move(AIndex)), FTable(ATable) {}
    // The body runs before F is released, so the map loses its pointer while the index still
    // exists.
    ~TAccrocheRelations() override {
        const std::lock_guard garde(MutexIndex);
        IndexParTable.erase(&FTable);
    }

private:
    void Perimer(const void *ARecord) {
        const auto &r = *static_cast<const TypeRelationCoursRessource *>(ARecord);
        F->PerimerRessource(r.GenreRessource, r.NumeroRessource);
    }
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *ARecord) override { Perimer(ARecord); }
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    // Both rows are marked because a write can move the relation to another resource: one loses
    // it, the other gains it. ApresModification marks again, since a question asked between the
    // two calls may have rebuilt an entry from the old row.
    void AvantModification(uint32_t, const void *AAncien, const void *ANouveau) override {
        Perimer(AAncien);
        Perimer(ANouveau);
    }
    void ApresModification(uint32_t, const void *ARecord) override { Perimer(ARecord); }
    void Suppression(uint32_t, const void *ARecord) override { Perimer(ARecord); }
    void Vidage() override { F->ToutPerimer(); }

    std::shared_ptr<TRelationsParJour> F;
    const TXiRelationCoursRessource &FTable;
};

// A course written: whoever read it, as a course or as a father. Owned by the course table.
class TRelationsParJour::TAccrocheCours : public TAccrocheXi {
public:
    explicit TAccrocheCours(std::shared_ptr<TRelationsParJour> AIndex) : F(std::move(AIndex)) {}

private:
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t ANumero, const void *) override { F->PerimerCours(ANumero); }
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t ANumero, const void *, const void *) override {
        F->PerimerCours(ANumero);
    }
    void ApresModification(uint32_t ANumero, const void *) override { F->PerimerCours(ANumero); }
    void Suppression(uint32_t ANumero, const void *) override { F->PerimerCours(ANumero); }
    void Vidage() override { F->ToutPerimer(); }

    std::shared_ptr<TRelationsParJour> F;
};

TRelationsParJour &TRelationsParJour::De(TXiRelationCoursRessource &ARelations, TXiCours &ACours) {
    {
        const std::lock_guard garde(MutexIndex);
        if (const auto it = IndexParTable.find(&ARelations); it != IndexParTable.end())
            return *it->second;
    }
    // Both hooks share this index, so whichever table goes first, the other's hook still points to
    // a live object.
    auto index = std::make_shared<TRelationsParJour>(ARelations, ACours);
    ACours.AjouterAccrochePossedee(std::make_unique<TAccrocheCours>(index));
    ARelations.AjouterAccrochePossedee(std::make_unique<TAccrocheRelations>(index, ARelations));
    const std::lock_guard garde(MutexIndex);
    IndexParTable[&ARelations] = index.get();
    return *index;
}

TRelationsParJour::TRelationsParJour(TXiRelationCoursRessource &ARelations, TXiCours &ACours)
    : FRelations(ARelations), FCours(ACours) {}

void TRelationsParJour::PerimerRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
    // find and not [], so that a write to a resource nobody asked about adds no entry.
    const auto it = FRessources.find(Cle(AGenre, ARessource));
    if (it != FRessources.end()) it->second.AJour = false;
}

void TRelationsParJour::PerimerCours(uint32_t ACours) {
    const auto it = FRessourcesDuCours.find(ACours);
    if (it == FRessourcesDuCours.end()) return;
    for (const uint64_t cle : it->second)
        if (const auto r = FRessources.find(cle); r != FRessources.end()) r->second.AJour = false;
    // Rebuilt entries name their courses again.
    FRessourcesDuCours.erase(it);
}

// Marked rather than freed: a question may be walking some entries.
void TRelationsParJour::ToutPerimer() {
    for (auto &[cle, r] : FRessources) r.AJour = false;
    FRessourcesDuCours.clear();
}

// Two binary searches on the indexes' order: with AChamp values 3, 5, 5, 8 and AValeur 5 they
// return positions 1 to 3, the end excluded; with 6, an empty slice. The pointers lead into
// AIndexes and hold until it is changed.
TRelationsParJour::TTranche TRelationsParJour::Egaux(const std::vector<uint32_t> &AIndexes,
                                                     const TRessource &ARessource, uint32_t AValeur,
                                                     uint32_t TypeEntree::*AChamp) {
    const auto cle = [&](uint32_t AIndice) { return ARessource.Entrees[AIndice].*AChamp; };
    const auto debut = std::partition_point(
        AIndexes.begin(), AIndexes.end(), [&](uint32_t AIndice) { return cle(AIndice) < AValeur; });
    const auto fin = std::partition_point(
        debut, AIndexes.end(), [&](uint32_t AIndice) { return cle(AIndice) == AValeur; });
    return {AIndexes.data() + (debut - AIndexes.begin()),
            AIndexes.data() + (fin - AIndexes.begin())};
}

const TRelationsParJour::TRessource &TRelationsParJour::Ressource(TypeGenreRessource AGenre,
                                                                  uint32_t ARessource,
                                                                  uint32_t APlacesParJour) {
    const uint64_t cle = Cle(AGenre, ARessource);
    // A new entry has AJour false and is built at once. References into an unordered_map survive
    // later insertions, so the one returned stays usable while other resources are asked about.
    TRessource &r = FRessources[cle];
    if (!r.AJour || r.PlacesParJour != APlacesParJour) {
        Construire(r, cle, AGenre, ARessource, APlacesParJour);
        r.PlacesParJour = APlacesParJour;
    }
    return r;
}

void TRelationsParJour::Construire(TRessource &AEntree, uint64_t ACle, TypeGenreRessource AGenre,
                                   uint32_t ARessource, uint32_t APlacesParJour) {
    AEntree.Endommagee = false;
    AEntree.Entrees.clear();
    AEntree.Debuts.clear();
    AEntree.ParCours.clear();
    AEntree.Fils.clear();
    AEntree.DureeMax = 1;
    // A damaged resource is read again at each question: the course or father it misses may
    // come back without any write to a course it names.
    AEntree.AJour = false;
    // Guards the division below against a grid of no places.
    const uint32_t placesParJour = std::max(APlacesParJour, 1u);
    uint32_t jours = 0;
    for (const uint32_t n : FRelations.RelationsDeRessource(ARessource, AGenre)) {
        const TypeRelationCoursRessource &relation = FRelations.GetExistant(n);
        const TypeCours *cours = FCours.Get(relation.NumeroCours);
        const bool fils = cours && cours->Parente == CoursFils;
        if (!cours || (fils && !FCours.Get(cours->NumeroCoursPere))) {
            // The early return leaves Debuts empty, so callers must test Endommagee before they
            // use it, as PourJour does.
            AEntree.Endommagee = true;
            return;
        }
        const TypeEtatCours etat = FCours.GetEtat(relation.NumeroCours);
        uint32_t jour = SansJour, place = 0;
        if (etat == Impose || etat == Pose) {
            place = FCours.GetPlace(relation.NumeroCours);
            // With 10 places per day, place 53 falls on day 5; the entry keeps 53, the place in
            // the cycle.
            jour = place / placesParJour;
            // A place past any grid would size the days' table by itself.
            if (jour >= JoursMax) {
                AEntree.Endommagee = true;
                return;
            }
            jours = std::max(jours, jour + 1);
            // PourJour looks back this far for courses begun before ADebut, so a length left out
            // here would hide a relation.
            AEntree.DureeMax = std::max(AEntree.DureeMax, cours->Duree);
        }
        AEntree.Entrees.push_back({n, relation.NumeroCours, fils ? cours->NumeroCoursPere : 0, jour,
                                   place, cours->Duree, relation.DomaineRelation,
                                   cours->StatutCours});
    }
    // SansJour is the greatest day: the courses not placed come last.
    std::sort(AEntree.Entrees.begin(), AEntree.Entrees.end(),
              [](const TypeEntree &A, const TypeEntree &B) {
                  return A.Jour != B.Jour ? A.Jour < B.Jour : A.Place < B.Place;
              });
    // Days 0, 0, 2 and one course not placed give Debuts 0, 2, 2, 3: day 1 is the empty range from
    // 2 to 2, and the last value starts the courses not placed.
    AEntree.Debuts.resize(jours + 1);
    uint32_t i = 0;
    for (uint32_t j = 0; j <= jours; ++j) {
        while (i < AEntree.Entrees.size() && AEntree.Entrees[i].Jour < j) ++i;
        AEntree.Debuts[j] = i;
    }
    const auto lue = [&](uint32_t ACours) {
        // A key can already be there: from another relation to the same course, or from an earlier
        // build made stale by a relation write, which does not touch this list.
        std::vector<uint64_t> &cles = FRessourcesDuCours[ACours];
        if (std::find(cles.begin(), cles.end(), ACle) == cles.end()) cles.push_back(ACle);
    };
    for (uint32_t k = 0; k < AEntree.Entrees.size(); ++k) {
        const TypeEntree &e = AEntree.Entrees[k];
        AEntree.ParCours.push_back(k);
        lue(e.Cours);
        if (e.Pere != 0) {
            AEntree.Fils.push_back(k);
            // A child's state and place come through its father, so a write to the father must
            // reach this resource too.
            lue(e.Pere);
        }
    }
    const auto selon = [&](uint32_t TypeEntree::*AChamp) {
        return [&AEntree, AChamp](uint32_t A, uint32_t B) {
            return AEntree.Entrees[A].*AChamp < AEntree.Entrees[B].*AChamp;
        };
    };
    // Egaux searches these lists by halves and needs them in the order of the field it is given.
    std::sort(AEntree.ParCours.begin(), AEntree.ParCours.end(), selon(&TypeEntree::Cours));
    std::sort(AEntree.Fils.begin(), AEntree.Fils.end(), selon(&TypeEntree::Pere));
    AEntree.AJour = true;
}
