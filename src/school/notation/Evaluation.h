#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/objets/Guid.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>

// A competence evaluation of the current year, given by an author to a class or a group,
// usually through one of the teacher's services.
struct TypeEvaluation {
    uint32_t Ident;
    TGUID IdentifiantGUID; // unique
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // required, in the genre's table
    uint32_t NumeroService;  // 0 = none
    QString Libelle;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // 0 = the service's
    uint32_t NumeroMatiere;   // 0 = none
    QString Descriptif;
    TDateTime DateValidation;
    bool EstExtrait;
    TDateTime DatePublication;
    bool Prive;
    TDateTime DateOrigine;
    uint32_t NumeroPeriodeNotation; // required
    QString LibelleDocJoint;
    uint32_t NumeroFichierExterneDocJoint; // 0 = none
    int32_t Coefficient;
    uint32_t NumeroNivAcqParDefaut; // 0 = none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEvaluation, TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(Libelle),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(Descriptif),
                             TAV_CHAMP_DATE(DateValidation), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP_DATE(DatePublication), TAV_CHAMP(Prive),
                             TAV_CHAMP_DATE(DateOrigine), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(LibelleDocJoint), TAV_CHAMP(NumeroFichierExterneDocJoint),
                             TAV_CHAMP(Coefficient), TAV_CHAMP(NumeroNivAcqParDefaut))

class TXiEvaluation_Base : public TXiClientServeur<TypeEvaluation> {
    TAV_CLASSE_XI(TXiEvaluation_Base, TXiClientServeur_)
public:
    TXiEvaluation_Base(TXiClasse &AClasses, TXiFichierExterne &AFichiers, TXiGroupe &AGroupes,
                       TXiMatiere &AMatieres, TXiNiveauDAcquisition &ANiveaux,
                       TXiPeriodeNotation &APeriodes, TXiPersonnel &APersonnels,
                       TXiProfesseur &AProfesseurs, TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiFichierExterne &FFichiers;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPeriodeNotation &FPeriodes;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiService &FServices;
    TIndexComparaison<TypeEvaluation> *FIndexGUID;
    TIndexComparaison<TypeEvaluation> *FIndexServiceLibelle;
    TIndexComparaison<TypeEvaluation> *FIndexExtraitServiceLibelle;
    TIndexComparaison<TypeEvaluation> *FIndexAuteurLibelle;
    TIndexComparaison<TypeEvaluation> *FIndexRessource;
    TIndexComparaison<TypeEvaluation> *FIndexFichier;
    TIndexComparaison<TypeEvaluation> *FIndexMatiere;
    TIndexComparaison<TypeEvaluation> *FIndexNiveau;
    TIndexComparaison<TypeEvaluation> *FIndexPeriode;
};

class TXiEvaluation : public TXiEvaluation_Base {
    TAV_CLASSE_XI(TXiEvaluation, TXiEvaluation_Base)
public:
    using TXiEvaluation_Base::TXiEvaluation_Base;

    // A fresh GUID, a teacher's evaluation of a class, extracted, coefficient 1. Raises when
    // no GUID can be drawn.
    void ValeursParDefautDe(TypeEvaluation &ARecord) const override;
    // The same with a null GUID: every stored layout of the evaluations gives it.
    void ValeursParDefautLectureDe(TypeEvaluation &ARecord) const override;

    // 0 when none.
    uint32_t NumeroEvaluationDeGUID(const TGUID &AGUID) const;
    // Draws new GUIDs into ARecord while its GUID names another evaluation than AIgnoree.
    void RendreGUIDUnique(uint32_t AIgnoree, TypeEvaluation &ARecord) const;

    TCardinalDynArray EvaluationsDeLaRessource(uint32_t ARessource,
                                               TypeGenreRessource AGenre) const;
    TCardinalDynArray EvaluationsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray EvaluationsDuNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray EvaluationsDeLaPeriode(uint32_t APeriode) const;
    // By label.
    TCardinalDynArray EvaluationsDeLAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray EvaluationsDuService(uint32_t AService) const;
    // Given to the class, or to one of its services (its groups' service parts included).
    TypeEnsembleCardinal EvaluationsDeLaClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal EvaluationsDuGroupe(uint32_t AGroupe) const;
    // Validated between the two dates, both included; by article number.
    TCardinalDynArray EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const;
    int32_t NombreEvaluationsAvecDocJoint() const;

    // Its own resource, else its service's (the group when there is one, else the class);
    // whether the number is not 0. Classe and 0 for a missing evaluation.
    bool RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource &AGenre,
                                uint32_t &ANumero) const;
    // A staff member's own class (group); a teacher's service's; 0 for any other author.
    uint32_t NumeroClasse(uint32_t AEvaluation) const;
    uint32_t NumeroGroupe(uint32_t AEvaluation) const;
    // GIA_Professeur and 0 for a missing evaluation; whether the number is not 0.
    bool Auteur(uint32_t AEvaluation, TypeGenreIndividuAuteur &AGenre, uint32_t &ANumero) const;
    bool EstDUnPersonnel(uint32_t AEvaluation) const;

    // The field, 0 (or the null date) for a missing evaluation.
    int32_t Coefficient(uint32_t AEvaluation) const;
    uint32_t NumeroService(uint32_t AEvaluation) const;
    TDateTime DateValidation(uint32_t AEvaluation) const;
    uint32_t NumeroIndividu(uint32_t AEvaluation) const;
    uint32_t NumeroPeriodeNotation(uint32_t AEvaluation) const;
    uint32_t NumeroFichierExterneDocJoint(uint32_t AEvaluation) const;

private:
    uint32_t RessourceDAuteur(uint32_t AEvaluation, TypeGenreRessource AGenre) const;
};
