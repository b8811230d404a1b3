/*
 * Reads and writes the meta-subjects and makes sure the predefined ones exist. Both stored forms
 * share one copying template and one pillar lookup, and differ only in where the language flag
 * comes from: stored in the current form, deduced from the label in the older one. The factory
 * picks the form by the base's version and registers the manager of the initial rows, which looks
 * for each predefined family before creating it. The pillars have to be in their table before
 * that, since new families link to them by origin.
 */
#include "stored/cours/NetMetaMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"

#include "data/net/NetBase.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/InformationApplication.h"

// These serve to recognise a language family in an older record; the labels of created families
// come from LibelleOrigineCreationMetaMatiere instead.
TAV_RESSOURCE(NetMetaMatiere, RS_LV1, "LV1")
TAV_RESSOURCE(NetMetaMatiere, RS_LV2, "LV2")
TAV_RESSOURCE(NetMetaMatiere, RS_LV3, "LV3")
TAV_RESSOURCE(NetMetaMatiere, RS_LV4, "LV4")

namespace {

// Works in both directions because the record and the row name these fields alike. The pillar and
// the language flag are left out: the first needs translating between number and identifier, the
// second has no field in the older record.
template <class A, class B> void CopierMetaMatiere(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.LibelleLong = ADe.LibelleLong;
    AVers.CouleurMeta = ADe.CouleurMeta;
    AVers.CodeBCN = ADe.CodeBCN;
}

// Common part of reading for both forms; the caller still has to set EstLVE, which this leaves
// untouched.
template <class TNet>
void LireMetaMatiere(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                     TypeMetaMatiere &AArticle) {
    CopierMetaMatiere(AStocke, AArticle);
    AArticle.NumeroPilierDeCompetence =
        TraduireIdentEnNumero(ANet.BaseViVur() ? ANet.BaseViVur()->XiPilierDeCompetence : nullptr,
                              AStocke.IdentPilierDeCompetence, false, &ANet, AErreurs);
}

// The whole label has to match the loaded resource text, case included: with the texts above "LV2"
// gives true, "LV2 renforcée" and "lv2" give false.
bool EstLibelleLangue(const QString &ALibelle) {
    for (const TChaineRessource *r : {&NetMetaMatiere_RS_LV1, &NetMetaMatiere_RS_LV2,
                                      &NetMetaMatiere_RS_LV3, &NetMetaMatiere_RS_LV4})
        if (ALibelle == ChargerChaineRessourceTraduite(*r)) return true;
    return false;
}

struct TMetaMatierePredefinie {
    TypeOrigineCreationMetaMatiere Origine;
    // Serves only when a family is created; one found already keeps the pillar it has.
    TypeOrigineCreationPilier Pilier; // OCPIL_Utilisateur: none
};
// In the order they are made.
const TMetaMatierePredefinie KMetaMatieresFrance[] = {
    {OCMM_Pre_Francais, OCPIL_LF},
    {OCMM_Pre_Mathematiques, OCPIL_NATTECH},
    {OCMM_Pre_LV1, OCPIL_LVE},
    {OCMM_Pre_SVT, OCPIL_NATTECH},
    {OCMM_Pre_PhysiqueChimie, OCPIL_NATTECH},
    {OCMM_Pre_EPS, OCPIL_METHOD},
    {OCMM_Pre_ArtsPlastiques, OCPIL_HUMAIN},
    {OCMM_Pre_EducationMusicale, OCPIL_HUMAIN},
    {OCMM_Pre_Technologie, OCPIL_MATHINFO},
    {OCMM_Pre_LV2, OCPIL_LVE},
    {OCMM_Pre_Latin, OCPIL_METHOD},
    {OCMM_Pre_Grec, OCPIL_METHOD},
    {OCMM_Pre_LangueRegionale, OCPIL_METHOD},
    {OCMM_Pre_HistoireGeographie, OCPIL_HUMAIN},
    {OCMM_Pre_EducationCivique, OCPIL_CITOY},
    {OCMM_Pre_SciencesPhysiques, OCPIL_NATTECH},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, OCPIL_CITOY},
    {OCMM_Pre_EducationArtistique, OCPIL_HUMAIN},
    {OCMM_Pre_HistGeoEdCivique, OCPIL_HUMAIN},
    {OCMM_Pre_EconomieFamillialeEtSociale, OCPIL_CITOY},
    {OCMM_Pre_EducationSocioCulturelle, OCPIL_CITOY},
    {OCMM_Pre_SciencesTechnologie, OCPIL_NATTECH},
    {OCMM_Pre_SectTechnAgricTert, OCPIL_MATHINFO},
    {OCMM_Pre_DecouvProfession6H, OCPIL_METHOD},
    {OCMM_Pre_DecouvProfession3H, OCPIL_METHOD},
    {OCMM_Pre_DirIzirorar, OCPIL_CITOY},
    {OCMM_Pre_B2I, OCPIL_MATHINFO},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, OCPIL_LVE},
    {OCMM_Pre_NiveauA2EnLangueRegionale, OCPIL_LVE},
    {OCMM_Pre_HistoireDesArts, OCPIL_HUMAIN},
    {OCMM_Pre_LVE, OCPIL_Utilisateur},
};

} // namespace

