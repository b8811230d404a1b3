/*
 * Converts parent-teacher meetings between the article and two stored layouts, and picks the
 * layout when the table is created. The shared templates copy the fields with equal names and read
 * the renamed ones and the links; each class then settles AEuLieu, which only the newer layout
 * holds. Writing is defined here for the newer layout alone.
 */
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

// The fields stored under their own names, either way.
template <class A, class B> void CopierRencontre(const A &ADe, B &AVers) {
    // Every name used here must exist in the article and in both layouts, or one of the template's
    // uses no longer compiles. Fields that are renamed, or missing from a layout, are handled by
    // the callers.
    AVers.Ident = ADe.Ident;
    AVers.Place = ADe.Place;
    AVers.Duree = ADe.Duree;
    AVers.Etat = ADe.Etat;
    AVers.VoeuEleve = ADe.VoeuEleve;
    AVers.VoeuProfesseur = ADe.VoeuProfesseur;
    AVers.EstIndispensable = ADe.EstIndispensable;
    AVers.CreationManuelle = ADe.CreationManuelle;
}

// What both layouts read alike.
template <class TNet>
void LireRencontre(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                   TypeRencontre &AArticle) {
    CopierRencontre(ANet, AArticle);
    // The article says Validation where the row says Valider, so the common copy cannot take these
    // two.
    AArticle.ValidationVoeuEleve = ANet.ValiderVoeuEleve;
    AArticle.ValidationVoeuProf = ANet.ValiderVoeuProf;
    // IdentSalle is not among the references, so a room found in an old row is left unread.
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesRencontre<TNet>);
}

} // namespace

void TNetRencontre::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRencontre &ANet,
                                       TypeRencontre &AArticle, uint8_t) {
    LireRencontre(*this, AErreurs, ANet, AArticle);
    // Set apart from the shared reading because the older layout has no such field.
    AArticle.AEuLieu = ANet.AEuLieu;
}

void TNetRencontre::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRencontre &AArticle,
                                     TypeNetRencontre &ANet, uint8_t, uint32_t) {
    CopierRencontre(AArticle, ANet);
    // Overwrites the retired room link with a fixed value, so that no leftover content of the row
    // is stored.
    ANet.IdentSalle = 0;
    ANet.ValiderVoeuEleve = AArticle.ValidationVoeuEleve;
    ANet.ValiderVoeuProf = AArticle.ValidationVoeuProf;
    ANet.AEuLieu = AArticle.AEuLieu;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesRencontre<TypeNetRencontre>);
}

void TNetRencontreAvant2017_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetRencontreAvant2017_0_0 &ANet,
                                                    TypeRencontre &AArticle, uint8_t) {
    LireRencontre(*this, AErreurs, ANet, AArticle);
    // The old row cannot tell whether the meeting took place. Unknown is given rather than no, so
    // that old meetings do not pass for missed ones.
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
