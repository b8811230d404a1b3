/*
 * Reads, completes and upgrades the table of the school head's opinions. Instancier chooses the
 * stored layout by base version, attaches the manager of the predefined opinions and, below 27,
 * registers a converter that runs once the base is read. Old rows hold no documents: reading
 * derives them from the origin, then the converter adds those that pupils' records show to be in
 * use. The manager takes its documents from the same function, so a new row and an old one of
 * equal origin start with the same set.
 */
#include "stored/suivi/NetAvisChefDEtablissement.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremiereLigne.h"

#include "school/suivi/InfosBrevetEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

TypesDocumentsConcernes
DocumentsSelonOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
    switch (AOrigine) {
    case OCACDE_TresFavorable:
        return {Doc_LivretScolaireStandard, Doc_LivretScolaireGeneral, Doc_LivretScolairePro};
    case OCACDE_Favorable:
    case OCACDE_DoitFaireSesPreuves:
        return {Doc_FicheBrevet, Doc_LivretScolaireStandard, Doc_LivretScolaireGeneral,
                Doc_LivretScolairePro};
    case OCACDE_AssezFavorable: return {Doc_LivretScolairePro};
    // An origin with no case above, such as OCACDE_Defavorable, starts with no document; in an old
    // base the converter can still add some.
    default: return {};
    }
}

void TNetAvisChefDEtablissementAvant27_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetAvisChefDEtablissementAvant27_0_0 &ANet,
    TypeAvisChefDEtablissement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ConvertirOrigineAvisChefDEtablissementAvant27(ANet.OrigineCreation);
    AArticle.Libelle = ANet.Libelle;
    AArticle.Ordre = ANet.Ordre;
    AArticle.CodeAvis = ANet.CodeAvis;
    // Works from the origin already converted into AArticle, so it has to come after that
    // assignment. A row whose converted origin is OCACDE_AssezFavorable gets Doc_LivretScolairePro
    // alone.
    AArticle.DocumentsConcernes =
        DocumentsSelonOrigineAvisChefDEtablissement(AArticle.OrigineCreation);
}

TGestionnaireArticlesInitiauxAvisChefDEtablissement::
    TGestionnaireArticlesInitiauxAvisChefDEtablissement(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("AVISCHEFDETABLISSEMENT")) {}

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAvisChefDEtablissement) return;
    TXiAvisChefDEtablissement &avis = *b->XiAvisChefDEtablissement;
    // The scale is walked as integers, so its constants must stay contiguous and in order between
    // these two bounds. The same k later serves as the rank of a row that is made.
    for (int32_t k = OCACDE_TresFavorable; k <= OCACDE_Defavorable; ++k) {
        const auto o = TypeOrigineCreationAvisChefDEtablissement(k);
        const QString libelle = LibelleOrigineAvisChefDEtablissement(o);
        ArticleFixe(
            AVerificationSeule, [&] { return avis.NumeroDOrigine(o); },
            [&] {
                // Reached for a row without the origin. The comparison is exact, case and accents
                // included, so a label that was reworded does not match.
                return PremiereLigneQui(avis, [&](const TypeAvisChefDEtablissement &A) {
                    return A.Libelle == libelle;
                });
            },
            [&](uint32_t ANumero) {
                // The change is made on a copy that differs from the row by its origin alone, so
                // the rank, code and documents are handed back as they were.
                TypeAvisChefDEtablissement a = *avis.GetArticleExistant(ANumero);
                a.OrigineCreation = o;
                avis.Modifier(ANumero, a);
            },
            [&] {
                // The row operation of the opinion service's creation from a model
                // (IServiceAvisChefDEtablissement.CreerSurModele).
                TypeAvisChefDEtablissement a;
                // The defaults must come first, as the assignments below replace some of them;
                // CodeAvis, which is not assigned here, keeps its default.
                avis.ValeursParDefautDe(a);
                a.OrigineCreation = o;
                a.Libelle = libelle;
                a.Ordre = k;
                a.DocumentsConcernes = DocumentsSelonOrigineAvisChefDEtablissement(o);
                return avis.Creer(a);
            });
    }
}

void TConvertisseurAvisCEAvantVuz27::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    // FBase is null when the cast in Instancier met a base of another class.
    if (!FBase || !FBase->XiAvisChefDEtablissement) return;
    TXiAvisChefDEtablissement &avis = *FBase->XiAvisChefDEtablissement;
    for (const uint32_t n : avis.TousLesNumeros()) {
        TypeAvisChefDEtablissement a = *avis.GetArticleExistant(n);
        // Kept for the comparison below, so that an opinion whose documents did not grow is not
        // modified.
        const TypesDocumentsConcernes avant = a.DocumentsConcernes;
        // One row naming the opinion is enough, and documents are added, never removed. An opinion
        // that starts with Doc_LivretScolairePro and is named in both tables ends with that
        // document, Doc_FicheBrevet and Doc_LivretScolaireStandard.
        if (FBase->XiInfosBrevetEleve &&
            PremiereLigneQui(*FBase->XiInfosBrevetEleve, [&](const TypeInfosBrevetEleve &I) {
                return I.NumeroAvisChefDEtablissement == n;
            }))
            a.DocumentsConcernes.Inclure(Doc_FicheBrevet);
        if (FBase->XiInfosLivretScolaireEleve &&
            PremiereLigneQui(*FBase->XiInfosLivretScolaireEleve,
                             [&](const TypeInfosLivretScolaireEleve &I) {
                                 return I.NumeroAvisChefDetablissement == n;
                             }))
            a.DocumentsConcernes.Inclure(Doc_LivretScolaireStandard);
        if (a.DocumentsConcernes == avant) continue;
        try {
            // The row operation of the opinion service's change from a model
            // (IServiceAvisChefDEtablissement.ModifierSurModele).
            avis.Modifier(n, a);
        } catch (const std::exception &e) {
            // A change that throws becomes a child error and the loop goes on, so one refused
            // opinion does not keep the next ones from being treated.
            AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs);
        }
    }
}

TNetXi *TInstanciateurAvisChefDEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetAvisChefDEtablissementAvant27_0_0>()}},
                     ClasseNetXi<TNetAvisChefDEtablissement>()),
        TXiAvisChefDEtablissement::ClassType(), QStringLiteral("AVISCHEFDETABLISSEMENT"),
        TypeVersion{21, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAvisChefDEtablissement::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAvisChefDEtablissement>(ABase.BaseXi()));
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // The same bound as that of the old layout above: the converter completes what that layout's
    // reading derives, so the two bounds must move together.
    if (convertisseurs && version < TypeVersion{27}) {
        // The converter keeps this pointer without owning it, so the base must still exist when
        // TraiterPostLecture runs.
        const TPtr<TConvertisseurAvisCEAvantVuz27> c =
            Creer<TConvertisseurAvisCEAvantVuz27>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_ConvertisseurAvisCEAvant27"),
                                             TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
