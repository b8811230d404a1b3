#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/Stage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A teacher, or former teacher, following an internship, with his rank and his appreciation.
struct TypeRelationStageProfesseur {
    uint32_t Ident;
    uint32_t NumeroStage;                    // never 0
    TypeGenreIndividuAuteur GenreProfesseur; // GIA_Professeur or GIA_ProfesseurHistorique
    uint32_t NumeroProfesseur;               // never 0, in the genre's table
    int32_t OrdreHierarchique;               // rank within the internship
    QString Appreciation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationStageProfesseur, TAV_CHAMP(Ident), TAV_CHAMP(NumeroStage),
                             TAV_CHAMP(GenreProfesseur), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(OrdreHierarchique), TAV_CHAMP(Appreciation))

class TXiRelationStageProfesseur_Base : public TXiClientServeur<TypeRelationStageProfesseur> {
    TAV_CLASSE_XI(TXiRelationStageProfesseur_Base, TXiClientServeur_)
public:
    // The teachers are reached through the authors' genre association.
    TXiRelationStageProfesseur_Base(TXiProfesseur &AProfesseurs,
                                    TXiProfesseurHistorique &AProfesseursHistoriques,
                                    TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHistoriques;
    TXiStage &FStages;
    using TIndex = TIndexComparaison<TypeRelationStageProfesseur>;
    TIndex *FIndexStageProfesseur; // unique
    TIndex *FIndexStageOrdre, *FIndexProfesseurStage;
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
    TAV_CLASSE_XI(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base)
public:
    using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;

    // 0 when none.
    uint32_t NumeroRelationStageProfesseur(uint32_t AStage, TypeGenreIndividuAuteur AGenre,
                                           uint32_t AProfesseur) const;
    // By internship.
    TCardinalDynArray NumerosRelationsDeProfesseur(uint32_t AProfesseur,
                                                   TypeGenreIndividuAuteur AGenre) const;
    // By rank.
    TCardinalDynArray NumerosRelationsDeStageProfesseur(uint32_t AStage) const;
    // Empty when absent.
    QString AppreciationDeRelationProfesseur(uint32_t ARelation) const;
    // The current teachers by rank, former teachers left out.
    TCardinalDynArray ProfesseursDeStage(uint32_t AStage) const;
    // 0 when none.
    uint32_t NumeroRelationProfesseurAOrdre(uint32_t AStage, int32_t AOrdre) const;
    // Ascending without repeats.
    TCardinalDynArray StagesDeProfesseur(uint32_t AProfesseur,
                                         TypeGenreIndividuAuteur AGenre) const;
};
