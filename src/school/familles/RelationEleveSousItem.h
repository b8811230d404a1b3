#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// A pupil's result on one sub-item, within one of the pupil's pillar results, with who set
// it and until when it stays locked.
struct TypeRelationEleveSousItem {
    uint32_t Ident;
    uint32_t NumeroEleve;               // required
    uint32_t NumeroSousItem;            // required
    uint32_t NumeroRelationElevePilier; // required
    uint32_t NumeroNiveauDAcquisition;  // 0 = not positioned
    TDateTime Date;
    TDateTime DateVerrou;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // 0 = none, else in the genre's table
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveSousItem, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroSousItem), TAV_CHAMP(NumeroRelationElevePilier),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP_DATE(DateVerrou), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu))

// The author tables are taken for the base's order of construction; the author reference
// itself goes through the genre association.
class TXiRelationEleveSousItem_Base : public TXiClientServeur<TypeRelationEleveSousItem> {
    TAV_CLASSE_XI(TXiRelationEleveSousItem_Base, TXiClientServeur_)
public:
    TXiRelationEleveSousItem_Base(TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux,
                                  TXiPersonnel &APersonnels,
                                  TXiPersonnelHistorique &APersonnelsHistoriques,
                                  TXiProfesseur &AProfesseurs,
                                  TXiProfesseurHistorique &AProfesseursHistoriques,
                                  TXiRelationElevePilierDeCompetence &ARelationsPilier,
                                  TXiSousItem &ASousItems);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHistoriques;
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHistoriques;
    TXiRelationElevePilierDeCompetence &FRelationsPilier;
    TXiSousItem &FSousItems;
    // Pupil, sub-item, pillar result: unique.
    TIndexComparaison<TypeRelationEleveSousItem> *FIndexEleve;
    // Pillar result, sub-item, pupil.
    TIndexComparaison<TypeRelationEleveSousItem> *FIndexRelationPilier;
    TIndexComparaison<TypeRelationEleveSousItem> *FIndexNiveau;
    TIndexComparaison<TypeRelationEleveSousItem> *FIndexAuteur;
    TIndexComparaison<TypeRelationEleveSousItem> *FIndexSousItem;
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
    TAV_CLASSE_XI(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base)
public:
    using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

    // Set by the administration.
    void ValeursParDefautDe(TypeRelationEleveSousItem &ARecord) const override;

    uint32_t RelationEleveSousItem(uint32_t AEleve, uint32_t ASousItem,
                                   uint32_t ARelationPilier) const;
    TCardinalDynArray RelationsEleveSousItemDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsEleveSousItemDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray RelationsEleveSousItemDAuteur(uint32_t ANumeroIndividu,
                                                    TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray RelationsEleveSousItemDeRelationPilier(uint32_t ARelationPilier) const;
    TCardinalDynArray RelationsEleveSousItemDeSousItem(uint32_t ASousItem) const;
    TCardinalDynArray RelationsEleveSousItemDEleveEtNiveau(uint32_t AEleve, uint32_t ANiveau) const;
    // Dated within [ADebut, AFin], both included.
    TypeEnsembleCardinal RelationsEleveSousItemDAuteurEntreDates(uint32_t ANumeroIndividu,
                                                                 TypeGenreIndividuAuteur AGenre,
                                                                 TDateTime ADebut,
                                                                 TDateTime AFin) const;

    uint32_t RelationPilierDeRelationEleveSousItem(uint32_t ANumero) const;
    uint32_t NiveauDeRelationEleveSousItem(uint32_t ANumero) const;
    TDateTime DateDeRelationEleveSousItem(uint32_t ANumero) const;
    uint32_t SousItemDeRelationEleveSousItem(uint32_t ANumero) const;
};
