/*
 * Stores the SMS templates and makes sure the predefined ones exist. The stored record has the
 * same fields as the article, so one copy function serves both directions. The manager walks a
 * fixed list of templates suited to the running product and, for each, finds it by origin, else by
 * label, else creates it, then marks it as reserved in the table. A table that started empty gets
 * one further example template afterwards. TInstanciateurSMSType creates the table and its manager
 * and links them.
 */
#include "stored/viescolaire/NetSMSType.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"
#include "school/tables/TableEcole.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/InformationApplication.h"

namespace {

// Templated on both sides so that reading and writing share it. No reference is translated and no
// error can be reported; a field added to both records must be added here too or it is lost in
// both directions.
template <class TDe, class TVers> void CopierSMSType(const TDe &ADe, TVers &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation_ = ADe.OrigineCreation_;
    AVers.GenreDestinataire_ = ADe.GenreDestinataire_;
    AVers.Categorie_ = ADe.Categorie_;
    AVers.Libelle = ADe.Libelle;
    AVers.Texte = ADe.Texte;
    AVers.ProposeParDefaut = ADe.ProposeParDefaut;
    AVers.ProduitsUtilisateurs = ADe.ProduitsUtilisateurs;
    AVers.OptionsVisibilite_ = ADe.OptionsVisibilite_;
}

// Turns a list of options into a bit mask, bit n standing for the option of value n. It is
// constexpr so that the table below can be built at compile time.
constexpr uint32_t Options(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
    uint32_t r = 0;
    for (const TypeOptionVisibiliteMessage o : AOptions) r |= 1u << o;
    return r;
}

// One line of the list of predefined templates. Label and text are not held here: they are derived
// from Origine. Produit serves twice, to decide whether the line applies and as the product the
// template is made for.
struct TSMSTypeInitial {
    TypeOrigineCreationSMSType Origine;
    TypeGenreIndividu Genre;
    TypeCategorieMessage Categorie;
    TypeProduitOrlek Produit;
    uint32_t Options;
};

// OVM_Eleves is 2 and OVM_VS is 5, so the mask is 4 + 32 = 36.
constexpr uint32_t KParents = Options({OVM_Eleves, OVM_VS});
// OVM_Eleves is 2 and OVM_HTTP is 3, so the mask is 4 + 8 = 12.
constexpr uint32_t KConnexion = Options({OVM_Eleves, OVM_HTTP});

// In their order of creation. Those of the timetable product are made under both products,
// the others under the school-management one only.
constexpr TSMSTypeInitial KSMSTypesInitiaux[] = {
    {OCSMST_Pre_ProfMotDePasseTAV, GI_Professeur, CM_Divers, PKV_TAV, Options({OVM_Client})},
    {OCSMST_Pre_ProfRencontre, GI_Professeur, CM_Rencontre, PKV_TAV, Options({OVM_VS})},
    {OCSMST_Pre_RespRencontre, GI_Responsable, CM_Rencontre, PKV_TAV, KParents},
    {OCSMST_Pre_ProfRemplacement, GI_Professeur, CM_Remplacement, PKV_TAV, Options({OVM_VS})},
    {OCSMST_Pre_ProfMotDePasse, GI_Professeur, CM_Divers, PKV_DORVANE, Options({OVM_Client})},
    {OCSMST_Pre_RespAbsenceEleve, GI_Responsable, CM_Absence, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespAbsenceEleveOuverte, GI_Responsable, CM_Absence, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespCoursManqueEleve, GI_Responsable, CM_Absence, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespRetardEleve, GI_Responsable, CM_Retard, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespRetardEleveCours, GI_Responsable, CM_Retard, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespRetenueEleve, GI_Responsable, CM_Retenue, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespTIGEleve, GI_Responsable, CM_TIG, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespExclusionEleve, GI_Responsable, CM_Exclusion, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespAbsenceRepasEleve, GI_Responsable, CM_AbsenceRepas, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespAbsenceInternatEleve, GI_Responsable, CM_AbsenceInternat, PKV_DORVANE,
     KParents},
    {OCSMST_Pre_RespMotDePasse, GI_Responsable, CM_ResponsableSansEleve, PKV_DORVANE, KConnexion},
    {OCSMST_Pre_RespMotDePasseDivers, GI_Responsable, CM_Divers, PKV_DORVANE, KConnexion},
    {OCSMST_Pre_PersMotDePasse, GI_Personnel, CM_Divers, PKV_DORVANE, Options({OVM_Client})},
    {OCSMST_Pre_MdsMotDePasse, GI_MaitreDeStage, CM_MaitreDeStageSansEleve, PKV_DORVANE,
     KConnexion},
    {OCSMST_Pre_RespSanteEleve, GI_Responsable, CM_Infirmerie, PKV_DORVANE, KParents},
    {OCSMST_Pre_EleveMotDePasse, GI_Eleve, CM_Divers, PKV_DORVANE, KConnexion},
    {OCSMST_Pre_RespPunitionAutreEleve, GI_Responsable, CM_AutrePunition, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespDevoirSuppEleve, GI_Responsable, CM_Devoir, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespSanctionEleve, GI_Responsable, CM_Sanction, PKV_DORVANE, KParents},
    {OCSMST_Pre_RespIncidentEleve, GI_Responsable, CM_Incident, PKV_DORVANE, KParents},
};

// Also stops the work when the product is unknown, since PKV_NONASSIGNE is neither of the two.
bool ProduitAvecSMSTypes(TypeProduitOrlek AProduit) {
    return AProduit == PKV_TAV || AProduit == PKV_DORVANE;
}

} // namespace

