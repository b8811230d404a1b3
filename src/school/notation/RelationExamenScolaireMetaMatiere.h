/*
 * Declares the record that attaches a subject family to a school exam, and the table class that
 * indexes and queries it. The base class keeps the linked tables and indexes; the derived class
 * adds the lookups.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Coefficient.h"
#include "school/etablissement/ExamenScolaire.h"

#include <QString>
#include <cstdint>

// One subject family of a school exam: its rank, test code and weight.
struct TypeRelationExamenScolaireMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroExamenScolaire; // required
    uint32_t NumeroMetaMatiere;    // required; once per exam
    // Orders the rows of an exam; it is not part of the unique key, so it can change without
    // affecting the pair.
    uint32_t Ordre;
    QString CodeEpreuve;
    TypeCoefficient Coefficient;
    // Stored separately from NonCalculee, so the two flags can be set in any combination.
    bool Facultatif;
    bool NonCalculee; // left out of the exam's computation
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationExamenScolaireMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroExamenScolaire), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(Ordre), TAV_CHAMP(CodeEpreuve), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(Facultatif), TAV_CHAMP(NonCalculee))

class TXiRelationExamenScolaireMetaMatiere_Base
    : public TXiClientServeur<TypeRelationExamenScolaireMetaMatiere> {
    TAV_CLASSE_XI(TXiRelationExamenScolaireMetaMatiere_Base, TXiClientServeur_)
public:
    TXiRelationExamenScolaireMetaMatiere_Base(TXiExamenScolaire &AExamens,
                                              TXiMetaMatiere &AMetaMatieres);

    void DeclarerReferencements() override;

protected:
    // Held by reference, like FMetaMatieres; both tables must outlive this object.
    TXiExamenScolaire &FExamens;
    TXiMetaMatiere &FMetaMatieres;
    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere> *FIndexExamenMeta; // unique
    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere> *FIndexExamenOrdre;
    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere> *FIndexMeta;
};

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
    TAV_CLASSE_XI(TXiRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere_Base)
public:
    using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

    // Exam and family together form the unique key, so no more than one row can match.
    uint32_t RelationDeExamenEtMetaMatiere(uint32_t AExamen, uint32_t AMetaMatiere) const;
    // By Ordre.
    TCardinalDynArray RelationsDeExamen(uint32_t AExamen) const;
    // Runs across exams: a family used in three exams has three rows here.
    TCardinalDynArray RelationsDeMetaMatiere(uint32_t AMetaMatiere) const;
};
