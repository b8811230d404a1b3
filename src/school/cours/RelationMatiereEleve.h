#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/GenreAnnee.h"

#include <QString>

#include <cstdint>
#include <span>

// The subjects a pupil takes as options, per year kind: at most one subject per rank, and
// one subject twice only under two modalities.
struct TypeRelationMatiereEleve {
    uint32_t Ident;
    uint32_t NumeroMatiere; // required, never the empty subject
    uint32_t NumeroEleve;   // required
    uint32_t Ordre;         // rank in the pupil's options; queries take 0 for any rank
    TypeGenreAnnee GenreAnnee;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMatiereEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(Ordre), TAV_CHAMP(GenreAnnee),
                             TAV_CHAMP(ModaliteDElection))

class TXiRelationMatiereEleve_Base : public TXiClientServeur<TypeRelationMatiereEleve> {
    TAV_CLASSE_XI(TXiRelationMatiereEleve_Base, TXiClientServeur_)
public:
    TXiRelationMatiereEleve_Base(TXiEleve &AEleves, TXiMatiere &AMatieres);

    void DeclarerReferencements() override;
    // The empty subject.
    void DeclarerValeursInterdites() override;

protected:
    TXiEleve &FEleves;
    TXiMatiere &FMatieres;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexAnneeEleveMatiereModalite;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexAnneeEleveOrdre;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexAnneeMatiereEleve;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexMatiereAnneeEleveOrdre;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexAnneeOrdre;
    TIndexComparaison<TypeRelationMatiereEleve> *FIndexEleve;
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
    TAV_CLASSE_XI(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)
public:
    using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

    // One row, 0 when none.
    uint32_t NumeroRelation(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere,
                            TypeModaliteDElection AModalite) const;
    uint32_t NumeroRelationDOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AOrdre) const;
    uint32_t NumeroRelationDeMatiereDOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                           uint32_t AMatiere, uint32_t AOrdre) const;
    // The row of the smallest modality.
    uint32_t PremiereRelationDeLEleveEtMatiere(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                               uint32_t AMatiere) const;

    // 0 for a missing row.
    uint32_t NumeroMatiereDeRelation(uint32_t ARelation) const;
    uint32_t OrdreDeRelation(uint32_t ARelation) const;
    uint32_t MatiereDOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AOrdre) const;
    // SansModalite when there is no such row.
    TypeModaliteDElection ModaliteDElection(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                            uint32_t AMatiere, uint32_t AOrdre) const;
    // "(O)" for Obligatoire; empty for Sans and without modality.
    QString LibelleModaliteDElection(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere,
                                     uint32_t AOrdre) const;

    // Every year kind: by year kind, then as the index orders them.
    TCardinalDynArray RelationsDeLEleve(uint32_t AEleve) const;
    // By year kind, pupil, rank.
    TCardinalDynArray RelationsDeLaMatiere(uint32_t AMatiere) const;
    // By pupil.
    TCardinalDynArray RelationsDeLaMatiereDAnnee(uint32_t AMatiere, TypeGenreAnnee AAnnee) const;
    // By modality.
    TCardinalDynArray RelationsDeLEleveEtMatiere(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                                 uint32_t AMatiere) const;
    // By rank.
    TCardinalDynArray RelationsDeLEleveDAnnee(uint32_t AEleve, TypeGenreAnnee AAnnee) const;
    TCardinalDynArray RelationsDeLEleveAPartirDeLOrdre(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                                       uint32_t APremierOrdre) const;
    int32_t NombreRelationsDeLaMatiereDAnnee(uint32_t AMatiere, TypeGenreAnnee AAnnee) const;

    // By rank, each subject once, at its first rank.
    TCardinalDynArray MatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee) const;
    int32_t NombreMatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee) const;
    // The subjects of that rank (0: every rank), by rank.
    TCardinalDynArray MatieresDeLEleveDOrdre(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                             uint32_t AOrdre) const;
    TypeEnsembleCardinal MatieresDesEleves(std::span<const uint32_t> AEleves,
                                           TypeGenreAnnee AAnnee) const;
    TypeEnsembleCardinal MatieresDesElevesDOrdre(std::span<const uint32_t> AEleves,
                                                 TypeGenreAnnee AAnnee, uint32_t AOrdre) const;
    TypeEnsembleCardinal MatieresDAnnee(TypeGenreAnnee AAnnee) const;
    // The pupils taking the subject at that rank (0: any rank).
    TypeEnsembleCardinal ElevesDeLaMatiere(uint32_t AMatiere, TypeGenreAnnee AAnnee,
                                           uint32_t AOrdre) const;
    // A pupil given twice counts twice.
    int32_t NombreElevesAvecMatiere(uint32_t AMatiere, std::span<const uint32_t> AEleves,
                                    TypeGenreAnnee AAnnee) const;
    bool UnEleveAUneMatiere(std::span<const uint32_t> AEleves, TypeGenreAnnee AAnnee) const;
    TypeEnsembleCardinal ElevesSansMatiere(std::span<const uint32_t> AEleves,
                                           TypeGenreAnnee AAnnee) const;
    // 0 when the pupils have no row.
    uint32_t OrdreMaximum(std::span<const uint32_t> AEleves, TypeGenreAnnee AAnnee) const;
    // Whether one of the pupils takes one of the subjects at a rank from APremierOrdre on
    // (0: the first step takes every rank).
    bool MatieresDesElevesAPartirDeLOrdre(std::span<const uint32_t> AEleves,
                                          std::span<const uint32_t> AMatieres,
                                          uint32_t APremierOrdre, TypeGenreAnnee AAnnee) const;

private:
    // The pupil's rows of that year kind from rank AOrdre on, while the rank is AOrdre when
    // AMemeOrdre holds.
    TCardinalDynArray ParcourirParOrdre(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t AOrdre,
                                        bool AMemeOrdre) const;
};
