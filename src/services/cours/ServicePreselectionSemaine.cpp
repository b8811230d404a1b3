/*
 * Creates, edits and deletes named week selections through the preselection table of the shared
 * database object. An edit first checks that the row may be modified, then changes a single field
 * through a callback, so label and domain can be edited independently. Array deletion passes each
 * number to the single deletion, so its check applies row by row.
 */
#include "services/cours/ServicePreselectionSemaine.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServicePreselectionSemaine::DefinirProxies() {
    TXiClientServeur_ *preselections = BaseViVur()->XiPreselectionSemaine;
    const auto info = InfoServiceInvocableAuto<IServicePreselectionSemaine>();
    // The new number and the numbers received are tied to the same table client. The names are
    // plain text and must match the described interface exactly; the ".Elements" suffix targets
    // the numbers inside the array rather than the array itself.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", preselections);
    LierNumerosArticle(*info, {"ModifierLibelle", "ModifierDomaine", "Supprimer"},
                       "ANumeroPreselectionSemaine", preselections);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauArticles.Elements", preselections);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServicePreselectionSemaine::Creer(const QString &ALibelle, const TypeDomaine &ADomaine,
                                        uint32_t &ANumeroCree) {
    TXiPreselectionSemaine &preselections = *BaseViVur()->XiPreselectionSemaine;
    // Starting from the table's default record gives any field other than the label and the domain
    // its default value.
    TypePreselectionSemaine p = preselections.Defaut();
    p.Libelle = ALibelle;
    p.Domaine = ADomaine;
    ANumeroCree = preselections.Creer(p);
}

void TServicePreselectionSemaine::ModifierLibelle(uint32_t ANumeroPreselectionSemaine,
                                                  const QString &ALibelle) {
    TXiPreselectionSemaine &preselections = *BaseViVur()->XiPreselectionSemaine;
    // The check comes before the write, so a refusal raised here leaves the row as it was.
    VerifierArticleModifiable(&preselections, ANumeroPreselectionSemaine);
    ModifierArticle(preselections, ANumeroPreselectionSemaine,
                    [&](TypePreselectionSemaine &P) { P.Libelle = ALibelle; });
}

void TServicePreselectionSemaine::ModifierDomaine(uint32_t ANumeroPreselectionSemaine,
                                                  const TypeDomaine &ADomaine) {
    TXiPreselectionSemaine &preselections = *BaseViVur()->XiPreselectionSemaine;
    VerifierArticleModifiable(&preselections, ANumeroPreselectionSemaine);
    // The callback touches only the domain, which is replaced as a whole and not merged: weeks
    // {3,4} changed to {4,5} end as {4,5}.
    ModifierArticle(preselections, ANumeroPreselectionSemaine,
                    [&](TypePreselectionSemaine &P) { P.Domaine = ADomaine; });
}

void TServicePreselectionSemaine::Supprimer(uint32_t ANumeroPreselectionSemaine) {
    TXiPreselectionSemaine &preselections = *BaseViVur()->XiPreselectionSemaine;
    // The deletable check must precede the deletion; SupprimerTableau relies on it too, since it
    // has no check of its own.
    VerifierArticleSupprimable(&preselections, ANumeroPreselectionSemaine);
    preselections.Supprimer({ANumeroPreselectionSemaine});
}

TPtr<IResultat>
TServicePreselectionSemaine::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                              TypeOptionOperationTableau AOption) {
    // The result object is the one for partial deletions, and AOption is handed to the traversal,
    // which gets the table along with the numbers.
    return ParcourirTableau([this](uint32_t n) { Supprimer(n); }, ATableauArticles, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiPreselectionSemaine);
}
