#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/FantomitudePartie.h"
#include "school/classes/Partition.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

// A piece of a class cut by one of its partitions (a half, an option, one pupil...), a
// resource of genre PartieDivision.
struct TypePartieDeClasse {
    uint32_t Ident;
    QString Nom;
    uint32_t Effectif;
    bool HorsEnseignement;
    uint32_t NumeroClasse;
    uint32_t NumeroPartition;   // 0 allowed
    uint32_t NumeroDivisionGEP; // 0 allowed
    QString NomDivisionGEP;
    TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
    // A subject for GAPMatiere, a pupil for GAPEleve, free otherwise.
    uint32_t ValeurGeneration;
    TypeFantomitudePartie Fantomitude;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePartieDeClasse, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Effectif), TAV_CHAMP(HorsEnseignement),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(NumeroPartition),
                             TAV_CHAMP(NumeroDivisionGEP), TAV_CHAMP(NomDivisionGEP),
                             TAV_CHAMP(GenerationAutomatique), TAV_CHAMP(ValeurGeneration),
                             TAV_CHAMP(Fantomitude))

class TXiPartieDeClasse_Base : public TXiClientServeur<TypePartieDeClasse> {
    TAV_CLASSE_XI(TXiPartieDeClasse_Base, TXiClientServeur_)
public:
    // The subjects sit above the classes; they are reached by genre only, through the
    // base's association.
    TXiPartieDeClasse_Base(TXiClasse &AClasses, TXiDivisionGEP &ADivisionsGEP, TXiEleve &AEleves,
                           TXiClientServeur_ &AMatieres, TXiPartition &APartitions);

    void DeclarerReferencements() override;
    // Names are unique within a partition, except between per-pupil parts.
    virtual TypeModeIndexation ModeIndexPartitionNom(const TypePartieDeClasse &ARecord) const = 0;
    // One per-pupil part per pupil and class; other generations repeat freely.
    virtual TypeModeIndexation
    ModeIndexClasseGeneration(const TypePartieDeClasse &ARecord) const = 0;

