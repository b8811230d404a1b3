/*
 * Declares the link between a pupil's individual project and a medical information, as a row of
 * two numbers besides its own. The base class holds the linked tables and the indexes, and the
 * derived class answers which rows or which information a project has. The list methods fill an
 * array given by the caller instead of returning one, and replace what it held.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/InfoMedicale.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include <cstdint>

// A medical information that a pupil's individual project cites.
struct TypeRelationProjetIndividuelEleveInfoMedicale {
    uint32_t Ident;
    uint32_t NumeroProjetIndividuelEleve;
    uint32_t NumeroInfoMedicale;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProjetIndividuelEleveInfoMedicale, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProjetIndividuelEleve), TAV_CHAMP(NumeroInfoMedicale))

class TXiRelationProjetIndividuelEleveInfoMedicale_Base
    : public TXiClientServeur<TypeRelationProjetIndividuelEleveInfoMedicale> {
    TAV_CLASSE_XI(TXiRelationProjetIndividuelEleveInfoMedicale_Base, TXiClientServeur_)
public:
    // The information table comes first here, whereas the row and NumeroRelation put the project
    // first.
    TXiRelationProjetIndividuelEleveInfoMedicale_Base(TXiInfoMedicale &AInfos,
                                                      TXiProjetIndividuelEleve &AProjets);
    void DeclarerReferencements() override;

protected:
    // Both tables are borrowed, so they must live longer than this object.
    TXiInfoMedicale &FInfos;
    TXiProjetIndividuelEleve &FProjets;
    // Unique: (project, information).
    TIndexComparaison<TypeRelationProjetIndividuelEleveInfoMedicale> *FIndexProjetInfo;
    // Not unique: several projects may cite the same information.
    TIndexComparaison<TypeRelationProjetIndividuelEleveInfoMedicale> *FIndexInfo;
};

class TXiRelationProjetIndividuelEleveInfoMedicale
    : public TXiRelationProjetIndividuelEleveInfoMedicale_Base {
    TAV_CLASSE_XI(TXiRelationProjetIndividuelEleveInfoMedicale,
                  TXiRelationProjetIndividuelEleveInfoMedicale_Base)
public:
    using TXiRelationProjetIndividuelEleveInfoMedicale_Base::
        TXiRelationProjetIndividuelEleveInfoMedicale_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProjetIndividuelEleve, uint32_t AInfoMedicale) const;
    // In index order.
    void RelationsDeProjetIndividuelEleve(TCardinalDynArray &ARelations,
                                          uint32_t AProjetIndividuelEleve) const;
    // Ascending.
    void InfosMedicalesDeProjetIndividuelEleve(TCardinalDynArray &AInfos,
                                               uint32_t AProjetIndividuelEleve) const;
};
