#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "data/transactions/TransactionBase.h"
#include "school/occupation/InfosDureesEtPonderation.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstdint>
#include <memory>

class TParametresRessources;
class TRequetesAbsenceRessource;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesNiveau;
class TRequetesProfesseur;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPeriodeCalendrier;
class TXiPonderation;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiRelationProfAHE;
class TXiSalle;

enum TypeInfoRessourceOccupationCalcule : uint8_t {
    eIROC_Occupation,
    eIROC_OccupationPonderee,
    eIROC_DureePlacee,
    eIROC_NbDemiJourneesAbsence,
};
// Empty and full both mean every kind.
using TypeInfosRessourceOccupationCalcule =
    TEnsembleDe<TypeInfoRessourceOccupationCalcule, eIROC_Occupation, eIROC_NbDemiJourneesAbsence>;

constexpr int NombreSemainesDureesPlacees = 62;

// What is known of one resource. A kind outside InfosCalculees holds nothing meaningful.
struct TInfosRessourceOccupation {
    TypeInfosRessourceOccupationCalcule InfosCalculees;
    // The weeks of both occupations.
    TypeDomaine DomaineOccupation;
    TypeDuree Occupation;
    TypeDuree OccupationPonderee;
    std::array<uint32_t, NombreSemainesDureesPlacees> DureesPlacees{}; // [week - 1]
    uint32_t NbDemiJourneesAbsence = 0;
};

using TDictionnaireInfosRessourceOccupation =
    QHash<TypeGenreRessourceEtNumero, TInfosRessourceOccupation>;

class TInfosRollbackCacheRessourceOccupation;

// Hours per week, weighted hours, placed places per week and half-days of absence of the
// teachers, groups, classes, parts and rooms, kept per resource until declared stale by
// whoever changes what they are computed from. A transaction of the base carries a
// TInfosRollbackCacheRessourceOccupation, which makes stale again what was computed inside
// a level that rolls back.
class TRequetesCacheRessourceOccupation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCacheRessourceOccupation, TRequetesViVUR)
public:
    TRequetesCacheRessourceOccupation(
        TXiProfesseur &AProfesseurs, TXiGroupe &AGroupes, TXiClasse &AClasses,
        TXiPartieDeClasse &AParties, TXiSalle &ASalles, TXiCours &ACours,
        TXiRelationCoursRessource &ARelations, TXiRelationProfAHE &AAHE,
        TXiPonderation &APonderations, TXiPeriodeCalendrier &APeriodes,
        TRequetesRessource &ARessources, TRequetesAbsenceRessource &AAbsences,
        TRequetesCours &ARequetesCours, TRequetesCoursDeRessource &ACoursDeRessource,
        TRequetesProfesseur &ARequetesProfesseur, TRequetesNiveau &ANiveaux,
        TParametresRessources &AParametresRessources);

    // --- values: 0 for a resource that no longer exists, and nothing cached ---
    TypeDuree Occupation(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine);
    TypeDuree OccupationPondereeProfesseur(uint32_t AProfesseur, TypeDomaine ADomaine);
    // AWeek 1 to 62.
    uint32_t DureePlaceeSemaine(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ASemaine);
    uint32_t NbDemiJourneesAbsenceProfesseur(uint32_t AProfesseur);
    // Weighted hours, plus the service given elsewhere and the AHE hours, less the service
    // owed. Not cached.
    TypeDuree BilanServiceProfesseur(uint32_t AProfesseur, TypeDomaine ADomaine);
    // "SI" below the tolerance, "HS" above it, empty between.
    QString SigleBilanServiceProfesseur(uint32_t AProfesseur, TypeDomaine ADomaine);
    // The teacher's hours over the normal courses of ACours (a father through its
    // children), weighted, with the extra of weighted final-cycle courses capped at one
    // hour and the positive extra scaled down to the hours owed. ADiscipline 0: his whole
    // service. Not cached.
    TypeInfosDureesEtPonderation &
    InfosOccupationProfesseurSurCours(TypeInfosDureesEtPonderation &AInfos, uint32_t AProfesseur,
                                      uint32_t ADiscipline, const TCardinalDynArray &ACours,
                                      TypeDomaine ADomaine);

    // --- invalidations: nothing happens while nothing is cached ---
    void InvaliderTout(TypeInfosRessourceOccupationCalcule AInfos);
    // Every resource of the genres the kinds concern.
    void InvaliderInfos(TypeInfosRessourceOccupationCalcule AInfos);
    void InvaliderGenre(TypeGenreRessource AGenre, TypeInfosRessourceOccupationCalcule AInfos);
    void InvaliderGenreEtNumero(TypeGenreRessource AGenre, uint32_t ANumero,
                                TypeInfosRessourceOccupationCalcule AInfos);
    void InvaliderNumeros(TypeGenreRessource AGenre, const TCardinalDynArray &ANumeros,
                          TypeInfosRessourceOccupationCalcule AInfos);
    void InvaliderListeRessources(const QList<TypeGenreRessourceEtNumero> &ARessources,
                                  TypeInfosRessourceOccupationCalcule AInfos);
    // The course's resources over all weeks, of the genres asked that the kinds concern.
    void InvaliderRessourcesDuCours(uint32_t ACours, TypeInfosRessourceOccupationCalcule AInfos);
    void InvaliderRessourcesDuCours(uint32_t ACours, TypeGenresRessource AGenres,
                                    TypeInfosRessourceOccupationCalcule AInfos);

    // The genres for which those kinds are ever computed.
    static TypeGenresRessource GenresConcernes(TypeInfosRessourceOccupationCalcule AInfos);
    // Teachers, groups, classes, parts and rooms vanish with their row; other genres never.
    bool EstRessourceInexistante(const TypeGenreRessourceEtNumero &ARessource) const;

    // The cached entry; nil when none.
    const TInfosRessourceOccupation *
    InfosExistantes(const TypeGenreRessourceEtNumero &ARessource) const;
    int32_t NombreInfos() const { return int32_t(FInfos.size()); }
    // The innermost information of the running transactions; nil outside them.
    TInfosRollbackCacheRessourceOccupation *InfosRollback() const { return FInfosRollback; }