    // The rows in name order.
    const TIndexComparaison<TypePartieDeClasse> &IndexOrdreNom() const {
        return *FIndexClassePartitionNom;
    }
    // By class number; the parts of one class in the index's order.
    const TIndexComparaison<TypePartieDeClasse> &IndexClasse() const { return *FIndexClasse; }

protected:
    TXiClasse &FClasses;
    TXiDivisionGEP &FDivisionsGEP;
    TXiEleve &FEleves;
    TXiClientServeur_ &FMatieres;
    TXiPartition &FPartitions;
    TIndexComparaison<TypePartieDeClasse> *FIndexPartitionNom;
    TIndexComparaison<TypePartieDeClasse> *FIndexClassePartitionNom;
    TIndexComparaison<TypePartieDeClasse> *FIndexClasse;
    TIndexComparaison<TypePartieDeClasse> *FIndexDivisionGEP;
    TIndexComparaison<TypePartieDeClasse> *FIndexClasseGeneration;
    TIndexComparaison<TypePartieDeClasse> *FIndexGeneration;
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base {
    TAV_CLASSE_XI(TXiPartieDeClasse, TXiPartieDeClasse_Base)
public:
    TXiPartieDeClasse(TXiClasse &AClasses, TXiDivisionGEP &ADivisionsGEP, TXiEleve &AEleves,
                      TXiClientServeur_ &AMatieres, TXiPartition &APartitions)
        : TXiPartieDeClasse_Base(AClasses, ADivisionsGEP, AEleves, AMatieres, APartitions),
          FPartieParDefaut(*this) {}

    TypeModeIndexation ModeIndexPartitionNom(const TypePartieDeClasse &ARecord) const override;
    TypeModeIndexation ModeIndexClasseGeneration(const TypePartieDeClasse &ARecord) const override;
    // The default article is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypePartieDeClasse &ARecord) const override;

    // The placeholder part of the initial rows: left out of the lists and counts.
    uint32_t NumeroPartieParDefaut() const { return FPartieParDefaut; }
    void SetNumeroPartieParDefaut(uint32_t ANumero) { FPartieParDefaut = ANumero; }

    // Each 0, GAPAucun or false for a missing part.
    uint32_t GetNumeroClasse(uint32_t APartie) const;
    uint32_t GetNumeroPartition(uint32_t APartie) const;
    uint32_t GetNumeroDivisionGEP(uint32_t APartie) const;
    uint32_t GetEffectif(uint32_t APartie) const;
    TypeGenreGenerationAutomatiquePartie GetGenerationAutomatique(uint32_t APartie) const;
    std::pair<TypeGenreGenerationAutomatiquePartie, uint32_t> GetGeneration(uint32_t APartie) const;
    // The pupil of a per-pupil part, else 0.
    uint32_t GetNumeroEleve(uint32_t APartie) const;
    static uint32_t NumeroEleveDeLArticle(const TypePartieDeClasse &ARecord);
    bool EstGenereeParEleve(uint32_t APartie) const;
    // False for an empty list.
    bool SontToutesGenereesParEleve(std::span<const uint32_t> AParties) const;
    bool EstGenereeParDorvane(uint32_t APartie) const;
    // Every generation but GAPAucun and GAPSconet.
    bool EstGenereeAutomatiquement(uint32_t APartie) const;
    bool EstDePartitionGaev(uint32_t APartie) const;

    // By generation, then value.
    TCardinalDynArray PartiesDeLaClasse(uint32_t AClasse) const;
    int32_t NombrePartiesDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray PartiesDeLaClasseHorsPartition(uint32_t AClasse, uint32_t APartition) const;
    // Ascending.
    TCardinalDynArray PartiesGaevDeLaClasse(uint32_t AClasse) const;
    // By name; empty when the class has no pupil partition.
    TCardinalDynArray PartiesEleveDeLaClasse(uint32_t AClasse) const;
    uint32_t PartieEleveDeLaClasse(uint32_t AClasse, uint32_t AEleve) const;
    // Only per-pupil parts are unique in their class: every other kind answers 0.
    uint32_t PartieGenereeDeLaClasse(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
                                     uint32_t AValeur) const;
    // In every class.
    TCardinalDynArray PartiesGenereesPar(uint32_t AValeur,
                                         TypeGenreGenerationAutomatiquePartie AGenre) const;
    // By name.
    TCardinalDynArray PartiesDeLaPartition(uint32_t APartition) const;
    // Exact name; 0 when none.
    uint32_t PartieDeLaPartitionParNom(uint32_t APartition, const QString &ANom) const;
    // The first by name; 0 when none.
    uint32_t PartieDeLaPartitionDeValeur(uint32_t APartition, uint32_t AValeur) const;
    // Ascending; empty for a missing part or a part outside any partition.
    TCardinalDynArray AutresPartiesDeLaPartition(uint32_t APartie) const;
    bool EstAutrePartieDeLaPartition(uint32_t APartie, uint32_t AAutre) const;
    // Ascending; empty for a missing part.
    TCardinalDynArray AutresPartiesDeLaClasse(uint32_t APartie) const;
    TCardinalDynArray PartiesDeLaDivisionGEP(uint32_t ADivisionGEP) const;
    // Ascending, without repeats.
    TCardinalDynArray PartiesDesPartitionsGaev() const;
    TCardinalDynArray PartiesDesClasses(std::span<const uint32_t> AClasses) const;
    // A missing part gives 0.
    TCardinalDynArray ClassesDesParties(std::span<const uint32_t> AParties) const;
    // A class is itself, a part its class; any other genre raises EArgumentException.
    uint32_t ClasseDeRessourceEleves(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // Ascending.
    TCardinalDynArray PartiesVerifiant(const std::function<bool(uint32_t)> &APredicat) const;
    int32_t NombreParties() const;

private:
    // Follows rollbacks; 0 with its row and after Vider.
    TCelluleTransactionnelle FPartieParDefaut;

    void EnleverParDefaut(TCardinalDynArray &AParties) const;
};
