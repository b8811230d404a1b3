#include "stored/etablissement/NetMaquetteReleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The fields both layouts hold under the same name, the footer blocks element by element.
template <class A, class B> void CopierMaquette(const A &ADe, B &AVers) {
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.TitreReleve = ADe.TitreReleve;
    AVers.TitreDevoirBareme = ADe.TitreDevoirBareme;
    AVers.AfficherEnteteEtablissement = ADe.AfficherEnteteEtablissement;
    AVers.NomEntete = ADe.NomEntete;
    AVers.AfficherNaissance = ADe.AfficherNaissance;
    AVers.AfficherRegime = ADe.AfficherRegime;
    AVers.AfficherEtabPrecedent = ADe.AfficherEtabPrecedent;
    AVers.AfficherVilleEtabPrecedent = ADe.AfficherVilleEtabPrecedent;
    AVers.AfficherPhotoEleve = ADe.AfficherPhotoEleve;
    AVers.AfficherNoNational = ADe.AfficherNoNational;
    AVers.AfficherRedoublant = ADe.AfficherRedoublant;
    AVers.AfficherEffectif = ADe.AfficherEffectif;
    AVers.AfficherMEF = ADe.AfficherMEF;
    AVers.AfficherDate = ADe.AfficherDate;
    AVers.AfficherProfPrincipal = ADe.AfficherProfPrincipal;
    AVers.AfficherConseilDeClasse = ADe.AfficherConseilDeClasse;
    AVers.AfficherCadreAdresse = ADe.AfficherCadreAdresse;
    AVers.AfficherDestinataire = ADe.AfficherDestinataire;
    AVers.DestinataireFormatEnveloppe = ADe.DestinataireFormatEnveloppe;
    AVers.DestinataireNomPlusPrenom = ADe.DestinataireNomPlusPrenom;
    AVers.Afficher2ndPrenom = ADe.Afficher2ndPrenom;
    AVers.AfficherMention = ADe.AfficherMention;
    AVers.TexteMention = ADe.TexteMention;
    AVers.AjoutMentionNoDePage = ADe.AjoutMentionNoDePage;
    AVers.AfficherCommentaire = ADe.AfficherCommentaire;
    AVers.AfficherCoefficients = ADe.AfficherCoefficients;
    AVers.AfficherDateDevoir = ADe.AfficherDateDevoir;
    AVers.AfficherMoyenneGenerale = ADe.AfficherMoyenneGenerale;
    AVers.AfficherMoyenneClasse = ADe.AfficherMoyenneClasse;
    AVers.AfficherClassement = ADe.AfficherClassement;
    AVers.AfficherMoyenneDevoirs = ADe.AfficherMoyenneDevoirs;
    AVers.AfficheMoyennesInfEtSup = ADe.AfficheMoyennesInfEtSup;
    AVers.AfficheMoyennesAnneeEtPeriode = ADe.AfficheMoyennesAnneeEtPeriode;
    AVers.AfficherAppreciations = ADe.AfficherAppreciations;
    AVers.AfficherAppreciationParSousService = ADe.AfficherAppreciationParSousService;
    AVers.AfficherAbsence = ADe.AfficherAbsence;
    AVers.AfficherHCoursManquees = ADe.AfficherHCoursManquees;
    AVers.AfficherAbsenceInjustifiees = ADe.AfficherAbsenceInjustifiees;
    AVers.AfficherRetard = ADe.AfficherRetard;
    AVers.AfficherRetardsInjustifies = ADe.AfficherRetardsInjustifies;
    AVers.AfficherPunition = ADe.AfficherPunition;
    AVers.AfficherSanction = ADe.AfficherSanction;
    AVers.AfficherAppreciationPiedDeReleve = ADe.AfficherAppreciationPiedDeReleve;
    AVers.AppliquerOrdreMatiereBulletin = ADe.AppliquerOrdreMatiereBulletin;
    AVers.AfficherNomSignataire = ADe.AfficherNomSignataire;
    AVers.OrientationPortrait = ADe.OrientationPortrait;
    AVers.NomSignataire = ADe.NomSignataire;
    AVers.AfficherNombreAbsence = ADe.AfficherNombreAbsence;
    AVers.AfficherNombreAbsenceInternat = ADe.AfficherNombreAbsenceInternat;
    AVers.AfficherNombreAbsenceDemiPension = ADe.AfficherNombreAbsenceDemiPension;
    AVers.AfficherCachetEtablissement = ADe.AfficherCachetEtablissement;
    AVers.AfficherNomCoSignataire = ADe.AfficherNomCoSignataire;
    AVers.NomCoSignataire = ADe.NomCoSignataire;
    AVers.AfficherNomSignataire3 = ADe.AfficherNomSignataire3;
    AVers.NomSignataire3 = ADe.NomSignataire3;
    AVers.AfficherCompetences = ADe.AfficherCompetences;
    AVers.AfficherItemsValides = ADe.AfficherItemsValides;
    AVers.AfficherEvaluations = ADe.AfficherEvaluations;
    for (int32_t i = BPR_DirIzirorar; i <= BPR_Appreciation; ++i)
        AVers.EsthetiqueReleve[i] = ADe.EsthetiqueReleve[i];
}

