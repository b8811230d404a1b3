#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

class TXiClassePrev;
class TXiCoupleCompatibiliteEleve;
class TXiEleve;
class TXiGroupeCompatibiliteEleve;
class TXiRelationEleveClassePrev;
class TXiRelationEleveGroupeCompatibilite;
class TXiRelationMatiereEleve;

// How a simulation of next year's classes respects the pupils' compatibility wishes, and
// how many pupils of a forecast class follow a subject. Percentages run from 0 to 100,
// rounded halves to even; -1 when nothing could be measured.
class TRequetesAffectationEleveClassePrev : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAffectationEleveClassePrev, TRequetesViVUR)
public:
    TRequetesAffectationEleveClassePrev(TXiEleve &AEleves, TXiClassePrev &AClassesPrev,
                                        TXiRelationEleveClassePrev &ARelationsClassePrev,
                                        TXiCoupleCompatibiliteEleve &ACouples,
                                        TXiGroupeCompatibiliteEleve &AGroupes,
                                        TXiRelationEleveGroupeCompatibilite &ARelationsGroupe,
                                        TXiRelationMatiereEleve &ARelationsMatiere)
        : FEleves(AEleves), FClassesPrev(AClassesPrev), FRelationsClassePrev(ARelationsClassePrev),
          FCouples(ACouples), FGroupes(AGroupes), FRelationsGroupe(ARelationsGroupe),
          FRelationsMatiere(ARelationsMatiere) {}

    // Over the pairs of the group's members that both have a class: the share placed
    // together, or kept apart for a group of incompatible pupils. Raises
    // EExceptionArticleInexistant for an absent group that has pairs to measure.
    int32_t TauxRespectGroupe(uint32_t ASimulation, uint32_t AGroupe) const;
    // Over every couple and group of that Compatibilite value, seen from each placed
    // pupil: a couple's partner without a class counts as apart, a group member without a
    // class is skipped.
    int32_t TauxRespectCompatibilites(uint32_t ASimulation, bool ACompatibilite) const;
    // The pupils of the class choosing the subject next year without modality.
    int32_t NombreElevesSuivantMatiere(uint32_t ASimulation, uint32_t AClassePrev,
                                       uint32_t AMatiere) const;
    // The pupils of the class choosing the subject next year under any modality, whose
    // forecast MEF is one of AMEFs.
    int32_t NombreElevesSuivantMatiereEtMEF(uint32_t ASimulation, uint32_t AClassePrev,
                                            uint32_t AMatiere,
                                            std::span<const uint32_t> AMEFs) const;

private:
    TXiEleve &FEleves;
    [[maybe_unused]] TXiClassePrev &FClassesPrev;
    TXiRelationEleveClassePrev &FRelationsClassePrev;
    TXiCoupleCompatibiliteEleve &FCouples;
    TXiGroupeCompatibiliteEleve &FGroupes;
    TXiRelationEleveGroupeCompatibilite &FRelationsGroupe;
    TXiRelationMatiereEleve &FRelationsMatiere;
};
