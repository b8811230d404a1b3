/*
 * Creates and changes account rows in one table, each write inside a transaction of the base. A
 * created row starts in EO_DemandeCreation; the two creation outcomes then move it to EO_Normal or
 * EO_EchecCreation, while the e-mail and password changes leave the state alone. These four
 * changes share Modifier, which receives the field change as a function.
 */
#include "services/parametres/ServiceO365.h"

#include "services/socle/SerialisateursArticles.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

TServiceO365::TServiceO365(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase,
                           TXiO365 &ATable)
    : TServiceBaseTransactionnel(AListeProxies, ABase), FTable(ATable) {}

void TServiceO365::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceO365>();
    // Parameters are found by their text names, which must match the described interface: Creer
    // gives its number out as ANumeroCree, the four changes take ANumeroO365.
    info->GetMethodeDeNom(QStringLiteral("Creer"))
        ->AffecterSerialisateurParametre(QStringLiteral("ANumeroCree"),
                                         ::Creer<TSerialisateurNumeroArticle>(&FTable));
    for (const char *m : {"ModifierSurSuccesCreation", "ModifierSurEchecCreation", "ModifierEmail",
                          "ModifierMotDePasse"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("ANumeroO365"),
                                             ::Creer<TSerialisateurNumeroArticle>(&FTable));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, 0xFFFFFFFFu, false));
}

void TServiceO365::Creer(const QString &AEmail, const QString &AImmutableID,
                         uint32_t &ANumeroCree) {
    TGardeTransaction transaction(*BaseXi());
    TypeO365 compte;
    // The defaults come first, so that the assignments below override them.
    FTable.ValeursParDefautDe(compte);
    compte.Email = AEmail;
    compte.ImmutableID = AImmutableID;
    compte.Etat = EO_DemandeCreation;
    ANumeroCree = FTable.TXiClientServeur<TypeO365>::Creer(compte);
    transaction.Valider();
}

// The check runs before the transaction opens, so a refused row starts none. The whole row is
// written back: fields that AChanger leaves alone keep the values just read.
template <class F> void TServiceO365::Modifier(uint32_t ANumero, F AChanger) {
    VerifierArticleModifiable(&FTable, ANumero);
    TGardeTransaction transaction(*BaseXi());
    TypeO365 compte;
    FTable.LireExistant(ANumero, compte);
    AChanger(compte);
    FTable.Modifier(ANumero, compte);
    transaction.Valider();
}

TPtr<IResultat> TServiceO365::ModifierSurSuccesCreation(uint32_t ANumeroO365) {
    Modifier(ANumeroO365, [](TypeO365 &C) { C.Etat = EO_Normal; });
    return nullptr;
}

TPtr<IResultat> TServiceO365::ModifierSurEchecCreation(uint32_t ANumeroO365,
                                                       const QString &AErreur) {
    // Capturing by reference holds because Modifier calls the function before it returns.
    Modifier(ANumeroO365, [&](TypeO365 &C) {
        C.Details = AErreur;
        C.Etat = EO_EchecCreation;
    });
    return nullptr;
}

TPtr<IResultat> TServiceO365::ModifierEmail(uint32_t ANumeroO365, const QString &AEmail) {
    Modifier(ANumeroO365, [&](TypeO365 &C) { C.Email = AEmail; });
    return nullptr;
}

TPtr<IResultat> TServiceO365::ModifierMotDePasse(uint32_t ANumeroO365,
                                                 const TypeMotDePasseChiffre &AMotDePasse) {
    Modifier(ANumeroO365, [&](TypeO365 &C) { C.MotDePasse = AMotDePasse; });
    return nullptr;
}
