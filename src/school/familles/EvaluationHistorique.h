#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/objets/Guid.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>

#include <cstdint>

// An evaluation of an earlier year kept in the history, reduced to what the history shows.
struct TypeEvaluationHistorique {
    uint32_t Ident;
    TGUID IdentifiantGUID; // unique; zero until the caller sets one
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // required, in the genre's table
    QString Libelle;
    QString Descriptif;
    uint32_t NumeroMatiere;    // required
    uint32_t NumeroNiveau;     // required
    uint32_t NumeroMatiereLVE; // 0 = none
    TDateTime DateValidation;
    bool EstExtrait;
    int32_t Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEvaluationHistorique, TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Descriptif), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroMatiereLVE),
                             TAV_CHAMP_DATE(DateValidation), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP(Coefficient))

class TXiEvaluationHistorique_Base : public TXiClientServeur<TypeEvaluationHistorique> {
    TAV_CLASSE_XI(TXiEvaluationHistorique_Base, TXiClientServeur_)
public:
    // The authors' tables are reached by genre; they are taken so that the base makes them
    // first.
    TXiEvaluationHistorique_Base(TXiMatiere &AMatieres, TXiNiveau &ANiveaux,
                                 TXiPersonnel &APersonnels,
                                 TXiPersonnelHistorique &APersonnelsHistoriques,
                                 TXiProfesseur &AProfesseurs,
                                 TXiProfesseurHistorique &AProfesseursHistoriques);

    void DeclarerReferencements() override;

protected:
    TXiMatiere &FMatieres;
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexGUID;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexAuteurLibelle;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexExtraitLibelle;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexMatiere;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexMatiereLVE;
    TIndexComparaison<TypeEvaluationHistorique> *FIndexNiveau;
};

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
    TAV_CLASSE_XI(TXiEvaluationHistorique, TXiEvaluationHistorique_Base)
public:
    using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;

    // Extracted, coefficient 1.
    void ValeursParDefautDe(TypeEvaluationHistorique &ARecord) const override;

    TCardinalDynArray EvaluationsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray EvaluationsDeLaMatiereLVE(uint32_t AMatiere) const;
    TCardinalDynArray EvaluationsDuNiveau(uint32_t ANiveau) const;
    // By label.
    TCardinalDynArray EvaluationsDeLAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
    // A staff member of this year or of the history.
    bool EstDUnPersonnel(uint32_t AEvaluation) const;

    // The field, 0 (or the null date) for a missing evaluation.
    uint32_t NumeroMatiere(uint32_t AEvaluation) const;
    TDateTime DateValidation(uint32_t AEvaluation) const;
    uint32_t NumeroIndividu(uint32_t AEvaluation) const;
    int32_t Coefficient(uint32_t AEvaluation) const;
};