void TNetMetaMatiere::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMetaMatiere &ANet,
                                         TypeMetaMatiere &AArticle, uint8_t) {
    LireMetaMatiere(*this, AErreurs, ANet, AArticle);
    AArticle.EstLVE = ANet.EstLVE;
}

void TNetMetaMatiere::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMetaMatiere &AArticle,
                                       TypeNetMetaMatiere &ANet, uint8_t, uint32_t) {
    CopierMetaMatiere(AArticle, ANet);
    ANet.IdentPilierDeCompetence =
        TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiPilierDeCompetence : nullptr,
                              AArticle.NumeroPilierDeCompetence, false, this, AErreurs);
    ANet.EstLVE = AArticle.EstLVE;
}

void TNetMetaMatiereAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetMetaMatiereAvant2017 &ANet,
                                                  TypeMetaMatiere &AArticle, uint8_t) {
    LireMetaMatiere(*this, AErreurs, ANet, AArticle);
    AArticle.EstLVE = EstLibelleLangue(ANet.Libelle);
}

void TGestionnaireArticlesInitiauxMetaMatiere::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Both tables are needed: new rows go into the first, and their pillar is looked up in the
    // second.
    if (!b || !b->XiMetaMatiere || !b->XiPilierDeCompetence) return;
    TXiMetaMatiere &metas = *b->XiMetaMatiere;
    auto assurer = [&](TypeOrigineCreationMetaMatiere AOrigine, TypeOrigineCreationPilier APilier) {
        const QString libelle = LibelleOrigineCreationMetaMatiere(AOrigine);
        // Not derived from the pillar: OCMM_Pre_NiveauA2EnLangueEtrangere is listed with OCPIL_LVE
        // and still gets false here.
        const bool estLVE =
            AOrigine == OCMM_Pre_LV1 || AOrigine == OCMM_Pre_LV2 || AOrigine == OCMM_Pre_LVE;
        ArticleFixe(
            AVerificationSeule, [&] { return metas.NumeroDeOrigineCreation(AOrigine); },
            [&] {
                // Zero stands for not found and leads to creation. Only OCMM_Util_NonDesignee gets
                // the second search through TrouverNumero.
                const uint32_t n = metas.NumeroDeLibelle(libelle);
                if (n || AOrigine != OCMM_Util_NonDesignee) return n;
                return metas.TrouverNumero(libelle, true);
            },
            [&](uint32_t ANumero) {
                // Starting from a copy of the existing row keeps its long label, colour, code and
                // pillar; only the origin and the language flag change.
                TypeMetaMatiere m = *metas.GetArticleExistant(ANumero);
                m.OrigineCreation = AOrigine;
                m.EstLVE = estLVE;
                metas.Modifier(ANumero, m);
            },
            [&] {
                // The meta-subject service's creation (IServiceMetaMatiere.Creer: label, long
                // label, pillar), then the origin and the language flag.
                TypeMetaMatiere m;
                // Defaults come first, so that they don't overwrite the assignments below and the
                // fields skipped there still hold a value.
                metas.ValeursParDefautDe(m);
                m.Libelle = libelle;
                m.LibelleLong = LibelleLongOrigineCreationMetaMatiere(AOrigine);
                m.NumeroPilierDeCompetence =
                    APilier == OCPIL_Utilisateur
                        ? 0
                        : b->XiPilierDeCompetence->NumeroDeOrigineCreation(APilier);
                m.OrigineCreation = AOrigine;
                m.EstLVE = estLVE;
                return metas.Creer(m);
            });
    };
    // Done ahead of the country test, so that it doesn't depend on it.
    assurer(OCMM_Util_NonDesignee, OCPIL_Utilisateur);
    TPtr<IInformationApplication> information;
    // Having no application information counts as not being French, so the national families are
    // then left out.
    if (!b->TryGetExtension(information) || information->PaysDistribution() != FRANCE) return;
    for (const TMetaMatierePredefinie &p : KMetaMatieresFrance) assurer(p.Origine, p.Pilier);
}

TNetXi *TInstanciateurMetaMatiere::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The bound 2017 is exclusive: a PKV_TAV base of version 18 has the table, stored there from
    // 16, and is read through the older form; one of version 2017 uses the current form.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetMetaMatiereAvant2017>()}},
                     ClasseNetXi<TNetMetaMatiere>()),
        TXiMetaMatiere::ClassType(), QStringLiteral("METAMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiMetaMatiere::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxMetaMatiere>(
                                             ABase.BaseXi(), QStringLiteral("METAMATIERE")));
    return net;
}