template <class TNet>
void LireReferences(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                    TypeMaquetteReleve &AArticle) {
    const TBaseViVur *b = ANet.BaseViVur();
    const TXiClientServeur_ *signatures = b ? b->XiSignature : nullptr;
    AArticle.NumeroEntete = TraduireIdentEnNumero(b ? b->XiEntete : nullptr, AStocke.IdentEntete,
                                                  true, &ANet, AErreurs);
    AArticle.NumeroSignature1 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature1, false, &ANet, AErreurs);
    AArticle.NumeroSignature2 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature2, false, &ANet, AErreurs);
    AArticle.NumeroSignature3 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature3, false, &ANet, AErreurs);
}

uint32_t MaquetteDe(const TXiMaquetteReleve &AMaquettes,
                    const std::function<bool(const TypeMaquetteReleve &)> &AChoisir) {
    for (const uint32_t n : AMaquettes.TousLesNumeros())
        if (AChoisir(*AMaquettes.GetArticleExistant(n))) return n;
    return 0;
}

} // namespace

void TNetMaquetteReleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetMaquetteReleve &ANet,
                                            TypeMaquetteReleve &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    CopierMaquette(ANet, AArticle);
    AArticle.MettreEnGrasColonneMoyenneEleve = ANet.MettreEnGrasColonneMoyenneEleve;
    AArticle.GriserColonneMoyenneEleve = ANet.GriserColonneMoyenneEleve;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TNetMaquetteReleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeMaquetteReleve &AArticle,
                                          TypeNetMaquetteReleve &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    const TXiClientServeur_ *signatures = b ? b->XiSignature : nullptr;
    ANet.Ident = AArticle.Ident;
    CopierMaquette(AArticle, ANet);
    ANet.MettreEnGrasColonneMoyenneEleve = AArticle.MettreEnGrasColonneMoyenneEleve;
    ANet.GriserColonneMoyenneEleve = AArticle.GriserColonneMoyenneEleve;
    ANet.IdentEntete = TraduireNumeroEnIdent(b ? b->XiEntete : nullptr, AArticle.NumeroEntete, true,
                                             this, AErreurs);
    ANet.IdentSignature1 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature1, false, this, AErreurs);
    ANet.IdentSignature2 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature2, false, this, AErreurs);
    ANet.IdentSignature3 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature3, false, this, AErreurs);
}

void TNetMaquetteReleveVuzAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetMaquetteReleveVuzAvant26_0_0 &ANet,
    TypeMaquetteReleve &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    CopierMaquette(ANet, AArticle);
    AArticle.MettreEnGrasColonneMoyenneEleve = false;
    AArticle.GriserColonneMoyenneEleve = false;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TGestionnaireArticlesInitiauxMaquetteReleve::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMaquetteReleve) return;
    TXiMaquetteReleve &maquettes = *b->XiMaquetteReleve;
    // A new template names the default header: in a base whose headers are not made yet, their
    // manager makes it first.
    if (b->XiEntete && !b->XiEntete->NumeroEnteteParDefaut())
        b->TraiterArticlesInitiaux(TXiEntete::ClassType(), AVerificationSeule);
    const QString libelle = TXiMaquetteReleve::LibelleMaquetteStandard();
    const uint32_t n = ArticleFixe(
        AVerificationSeule,
        [&] {
            return MaquetteDe(maquettes, [](const TypeMaquetteReleve &AM) {
                return AM.OrigineCreation == OCMR_Pre_Standard;
            });
        },
        [&] {
            return MaquetteDe(maquettes,
                              [&](const TypeMaquetteReleve &AM) { return AM.Libelle == libelle; });
        },
        [&](uint32_t ANumero) {
            TypeMaquetteReleve m = *maquettes.GetArticleExistant(ANumero);
            m.OrigineCreation = OCMR_Pre_Standard;
            maquettes.Modifier(ANumero, m);
        },
        [&] {
            // The template service's creation of a label (IServiceMaquetteReleve.Creer), the
            // origin given at once rather than by a second write.
            TypeMaquetteReleve m;
            maquettes.ValeursParDefautDe(m);
            m.Libelle = libelle;
            m.OrigineCreation = OCMR_Pre_Standard;
            return maquettes.Creer(m);
        });
    maquettes.SetNumeroMaquetteStandard(n);
}

TNetXi *TInstanciateurMaquetteReleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetMaquetteReleveVuzAvant26_0_0>()}},
                     ClasseNetXi<TNetMaquetteReleve>()),
        TXiMaquetteReleve::ClassType(), QStringLiteral("MAQUETTERELEVE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiMaquetteReleve::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(
                                             ABase.BaseXi(), QStringLiteral("MAQUETTERELEVE")));
    return net;
}
