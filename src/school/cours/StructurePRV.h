#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/GenreStructure.h"
#include "school/cours/ModaliteDElection.h"
#include "school/previsionnel/GenreDureePrev.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

// How next year a level is taught one subject (with its modality, sub-subject, discipline,
// kind and length of hours and weighting): how many class and group divisions, for how many
// pupils.
struct TypeStructurePRV {
    uint32_t Ident;
    uint32_t NumeroNiveau;      // 0 = none
    uint32_t NumeroMatiere;     // required
    uint32_t NumeroSousMatiere; // required
    uint32_t NumeroDiscipline;  // 0 = none
    uint32_t NumeroPonderation; // required
    TypeDuree DureeMEF;
    uint32_t EffectifReel;
    uint32_t NombreClasses;
    uint32_t NombreGroupes;
    TypeGenreDureePrev GenreDuree;
    TypeModaliteDElection Modalite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStructurePRV, TAV_CHAMP(Ident), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroSousMatiere),
                             TAV_CHAMP(NumeroDiscipline), TAV_CHAMP(NumeroPonderation),
                             TAV_CHAMP(DureeMEF), TAV_CHAMP(EffectifReel), TAV_CHAMP(NombreClasses),
                             TAV_CHAMP(NombreGroupes), TAV_CHAMP(GenreDuree), TAV_CHAMP(Modalite))

class TXiStructurePRV_Base : public TXiClientServeur<TypeStructurePRV> {
    TAV_CLASSE_XI(TXiStructurePRV_Base, TXiClientServeur_)
public:
    TXiStructurePRV_Base(TXiDiscipline &ADisciplines, TXiMatiere &AMatieres, TXiNiveau &ANiveaux,
                         TXiPonderation &APonderations);
    void DeclarerReferencements() override;
    // The empty subject, as subject and as sub-subject.
    void DeclarerValeursInterdites() override;

protected:
    TXiDiscipline &FDisciplines;
    TXiMatiere &FMatieres;
    TXiNiveau &FNiveaux;
    TXiPonderation &FPonderations;
    // Unique: level, subject, modality, sub-subject, discipline, kind, length, weighting.
    TIndexComparaison<TypeStructurePRV> *FIndexCle;
    TIndexComparaison<TypeStructurePRV> *FIndexMatiere;
    TIndexComparaison<TypeStructurePRV> *FIndexDiscipline;
    TIndexComparaison<TypeStructurePRV> *FIndexSousMatiere;
    TIndexComparaison<TypeStructurePRV> *FIndexPonderation;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
    TAV_CLASSE_XI(TXiStructurePRV, TXiStructurePRV_Base)
public:
    using TXiStructurePRV_Base::TXiStructurePRV_Base;

    // 0 when no structure has exactly that key; lengths compared exactly.
    uint32_t NumeroStructure(uint32_t ANiveau, uint32_t AMatiere, TypeModaliteDElection AModalite,
                             uint32_t ASousMatiere, uint32_t ADiscipline, TypeGenreDureePrev AGenre,
                             TypeDuree ADuree, uint32_t APonderation) const;
    // In index order.
    TCardinalDynArray StructuresDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray StructuresDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray StructuresDeDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray StructuresDeSousMatiere(uint32_t ASousMatiere) const;
    TCardinalDynArray StructuresDePonderation(uint32_t APonderation) const;
    // Groups for GS_Groupe, classes otherwise; 0 for a missing structure.
    uint32_t NombreDivisions(uint32_t AStructure, TypeGenreStructure AGenre) const;
};
