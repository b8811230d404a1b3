#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/QCM.h"

#include <QString>

#include <cstdint>

struct IImportQuestionnaire;

// "QCM": a multiple-choice questionnaire, its external file required, its author and owner
// required in the table of their genre (teacher, staff member, publisher), its subject and
// level optional.
struct TypeNetQCM {
    uint32_t Ident;
    QString Libelle;
    TDateTime DateDeCreation;
    uint32_t IdentFichierExterne;
    TypeGenreProprietaireQuestionnaire GenreAuteur;
    uint32_t IdentAuteur;
    TypeGenreProprietaireQuestionnaire GenreProprietaire;
    uint32_t IdentProprietaire;
    uint32_t IdentMatiere;
    uint32_t IdentNiveau;
    TypeDiffusionQCM Diffusion;
    bool StatutPayant;
    TypeParametresQCM Parametres;
    TypeModeCorrectionQCM ModeCorrection;
    double DureeMaxQCM;
    int32_t NombreQuestionsSoumises;
    int32_t NombreQuestionsTotal;
    TypeXMLCompresse Solutions;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetQCM, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(DateDeCreation), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(GenreAuteur), TAV_CHAMP(IdentAuteur),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentNiveau), TAV_CHAMP(Diffusion),
                             TAV_CHAMP(StatutPayant), TAV_CHAMP(Parametres),
                             TAV_CHAMP(ModeCorrection), TAV_CHAMP(DureeMaxQCM),
                             TAV_CHAMP(NombreQuestionsSoumises), TAV_CHAMP(NombreQuestionsTotal),
                             TAV_CHAMP(Solutions))

// Before 26 the sharing was a private flag and each setting a Boolean of its own.
struct TypeNetQCMAvant26_0_0 {
    uint32_t Ident;
    QString Libelle;
    TDateTime DateDeCreation;
    uint32_t IdentFichierExterne;
    TypeGenreProprietaireQuestionnaire GenreAuteur;
    uint32_t IdentAuteur;
    TypeGenreProprietaireQuestionnaire GenreProprietaire;
    uint32_t IdentProprietaire;
    uint32_t IdentMatiere;
    uint32_t IdentNiveau;
    bool StatutPrive;
    bool StatutPayant;
    bool AutoriserLaNavigation;
    TypeModeCorrectionQCM ModeCorrection;
    double DureeMaxQCM;
    bool MelangerLesQuestions;
    bool MelangerLesReponses;
    bool RessentiRepondant;
    bool AccepterLesReponsesIncompletes;
    bool TolererDesReponsesFausses;
    int32_t NombreQuestionsSoumises;
    int32_t NombreQuestionsTotal;
    TypeXMLCompresse Solutions;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetQCMAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP(DateDeCreation),
    TAV_CHAMP(IdentFichierExterne), TAV_CHAMP(GenreAuteur), TAV_CHAMP(IdentAuteur),
    TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire), TAV_CHAMP(IdentMatiere),
    TAV_CHAMP(IdentNiveau), TAV_CHAMP(StatutPrive), TAV_CHAMP(StatutPayant),
    TAV_CHAMP(AutoriserLaNavigation), TAV_CHAMP(ModeCorrection), TAV_CHAMP(DureeMaxQCM),
    TAV_CHAMP(MelangerLesQuestions), TAV_CHAMP(MelangerLesReponses), TAV_CHAMP(RessentiRepondant),
    TAV_CHAMP(AccepterLesReponsesIncompletes), TAV_CHAMP(TolererDesReponsesFausses),
    TAV_CHAMP(NombreQuestionsSoumises), TAV_CHAMP(NombreQuestionsTotal), TAV_CHAMP(Solutions))

struct TDescriptionNetQCM {
    static const TReferenceVuz<TypeQCM, TypeNetQCM> References[3];
    static const TReferenceGenreVuz<TypeQCM, TypeNetQCM> Genres[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
        AVers.DateDeCreation = ADe.DateDeCreation;
        AVers.GenreAuteur = ADe.GenreAuteur;
        AVers.GenreProprietaire = ADe.GenreProprietaire;
        AVers.Diffusion = ADe.Diffusion;
        AVers.StatutPayant = ADe.StatutPayant;
        AVers.Parametres = ADe.Parametres;
        AVers.ModeCorrection = ADe.ModeCorrection;
        AVers.DureeMaxQCM = ADe.DureeMaxQCM;
        AVers.NombreQuestionsSoumises = ADe.NombreQuestionsSoumises;
        AVers.NombreQuestionsTotal = ADe.NombreQuestionsTotal;
        AVers.Solutions = ADe.Solutions;
    }
};

class TNetQCM : public TNetRelationGenreVuz<TypeQCM, TypeNetQCM, TDescriptionNetQCM> {
    TAV_CLASSE(TNetQCM, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

class TNetQCMAvant26_0_0 : public TNetViVurTypeAncien<TypeQCM, TypeNetQCMAvant26_0_0> {
    TAV_CLASSE(TNetQCMAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetQCMAvant26_0_0 &ANet,
                            TypeQCM &AArticle, uint8_t AFlag) override;
};

// The questionnaires shipped with the program, one sub-folder of the program's questionnaire
// folder per publisher, installed into every base and kept in step with the folder: a file
// new to its publisher is imported, a questionnaire whose document is gone or changed is
// imported again, and a publisher's questionnaire whose file left its sub-folder is deleted.
// Names come from the folder alone: a sub-folder or file whose name could lead elsewhere, or
// a link out of the folder, is left out and reported; a file that does not import is
// reported and the others are installed.
class TGestionnaireArticlesInitiauxQCM : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxQCM, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    // "<the machine's data folder>/Orlek/QCM": shipped with the program, never from a base.
    static QString DossierQuestionnaires();

private:
    void InstallerEditeur(IImportQuestionnaire &AImport, const QString &ARacine,
                          const QString &ANom);
    void InstallerFichier(IImportQuestionnaire &AImport, const QString &ADossierEditeur,
                          const QString &ANom, uint32_t AEditeur);
};

// Stored from 24; the manager declared whether or not the table is stored.
struct TInstanciateurQCM {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