void TNetSMSTypeCP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSMSTypeCP &ANet,
                                       TypeSMSTypeCP &AArticle, uint8_t) {
    CopierSMSType(ANet, AArticle);
}

void TNetSMSTypeCP::ConvertirVersNet(TPtr<IErreur> &, const TypeSMSTypeCP &AArticle,
                                     TypeNetSMSTypeCP &ANet, uint8_t, uint32_t) {
    CopierSMSType(AArticle, ANet);
}

// Asks the application which product is running, which is not necessarily the product of the base.
// Any missing link on the way gives PKV_NONASSIGNE, and the callers then create nothing.
TypeProduitOrlek TGestionnaireArticlesInitiauxSMSType::ProduitQuiTourne() const {
    const TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSMSType) return PKV_NONASSIGNE;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*b->XiSMSType);
    return information ? information->Produit() : PKV_NONASSIGNE;
}

uint32_t TGestionnaireArticlesInitiauxSMSType::AssurerSMSTypeInitial(
    bool AVerificationSeule, TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenre,
    TypeCategorieMessage ACategorie, const QString &ALibelle, const QString &ATexte,
    const TypeProduitsMessage &AProduits, uint32_t AOptions) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSMSType) return 0;
    TXiSMSType &types = *b->XiSMSType;
    // The row operation of the template service's label change (IServiceSMSType.
    // ModifierLibelle), and of its other changes.
    const auto modifier = [&](uint32_t ANumero, const auto &AChangement) {
        // Works on a copy of the row and hands it to Modifier, so the change goes through the
        // table rather than into its row directly. The number returned is not used by the callers
        // of this lambda.
        Essayer([&] {
            TypeSMSTypeCP t = *types.GetArticleExistant(ANumero);
            AChangement(t);
            types.Modifier(ANumero, t);
            return ANumero;
        });
    };
    // A label counts as taken only within the same recipient genre and products; another genre may
    // use the same one.
    const auto libelleLibre = [&](const QString &ALibelleVoulu) {
        return types.NumeroDeGenreLibelleProduits(int32_t(AGenre), ALibelleVoulu, AProduits) == 0;
    };
    // The origin is tried first because it still identifies the template after someone has changed
    // its label.
    const uint32_t parOrigine = PremierTel(types, [&](const TypeSMSTypeCP &AType) {
        return AType.OrigineCreation_ == int32_t(AOrigine);
    });
    if (parOrigine) {
        // A template found by origin gets only its label back; its text, category and options stay
        // as they are. In verification mode even the label is left alone.
        if (AVerificationSeule || types.LibelleSMSType(parOrigine) == ALibelle) return parOrigine;
        const uint32_t detenteur =
            types.NumeroDeGenreLibelleProduits(int32_t(AGenre), ALibelle, AProduits);
        // Another template holds the wanted label, so it is renamed before the label is given
        // back; the other order would leave two templates with the same label for a moment.
        if (detenteur && detenteur != parOrigine) {
            // The search starts from the taken label itself, so at least one suffix is added. If
            // "Retard" and "Retard_1" are both taken, the holder becomes "Retard_2".
            QString libre = ALibelle;
            for (int32_t i = 1; !libelleLibre(libre); ++i)
                libre = ALibelle + QStringLiteral("_") + QString::number(i);
            modifier(detenteur, [&](TypeSMSTypeCP &AType) { AType.Libelle = libre; });
        }
        modifier(parOrigine, [&](TypeSMSTypeCP &AType) { AType.Libelle = ALibelle; });
        return parOrigine;
    }
    const uint32_t parLibelle =
        types.NumeroDeGenreLibelleProduits(int32_t(AGenre), ALibelle, AProduits);
    // Verification changes nothing: the result is the template with that label, or 0 when there is
    // none.
    if (AVerificationSeule) return parLibelle;
    // A template that already has the label is adopted by receiving the origin, so the next run
    // finds it by origin. Its text and options are kept.
    if (parLibelle) {
        modifier(parLibelle,
                 [&](TypeSMSTypeCP &AType) { AType.OrigineCreation_ = int32_t(AOrigine); });
        return parLibelle;
    }
    // Must be computed before the creation, or the new template would count itself. On an empty
    // table, the first absence template for responsible adults is offered by default and the next
    // ones of that category are not.
    const bool premier = types.SMSTypesDeGenreEtCategorie(AGenre, ACategorie, AProduits).isEmpty();
    // The row operation of the template service's creation (IServiceSMSType.Creer); the first
    // of its kind is offered by default (ModifierProposeParDefaut).
    return Essayer([&] {
        // Starts from the table's default article, so fields not set below keep their default
        // values.
        TypeSMSTypeCP t = types.Defaut();
        t.OrigineCreation_ = int32_t(AOrigine);
        t.GenreDestinataire_ = int32_t(AGenre);
        t.Categorie_ = int32_t(ACategorie);
        t.Libelle = ALibelle;
        t.Texte = ATexte;
        t.ProduitsUtilisateurs = AProduits;
        t.OptionsVisibilite_ = AOptions;
        t.ProposeParDefaut = premier;
        return types.Creer(t);
    });
}

