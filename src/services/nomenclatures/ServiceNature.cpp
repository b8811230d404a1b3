/*
 * Creates, changes and deletes the rows of XiNature. Changes go either through a whole record,
 * whose Ident is then forced back to the stored one, or through the label alone. Deletion first
 * resets the links between orientations and levels that use the nature, in the same transaction.
 * The array deletion relies on the single one for each number.
 */
#include "services/nomenclatures/ServiceNature.h"

#include "services/contrats/ServiceRelationOrientationNiveau.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/suivi/RelationOrientationNiveau.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceNature::DefinirProxies() {
    TXiClientServeur_ *natures = BaseViVur()->XiNature;
    const auto info = InfoServiceInvocableAuto<IServiceNature>();
    // Both methods take a whole row under the same parameter name, so the same kind of serialiser
    // is set on each.
    for (const char *m : {"CreerSurModele", "Modifier"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("ANature"),
                                             ::Creer<TSerialisateurParametreArticle>(natures));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", natures);
    LierNumerosArticle(*info, {"Modifier", "ModifierLibelle", "Supprimer"}, "ANumeroNature",
                       natures);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauNatures.Elements", natures);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceNature::CreerSurModele(TypeNature &ANature, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiNature->Creer(ANature);
}

void TServiceNature::Creer(const QString &ALibelle, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TypeNature n{};
    // Marks the row as created by a user; CreerSurModele instead keeps the origin found in the
    // caller's record.
    n.OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
    n.Libelle = ALibelle;
    ANumeroCree = BaseViVur()->XiNature->Creer(n);
}

void TServiceNature::Modifier(uint32_t ANumeroNature, TypeNature &ANature) {
    TXiNature &natures = *BaseViVur()->XiNature;
    // The stored Ident replaces whatever the caller sent, so a modification cannot change it. The
    // caller's own record is altered too, as it is passed by reference.
    ANature.Ident = natures.GetExistant(ANumeroNature).Ident;
    natures.Modifier(ANumeroNature, ANature);
}

void TServiceNature::ModifierLibelle(uint32_t ANumeroNature, const QString &ALibelle) {
    TXiNature &natures = *BaseViVur()->XiNature;
    VerifierArticleModifiable(&natures, ANumeroNature);
    // Only the label is assigned, so the row's other fields are not taken from the caller.
    ModifierArticle(natures, ANumeroNature, [&](TypeNature &N) { N.Libelle = ALibelle; });
}

void TServiceNature::Supprimer(uint32_t ANumeroNature) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleSupprimable(base.XiNature, ANumeroNature);
    TGardeTransaction transaction(base);
    const TCardinalDynArray liens =
        base.XiRelationOrientationNiveau->RelationsDeLaNature(ANumeroNature);
    // The service is asked for only when there is at least one link to reset.
    if (!liens.isEmpty()) {
        const auto orientations = DonnerService<IServiceRelationOrientationNiveau>(base);
        // Each link stays in place with nature 0, and is changed through its service, not directly
        // in the table.
        for (const uint32_t l : liens) orientations->ModifierNature(l, 0);
    }
    // The links must be reset before this, while they can still be found by the nature's number.
    base.XiNature->Supprimer({ANumeroNature});
    transaction.Valider();
}

TPtr<IResultat> TServiceNature::SupprimerTableau(std::span<const uint32_t> ATableauNatures,
                                                 TypeOptionOperationTableau AOption) {
    // The transactions are those that Supprimer opens, one for each nature.
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauNatures, AOption,
                            CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiNature);
}
