/*
 * Creates, changes and deletes provinces in the base's XiProvince table. Creation and the three
 * changes prepare a full record and pass the write to Ecrire, which turns the table's refusal into
 * a duplicate message naming the label and the code. Deletion detaches the contact details from
 * the province before removing it, all in one transaction. The deletion of a list applies the
 * single deletion to each number.
 */
#include "services/lieux/ServiceProvince.h"

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/lieux/Coordonnees.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// %1 receives the label and %2 the code, in the order of the arguments that Ecrire passes.
TAV_RESSOURCE(ServiceProvince, RS_NomObligatoire, "Le nom de la province doit être renseigné")
TAV_RESSOURCE(ServiceProvince, RS_Doublon, "La province %1 de code %2 existe déjà")
TAV_RESSOURCE(ServiceProvince, RS_CreationImpossible, "Création impossible !")
TAV_RESSOURCE(ServiceProvince, RS_ModificationImpossible, "Modification impossible !")

namespace {

// Blanks and control characters off both ends, as every required name is tested.
QString SansBlancsAuxBords(const QString &ATexte) {
    // fin stays at or above debut, so a text of blanks only gives an empty result and never a
    // negative length.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}

// Only the label is required; the code is not checked here.
void VerifierNom(const QString &ANom, const QString &ATitre) {
    if (SansBlancsAuxBords(ANom).isEmpty())
        throw EExceptionValeurObligatoire(
            ChargerChaineRessourceTraduite(ServiceProvince_RS_NomObligatoire), ATitre);
}

} // namespace

void TServiceProvince::DefinirProxies() {
    TXiClientServeur_ *provinces = BaseViVur()->XiProvince;
    const auto info = InfoServiceInvocableAuto<IServiceProvince>();
    // The names must match the methods and parameters of IServiceProvince. Creer stands apart
    // because its number comes out as ANumeroCree.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", provinces);
    LierNumerosArticle(*info, {"Modifier", "ModifierLibelle", "ModifierCode", "Supprimer"},
                       "ANumeroProvince", provinces);
    // Modifier is the one method here that receives a whole record, so its AProvince parameter is
    // given an article serialiser built on the province table.
    info->GetMethodeDeNom(QStringLiteral("Modifier"))
        ->AffecterSerialisateurParametre(QStringLiteral("AProvince"),
                                         ::Creer<TSerialisateurParametreArticle>(provinces));
    // Here the numbers are the elements of a list, hence the path to them instead of a plain
    // parameter name.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauProvinces.Elements", provinces);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// AEcrire should do no more than the table write, since any EResultatAnnulation it raises becomes
// a duplicate error. The province is passed whole because the message needs two of its fields.
template <class F>
void TServiceProvince::Ecrire(const TypeProvince &AProvince, const QString &ATitre, F AEcrire) {
    try {
        AEcrire();
    } catch (const EResultatAnnulation &) {
        // Both values go to a single arg call: with two calls in a row, a "%2" inside the label
        // would be replaced by the code.
        throw EExceptionDoublon(ChargerChaineRessourceTraduite(ServiceProvince_RS_Doublon)
                                    .arg(AProvince.Libelle, AProvince.Code),
                                ATitre);
    }
}

void TServiceProvince::Creer(const QString &ACode, const QString &ALibelle, uint32_t &ANumeroCree) {
    // The caller finds 0 here whenever the creation is refused.
    ANumeroCree = 0;
    const QString titre = ChargerChaineRessourceTraduite(ServiceProvince_RS_CreationImpossible);
    VerifierNom(ALibelle, titre);
    const TypeProvince p{0, ACode, ALibelle};
    Ecrire(p, titre, [&] { ANumeroCree = BaseViVur()->XiProvince->Creer(p); });
}

void TServiceProvince::Modifier(uint32_t ANumeroProvince, TypeProvince &AProvince) {
    TXiProvince &provinces = *BaseViVur()->XiProvince;
    // Work is done on a copy: AProvince comes by reference but is left as the caller gave it.
    TypeProvince p = AProvince;
    // The identifier is taken from the stored record, so whatever AProvince holds there cannot
    // change it.
    p.Ident = provinces.GetExistant(ANumeroProvince).Ident;
    const QString titre = ChargerChaineRessourceTraduite(ServiceProvince_RS_ModificationImpossible);
    VerifierNom(p.Libelle, titre);
    Ecrire(p, titre, [&] { provinces.Modifier(ANumeroProvince, p); });
}

void TServiceProvince::ModifierLibelle(uint32_t ANumeroProvince, const QString &ALibelle) {
    TXiProvince &provinces = *BaseViVur()->XiProvince;
    // Tested before anything is read or checked, so a province that may not be changed is refused
    // ahead of a blank label.
    VerifierArticleModifiable(&provinces, ANumeroProvince);
    TypeProvince p = provinces.GetExistant(ANumeroProvince);
    const QString titre = ChargerChaineRessourceTraduite(ServiceProvince_RS_ModificationImpossible);
    VerifierNom(ALibelle, titre);
    // Only the label of the stored copy changes; the code is written back as it was and still
    // counts in the duplicate message.
    p.Libelle = ALibelle;
    Ecrire(p, titre, [&] { provinces.Modifier(ANumeroProvince, p); });
}

void TServiceProvince::ModifierCode(uint32_t ANumeroProvince, const QString &ACode) {
    TXiProvince &provinces = *BaseViVur()->XiProvince;
    VerifierArticleModifiable(&provinces, ANumeroProvince);
    TypeProvince p = provinces.GetExistant(ANumeroProvince);
    p.Code = ACode;
    // The label is not tested again as it does not change, but the write can still be refused as a
    // duplicate, so it goes through Ecrire.
    Ecrire(p, ChargerChaineRessourceTraduite(ServiceProvince_RS_ModificationImpossible),
           [&] { provinces.Modifier(ANumeroProvince, p); });
}

void TServiceProvince::Supprimer(uint32_t ANumeroProvince) {
    TBaseViVur &base = *BaseViVur();
    // Done before the transaction opens, so a refusal has nothing to undo.
    VerifierArticleSupprimable(base.XiProvince, ANumeroProvince);
    TGardeTransaction transaction(base);
    const TCardinalDynArray coordonnees =
        base.XiCoordonnees->CoordonneesDeProvince(ANumeroProvince);
    if (!coordonnees.isEmpty()) {
        const TPtr<IServiceCoordonnees> service = DonnerService<IServiceCoordonnees>(base);
        // 0 stands for no province. The list was read in full beforehand, so these changes do not
        // disturb the loop.
        for (const uint32_t c : coordonnees) service->ModifierNumeroProvince(c, 0);
    }
    base.XiProvince->Supprimer({ANumeroProvince});
    // Reached only if every step above succeeded; an exception leaves the transaction without
    // validation.
    transaction.Valider();
}

TPtr<IResultat> TServiceProvince::SupprimerTableau(std::span<const uint32_t> ATableauProvinces,
                                                   TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // Each number goes through Supprimer and so gets the same check, detaching and transaction
    // guard as a single deletion. AOption is given to both helpers, the one that wraps the whole
    // operation and the one that walks the list.
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauProvinces,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                base.XiProvince);
    });
}
