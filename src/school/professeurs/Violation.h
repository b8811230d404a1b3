#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/QuantiteViolation.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <memory>
#include <type_traits>

class TXiClasse;
class TXiContrainteMatiereClasse;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

// One constraint the timetable breaks, with its amount in each of the 62 cycles inline:
// about 16 KB, a plain value that the layer copies and clears as a block.
struct TypeViolation {
    uint32_t Ident;
    TypeIdentiteViolation FIdentite; // unique
    TypeDomaine FDomaineViole;       // the cycles in which it exists
    TypeQuantiteViolationCycles FQuantiteCycles;
    TypeValeursCycles FNbComplicesCycles;
    // The places [FDebutDP, FDebutDP + FDureeDP) that course placements are tested against.
    uint32_t FDebutDP;
    uint32_t FDureeDP;
};
static_assert(std::is_trivially_copyable_v<TypeViolation>);
TAV_INFO_TYPE_ENREGISTREMENT(TypeViolation, TAV_CHAMP(Ident), TAV_CHAMP(FIdentite),
                             TAV_CHAMP(FDomaineViole), TAV_CHAMP(FQuantiteCycles),
                             TAV_CHAMP(FNbComplicesCycles), TAV_CHAMP(FDebutDP),
                             TAV_CHAMP(FDureeDP))

class TXiViolation_Base : public TXiClientServeur<TypeViolation> {
    TAV_CLASSE_XI(TXiViolation_Base, TXiClientServeur_)
public:
    TXiViolation_Base(TXiClasse &AClasses, TXiContrainteMatiereClasse &AContraintesMatieres,
                      TXiPartieDeClasse &AParties, TXiProfesseur &AProfesseurs, TXiSalle &ASalles);
    void DeclarerReferencements() override;
    // The empty class, part, teacher and room, read at each call: the base calls it again
    // after every read, so the refusal follows the current placeholder rows.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiContrainteMatiereClasse &FContraintesMatieres;
    TXiPartieDeClasse &FParties;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    using TIndex = TIndexComparaison<TypeViolation>;
    // Unique on the whole identity through TComparerIdentiteViolation: its order is that of
    // the bytes, the Cardinals from their least significant byte, not the numbers' order.
    TIndex *FIndexIdentite;
    // The field comparers: numeric order of the resource numbers.
    TIndex *FIndexRessourceDiagnostic;
    TIndex *FIndexDiagnostic, *FIndexContrainteMatiere;
};

class TXiViolation : public TXiViolation_Base {
    TAV_CLASSE_XI(TXiViolation, TXiViolation_Base)
public:
    using TXiViolation_Base::TXiViolation_Base;

    // 0 when no violation has that identity (all seven fields equal).
    uint32_t NumeroDeIdentite(const TypeIdentiteViolation &AIdentite) const;
    // Every diagnostic, by diagnostic.
    TCardinalDynArray ViolationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    TCardinalDynArray ViolationsDeContrainteMatiere(uint32_t AContrainte) const;

private:
    // The key of the look-ups, made once: a record is 16 KB, too large for each call's
    // stack, and the violation manager looks identities up at every placement.
    const TypeViolation &Cle(const TypeIdentiteViolation &AIdentite) const;
    mutable std::unique_ptr<TypeViolation> FCle = std::make_unique<TypeViolation>();
};
