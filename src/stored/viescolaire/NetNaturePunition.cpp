/*
 * Converts punishment natures between the NATUREPUNITION records and the rows in memory, and makes
 * sure the predefined natures exist. The instantiator picks the record layout from the base's
 * version, creates the table and attaches the manager of initial rows to it. Both layouts pass
 * through one field copier and one list of references, so a field added to these must exist in
 * each record. Writing goes through the current layout only; the one below 26 is converted in the
 * reading direction.
 */
#include "stored/viescolaire/NetNaturePunition.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

namespace {

using TNatPun = TypeNaturePunition;

// The member pointers are resolved for each record type, so one list serves the current record and
// the one below 26. A row holds template numbers of the letter and SMS tables, a record their
// idents, hence a translation rather than a plain copy.
template <class TNet>
const TReferenceVuz<TNatPun, TNet> KReferencesNatPun[] = {
    {&TNatPun::NumeroLettreType, &TNet::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>,
     false},
    {&TNatPun::NumeroSMSType, &TNet::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
};

// Works in both directions because record and row give these fields the same names. AvecARParent
// stays out, since the record below 26 lacks it, and so do the template references, which have to
// be translated.
template <class A, class B> void CopierChampsNatPun(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.GenrePunition = ADe.GenrePunition;
    AVers.Programmable = ADe.Programmable;
}

} // namespace

void TNetNaturePunition::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetNaturePunition &ANet,
                                            TypeNaturePunition &AArticle, uint8_t) {
    CopierChampsNatPun(ANet, AArticle);
    AArticle.AvecARParent = ANet.AvecARParent;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesNatPun<TypeNetNaturePunition>);
}

void TNetNaturePunition::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeNaturePunition &AArticle,
                                          TypeNetNaturePunition &ANet, uint8_t, uint32_t) {
    CopierChampsNatPun(AArticle, ANet);
    ANet.AvecARParent = AArticle.AvecARParent;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesNatPun<TypeNetNaturePunition>);
}

void TNetNaturePunitionAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetNaturePunitionAvant26_0_0 &ANet,
                                                       TypeNaturePunition &AArticle, uint8_t) {
    // This record has no AvecARParent, so the row keeps the value it had on entry.
    CopierChampsNatPun(ANet, AArticle);
    LireReferencesVuz(*this, AErreurs, ANet, AArticle,
                      KReferencesNatPun<TypeNetNaturePunitionAvant26_0_0>);
}

void TGestionnaireArticlesInitiauxNaturePunition::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNaturePunition) return;
    TXiNaturePunition &natures = *b->XiNaturePunition;
    const struct {
        TypeOrigineCreationNaturePunition origine;
        TypeGenrePunition genre;
    } lignes[] = {{OCNP_Pre_ExclusionCours, GP_ExclusionCours},
                  {OCNP_Pre_Retenue, GP_Retenues},
                  {OCNP_Pre_TIG, GP_TIG},
                  {OCNP_Pre_DevoirsSupp, GP_Devoir}};
    for (const auto &l : lignes) {
        const QString libelle = LibelleNaturePunitionPredefinie(l.origine);
        ArticleFixe(
            AVerificationSeule, [&] { return natures.NumeroDeOrigineCreation(l.origine); },
            [&] {
                // The first nature with exactly this label is taken, even if its genre differs; 0
                // means that none was found.
                for (const uint32_t n : natures.TousLesNumeros())
                    if (natures.GetLibelle(n) == libelle) return n;
                return 0u;
            },
            [&](uint32_t ANumero) {
                // The whole row is copied and written back with a new origin, so the genre, the
                // templates and the other settings already in the base survive.
                TNatPun n = *natures.GetArticleExistant(ANumero);
                n.OrigineCreation = l.origine;
                natures.Modifier(ANumero, n);
            },
            [&] {
                // The row operation of the punishment-nature service's creation of a label and
                // genre, not given to the profiles (IServiceNaturePunition.Creer), the origin
                // given at once rather than by a second write.
                TNatPun n = natures.Defaut();
                // Fields not set here, such as Programmable and the templates, keep the table's
                // defaults.
                n.Libelle = libelle;
                n.GenrePunition = l.genre;
                n.OrigineCreation = l.origine;
                return natures.Creer(n);
            });
    }
}

TNetXi *TInstanciateurNaturePunition::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A base at 25 is read with the older record, a base at 26 with the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetNaturePunitionAvant26_0_0>()}},
                     ClasseNetXi<TNetNaturePunition>()),
        TXiNaturePunition::ClassType(), QStringLiteral("NATUREPUNITION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNaturePunition::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNaturePunition>(
                                             ABase.BaseXi(), QStringLiteral("NATUREPUNITION")));
    return net;
}
