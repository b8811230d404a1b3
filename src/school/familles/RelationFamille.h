#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/familles/Famille.h"
#include "school/familles/Responsable.h"
#include "school/familles/SousFamille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreFamille.h"

#include <cstdint>
#include <span>

// One element (a class, a pupil, a course…, by its kind) filed under one sub-family of one
// family; at most once in a sub-family.
struct TypeRelationFamille {
    uint32_t Ident;
    uint32_t NumeroElement; // in the table of GenreFamilleElement
    uint32_t NumeroFamille;
    uint32_t NumeroSousFamille;
    TypeGenreFamille GenreFamilleElement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationFamille, TAV_CHAMP(Ident), TAV_CHAMP(NumeroElement),
                             TAV_CHAMP(NumeroFamille), TAV_CHAMP(NumeroSousFamille),
                             TAV_CHAMP(GenreFamilleElement))

class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille> {
    TAV_CLASSE_XI(TXiRelationFamille_Base, TXiClientServeur_)
public:
    // The element tables are reached through the base's association by kind; they are
    // taken so that they exist before this table.
    TXiRelationFamille_Base(TXiClasse &, TXiCours &, TXiEleve &, TXiFamille &AFamilles, TXiGroupe &,
                            TXiMateriel &, TXiMatiere &, TXiPersonnel &, TXiProfesseur &,
                            TXiResponsable &, TXiSalle &, TXiSousFamille &ASousFamilles);

    void DeclarerReferencements() override;

protected:
    TXiFamille &FFamilles;
    TXiSousFamille &FSousFamilles;
    using TIndex = TIndexComparaison<TypeRelationFamille>;
    TIndex *FIndexSousFamilleElement; // unique
    TIndex *FIndexElementFamille;
    TIndex *FIndexElement;
    TIndex *FIndexFamille;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
    TAV_CLASSE_XI(TXiRelationFamille, TXiRelationFamille_Base)
public:
    using TXiRelationFamille_Base::TXiRelationFamille_Base;

    // 0 when the element is not filed in that sub-family.
    uint32_t NumeroRelation(uint32_t ASousFamille, uint32_t AElement,
                            TypeGenreFamille AGenre) const;
    TCardinalDynArray RelationsDeElement(uint32_t AElement, TypeGenreFamille AGenre) const;
    TCardinalDynArray RelationsDeFamille(uint32_t AFamille) const;
    TCardinalDynArray RelationsDeSousFamille(uint32_t ASousFamille) const;
    // By family number, duplicates kept.
    TCardinalDynArray SousFamillesDeElement(uint32_t AElement, TypeGenreFamille AGenre) const;
    // In table order.
    TCardinalDynArray RelationsDeFamilleEtGenre(uint32_t AFamille, TypeGenreFamille AGenre) const;
    // In the order of RelationsDeElement.
    TCardinalDynArray RelationsDeElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                    TypeGenreFamille AGenre) const;
    // The sub-families still existing, ascending, once each.
    TCardinalDynArray SousFamillesDeElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                       TypeGenreFamille AGenre) const;
    bool EstCoursDansSousFamille(std::span<const uint32_t> ACours, uint32_t ASousFamille) const;
};
