#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/types/DateEffet.h"
#include "school/types/GAEV.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>
#include <span>

// A set of TypeCauseRefusGAEV, one bit per cause by ordinal.
using TypeCausesRefusGAEV = uint16_t;
// Only substitute courses stand in the way: their deletion, when allowed, clears them.
inline constexpr TypeCausesRefusGAEV CausesGAEVTolerables = 0x0244;

// The switch of a course's partitions to or from variable-size groups: every partition tied
// to the course through its parts, their groups, their other courses and their sibling parts
// goes with it. Refused with the causes' identifiers, written one after the other.
#define TAV_METHODES_IServiceGestionGAEV(METHODE)                                                  \
    METHODE(void, ModifierGAEVDuCours, (ENTREE, uint32_t, ANumeroCours),                           \
            (CONST, TypeDateEffet, ADateEffet), (ENTREE, bool, AGAEV),                             \
            (ENTREE, bool, AAutoriserSuppressionSubstituts), (ENTREE, bool, APropagerPartitions),  \
            (OUVERT, uint32_t, ATableauPartitions))
TAV_INTERFACE_DECRITE(IServiceGestionGAEV, IInterface, "{6C1F4A87-3D29-4E5B-B0A6-92E7D8C5F314}",
                      TAV_METHODES_IServiceGestionGAEV)

// What the analysis of a switch finds.
struct TAnalyseGAEV {
    TypeCausesRefusGAEV Causes = 0;
    TypeEnsembleCardinal Partitions, Substituts, Concernes;
};

// The variable-size groups of courses: the switch, and the read-only analyses the course
// sheets, the component service and the resource lists ask (those in process only).
class TServiceGestionGAEV : public TServiceDizudo,
                            public IServiceGestionGAEV,
                            public IServiceIntegriteGAEV {
    TAV_INTERFACES(TServiceGestionGAEV, TServiceDizudo, IServiceGestionGAEV, IServiceIntegriteGAEV)
    TAV_CLASSE(TServiceGestionGAEV, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Without APropagerPartitions the partitions found must be those of ATableauPartitions
    // (order and repeats aside). All or nothing.
    void ModifierGAEVDuCours(uint32_t ANumeroCours, const TypeDateEffet &ADateEffet, bool AGAEV,
                             bool AAutoriserSuppressionSubstituts, bool APropagerPartitions,
                             std::span<const uint32_t> ATableauPartitions) override;

    // Without stopping at the first cause, substitute courses allowed to go.
    uint16_t AnalyserMiseEnGAEVDuCours(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                       TCardinalDynArray &ATableauCoursConcernes) override;
    // A course without cause is without refusal, one with tolerable causes only goes with its
    // substitutes; the others bring no concerned course.
    uint16_t AnalyserMiseEnGAEVDesCours(const TypeDateEffet &ADateEffet,
                                        std::span<const uint32_t> ATableauCours,
                                        TCardinalDynArray &ATableauCoursSansRefus,
                                        TCardinalDynArray &ATableauCoursAvecSuppressionSubstituts,
                                        TCardinalDynArray &ATableauCoursConcernes) override;
    void CoursConcernesParRetraitGAEV(std::span<const uint32_t> ATableauCours,
                                      TCardinalDynArray &ATableauCoursConcernes) override;
    // A group without component accepts anything; otherwise the component has the group's
    // variable-size state, and a variable-size group takes no second part of a class.
    bool ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe, TypeGenreRessource AGenreComposante,
                                        uint32_t ANumeroComposante) override;

    // True for a father and for kinds other than groups, classes and parts; otherwise, when
    // something of the course stays, the resource has the course's variable-size state and,
    // in a variable-size course, shares no part class with the parts that stay.
    bool RessourceCompatibleAvecCours(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                      uint32_t ANumeroCours, uint32_t ANumeroRessourceRemplacee,
                                      TypeDomaine ADomaine) override;

    // The analysis of a switch on: AStop ends at the first blocking cause, AAutoriser lets
    // substitute courses stand in the way (they are listed to go).
    TAnalyseGAEV Analyser(uint32_t ACours, const TypeDateEffet &ADateEffet, bool AStop,
                          bool AAutoriser);
    // The identifiers of the causes, with nothing between them; those of the substitute
    // courses left out when they may go.
    static QString MessageCauses(TypeCausesRefusGAEV ACauses, bool AAutoriser);

protected:
    void DefinirProxies() override;
};
