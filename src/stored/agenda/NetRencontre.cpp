#include "stored/agenda/NetRencontre.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/SessionRencontre.h"
#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

namespace {

// The three required references, the same in both layouts.
template <class TNet>
constexpr TReferenceVuz<TypeRencontre, TNet> ReferencesRencontre[3] = {
    {&TypeRencontre::NumeroSessionRencontre, &TNet::IdentSessionRencontre,
     &TableVuz<&TBaseViVur::XiSessionRencontre>, true},
    {&TypeRencontre::NumeroEleve, &TNet::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true},
    {&TypeRencontre::NumeroProfesseur, &TNet::IdentProfesseur, &TableVuz<&TBaseViVur::XiProfesseur>,
     true}};

// What both layouts read alike.
template <class TNet>
void LireRencontre(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                   TypeRencontre &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.Place = ANet.Place;
    AArticle.Duree = ANet.Duree;
    AArticle.Etat = ANet.Etat;
    AArticle.VoeuEleve = ANet.VoeuEleve;
    AArticle.VoeuProfesseur = ANet.VoeuProfesseur;
    AArticle.ValidationVoeuEleve = ANet.ValiderVoeuEleve;
    AArticle.ValidationVoeuProf = ANet.ValiderVoeuProf;
    AArticle.EstIndispensable = ANet.EstIndispensable;
    AArticle.CreationManuelle = ANet.CreationManuelle;
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesRencontre<TNet>);
}

} // namespace

void TNetRencontre::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRencontre &ANet,
                                       TypeRencontre &AArticle, uint8_t) {
    LireRencontre(*this, AErreurs, ANet, AArticle);
    AArticle.AEuLieu = ANet.AEuLieu;
}

void TNetRencontre::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRencontre &AArticle,
                                     TypeNetRencontre &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.IdentSalle = 0;
    ANet.Place = AArticle.Place;
    ANet.Duree = AArticle.Duree;
    ANet.Etat = AArticle.Etat;
    ANet.VoeuEleve = AArticle.VoeuEleve;
    ANet.VoeuProfesseur = AArticle.VoeuProfesseur;
    ANet.ValiderVoeuEleve = AArticle.ValidationVoeuEleve;
    ANet.ValiderVoeuProf = AArticle.ValidationVoeuProf;
    ANet.EstIndispensable = AArticle.EstIndispensable;
    ANet.CreationManuelle = AArticle.CreationManuelle;
    ANet.AEuLieu = AArticle.AEuLieu;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesRencontre<TypeNetRencontre>);
}

void TNetRencontreAvant2017_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetRencontreAvant2017_0_0 &ANet,
                                                    TypeRencontre &AArticle, uint8_t) {
    LireRencontre(*this, AErreurs, ANet, AArticle);
    AArticle.AEuLieu = TE_Inconnu;
}

TNetXi *TInstanciateurRencontre::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetRencontreAvant2017_0_0>()}},
                     ClasseNetXi<TNetRencontre>()),
        TXiRencontre::ClassType(), QStringLiteral("RENCONTRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
