/*
 * Reads letter templates from two stored layouts, writes the current one, and sets up the clean-up
 * that older bases need. The factory picks the layout from the base's version and, for older
 * bases, gives the chosen form an action to run after reading. Both layouts go through LireCommun
 * for the fields they share, then arm that action for the template just read. When the action
 * runs, it leaves one default template per kind. The factory may also register a converter for the
 * letters, and it declares the initial templates last.
 */
#include "stored/viescolaire/NetLettreType.h"

#include "stored/socle/ChoixForme.h"
#include "stored/viescolaire/ArticlesInitiauxLettreType.h"
#include "stored/viescolaire/ConvertisseurCourrier.h"

#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include <memory>

namespace {

TXiClientServeur_ *TableDeClasse(TBaseXi *ABase, TClass AClasse) {
    return ABase ? ABase->TableDeClasseOuDerivee(AClasse) : nullptr;
}

} // namespace

// These two pointers serve the writing only; the reading looks its tables up again in LireCommun.
TNetLettreTypeCP::TNetLettreTypeCP(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres),
      FFichiers(TableDeClasse(BaseXi(), TXiFichierExterne::ClassType())),
      FEntetes(TableDeClasse(BaseXi(), TXiEnteteCP::ClassType())) {}

// Static and given the net table as ANet because the older layout's class does not derive from
// this one and has no FFichiers or FEntetes. As the template's body is in this source file, other
// sources cannot instantiate it.
template <class TNet>
void TNetLettreTypeCP::LireCommun(const TNetXi &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                                  TypeLettreTypeCP &AArticle) {
    TBaseXi *b = ANet.BaseXi();
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation_ = AStocke.OrigineCreation_;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Categorie_ = AStocke.Categorie_;
    AArticle.IdentLettreTypeSuivante = AStocke.IdentLettreTypeSuivante;
    AArticle.DelaiLettreTypeSuivante = AStocke.DelaiLettreTypeSuivante;
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(TableDeClasse(b, TXiFichierExterne::ClassType()),
                              AStocke.IdentFichierExterne, true, &ANet, AErreurs);
    AArticle.DateCreation = AStocke.DateCreation;
    AArticle.GenreDestinataire_ = AStocke.GenreDestinataire_;
    AArticle.GenreCible_ = AStocke.GenreCible_;
    AArticle.ProposeeParDefaut = AStocke.ProposeeParDefaut;
    AArticle.ProduitsUtilisateurs = AStocke.ProduitsUtilisateurs;
    AArticle.OptionsVisibilite_ = AStocke.OptionsVisibilite_;
    AArticle.FichierPresent = AStocke.FichierPresent;
    AArticle.EstExtrait = true;
    AArticle.NumeroEntete = TraduireIdentEnNumero(TableDeClasse(b, TXiEnteteCP::ClassType()),
                                                  AStocke.IdentEntete, false, &ANet, AErreurs);
}

void TNetLettreTypeCP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLettreTypeCP &ANet,
                                          TypeLettreTypeCP &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.AvecEntete = ANet.AvecEntete;
}

// TNetLettreType does not override this, so errors in the references reach the caller on writing,
// although the same class drops them on reading.
void TNetLettreTypeCP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLettreTypeCP &AArticle,
                                        TypeNetLettreTypeCP &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation_ = AArticle.OrigineCreation_;
    ANet.Libelle = AArticle.Libelle;
    ANet.Categorie_ = AArticle.Categorie_;
    ANet.IdentLettreTypeSuivante = AArticle.IdentLettreTypeSuivante;
    ANet.DelaiLettreTypeSuivante = AArticle.DelaiLettreTypeSuivante;
    ANet.IdentFichierExterne =
        TraduireNumeroEnIdent(FFichiers, AArticle.NumeroFichierExterne, true, this, AErreurs);
    ANet.DateCreation = AArticle.DateCreation;
    ANet.GenreDestinataire_ = AArticle.GenreDestinataire_;
    ANet.GenreCible_ = AArticle.GenreCible_;
    ANet.ProposeeParDefaut = AArticle.ProposeeParDefaut;
    ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
    ANet.OptionsVisibilite_ = AArticle.OptionsVisibilite_;
    ANet.FichierPresent = AArticle.FichierPresent;
    ANet.IdentEntete =
        TraduireNumeroEnIdent(FEntetes, AArticle.NumeroEntete, false, this, AErreurs);
    ANet.AvecEntete = AArticle.AvecEntete;
}

