#include "stored/viescolaire/NetQCM.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include <utility>

TAV_RESSOURCE(NetQCM, RS_ProprietaireQuestionnaire, "ProprietaireQuestionnaire")

const TReferenceVuz<TypeQCM, TypeNetQCM> TDescriptionNetQCM::References[3] = {
    {&TypeQCM::NumeroFichierExterne, &TypeNetQCM::IdentFichierExterne,
     TableVuz<&TBaseViVur::XiFichierExterne>, true},
    {&TypeQCM::NumeroMatiere, &TypeNetQCM::IdentMatiere, TableVuz<&TBaseViVur::XiMatiere>, false},
    {&TypeQCM::NumeroNiveau, &TypeNetQCM::IdentNiveau, TableVuz<&TBaseViVur::XiNiveau>, false}};

const TReferenceGenreVuz<TypeQCM, TypeNetQCM> TDescriptionNetQCM::Genres[2] = {
    {&TypeQCM::NumeroAuteur, &TypeNetQCM::IdentAuteur, &GenreDeVuz<TypeQCM, &TypeQCM::GenreAuteur>,
     &TableDeGenreVuz<TypeGenreProprietaireQuestionnaire>,
     TEnsembleGenresVuz::Premiers(GPQ_Editeur + 1), &NetQCM_RS_ProprietaireQuestionnaire, true,
     false, false},
    {&TypeQCM::NumeroProprietaire, &TypeNetQCM::IdentProprietaire,
     &GenreDeVuz<TypeQCM, &TypeQCM::GenreProprietaire>,
     &TableDeGenreVuz<TypeGenreProprietaireQuestionnaire>,
     TEnsembleGenresVuz::Premiers(GPQ_Editeur + 1), &NetQCM_RS_ProprietaireQuestionnaire, true,
     false, false}};

void TNetQCMAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetQCMAvant26_0_0 &ANet, TypeQCM &AArticle,
                                            uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.DateDeCreation = ANet.DateDeCreation;
    AArticle.GenreAuteur = ANet.GenreAuteur;
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
    AArticle.Diffusion = ANet.StatutPrive ? DQCM_Prive : DQCM_Etablissement;
    AArticle.StatutPayant = ANet.StatutPayant;
    AArticle.Parametres.Vider();
    const std::pair<bool, TypeParametreQCM> parametres[] = {
        {ANet.AutoriserLaNavigation, PQCM_AutoriserLaNavigation},
        {ANet.MelangerLesQuestions, PQCM_MelangerLesQuestions},
        {ANet.MelangerLesReponses, PQCM_MelangerLesReponses},
        {ANet.RessentiRepondant, PQCM_RessentiRepondant},
        {ANet.AccepterLesReponsesIncompletes, PQCM_AccepterLesReponsesIncompletes},
        {ANet.TolererDesReponsesFausses, PQCM_TolererDesReponsesFausses}};
    for (const auto &[actif, parametre] : parametres)
        if (actif) AArticle.Parametres.Inclure(parametre);
    AArticle.ModeCorrection = ANet.ModeCorrection;
    AArticle.DureeMaxQCM = ANet.DureeMaxQCM;
    AArticle.NombreQuestionsSoumises = ANet.NombreQuestionsSoumises;
    AArticle.NombreQuestionsTotal = ANet.NombreQuestionsTotal;
    AArticle.Solutions = ANet.Solutions;
    // The references as the current layout reads them: the layouts share their fields.
    TypeNetQCM references{};
    references.IdentFichierExterne = ANet.IdentFichierExterne;
    references.IdentAuteur = ANet.IdentAuteur;
    references.IdentProprietaire = ANet.IdentProprietaire;
    references.IdentMatiere = ANet.IdentMatiere;
    references.IdentNiveau = ANet.IdentNiveau;
    LireReferencesVuz(*this, AErreurs, references, AArticle, TDescriptionNetQCM::References);
    LireReferencesGenreVuz(*this, AErreurs, references, AArticle, TDescriptionNetQCM::Genres);
}

TNetXi *TInstanciateurQCM::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetQCMAvant26_0_0>()}},
                     ClasseNetXi<TNetQCM>()),
        TXiQCM::ClassType(), QStringLiteral("QCM"), TypeVersion{24, 0, 0}, ATaille, AOption, false);
}
