/*
 * Implements the service that creates, changes and deletes replacement requests in the table
 * XiInfosDemandeRemplacement. DefinirProxies ties the row numbers in the calls to their tables and
 * adds the proxy through which the interface is invoked. The single-field changes and the deletion
 * follow one path: check the row, then act on the table. The array versions run the single-row
 * method on each row, so the checks live in one place.
 */
#include "services/absences/ServiceInfosDemandeRemplacement.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceInfosDemandeRemplacement::DefinirProxies() {
    // The base must already exist here, because its table pointers are read now and handed to the
    // bindings. The methods below instead ask BaseViVur() at each call.
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceInfosDemandeRemplacement>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    // Methods and parameters are named by strings, which must match the interface's list in the
    // header; the compiler does not catch a renamed parameter. ASemaineRemplacement and the flag
    // are not bound, as they are not row numbers.
    lier({"Creer"}, "ANumeroAnnulation", base.XiAnnulationCours);
    lier({"Creer"}, "ANumeroProfesseur", base.XiProfesseur);
    lier({"Creer", "ModifierLettreEnvoyee", "ModifierLettreEnvoyeeTableau"}, "ANumeroLettreEnvoyee",
         base.XiLettreEnvoyee);
    // Numbers returned by the service are bound too, to the same table as those it receives.
    lier({"Creer", "CreerSurModele"}, "ANumeroCree", base.XiInfosDemandeRemplacement);
    lier({"ModifierSinonCreerSurModele"}, "ANumeroInfosDemandeRemplacementCree",
         base.XiInfosDemandeRemplacement);
    lier({"ModifierSurModele", "ModifierSinonCreerSurModele", "ModifierEstProfesseurExclu",
          "ModifierLettreEnvoyee", "Supprimer"},
         "ANumeroInfosDemandeRemplacement", base.XiInfosDemandeRemplacement);
    // The .Elements suffix binds the numbers inside the array, not the array itself.
    lier({"ModifierLettreEnvoyeeTableau", "SupprimerTableau"},
         "ATableauInfosDemandesRemplacement.Elements", base.XiInfosDemandeRemplacement);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation,
                                             uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t &ANumeroCree) {
    TXiInfosDemandeRemplacement &table = *BaseViVur()->XiInfosDemandeRemplacement;
    // Starting from the table's default row gives a defined value to whatever the parameters do
    // not cover.
    TypeInfosDemandeRemplacement r = table.Defaut();
    r.NumeroAnnulation = ANumeroAnnulation;
    r.SemaineRemplacement = ASemaineRemplacement;
    r.NumeroProfesseur = ANumeroProfesseur;
    r.EstProfesseurExclu = AEstProfesseurExclu;
    r.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
    ANumeroCree = table.Creer(r);
}

void TServiceInfosDemandeRemplacement::CreerSurModele(
    TypeInfosDemandeRemplacement &AInfosDemandeRemplacement, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiInfosDemandeRemplacement->Creer(AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement &AInfosDemandeRemplacement) {
    TXiInfosDemandeRemplacement &table = *BaseViVur()->XiInfosDemandeRemplacement;
    // Works on a copy, so that setting Ident below does not alter the caller's record.
    TypeInfosDemandeRemplacement r = AInfosDemandeRemplacement;
    // The identifier comes from the stored row, whatever the model holds: a model with Ident 7
    // written over row 12 keeps the Ident of row 12.
    r.Ident = table.GetExistant(ANumeroInfosDemandeRemplacement).Ident;
    table.Modifier(ANumeroInfosDemandeRemplacement, r);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement &AInfosDemandeRemplacement,
    uint32_t &ANumeroInfosDemandeRemplacementCree) {
    // The output is set on both paths. If row 40 exists it is rewritten and 40 comes back; if not,
    // the number chosen at creation comes back, and the 40 asked for is not passed on to it.
    if (BaseViVur()->XiInfosDemandeRemplacement->Existe(ANumeroInfosDemandeRemplacement)) {
        ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
        ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
    } else {
        CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
    }
}

void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(
    uint32_t ANumeroInfosDemandeRemplacement, bool AEstProfesseurExclu) {
    TXiInfosDemandeRemplacement &table = *BaseViVur()->XiInfosDemandeRemplacement;
    // Must come before the change. No result is read from the check, so a refusal can only stop
    // the method by an exception, and the row is then left as it was.
    VerifierArticleModifiable(&table, ANumeroInfosDemandeRemplacement);
    // The whole row is copied and one field replaced, so that Modifier writes the other fields
    // back unchanged.
    TypeInfosDemandeRemplacement r = table.GetExistant(ANumeroInfosDemandeRemplacement);
    r.EstProfesseurExclu = AEstProfesseurExclu;
    table.Modifier(ANumeroInfosDemandeRemplacement, r);
}

void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(
    uint32_t ANumeroInfosDemandeRemplacement, uint32_t ANumeroLettreEnvoyee) {
    TXiInfosDemandeRemplacement &table = *BaseViVur()->XiInfosDemandeRemplacement;
    VerifierArticleModifiable(&table, ANumeroInfosDemandeRemplacement);
    TypeInfosDemandeRemplacement r = table.GetExistant(ANumeroInfosDemandeRemplacement);
    r.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
    table.Modifier(ANumeroInfosDemandeRemplacement, r);
}

TPtr<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    std::span<const uint32_t> ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
    // Each row goes through ModifierLettreEnvoyee, with its check, and receives the same letter.
    // AOption is handed on to ParcourirTableau, and the result object is the one made for partial
    // changes.
    return ParcourirTableau(
        [&](uint32_t ALigne) { ModifierLettreEnvoyee(ALigne, ANumeroLettreEnvoyee); },
        ATableauInfosDemandesRemplacement, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumeroInfosDemandeRemplacement) {
    TXiInfosDemandeRemplacement &table = *BaseViVur()->XiInfosDemandeRemplacement;
    // Uses the deletion check, not the one for changes: a table can answer the two questions
    // differently.
    VerifierArticleSupprimable(&table, ANumeroInfosDemandeRemplacement);
    table.Supprimer({ANumeroInfosDemandeRemplacement});
}

TPtr<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    std::span<const uint32_t> ATableauInfosDemandesRemplacement,
    TypeOptionOperationTableau AOption) {
    // Same route as ModifierLettreEnvoyeeTableau, but with the result type for partial deletions;
    // the two types must not be swapped, as they tell the caller which operation was only partly
    // done.
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauInfosDemandesRemplacement, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiInfosDemandeRemplacement);
}
