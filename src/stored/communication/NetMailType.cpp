/*
 * Converts the e-mail templates between memory and storage, and upgrades the texts of bases below
 * 27 from plain text to HTML. The instantiator picks the class from the base version and, for the
 * old one, attaches a post-read action. Reading a template then arms that action, which later
 * finds the template by number, escapes its text and saves it back through the table.
 */
#include "stored/communication/NetMailType.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include <memory>

// A field by field copy; a field added to the record must be added here and in ConvertirVersNet,
// or it is lost in one direction.
void TNetMailTypeCP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetMailTypeCP &ANet,
                                        TypeMailTypeCP &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation_ = ANet.OrigineCreation_;
    AArticle.Categorie_ = ANet.Categorie_;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Objet = ANet.Objet;
    AArticle.Texte = ANet.Texte;
    AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
    AArticle.OptionsVisibilite_ = ANet.OptionsVisibilite_;
}

void TNetMailTypeCP::ConvertirVersNet(TPtr<IErreur> &, const TypeMailTypeCP &AArticle,
                                      TypeNetMailTypeCP &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation_ = AArticle.OrigineCreation_;
    ANet.Categorie_ = AArticle.Categorie_;
    ANet.Libelle = AArticle.Libelle;
    ANet.Objet = AArticle.Objet;
    ANet.Texte = AArticle.Texte;
    ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
    ANet.OptionsVisibilite_ = AArticle.OptionsVisibilite_;
}

void TNetMailTypeAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetMailTypeCP &ANet,
                                                 TypeMailTypeCP &AArticle, uint8_t AFlag) {
    // The common copy comes first, so the old form differs from the current one only by arming the
    // translation.
    TNetMailTypeCP::ConvertirDepuisNet(AErreurs, ANet, AArticle, AFlag);
    // Reading only arms the action: the text is changed later, by Executer, once the template is
    // in its table.
    if (FAction) FAction->SetInfos();
}

QString TActionTraductionContenuHTML::TexteEnHTML(const QString &ATexte) {
    QString t = ATexte;
    // The ampersand must go first. Done after the others, it would escape the entities they had
    // just produced, and a "<" would end up as "&amp;lt;".
    t.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    t.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    t.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // Only the CR LF pair counts as a line end; a lone LF stays as it is, without a break.
    t.replace(QLatin1String("\r\n"), QLatin1String("<br>\r\n"));
    return t;
}

// Must run once per template: a second pass would escape the entities and breaks written by the
// first.
void TActionTraductionContenuHTML::Executer(TPtr<IErreur> &, uint32_t ANumero) {
    TBaseViVur *base = BaseViVur();
    if (!base || !base->XiMailType) return;
    TypeMailTypeCP *article = nullptr;
    if (!base->XiMailType->TrouverArticle(ANumero, article)) return;
    // Works on a copy and passes it to Modifier, so the change goes through the table and not
    // behind its back.
    TypeMailTypeCP copie = *article;
    copie.Texte = TexteEnHTML(copie.Texte);
    base->XiMailType->Modifier(ANumero, copie);
}

TNetXi *TInstanciateurMailType::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const bool ancienne = ABase.VersionBase() < TypeVersion{27};
    TNetXi *net = ABase.CreerNetTable(ancienne ? ClasseNetXi<TNetMailTypeAvant27_0_0>()
                                               : ClasseNetXi<TNetMailType>(),
                                      TXiMailType::ClassType(), QStringLiteral("MAILTYPE"),
                                      TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
    // The cast yields null for the current class, so a base at 27 or above gets no translation and
    // its HTML is not escaped again.
    if (auto *forme = dynamic_cast<TNetMailTypeAvant27_0_0 *>(net)) {
        auto action = std::make_unique<TActionTraductionContenuHTML>(
            dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        // The plain pointer is taken before the move on the next line, which hands over ownership
        // and leaves the local pointer empty.
        forme->SetActionTraduction(action.get());
        forme->AjouterActionPostLecture(std::move(action));
    }
    return net;
}
