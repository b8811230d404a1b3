/*
 * Declares the record for a pupil's result on a pillar element and the table class that indexes
 * and queries it. The base class keeps the linked tables and the indexes its constructor builds;
 * the derived class adds const lookups over them. A caller usually goes from field values to row
 * numbers, then from a row number to the field it needs.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"

#include <QString>
#include <cstdint>

// A pupil's result on one element of a pillar, within one of the pupil's pillar results.
struct TypeRelationEleveElementPilier {
    uint32_t Ident;
    uint32_t NumeroEleve;               // required
    uint32_t NumeroElementPilier;       // required
    uint32_t NumeroRelationElevePilier; // required
    uint32_t NumeroNiveauDAcquisition;  // 0 = not positioned
    TDateTime Date;
    QString Observation;
};
// Describes the record field by field, with a separate macro for the date. A field added to the
// struct has to be listed here as well to be part of this description.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveElementPilier, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroElementPilier),
                             TAV_CHAMP(NumeroRelationElevePilier),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Observation))

class TXiRelationEleveElementPilier_Base : public TXiClientServeur<TypeRelationEleveElementPilier> {
    TAV_CLASSE_XI(TXiRelationEleveElementPilier_Base, TXiClientServeur_)
public:
    TXiRelationEleveElementPilier_Base(TXiElementPilierDeCompetence &AElements, TXiEleve &AEleves,
                                       TXiNiveauDAcquisition &ANiveaux,
                                       TXiRelationElevePilierDeCompetence &ARelationsPilier);

    void DeclarerReferencements() override;

protected:
    // These four tables are held by reference, so they must outlive this object.
    TXiElementPilierDeCompetence &FElements;
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiRelationElevePilierDeCompetence &FRelationsPilier;
    // Pupil, element, pillar result: unique.
    TIndexComparaison<TypeRelationEleveElementPilier> *FIndexEleve;
    // Pillar result, pupil, element.
    TIndexComparaison<TypeRelationEleveElementPilier> *FIndexRelationPilier;
    // Not unique: many pupils can have a result on the same element.
    TIndexComparaison<TypeRelationEleveElementPilier> *FIndexElement;
    TIndexComparaison<TypeRelationEleveElementPilier> *FIndexNiveau;
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
    TAV_CLASSE_XI(TXiRelationEleveElementPilier, TXiRelationEleveElementPilier_Base)
public:
    using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;

    // Takes the pillar result too, because pupil and element alone can match several rows.
    uint32_t RelationEleveElementPilier(uint32_t AEleve, uint32_t AElement,
                                        uint32_t ARelationPilier) const;
    TCardinalDynArray RelationsEleveElementDElement(uint32_t AElement) const;
    TCardinalDynArray RelationsEleveElementDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsEleveElementDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray RelationsEleveElementDeRelationPilier(uint32_t ARelationPilier) const;
    // The level is compared as a plain number, so 0 selects the pupil's results that are not
    // positioned.
    TCardinalDynArray RelationsEleveElementDEleveEtNiveau(uint32_t AEleve, uint32_t ANiveau) const;

    // In this group ANumero is a row number of this table, such as the lookups above return, not
    // the number of a pupil or an element.
    uint32_t ElementDeRelationEleveElement(uint32_t ANumero) const;
    uint32_t NiveauDeRelationEleveElement(uint32_t ANumero) const;
    TDateTime DateDeRelationEleveElement(uint32_t ANumero) const;
    uint32_t RelationPilierDeRelationEleveElement(uint32_t ANumero) const;
};
