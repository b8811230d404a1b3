#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"
#include "core/systeme/ProduitOrlek.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/XMLCompresse.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <QString>

#include <cstdint>

// Who owns or wrote a questionnaire; each kind names a row of its own table.
enum TypeGenreProprietaireQuestionnaire : uint8_t { GPQ_Professeur, GPQ_Personnel, GPQ_Editeur };
TAV_INFO_TYPE_ENUMERATION(TypeGenreProprietaireQuestionnaire, u"GPQ_Professeur", u"GPQ_Personnel",
                          u"GPQ_Editeur")

enum TypeDiffusionQCM : uint8_t { DQCM_Prive, DQCM_Etablissement };
TAV_INFO_TYPE_ENUMERATION(TypeDiffusionQCM, u"DQCM_Prive", u"DQCM_Etablissement")

// When a respondent sees the correction.
enum TypeModeCorrectionQCM : uint8_t {
    FBQ_CorrigeSans,
    FBQ_CorrigeApresQuestion,
    FBQ_CorrigeALaFin
};
TAV_INFO_TYPE_ENUMERATION(TypeModeCorrectionQCM, u"FBQ_CorrigeSans", u"FBQ_CorrigeApresQuestion",
                          u"FBQ_CorrigeALaFin")

enum TypeParametreQCM : uint8_t {
    PQCM_AutoriserLaNavigation,
    PQCM_MelangerLesQuestions,
    PQCM_MelangerLesReponses,
    PQCM_RessentiRepondant,
    PQCM_AccepterLesReponsesIncompletes,
    PQCM_TolererDesReponsesFausses
};
TAV_INFO_TYPE_ENUMERATION(TypeParametreQCM, u"PQCM_AutoriserLaNavigation",
                          u"PQCM_MelangerLesQuestions", u"PQCM_MelangerLesReponses",
                          u"PQCM_RessentiRepondant", u"PQCM_AccepterLesReponsesIncompletes",
                          u"PQCM_TolererDesReponsesFausses")
// One byte, bit n for the value n.
using TypeParametresQCM =
    TEnsembleDe<TypeParametreQCM, PQCM_AutoriserLaNavigation, PQCM_TolererDesReponsesFausses>;
TAV_INFO_TYPE_ENSEMBLE(TypeParametresQCM, TypeParametreQCM, 0, 5)

// A publisher of questionnaires.
struct TypeQCMEditeur {
    uint32_t Ident;
    QString NomEditeur; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeQCMEditeur, TAV_CHAMP(Ident), TAV_CHAMP(NomEditeur))

class TXiQCMEditeur_Base : public TXiClientServeur<TypeQCMEditeur> {
    TAV_CLASSE_XI(TXiQCMEditeur_Base, TXiClientServeur_)
public:
    TXiQCMEditeur_Base();

protected:
    TIndexComparaison<TypeQCMEditeur> *FIndexNom;
};

class TXiQCMEditeur : public TXiQCMEditeur_Base {
    TAV_CLASSE_XI(TXiQCMEditeur, TXiQCMEditeur_Base)
public:
    using TXiQCMEditeur_Base::TXiQCMEditeur_Base;

    // Empty when the row does not exist.
    QString NomEditeur(uint32_t AEditeur) const;
    // Exactly that name; 0 when none.
    uint32_t NumeroEditeurDeNom(const QString &ANom) const;
};

