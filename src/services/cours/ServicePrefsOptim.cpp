/*
 * Exposes the optimisation preferences table as a service, each operation going straight to the
 * table client held by the shared database object. The caller's record is passed by reference and
 * its Ident is replaced by the stored one before an update, so an update keeps the identity of the
 * row. Deleting an array runs through the single deletion, which keeps the existence check in one
 * place.
 */
#include "services/cours/ServicePrefsOptim.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServicePrefsOptim::DefinirProxies() {
    TXiClientServeur_ *prefs = BaseViVur()->XiPrefsOptim;
    const auto info = InfoServiceInvocableAuto<IServicePrefsOptim>();
    // These three methods take a whole record, so its parameter needs an article serialiser built
    // on the table. Methods and parameters are found by their text, so a rename in the interface
    // must be repeated here; the compiler will not notice.
    for (const char *m : {"Creer", "Modifier", "CreerOuModifier"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("APrefsOptim"),
                                             ::Creer<TSerialisateurParametreArticle>(prefs));
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", prefs);
    LierNumerosArticle(*info, {"Modifier", "Supprimer"}, "ANumeroPrefsOptim", prefs);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauArticles.Elements", prefs);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServicePrefsOptim::Creer(TypePrefsOptim &APrefsOptim, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiPrefsOptim->Creer(APrefsOptim);
}

void TServicePrefsOptim::Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim &APrefsOptim) {
    TXiPrefsOptim &prefs = *BaseViVur()->XiPrefsOptim;
    TypePrefsOptim stockee;
    // The stored row is read only for its Ident; all other fields, the resource included, are
    // written as the caller gave them.
    prefs.LireExistant(ANumeroPrefsOptim, stockee);
    APrefsOptim.Ident = stockee.Ident;
    prefs.Modifier(ANumeroPrefsOptim, APrefsOptim);
}

void TServicePrefsOptim::CreerOuModifier(TypePrefsOptim &APrefsOptim) {
    TXiPrefsOptim &prefs = *BaseViVur()->XiPrefsOptim;
    const uint32_t n =
        prefs.NumeroDeRessource(APrefsOptim.GenreRessource, APrefsOptim.NumeroRessource);
    // Number 0 means that no row exists for this kind and number of resource. Any other value is
    // the row to overwrite, under its existing Ident.
    if (n == 0) {
        prefs.Creer(APrefsOptim);
        return;
    }
    APrefsOptim.Ident = prefs.GetExistant(n).Ident;
    prefs.Modifier(n, APrefsOptim);
}

void TServicePrefsOptim::Supprimer(uint32_t ANumeroPrefsOptim) {
    TXiPrefsOptim &prefs = *BaseViVur()->XiPrefsOptim;
    prefs.VerifierExistence(ANumeroPrefsOptim, false);
    prefs.Supprimer({ANumeroPrefsOptim});
}

TPtr<IResultat> TServicePrefsOptim::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                     TypeOptionOperationTableau AOption) {
    return ParcourirTableau([this](uint32_t n) { Supprimer(n); }, ATableauArticles, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiPrefsOptim, false);
}
