#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiCours;
class TXiEtiquetteCours;
class TVecteurCycleCardinal;

// The label a course carries in one cycle of weeks: a course's label may change from one
// week to the next.
struct TypeRelationCoursEtiquette {
    uint32_t Ident;
    uint32_t NumeroCours;
    uint32_t NumeroEtiquetteCours;
    uint32_t Cycle; // 1 to 62; with the course, unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCoursEtiquette, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCours),
                             TAV_CHAMP(NumeroEtiquetteCours), TAV_CHAMP(Cycle))

class TXiRelationCoursEtiquette_Base : public TXiClientServeur<TypeRelationCoursEtiquette> {
    TAV_CLASSE_XI(TXiRelationCoursEtiquette_Base, TXiClientServeur_)
public:
    TXiRelationCoursEtiquette_Base(TXiCours &ACours, TXiEtiquetteCours &AEtiquettes);
    // Course and label; 0 refused for both.
    void DeclarerReferencements() override;

protected:
    using TIndex = TIndexComparaison<TypeRelationCoursEtiquette>;
    TXiCours &FCours;
    TXiEtiquetteCours &FEtiquettes;
    TIndex *FIndexCoursEtiquette;
    TIndex *FIndexEtiquetteCours;
    TIndex *FIndexCoursCycle; // unique
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
    TAV_CLASSE_XI(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)
public:
    using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

    // 0 when the course carries no label in that cycle.
    uint32_t NumeroDeCoursEtCycle(uint32_t ACours, uint32_t ACycle) const;
    // By cycle.
    TCardinalDynArray DeCours(uint32_t ACours) const;
    // By course, then cycle.
    TCardinalDynArray DEtiquette(uint32_t AEtiquette) const;
    // The course's rows whose cycle is in the domain, by label then cycle; a cycle of 64 or
    // more is outside every domain.
    TCardinalDynArray DeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    // Writes the label of each cycle of the domain where the course carries one; other
    // cycles keep their values.
    void RemplirVecteurEtiquettes(TVecteurCycleCardinal &AVecteur, uint32_t ACours,
                                  TypeDomaine ADomaine) const;
    // True when the domain is not empty and the course carries one same label in each of
    // its cycles, then given in AEtiquette (0 otherwise).
    bool EtiquetteHomogene(uint32_t ACours, TypeDomaine ADomaine, uint32_t &AEtiquette) const;
    // 0 for 0 or a missing row.
    uint32_t EtiquetteDeRelation(uint32_t ANumero) const;
    uint32_t EtiquetteDeCoursEtCycle(uint32_t ACours, uint32_t ACycle) const {
        return EtiquetteDeRelation(NumeroDeCoursEtCycle(ACours, ACycle));
    }
};