// A multiple-choice questionnaire: its document is an external file, the row says who owns
// and wrote it, how it is shared and run, and keeps its solutions.
struct TypeQCM {
    uint32_t Ident;
    QString Libelle; // unique among one owner's questionnaires
    TDateTime DateDeCreation;
    uint32_t NumeroFichierExterne; // required
    TypeGenreProprietaireQuestionnaire GenreAuteur;
    uint32_t NumeroAuteur; // required, in the kind's table
    TypeGenreProprietaireQuestionnaire GenreProprietaire;
    uint32_t NumeroProprietaire; // required, in the kind's table
    uint32_t NumeroMatiere;      // 0 = none
    uint32_t NumeroNiveau;       // 0 = none
    TypeDiffusionQCM Diffusion;
    bool StatutPayant;
    TypeParametresQCM Parametres;
    TypeModeCorrectionQCM ModeCorrection;
    double DureeMaxQCM; // days; 0 = no limit
    int32_t NombreQuestionsSoumises;
    int32_t NombreQuestionsTotal;
    TypeXMLCompresse Solutions;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeQCM, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(DateDeCreation), TAV_CHAMP(NumeroFichierExterne),
                             TAV_CHAMP(GenreAuteur), TAV_CHAMP(NumeroAuteur),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(NumeroProprietaire),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(Diffusion), TAV_CHAMP(StatutPayant), TAV_CHAMP(Parametres),
                             TAV_CHAMP(ModeCorrection), TAV_CHAMP(DureeMaxQCM),
                             TAV_CHAMP(NombreQuestionsSoumises), TAV_CHAMP(NombreQuestionsTotal),
                             TAV_CHAMP(Solutions))

class TXiQCM_Base : public TXiClientServeur<TypeQCM> {
    TAV_CLASSE_XI(TXiQCM_Base, TXiClientServeur_)
public:
    TXiQCM_Base(TXiFichierExterne &AFichiers, TXiMatiere &AMatieres, TXiNiveau &ANiveaux,
                TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiQCMEditeur &AEditeurs);

    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiers;
    TXiMatiere &FMatieres;
    TXiNiveau &FNiveaux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiQCMEditeur &FEditeurs;
    TIndexComparaison<TypeQCM> *FIndexProprietaireMatiereNiveau;
    TIndexComparaison<TypeQCM> *FIndexProprietaireLibelle;
    TIndexComparaison<TypeQCM> *FIndexFichier;
    TIndexComparaison<TypeQCM> *FIndexMatiere;
    TIndexComparaison<TypeQCM> *FIndexNiveau;
    TIndexComparaison<TypeQCM> *FIndexAuteur;
};

class TXiQCM : public TXiQCM_Base {
    TAV_CLASSE_XI(TXiQCM, TXiQCM_Base)
public:
    using TXiQCM_Base::TXiQCM_Base;

    // Created now, owned and written by a teacher, private, navigation allowed, corrected at
    // the end.
    void ValeursParDefautDe(TypeQCM &ARecord) const override;

    // 0 when the row does not exist.
    int32_t NombreQuestionsTotal(uint32_t AQCM) const;
    // The document's file name with no folder or drive left ("\", "/" and ":" cut); empty
    // when the row or its file does not exist, or when the name could lead out of a folder.
    QString NomFichierQCM(uint32_t AQCM) const;
    // The first of the owner's questionnaires, in label order, whose file name is exactly
    // AFichier (case included); 0 when none.
    uint32_t NumeroQCMDeFichier(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                                const QString &AFichier) const;
    // By owner, then label.
    TCardinalDynArray QCMsDuGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre) const;
    // "<kind's folder>\<owner's Ident>\", the kind's folder in the country's language. Raises
    // EExceptionArticleInexistant for an owner without row.
    QString RepertoireProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                   uint32_t AProprietaire, TypePaysDistribution APays) const;
    // Exactly that label; 0 when none.
    uint32_t NumeroQCM(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                       const QString &ALibelle) const;
    TCardinalDynArray QCMsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray QCMsDuNiveau(uint32_t ANiveau) const;
    TCardinalDynArray QCMsDeLAuteur(uint32_t AAuteur,
                                    TypeGenreProprietaireQuestionnaire AGenre) const;
    // In label order.
    TCardinalDynArray QCMsDuProprietaire(uint32_t AProprietaire,
                                         TypeGenreProprietaireQuestionnaire AGenre) const;
};