void TGestionnaireArticlesInitiauxSMSType::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    const TypeProduitOrlek produit = ProduitQuiTourne();
    if (!b || !b->XiSMSType || !ProduitAvecSMSTypes(produit)) return;
    for (const TSMSTypeInitial &s : KSMSTypesInitiaux) {
        // Under PKV_TAV only the first four lines of the list get past this test; under
        // PKV_DORVANE all of them do.
        if (s.Produit == PKV_DORVANE && produit != PKV_DORVANE) continue;
        // The number is non-zero for a template found or made, and only then is it reserved.
        // Templates merely found in verification mode are reserved as well.
        if (const uint32_t n = AssurerSMSTypeInitial(
                AVerificationSeule, s.Origine, s.Genre, s.Categorie,
                LibelleParDefautSMSType(s.Origine), TexteParDefautSMSType(s.Origine),
                TypeProduitsMessage{s.Produit}, s.Options))
            b->XiSMSType->AjouterSMSTypeReserve(n);
    }
}

void TGestionnaireArticlesInitiauxSMSType::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    // Only a table that had no row before the initial creation gets the example, so deleting it
    // from a table in use does not bring it back.
    if (ANombreArticlesAvant != 0 || !ProduitAvecSMSTypes(ProduitQuiTourne())) return;
    // The returned number is dropped: unlike the predefined templates, this one is not reserved.
    AssurerSMSTypeInitial(false, OCSMST_Expl_ProfBonneRentree, GI_Professeur, CM_Divers,
                          LibelleParDefautSMSType(OCSMST_Expl_ProfBonneRentree),
                          TexteParDefautSMSType(OCSMST_Expl_ProfBonneRentree),
                          TypeProduitsMessage{PKV_TAV}, Options({OVM_VS}));
}

TNetXi *TInstanciateurSMSType::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const QString tag = QStringLiteral("SMSTYPE");
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetSMSType>(), TXiSMSType::ClassType(), tag,
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    auto gestionnaire = Creer<TGestionnaireArticlesInitiauxSMSType>(ABase.BaseXi(), tag);
    // The manager is declared to the base for this table type; the net object also receives it
    // below so that it can report what the manager could not make.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiSMSType::ClassType(), gestionnaire);
    if (auto *sms = dynamic_cast<TNetSMSType *>(net)) sms->SetGestionnaire(gestionnaire);
    return net;
}
