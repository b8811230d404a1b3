#include "stored/stages/NetRelationDocJointEleveEvenementVS.h"

#include "stored/socle/ChoixForme.h"

#include "school/suivi/DocJointEleve.h"

#include "school/eleves/DossierMedical.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

TAV_RESSOURCE(NetRelationDocJointEleveEvenementVS, RS_GenreEvenementVS, "EvenementVS")

const TReferenceVuz<TypeRelationDocJointEleveEvenementVS, TypeNetRelationDocJointEleveEvenementVS>
    TDescriptionNetRelationDocJointEleveEvenementVS::References[1] = {
        {&TypeRelationDocJointEleveEvenementVS::NumeroDocJointEleve,
         &TypeNetRelationDocJointEleveEvenementVS::IdentDocJointEleve,
         &TableVuz<&TBaseViVur::XiDocJointEleve>, true}};
const TReferenceGenreVuz<TypeRelationDocJointEleveEvenementVS,
                         TypeNetRelationDocJointEleveEvenementVS>
    TDescriptionNetRelationDocJointEleveEvenementVS::Genres[1] = {
        {&TypeRelationDocJointEleveEvenementVS::NumeroEvenementVS,
         &TypeNetRelationDocJointEleveEvenementVS::IdentEvenementVS,
         &GenreDeVuz<TypeRelationDocJointEleveEvenementVS,
                     &TypeRelationDocJointEleveEvenementVS::GenreEvenementVS>,
         &TableDeGenreVuz<TypeGenreEvenementVS>, TEnsembleGenresVuz::Premiers(11),
         &NetRelationDocJointEleveEvenementVS_RS_GenreEvenementVS, true, false, false}};

TAV_RESSOURCE(NetRelationDocJointEleveEvenementVS, RS_CreeeParConvertisseur,
              "la relation est créée par le convertisseur")

void TNetRelationDocJointEleveEvenementVSAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationDocJointEleveEvenementVS &ANet,
    TypeRelationDocJointEleveEvenementVS &AArticle, uint8_t AFlag) {
    if (ANet.GenreEvenementVS != GEVS_ProjetIndividuelEleve) {
        TNetRelationGenreAncienneVuz::ConvertirDepuisNet(AErreurs, ANet, AArticle, AFlag);
        return;
    }
    const TBaseViVur *b = BaseViVur();
    const uint32_t document = TraduireIdentEnNumero(b ? b->XiDocJointEleve : nullptr,
                                                    ANet.IdentDocJointEleve, true, this, AErreurs);
    const uint32_t dossier = TraduireIdentEnNumero(b ? b->XiDossierMedical : nullptr,
                                                   ANet.IdentEvenementVS, true, this, AErreurs);
    if (const auto c = FHandoff.Convertisseur(*this)) c->AjouterRelationDocJoint(document, dossier);
    AErreurs = Creer<TErreurAbandonLectureArticle>(ChargerChaineRessourceTraduite(
        NetRelationDocJointEleveEvenementVS_RS_CreeeParConvertisseur));
}

TPtr<IErreur> TNetRelationDocJointEleveEvenementVSAvant27::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetRelationGenreAncienneVuz::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurRelationDocJointEleveEvenementVS::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetRelationDocJointEleveEvenementVSAvant27>()}},
                     ClasseNetXi<TNetRelationDocJointEleveEvenementVS>()),
        TXiRelationDocJointEleveEvenementVS::ClassType(),
        QStringLiteral("RELATIONDOCJOINTELEVEEVENEMENTVS"), TypeVersion{24, 0, 0, 0}, ATaille,
        AOption, false);
}
