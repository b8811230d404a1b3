#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/CachePartiesLiees.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>

class TCacheCliquesClasses;
class TLogger;
class TParametresCalculateur;
class TParametresGrille;
class TRequetesDateEffet;
class TRequetesEleve;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationPartiesDeClasse;
class TXiRelationRessourceEleve;

// Which parts of a class share pupils: through a declared link, which joins its two parts
// both ways, or through a pupil in both during the effective date. The answers, and the
// cliques of linked parts per day of the cycle, live in two caches: one for annual requests
// and one for the last dated effective date asked. Both follow the base's transactions.
//
// The runtime options' evaluateur.avec_cache_parties_liees and strategie_cliques are read at
// each call.
class TRequetesPartiesLiees : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPartiesLiees, TRequetesViVUR)
public:
    // The day value standing for every day (invalidations) or no day in particular (queries,
    // which then use the first day's cache).
    static constexpr uint32_t TousLesJours = 0xFFFFFFFF;

    TRequetesPartiesLiees(TXiPartieDeClasse &AParties, TXiRelationPartiesDeClasse &ALiens,
                          TXiRelationRessourceEleve &ARelationsEleves, TXiCours &ACours,
                          TXiRelationCoursRessource &ARelationsCours, TRequetesEleve &AEleves,
                          TRequetesDateEffet &ADatesEffet, TParametresGrille &AGrille,
                          TParametresCalculateur &ACalculateur);

    // The dated cache, then the annual one.
    QList<TObjetTransactionnel *> GetObjetsTransactionnels() const override;

    // The parts linked to APartie, itself left out.
    TypeEnsembleCardinal PartiesLieesDePartie(const TypeDateEffet &ADateEffet, uint32_t APartie);
    // Whether a pupil belongs to both parts during the effective date; declared links are
    // not looked at.
    bool SontLieesParEleves(const TypeDateEffet &ADateEffet, uint32_t APartie1, uint32_t APartie2);
    // The cliques of a class, or of a part's class, on a day; each a sorted set of parts.
    // Only a class or a part: else "Ressource élèves attendue".
    QList<TCardinalDynArray> CliquesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                uint32_t AJour, const TypeDateEffet &ADateEffet);
    // The resources of AGenre of the courses placed on the day.
    TypeEnsembleCardinal PartiesPresentesLeJour(uint32_t AJour, TypeGenreRessource AGenre) const;

    // Class 0: every class.
    void InvaliderClasse(uint32_t AClasse);
    // The presence of the class's parts changed on the day (TousLesJours: every day); ACours
    // only goes into the traces.
    void InvaliderPresence(uint32_t AJour, uint32_t AClasse, uint32_t ACours);
    void ToutInvalider();

    void TracerEtatCaches(uint32_t AClasse, std::span<const uint32_t> AJours, bool AAnnuel,
                          TLogger &AJournal) const;

    const TypeDateEffet &DateEffetStockee() const { return FCacheDateEffet.DateEffet; }
    const TCachePartiesLiees &CacheDateEffet() const { return FCacheDateEffet; }
    const TCachePartiesLiees &CacheAnnuel() const { return FCacheAnnuel; }

private:
    // Without cache.
    TypeEnsembleCardinal CalculerPartiesLiees(const TypeDateEffet &ADateEffet, uint32_t APartie);
    bool CalculerLieesParEleves(const TypeDateEffet &ADateEffet, uint32_t APartie1,
                                uint32_t APartie2) const;
    TypeEnsembleCardinal EntreePartie(TCachePartiesLiees &ACache, const TypeDateEffet &ADateEffet,
                                      uint32_t APartie);
    // Stores a dated effective date other than the stored one, emptying the dated cache.
    void ChangerDateEffet(const TypeDateEffet &ADateEffet);
    void InvaliderCacheClasse(TCachePartiesLiees &ACache, uint32_t AClasse);
    void CreerJours(TCachePartiesLiees &ACache);
    TCacheCliquesClasses &Jour(TCachePartiesLiees &ACache, uint32_t AJour);

    TXiPartieDeClasse &FParties;
    TXiRelationPartiesDeClasse &FLiens;
    TXiRelationRessourceEleve &FRelationsEleves;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelationsCours;
    TRequetesEleve &FEleves;
    TRequetesDateEffet &FDatesEffet;
    TParametresGrille &FGrille;
    TParametresCalculateur &FCalculateur;
    // Mutable: declaring them as transactional objects hands them out for change.
    mutable TCachePartiesLiees FCacheDateEffet;
    mutable TCachePartiesLiees FCacheAnnuel;
};
