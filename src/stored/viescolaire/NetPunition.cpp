#include "stored/viescolaire/NetPunition.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

using TNetPunitionEnr = TypeNetPunition;

const TReferenceVuz<TypePunition, TypeNetPunition> TDescriptionNetPunition::References[8] = {
    {&TypePunition::NumeroEleve, &TNetPunitionEnr::IdentEleve, TableVuz<&TBaseViVur::XiEleve>,
     true},
    {&TypePunition::NumeroNaturePunition, &TNetPunitionEnr::IdentNaturePunition,
     TableVuz<&TBaseViVur::XiNaturePunition>, true},
    {&TypePunition::NumeroProfesseurDemandeur, &TNetPunitionEnr::IdentProfesseurDemandeur,
     TableVuz<&TBaseViVur::XiProfesseur>, false},
    {&TypePunition::NumeroPersonnelDemandeur, &TNetPunitionEnr::IdentPersonnelDemandeur,
     TableVuz<&TBaseViVur::XiPersonnel>, false},
    {&TypePunition::NumeroEleveAccompagnateur, &TNetPunitionEnr::IdentEleveAccompagnateur,
     TableVuz<&TBaseViVur::XiEleve>, false},
    {&TypePunition::NumeroLettreType, &TNetPunitionEnr::IdentLettreType,
     TableVuz<&TBaseViVur::XiLettreType>, false},
    {&TypePunition::NumeroSMSType, &TNetPunitionEnr::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>,
     false},
    {&TypePunition::NumeroMatiere, &TNetPunitionEnr::IdentMatiere, TableVuz<&TBaseViVur::XiMatiere>,
     false}};

namespace {

// The fields both older layouts share with the current one, references included (the
// accompanying pupil apart).
template <class TNet>
void LireAnciennePunition(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                          TypePunition &AArticle) {
    const TBaseViVur *b = ATable.BaseViVur();
    auto lire = [&](auto AChamp, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(b ? b->*AChamp : nullptr, AIdent, AObligatoire, &ATable,
                                     AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve = lire(&TBaseViVur::XiEleve, ANet.IdentEleve, true);
    AArticle.NumeroNaturePunition =
        lire(&TBaseViVur::XiNaturePunition, ANet.IdentNaturePunition, true);
    AArticle.DateDemande = ANet.DateDemande;
    AArticle.PlaceDemandee = ANet.PlaceDemandee;
    AArticle.HorsCours = ANet.HorsCours;
    AArticle.NumeroPersonnelDemandeur =
        lire(&TBaseViVur::XiPersonnel, ANet.IdentPersonnelDemandeur, false);
    AArticle.NumeroProfesseurDemandeur =
        lire(&TBaseViVur::XiProfesseur, ANet.IdentProfesseurDemandeur, false);
    AArticle.NumeroEleveAccompagnateur = 0;
    AArticle.Circonstance = ANet.Circonstance;
    AArticle.CommentaireDemande = ANet.CommentaireDemande;
    AArticle.NumeroLettreType = lire(&TBaseViVur::XiLettreType, ANet.IdentLettreType, false);
    AArticle.NumeroSMSType = lire(&TBaseViVur::XiSMSType, ANet.IdentSMSType, false);
    AArticle.LettreEnvoyee = ANet.LettreEnvoyee;
    AArticle.SMSEnvoye = ANet.SMSEnvoye;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    AArticle.NumeroMatiere = lire(&TBaseViVur::XiMatiere, ANet.IdentMatiere, false);
    AArticle.DureePunition = ANet.DureePunition;
    AArticle.RetenueMultiple = ANet.RetenueMultiple;
}

} // namespace

void TNetPunitionAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetPunitionAvant27_0_0 &ANet,
                                                 TypePunition &AArticle, uint8_t) {
    LireAnciennePunition(*this, AErreurs, ANet, AArticle);
    AArticle.MessageEnvoye = ANet.MessageEnvoye;
    AArticle.DTVisuWeb = ANet.DTVisuWeb;
}

void TNetPunitionAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetPunitionAvant26_0_0 &ANet,
                                                 TypePunition &AArticle, uint8_t) {
    LireAnciennePunition(*this, AErreurs, ANet, AArticle);
    AArticle.MessageEnvoye = false;
}

TNetXi *TInstanciateurPunition::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetPunitionAvant26_0_0>()},
                                             {{27}, ClasseNetXi<TNetPunitionAvant27_0_0>()}},
                                            ClasseNetXi<TNetPunition>()),
                               TXiPunition::ClassType(), QStringLiteral("PUNITION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {22, 0, 0, 0}},
                                                                        {PKV_TAV, {22, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
