#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include <QString>
#include <cstdint>

// A division of one class into parts (halves, girls and boys, one part per pupil, a study
// hall...); the parts themselves live in the class-parts table.
struct TypePartition {
    uint32_t Ident;
    QString Nom;           // unique within its class
    uint32_t NumeroClasse; // never 0, never the empty class
    TColor CouleurParties;
    TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
    bool Gaev; // personalised-support groups: pupils may change parts from week to week
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePartition, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(CouleurParties),
                             TAV_CHAMP(GenerationAutomatique), TAV_CHAMP(Gaev))

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
    TAV_CLASSE_XI(TXiPartition_Base, TXiClientServeur_)
public:
    explicit TXiPartition_Base(TXiClasse &AClasses);

    void DeclarerReferencements() override;
    // How the class-and-genre key holds a row; never leaves one out.
    virtual TypeModeIndexation ModeIndexClasseGeneration(const TypePartition &ARecord) const = 0;

protected:
    TXiClasse &FClasses;
    TIndexComparaison<TypePartition> *FIndexClasseNom;
    TIndexComparaison<TypePartition> *FIndexGeneration;
    TIndexComparaison<TypePartition> *FIndexClasseGeneration;
};

class TXiPartition : public TXiPartition_Base {
    TAV_CLASSE_XI(TXiPartition, TXiPartition_Base)
public:
    using TXiPartition_Base::TXiPartition_Base;

    // One pupil partition per class; any number of every other genre.
    TypeModeIndexation ModeIndexClasseGeneration(const TypePartition &ARecord) const override;
    // The class is refused the empty class, read when the declaration runs.
    void DeclarerValeursInterdites() override;
    // Of the empty class, so that a new row must be given a real class to be written.
    void ValeursParDefautDe(TypePartition &ARecord) const override;

    uint32_t GetNumeroClasse(uint32_t ANumero) const;
    QString GetNom(uint32_t ANumero) const;
    TColor GetCouleurParties(uint32_t ANumero) const;
    TypeGenreGenerationAutomatiquePartie GetGenerationAutomatique(uint32_t ANumero) const;
    bool EstGaev(uint32_t ANumero) const;
    int32_t NombrePartitionsGaev() const;
    // Ascending.
    TCardinalDynArray PartitionsGaev() const;

    // Exact key; 0 when none.
    uint32_t PartitionDeNom(uint32_t AClasse, const QString &ANom) const;
    // By genre of generation.
    TCardinalDynArray PartitionsDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray PartitionsDeLaClasseTrieesParNom(uint32_t AClasse) const;
    // Only a genre held once per class (GAPEleve) answers; 0 for the others.
    uint32_t PartitionUniqueDeGenre(uint32_t AClasse,
                                    TypeGenreGenerationAutomatiquePartie AGenre) const;
    uint32_t PartitionEleveDeLaClasse(uint32_t AClasse) const {
        return PartitionUniqueDeGenre(AClasse, GAPEleve);
    }
    bool TrouverPartitionEleve(uint32_t AClasse, uint32_t &APartition) const;
    bool ExistePartitionEleve(uint32_t AClasse) const;
    // The first of the class's partitions of that genre; 0 when none.
    uint32_t PartitionPermanenceDeLaClasse(uint32_t AClasse) const;
    uint32_t PartitionDorvaneNonGaevDeLaClasse(uint32_t AClasse) const;
    uint32_t PartitionSconetDeLaClasse(uint32_t AClasse) const;
    // A split: made by hand only with AManuelSeulement.
    bool EstDedoublement(uint32_t ANumero, bool AManuelSeulement) const;
    // Ascending.
    TCardinalDynArray DedoublementsDeLaClasse(uint32_t AClasse, bool AManuelSeulement) const;
    TCardinalDynArray DedoublementsDeLaClasse(uint32_t AClasse) const {
        return DedoublementsDeLaClasse(AClasse, false);
    }
    // False for an empty list.
    bool UneClasseSansDedoublement(const TCardinalDynArray &AClasses) const;

private:
    uint32_t PremierePartitionDeGenre(uint32_t AClasse,
                                      TypeGenreGenerationAutomatiquePartie AGenre) const;
};
