#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/Palier.h"

#include <QString>
#include <cstdint>

// One referential (a pillar or a subject family) assessed at one competence level, with its
// rank among the referentials of its kind at that level.
struct TypeRelationPalierPilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroPalier; // required
    TypeGenreReferentiel GenreReferentiel;
    uint32_t NumeroReferentiel; // required, in the table of its genre
    bool AvecSousItems;
    QString ReferenceBO;
    bool AvecValidationDomaine;
    int32_t OrdreDansPalier; // unique per level and kind
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationPalierPilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPalier), TAV_CHAMP(GenreReferentiel),
                             TAV_CHAMP(NumeroReferentiel), TAV_CHAMP(AvecSousItems),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(AvecValidationDomaine),
                             TAV_CHAMP(OrdreDansPalier))

// The kinds of a level–referential pair, used as bit positions of the filters' one-byte
// masks; bits 6 and 7 select nothing.
enum TypeGenreRelationPalierPilier : uint8_t {
    GRPP_Aucun = 0,             // no such row
    GRPP_DomaineSocle = 1,      // a common-base domain on a cycle level
    GRPP_NumeriqueOuAncien = 2, // the digital or a former pillar on a cycle level
    GRPP_AutrePilier = 3,       // any other pillar
    GRPP_MetaMatiere = 4,       // a subject family
    GRPP_MetaMatiereNonDesignee = 5
};

class TXiRelationPalierPilierDeCompetence_Base
    : public TXiClientServeur<TypeRelationPalierPilierDeCompetence> {
    TAV_CLASSE_XI(TXiRelationPalierPilierDeCompetence_Base, TXiClientServeur_)
public:
    TXiRelationPalierPilierDeCompetence_Base(TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers,
                                             TXiPilierDeCompetence &APiliers);

    void DeclarerReferencements() override;

protected:
    TXiMetaMatiere &FMetaMatieres;
    TXiPalier &FPaliers;
    TXiPilierDeCompetence &FPiliers;
    TIndexComparaison<TypeRelationPalierPilierDeCompetence> *FIndexPalierReferentiel; // unique
    TIndexComparaison<TypeRelationPalierPilierDeCompetence> *FIndexReferentielPalier;
    TIndexComparaison<TypeRelationPalierPilierDeCompetence> *FIndexPalierOrdre; // unique
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
    TAV_CLASSE_XI(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)
public:
    using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

    // Items assessed down to their sub-items: no; the domain validated as a whole: yes.
    void ValeursParDefautDe(TypeRelationPalierPilierDeCompetence &ARecord) const override;

    uint32_t RelationDePalierEtReferentiel(uint32_t APalier, TypeGenreReferentiel AGenre,
                                           uint32_t AReferentiel) const;
    uint32_t RelationDePalierEtOrdre(uint32_t APalier, TypeGenreReferentiel AGenre,
                                     int32_t AOrdre) const;
    // By level.
    TCardinalDynArray RelationsDeReferentiel(uint32_t AReferentiel,
                                             TypeGenreReferentiel AGenre) const;
    // By kind, then rank.
    TCardinalDynArray RelationsDePalier(uint32_t APalier) const;
    TypeEnsembleCardinal PaliersDeReferentiel(uint32_t AReferentiel,
                                              TypeGenreReferentiel AGenre) const;
    // By the levels' Ordre.
    TypeListeCardinal PaliersDePilier(uint32_t APilier) const;

    uint32_t PalierDeRelation(uint32_t ANumero) const;
    TypeGenreReferentiel GenreReferentielDeRelation(uint32_t ANumero) const;
    uint32_t ReferentielDeRelation(uint32_t ANumero) const;
    bool AvecSousItemsDeRelation(uint32_t ANumero) const;
    bool AvecValidationDomaineDeRelation(uint32_t ANumero) const;
    // -1 when absent.
    int32_t OrdreDansPalierDeRelation(uint32_t ANumero) const;
    bool AvecSousItemsDePalierEtReferentiel(uint32_t APalier,
                                            const TypeReferentiel &AReferentiel) const;
    bool AvecSousItemsDePalierEtPilier(uint32_t APalier, uint32_t APilier) const;
    int32_t OrdreDansPalierDePalierEtReferentiel(uint32_t APalier,
                                                 const TypeReferentiel &AReferentiel) const;
    // The last rank of the level's rows of that kind plus 1; 1 when it has none.
    int32_t ProchainOrdreDansPalier(uint32_t APalier, TypeGenreReferentiel AGenre) const;

    // One of the eight common-base domains.
    bool EstPilierDuSocle(uint32_t APilier) const;
    bool EstPilierNumeriqueOuAncien(uint32_t APilier) const;
    bool EstRelationDuSocle(uint32_t ANumero) const;
    bool EstRelationNumeriqueOuAncien(uint32_t ANumero) const;
    bool EstRelationNumeriqueOuAncienDePalier(uint32_t APalier, uint32_t APilier) const;
    bool EstRelationMetaMatiereNonDesignee(uint32_t ANumero) const;
    TypeGenreRelationPalierPilier GenreDeRelation(uint32_t ANumero) const;
    // Subject families are kept; the digital pillar is not, nor a former pillar on a cycle
    // level.
    bool EstRelationRetenue(uint32_t ANumero) const;
    bool EstRelationRetenueDePalierEtReferentiel(uint32_t APalier, TypeGenreReferentiel AGenre,
                                                 uint32_t AReferentiel) const;

    // Bit k of AMasque selects kind k; for subject families the mask is not read.
    TypeEnsembleCardinal RelationsDePalierParGenre(uint32_t APalier, TypeGenreReferentiel AGenre,
                                                   uint8_t AMasque) const;
    TypeEnsembleCardinal ReferentielsDePalierParGenre(uint32_t APalier, TypeGenreReferentiel AGenre,
                                                      uint8_t AMasque) const;
    // By rank; pillar rows only.
    TypeListeCardinal PiliersDePalier(uint32_t APalier) const;
    TypeListeCardinal PiliersDuSocleDePalier(uint32_t APalier) const;
    // Every row whose kind is in the mask, by number; a mask of 0 reads nothing.
    TypeListeCardinal RelationsParGenre(uint8_t AMasque) const;
    // The level's rows in RelationsDePalier's order whose kind is in the mask.
    TypeListeCardinal RelationsDePalierFiltrees(uint32_t APalier, uint8_t AMasque) const;

    // The digital pillar on the lycée level.
    uint32_t RelationB2iLycee() const;
    // Its official reference is the 2013 one, compared exactly.
    bool EstB2iLyceeReference2013() const;

private:
    bool EstPalierCycle(uint32_t APalier) const;
};
