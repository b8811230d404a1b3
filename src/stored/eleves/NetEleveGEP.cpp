#include "stored/eleves/NetEleveGEP.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "data/net/NetBase.h"

#include <type_traits>

namespace {

using XI = TBaseViVur;

template <class TNet>
constexpr TReferenceVuz<TypeEleveGEP, TNet> ReferencesEleveGEP[4] = {
    {&TypeEleveGEP::NumeroDivision, &TNet::IdentDivision, &TableVuz<&XI::XiDivisionGEP>, false},
    {&TypeEleveGEP::NumeroProvenance, &TNet::IdentProvenance, &TableVuz<&XI::XiProvenance>, false},
    {&TypeEleveGEP::NumeroMotifDeSortie, &TNet::IdentMotifDeSortie, &TableVuz<&XI::XiMotifDeSortie>,
     false},
    {&TypeEleveGEP::NumeroEtablissementBase, &TNet::IdentEtablissementBase,
     &TableVuz<&XI::XiEtablissementBase>, true}};

template <class TNet>
constexpr TReferenceVuz<TypeInfoAnneeEnCoursGEP, TNet> ReferencesAnneeEnCours[3] = {
    {&TypeInfoAnneeEnCoursGEP::NumeroMEFGEP, &TNet::IdentMEFGEP, &TableVuz<&XI::XiMEFGEP>, false},
    {&TypeInfoAnneeEnCoursGEP::NumeroRegimeEleve, &TNet::IdentRegimeEleve,
     &TableVuz<&XI::XiRegimeEleve>, false},
    {&TypeInfoAnneeEnCoursGEP::NumeroStatutEleve, &TNet::IdentStatutEleve,
     &TableVuz<&XI::XiStatutEleve>, false}};

constexpr TReferenceVuz<TypeInfoAnneePrecedenteGEP, TypeNetInfoAnneePrecedenteGEP>
    ReferencesAnneePrecedente[2] = {{&TypeInfoAnneePrecedenteGEP::NumeroMEFGEP,
                                     &TypeNetInfoAnneePrecedenteGEP::IdentMEFGEP,
                                     &TableVuz<&XI::XiMEFGEP>, false},
                                    {&TypeInfoAnneePrecedenteGEP::NumeroEtablissement,
                                     &TypeNetInfoAnneePrecedenteGEP::IdentEtablissement,
                                     &TableVuz<&XI::XiEtablissement>, false}};

// The plain fields every layout stores under their own names, either way.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    CopierIdentiteEleve(ADe, AVers);
    AVers.NumeroDansEtablissement = ADe.NumeroDansEtablissement;
    AVers.InfoAnneeEnCours.Redoublant = ADe.InfoAnneeEnCours.Redoublant;
    AVers.InfoAnneeEnCours.DateDebutScolarite = ADe.InfoAnneeEnCours.DateDebutScolarite;
    AVers.InfoAnneeEnCours.DateFinScolarite = ADe.InfoAnneeEnCours.DateFinScolarite;
    AVers.InfoAnneePrecedente.NomClasse = ADe.InfoAnneePrecedente.NomClasse;
    AVers.DateEntreeEtablissement = ADe.DateEntreeEtablissement;
    AVers.DateSortieEtablissement = ADe.DateSortieEtablissement;
    AVers.AdhesionTransport = ADe.AdhesionTransport;
    AVers.IdPrv = ADe.IdPrv;
    AVers.DateModifSconet = ADe.DateModifSconet;
}

template <class TNet>
void LireEleveGEP(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                  TypeEleveGEP &AArticle) {
    CopierCommun(ANet, AArticle);
    LireReferencesVuz(AForme, AErreurs, ANet.InfoNaissance, AArticle.InfoNaissance,
                      ReferencesNaissance);
    LireReferencesVuz(AForme, AErreurs, ANet.InfoAnneeEnCours, AArticle.InfoAnneeEnCours,
                      ReferencesAnneeEnCours<std::remove_cvref_t<decltype(ANet.InfoAnneeEnCours)>>);
    LireReferencesVuz(AForme, AErreurs, ANet.InfoAnneePrecedente, AArticle.InfoAnneePrecedente,
                      ReferencesAnneePrecedente);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesEleveGEP<TNet>);
}

} // namespace

void TNetEleveGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveGEP &ANet,
                                      TypeEleveGEP &AArticle, uint8_t) {
    LireEleveGEP(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
}

void TNetEleveGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEleveGEP &AArticle,
                                    TypeNetEleveGEP &ANet, uint8_t, uint32_t) {
    ANet = TypeNetEleveGEP{};
    CopierCommun(AArticle, ANet);
    ANet.NomDeNaissance = AArticle.NomDeNaissance;
    EcrireReferencesVuz(*this, AErreurs, AArticle.InfoNaissance, ANet.InfoNaissance,
                        ReferencesNaissance);
    EcrireReferencesVuz(*this, AErreurs, AArticle.InfoAnneeEnCours, ANet.InfoAnneeEnCours,
                        ReferencesAnneeEnCours<TypeNetInfoAnneeEnCoursGEP>);
    EcrireReferencesVuz(*this, AErreurs, AArticle.InfoAnneePrecedente, ANet.InfoAnneePrecedente,
                        ReferencesAnneePrecedente);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesEleveGEP<TypeNetEleveGEP>);
}

void TNetEleveGEPAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetEleveGEPAvant27 &ANet,
                                             TypeEleveGEP &AArticle, uint8_t) {
    LireEleveGEP(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance.clear();
}

void TNetEleveGEPAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetEleveGEPAvant26 &ANet,
                                             TypeEleveGEP &AArticle, uint8_t) {
    LireEleveGEP(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance.clear();
}

TNetXi *TInstanciateurEleveGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    return ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetEleveGEPAvant26>()},
                      {{27, 0, 0, 0}, ClasseNetXi<TNetEleveGEPAvant27>()}},
                     ClasseNetXi<TNetEleveGEP>()),
        TXiEleveGEP::ClassType(), QStringLiteral("ELEVEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, !(version < TypeVersion{27}));
}
