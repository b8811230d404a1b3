/*
 * Declares the record that ties a pupil to a competence inside one pillar result, and the indexed
 * table that holds such records. The base class keeps the neighbouring tables by reference and the
 * index pointers; the derived class adds the queries and the default values. The list queries give
 * relation numbers, and a number obtained that way can be passed to the getters at the end to read
 * one field of the relation.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/Competence.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// A pupil's result on one competence, within one of the pupil's pillar results, with who set
// it and until when it stays locked.
struct TypeRelationEleveCompetence {
    uint32_t Ident;
    uint32_t NumeroEleve;               // required
    uint32_t NumeroCompetence;          // required
    uint32_t NumeroRelationElevePilier; // required
    uint32_t NumeroNiveauDAcquisition;  // 0 = not positioned
    TDateTime DateEvaluation;
    TDateTime DateVerrou;
    bool Importee;
    // Selects the table in which NumeroIndividu is a row. Change the two fields together, since
    // the same number under another genre designates another person.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // 0 = none, else in the genre's table
};
// Lists the fields of the record in their order of declaration, with a separate macro for the two
// dates. Keep it in step when a field is added, renamed or changes type.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveCompetence, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroCompetence), TAV_CHAMP(NumeroRelationElevePilier),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP_DATE(DateEvaluation),
                             TAV_CHAMP_DATE(DateVerrou), TAV_CHAMP(Importee),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu))

// The author tables are taken for the base's order of construction; the author reference
// itself goes through the genre association.
class TXiRelationEleveCompetence_Base : public TXiClientServeur<TypeRelationEleveCompetence> {
    TAV_CLASSE_XI(TXiRelationEleveCompetence_Base, TXiClientServeur_)
public:
    // The parameters follow the order of the reference members below, which is also the order in
    // which C++ initialises them, whatever the order written in an initialiser list.
    TXiRelationEleveCompetence_Base(TXiCompetence &ACompetences, TXiEleve &AEleves,
                                    TXiNiveauDAcquisition &ANiveaux, TXiPersonnel &APersonnels,
                                    TXiPersonnelHistorique &APersonnelsHistoriques,
                                    TXiProfesseur &AProfesseurs,
                                    TXiProfesseurHistorique &AProfesseursHistoriques,
                                    TXiRelationElevePilierDeCompetence &ARelationsPilier);

    void DeclarerReferencements() override;

protected:
    // These are references, so each table must outlive this object, and they cannot be pointed at
    // another table after construction.
    TXiCompetence &FCompetences;
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHistoriques;
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHistoriques;
    TXiRelationElevePilierDeCompetence &FRelationsPilier;
    // Pupil, competence, pillar result: unique.
    TIndexComparaison<TypeRelationEleveCompetence> *FIndexEleve;
    TIndexComparaison<TypeRelationEleveCompetence> *FIndexCompetence;
    // Pillar result, pupil, competence.
    TIndexComparaison<TypeRelationEleveCompetence> *FIndexRelationPilier;
    TIndexComparaison<TypeRelationEleveCompetence> *FIndexNiveau;
    TIndexComparaison<TypeRelationEleveCompetence> *FIndexAuteur;
};

// Adds no state of its own: the queries work on the references and indexes of the base, and the
// base constructor is inherited as it is.
class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
    TAV_CLASSE_XI(TXiRelationEleveCompetence, TXiRelationEleveCompetence_Base)
public:
    using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;

    // Not imported, set by the administration.
    void ValeursParDefautDe(TypeRelationEleveCompetence &ARecord) const override;

    // The three numbers together make the unique key, so one relation at most can match. Pupil 12
    // may hold competence 5 under pillar results 40 and 41, but not twice under 40.
    uint32_t RelationEleveCompetence(uint32_t AEleve, uint32_t ACompetence,
                                     uint32_t ARelationPilier) const;
    TCardinalDynArray RelationsEleveCompetenceDeCompetence(uint32_t ACompetence) const;
    TCardinalDynArray RelationsEleveCompetenceDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsEleveCompetenceDeNiveau(uint32_t ANiveau) const;
    // Number and genre are both needed to name an author: number 7 under two genres is two
    // different people.
    TCardinalDynArray RelationsEleveCompetenceDAuteur(uint32_t ANumeroIndividu,
                                                      TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray RelationsEleveCompetenceDeRelationPilier(uint32_t ARelationPilier) const;
    // Evaluated within [ADebut, AFin], both included.
    TypeEnsembleCardinal RelationsEleveCompetenceDAuteurEntreDates(uint32_t ANumeroIndividu,
                                                                   TypeGenreIndividuAuteur AGenre,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) const;
    TCardinalDynArray RelationsEleveCompetenceDEleveEtNiveau(uint32_t AEleve,
                                                             uint32_t ANiveau) const;

    // The four getters take the number of a relation, not that of a pupil or a competence; the
    // types are all uint32_t, so the compiler does not catch a mix-up.
    uint32_t RelationPilierDeRelationEleveCompetence(uint32_t ANumero) const;
    uint32_t NiveauDeRelationEleveCompetence(uint32_t ANumero) const;
    uint32_t CompetenceDeRelationEleveCompetence(uint32_t ANumero) const;
    TDateTime DateEvaluationDeRelationEleveCompetence(uint32_t ANumero) const;
};