void TNetLettreType::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLettreTypeCP &ANet,
                                        TypeLettreTypeCP &AArticle, uint8_t AFlag) {
    // The reading's own result is let go: a current template is never refused by it.
    TPtr<IErreur> ignorees;
    TNetLettreTypeCP::ConvertirDepuisNet(ignorees, ANet, AArticle, AFlag);
    if (FAction) FAction->SetInfos();
}

void TNetLettreTypeVUZAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetLettreTypeVUZAvant26_0_0 &ANet,
                                                      TypeLettreTypeCP &AArticle, uint8_t) {
    TNetLettreTypeCP::LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.AvecEntete = true;
    if (FAction) FAction->SetInfos();
}

// Handles the whole kind of template ANumero in one go. If 3, 5 and 8 are of one kind, all
// proposed and listed in that order, the call for 5 keeps 3 and unticks 5 and 8; later calls for
// those two then stop at the ProposeeParDefaut test.
void TActionVerificationCochageDefaut::Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) {
    TBaseViVur *base = BaseViVur();
    if (!base || !base->XiLettreType) return;
    TXiLettreType &lettres = *base->XiLettreType;
    TypeLettreTypeCP *lue = nullptr;
    if (!lettres.TrouverArticle(ANumero, lue) || !lue->ProposeeParDefaut) return;
    const TypeLettreTypeCP modele = *lue;
    // The numbers are collected first and the changes made afterwards, so the table is not
    // modified while it is being searched.
    TCardinalDynArray proposees;
    for (const uint32_t n : lettres.TousLesNumeros()) {
        const TypeLettreTypeCP *l = lettres.GetArticleExistant(n);
        // Products must match exactly: two templates that share only some of their products are of
        // different kinds and both keep their tick. The genre of the person concerned is not
        // compared.
        if (l->ProposeeParDefaut && l->GenreDestinataire_ == modele.GenreDestinataire_ &&
            l->Categorie_ == modele.Categorie_ &&
            l->ProduitsUtilisateurs == modele.ProduitsUtilisateurs)
            proposees.append(n);
    }
    // Starts at 1 to spare the first template found; with a single proposed one the loop does
    // nothing.
    for (qsizetype i = 1; i < proposees.size(); ++i) {
        TypeLettreTypeCP l = *lettres.GetArticleExistant(proposees[i]);
        l.ProposeeParDefaut = false;
        try {
            // The row operation of the template service's change of the default tick
            // (IServiceLettreType.ModifierProposeeParDefaut).
            lettres.Modifier(proposees[i], l);
        } catch (const std::exception &e) {
            // A failed change is added as a child error and the loop goes on, so one template that
            // cannot be changed does not stop the others.
            AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs);
        }
    }
}

TNetXi *TInstanciateurLettreType::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{26, 0, 0, 0}, ClasseNetXi<TNetLettreTypeVUZAvant26_0_0>()}},
                     ClasseNetXi<TNetLettreType>()),
        TXiLettreType::ClassType(), QStringLiteral("LETTRETYPE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
    if (net && version < TypeVersion{26, 0, 1, 3}) {
        auto action = std::make_unique<TActionVerificationCochageDefaut>(
            dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        // The two form classes are unrelated, so at most one of these casts succeeds and the other
        // gives null.
        if (auto *f = dynamic_cast<TNetLettreType *>(net)) f->SetActionCochage(action.get());
        if (auto *f = dynamic_cast<TNetLettreTypeVUZAvant26_0_0 *>(net))
            f->SetActionCochage(action.get());
        // Must come after the SetActionCochage calls: once moved from, action is null and get()
        // would hand the form nothing. The net table receives ownership, while the form keeps a
        // plain pointer.
        net->AjouterActionPostLecture(std::move(action));
    }
    // A base of an older major version has its letters saved again in the current format,
    // unless the file object's options stop it.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Only the first number of the version is compared: going from 25.4 to 26.0 registers the
    // converter, going from 26.0 to 26.2 does not.
    const auto premier = [](const TypeVersion &V) { return V.Numeros.value(0); };
    if (convertisseurs && premier(version) < premier(ABase.VersionBaseCourante()) &&
        !(ABase.Options() & TInstanciateurLettreType::KOptionSansMiseANiveauCourrier)) {
        const TPtr<TConvertisseurCourrier> c =
            Creer<TConvertisseurCourrier>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_MiseANiveauVersionCourrier"),
                                             TPtr<IInterface>(c->CommeInterface()));
    }
    // Done whatever the base's version, unlike the two steps above. The manager receives the
    // application's product, whereas the minimum version of the table was chosen from the base's
    // own.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiLettreType::ClassType(),
        Creer<TGestionnaireArticlesInitiauxLettreType>(ABase.BaseXi(), ABase.ProduitApplication()));
    return net;
}
