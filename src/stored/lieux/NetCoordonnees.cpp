/*
 * Converts contact details between the article and two stored layouts, the older one for bases
 * below 26. CopierCommun carries the fields both layouts hold alike, and LireCoordonnees adds the
 * e-mail and the three references they share. Each reading conversion then completes what its own
 * layout stores differently: the fixed and other telephones, the forwarding by e-mail and the
 * province. Writing exists here for the current layout only.
 */
#include "stored/lieux/NetCoordonnees.h"

#include "stored/lieux/NetTelephone.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "data/net/NetBase.h"

namespace {

using XI = TBaseViVur;

// Every entry ends with false, so a town, department or country may be missing. Templated because
// each layout has its own members to point to.
template <class TNet>
constexpr TReferenceVuz<TypeCoordonnees, TNet> ReferencesCoordonnees[3] = {
    {&TypeCoordonnees::NumeroVille, &TNet::IdentVille, &TableVuz<&XI::XiVille>, false},
    {&TypeCoordonnees::NumeroDepartement, &TNet::IdentDepartement, &TableVuz<&XI::XiDepartement>,
     false},
    {&TypeCoordonnees::NumeroPays, &TNet::IdentPays, &TableVuz<&XI::XiPays>, false}};

// Kept out of the shared array because the older layout has no IdentProvince, and the template
// would not compile for it.
constexpr TReferenceVuz<TypeCoordonnees, TypeNetCoordonnees> ReferenceProvince[1] = {
    {&TypeCoordonnees::NumeroProvince, &TypeNetCoordonnees::IdentProvince,
     &TableVuz<&XI::XiProvince>, false}};

// The plain fields both layouts store under the same names; the e-mail apart, as the stored
// record spells it otherwise.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Adresse1 = ADe.Adresse1;
    AVers.Adresse2 = ADe.Adresse2;
    AVers.Adresse3 = ADe.Adresse3;
    AVers.Adresse4 = ADe.Adresse4;
    AVers.CodePostal = ADe.CodePostal;
    AVers.AdressePrivee = ADe.AdressePrivee;
    // Normalised in the shared copy, hence on reading as well as on writing: the number
    // 00123456789012, of 14 digits, keeps its last 12 and becomes 123456789012.
    AVers.TelephonePortable = TelephoneNormalise(ADe.TelephonePortable);
    AVers.SMSAutorise = ADe.SMSAutorise;
    AVers.CourrierPapierAutorise = ADe.CourrierPapierAutorise;
    AVers.SiteInternet = ADe.SiteInternet;
}

template <class TNet>
void LireCoordonnees(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                     TypeCoordonnees &AArticle) {
    CopierCommun(ANet, AArticle);
    AArticle.Email = ANet.EMail;
    AArticle.EmailAutorise = ANet.EMailAutorise;
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesCoordonnees<TNet>);
}

// A telephone of an older file: a number alone, no code.
TypeTelephone TelephoneSansIndicatif(const QString &ANumero) {
    TypeTelephone t;
    t.SetNumero(ANumero);
    return t;
}

} // namespace

void TNetCoordonnees::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoordonnees &ANet,
                                         TypeCoordonnees &AArticle, uint8_t) {
    LireCoordonnees(*this, AErreurs, ANet, AArticle);
    // Not in the shared copy because these two are plain texts in the older layout, where the same
    // names have another type.
    AArticle.TelephoneFixe = TelephoneNormalise(ANet.TelephoneFixe);
    AArticle.AutreTelephone = TelephoneNormalise(ANet.AutreTelephone);
    AArticle.DiscussionVersEmail = ANet.DiscussionVersEmail;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, ReferenceProvince);
}

void TNetCoordonnees::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCoordonnees &AArticle,
                                       TypeNetCoordonnees &ANet, uint8_t, uint32_t) {
    // Resets the whole row first, so that nothing from an earlier use of ANet remains and a field
    // left unassigned is zero, false or empty.
    ANet = TypeNetCoordonnees{};
    CopierCommun(AArticle, ANet);
    ANet.EMail = AArticle.Email;
    ANet.EMailAutorise = AArticle.EmailAutorise;
    ANet.TelephoneFixe = TelephoneNormalise(AArticle.TelephoneFixe);
    ANet.AutreTelephone = TelephoneNormalise(AArticle.AutreTelephone);
    ANet.DiscussionVersEmail = AArticle.DiscussionVersEmail;
    // Two calls, as for reading: the references common to both layouts, then the province.
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesCoordonnees<TypeNetCoordonnees>);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferenceProvince);
}

void TNetCoordonneesAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetCoordonneesAvant26_0_0 &ANet,
                                                    TypeCoordonnees &AArticle, uint8_t) {
    LireCoordonnees(*this, AErreurs, ANet, AArticle);
    AArticle.TelephoneFixe = TelephoneSansIndicatif(ANet.TelephoneFixe);
    AArticle.AutreTelephone = TelephoneSansIndicatif(ANet.AutreTelephone);
    // The older row stores neither value, so both are set outright; 0 means no province.
    AArticle.DiscussionVersEmail = false;
    AArticle.NumeroProvince = 0;
}

TNetXi *TInstanciateurCoordonnees::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // Two separate version rules apply. A Dizudo base at 22 meets its minimum of 20, so the table
    // is stored, but it is below 26 and gets the older layout.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetCoordonneesAvant26_0_0>()}},
                     ClasseNetXi<TNetCoordonnees>()),
        TXiCoordonnees::ClassType(), QStringLiteral("COORDONNEES"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