protected:
    void Destroy() override;

private:
    friend class TInfosRollbackCacheRessourceOccupation;

    TInfosRessourceOccupation &InfosDeRessource(const TypeGenreRessourceEtNumero &ARessource);
    TypeDuree CalculerOccupation(const TypeGenreRessourceEtNumero &ARessource,
                                 TypeInfoRessourceOccupationCalcule AInfo, TypeDomaine ADomaine);
    void InvaliderInfosRessource(const TypeGenreRessourceEtNumero &ARessource,
                                 TypeInfosRessourceOccupationCalcule AInfos);
    void DeclarerRecalcul(const TypeGenreRessourceEtNumero &ARessource,
                          TypeInfosRessourceOccupationCalcule AInfos);

    TXiProfesseur &FProfesseurs;
    TXiGroupe &FGroupes;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiSalle &FSalles;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelations;
    TXiRelationProfAHE &FAHE;
    TXiPonderation &FPonderations;
    TRequetesRessource &FRessources;
    TRequetesAbsenceRessource &FAbsences;
    TRequetesCours &FRequetesCours;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesProfesseur &FRequetesProfesseur;
    TRequetesNiveau &FNiveaux;
    TParametresRessources &FParametresRessources;

    TDictionnaireInfosRessourceOccupation FInfos;
    TInfosRollbackCacheRessourceOccupation *FInfosRollback = nullptr;
};

// The values one transaction level computed. Rollback makes them stale again, since they
// came from data the rollback has just restored; Commit hands them to the enclosing level.
class TInfosRollbackCacheRessourceOccupation : public TInfosTransactionSupplementaire {
public:
    static constexpr const char16_t *NomInfos = u"INFOSTRANSRESSOCC";

    explicit TInfosRollbackCacheRessourceOccupation(TRequetesCacheRessourceOccupation &ACache);
    // Destroyed while still the innermost, it unlinks itself.
    ~TInfosRollbackCacheRessourceOccupation() override;

    void DeclarerRecalcul(const TypeGenreRessourceEtNumero &ARessource,
                          TypeInfosRessourceOccupationCalcule AInfos);
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
    void Commit() override;

    TRequetesCacheRessourceOccupation *Cache() const { return FCache; }
    // Nil until the first declaration.
    const QHash<TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcule> *
    Recalculs() const {
        return FRecalculs.get();
    }
    TInfosRollbackCacheRessourceOccupation *Precedente() const { return FPrecedente; }

private:
    friend class TRequetesCacheRessourceOccupation;
    void Delier();

    TRequetesCacheRessourceOccupation *FCache;
    std::unique_ptr<QHash<TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcule>>
        FRecalculs;
    TInfosRollbackCacheRessourceOccupation *FPrecedente;
};
