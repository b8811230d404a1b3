/*
 * Stores the corrections made by hand to a class's teaching team, each row either adding a person
 * (PEP_EnPlus) or taking out a teacher (PEP_EnMoins). The two class-wide operations turn a list of
 * people into such rows: they compare it with the teachers found from courses and services, or
 * with the rows already stored, then go through the single-row methods. Writes sit under a
 * transaction guard validated as the last step, and the class-wide operations hold an outer guard
 * around the inner ones.
 */
#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"

#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/requetes/RequetesEquipePedagogique.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

namespace {

using G = TypeGenreRessource;

// The teachers of the class's team from its courses, services and main teachers, over the
// year, customisations left out.
TypeEnsembleCardinal ProfesseursCalcules(TBaseViVur &ABase, uint32_t AClasse) {
    TypeEnsemblesRessources equipe;
    ABase.RequetesEquipePedagogique->EquipePedagogiqueDeClasse(
        equipe, AClasse, true, DomainePlein,
        TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique},
        TypeEquipiersEquipePedagogique{eepConsidererPPx, eepConsidererProfesseursServiceNotation});
    // Only teachers are taken from the team. Personnel are never computed here, which is why
    // PersonnaliserPourClasse stores each wanted staff member as an addition.
    return equipe[G::Professeur];
}

} // namespace

void TServiceEquipePedagogiquePersonnalisee::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *equipes = base.XiEquipePedagogiquePersonnalisee;
    const auto info = InfoServiceInvocableAuto<IServiceEquipePedagogiquePersonnalisee>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", equipes);
    LierNumerosArticle(*info, {"ModifierPersonnalisation", "Supprimer"},
                       "ANumeroEquipePedagogiquePersonnalisee", equipes);
    LierNumerosArticle(*info, {"ModifierPersonnalisationTableau", "SupprimerTableau"},
                       "ATableauEquipePedagogiquePersonnalisee.Elements", equipes);
    LierNumerosArticle(*info, {"Creer", "PersonnaliserPourClasse", "SupprimerPourClasse"},
                       "ANumeroClasse", base.XiClasse);
    // The person's number follows its genre, over the tables of the genres in their order.
    QList<TXiClientServeur_ *> tables;
    // Appending in genre order makes a table's position in the list equal to its genre's value.
    // Leaving a genre out would shift those after it onto the wrong table.
    for (int32_t g = 0; g < NombreGenresRessource; ++g)
        tables.append(base.XiDeGenreRessource(TypeGenreRessource(g)));
    TInfoMethodeServiceInvocable *creer = info->GetMethodeDeNom(QStringLiteral("Creer"));
    creer->AffecterSerialisateurParametre(QStringLiteral("ANumeroRessource"),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(tables));
    // The number alone does not say which table it belongs to, so it is coupled with the genre
    // parameter.
    creer->AjouterCouplage(QStringLiteral("ANumeroRessource"), QStringLiteral("AGenreRessource"));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceEquipePedagogiquePersonnalisee::Creer(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroClasse,
    TypePersonnalisationEquipePedagogique APersonnalisation, uint32_t &ANumeroCree) {
    // Cleared first, so that a refused genre or a failed check leaves 0 rather than whatever the
    // caller had there.
    ANumeroCree = 0;
    // Other genres are ignored without an exception; the caller can tell only from ANumeroCree
    // staying 0.
    if (AGenreRessource != G::Professeur && AGenreRessource != G::Personnel) return;
    TBaseViVur &base = *BaseViVur();
    // Both checks run before the transaction opens. A row already held by the same person for this
    // class is not looked for here; the class-wide operations delete or look up such rows before
    // calling.
    base.XiClasse->VerifierExistence(ANumeroClasse);
    base.XiDeGenreRessource(AGenreRessource)->VerifierExistence(ANumeroRessource);
    TGardeTransaction transaction(base);
    TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    TypeEquipePedagogiquePersonnalisee e = equipes.Defaut();
    e.GenreRessource = AGenreRessource;
    e.NumeroRessource = ANumeroRessource;
    e.NumeroClasse = ANumeroClasse;
    e.Personnalisation = APersonnalisation;
    const uint32_t cree = equipes.Creer(e);
    transaction.Valider();
    // Given out only after validation, so the caller never receives the number of a row whose
    // transaction failed.
    ANumeroCree = cree;
}

void TServiceEquipePedagogiquePersonnalisee::ModifierPersonnalisation(
    uint32_t ANumeroEquipePedagogiquePersonnalisee,
    TypePersonnalisationEquipePedagogique APersonnalisation) {
    TBaseViVur &base = *BaseViVur();
    TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    VerifierArticleModifiable(&equipes, ANumeroEquipePedagogiquePersonnalisee);
    TGardeTransaction transaction(base);
    ModifierArticle(
        equipes, ANumeroEquipePedagogiquePersonnalisee,
        [&](TypeEquipePedagogiquePersonnalisee &E) { E.Personnalisation = APersonnalisation; });
    transaction.Valider();
}

TPtr<IResultat> TServiceEquipePedagogiquePersonnalisee::ModifierPersonnalisationTableau(
    std::span<const uint32_t> ATableauEquipePedagogiquePersonnalisee,
    TypePersonnalisationEquipePedagogique APersonnalisation, TypeOptionOperationTableau AOption) {
    // The outer transaction exists only when an error must cancel everything. With three rows and
    // a failure on the second, OOT_AnnulerSiErreur leaves before Valider and the first change goes
    // too; otherwise each call validates its own transaction, and the first and third changes
    // stay.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r =
        ParcourirTableau([&](uint32_t N) { ModifierPersonnalisation(N, APersonnalisation); },
                         ATableauEquipePedagogiquePersonnalisee, AOption,
                         CreerResultatModificationTableauPartielle(false),
                         BaseViVur()->XiEquipePedagogiquePersonnalisee);
    if (transaction) transaction->Valider();
    return r;
}

void TServiceEquipePedagogiquePersonnalisee::Supprimer(
    uint32_t ANumeroEquipePedagogiquePersonnalisee) {
    TBaseViVur &base = *BaseViVur();
    TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    VerifierArticleSupprimable(&equipes, ANumeroEquipePedagogiquePersonnalisee);
    TGardeTransaction transaction(base);
    equipes.Supprimer({ANumeroEquipePedagogiquePersonnalisee});
    transaction.Valider();
}

TPtr<IResultat> TServiceEquipePedagogiquePersonnalisee::SupprimerTableau(
    std::span<const uint32_t> ATableauEquipePedagogiquePersonnalisee,
    TypeOptionOperationTableau AOption) {
    // Same rule as for the array change: one transaction around all deletions under
    // OOT_AnnulerSiErreur, one per row otherwise.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r =
        ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauEquipePedagogiquePersonnalisee,
                         AOption, CreerResultatSuppressionTableauPartielle(false),
                         BaseViVur()->XiEquipePedagogiquePersonnalisee);
    if (transaction) transaction->Valider();
    return r;
}

void TServiceEquipePedagogiquePersonnalisee::PersonnaliserPourClasse(
    uint32_t ANumeroClasse, const TypeRecNumerosRessourcesParGenre &AEquipiers) {
    TBaseViVur &base = *BaseViVur();
    // Covers the deletion of the old rows and the creation of the new ones, so a failing Creer
    // does not leave the class stripped of its customisations.
    TGardeTransaction transaction(base);
    const TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    TypeEnsembleCardinal voulus;
    for (const uint32_t p : AEquipiers.NumerosProfesseur) voulus.Add(p);
    // Added by hand and still wanted: stays added even once computed.
    TypeEnsembleCardinal gardes;
    for (const uint32_t p : equipes.RessourcesDeLaClasse(G::Professeur, ANumeroClasse, PEP_EnPlus))
        if (voulus.Contains(p)) gardes.Add(p);
    // Has to follow the filling of gardes, which is read from the rows erased here, and precede
    // the creations, which would otherwise be erased too.
    SupprimerTableau(equipes.PersonnalisationsDeLaClasse(ANumeroClasse), OOT_ContinuerSiErreur);
    uint32_t cree = 0;
    TypeEnsembleCardinal personnels;
    // Add answers whether the number was new, so a staff member listed twice gets one row.
    for (const uint32_t p : AEquipiers.NumerosPersonnel)
        if (personnels.Add(p)) Creer(G::Personnel, p, ANumeroClasse, PEP_EnPlus, cree);
    const TypeEnsembleCardinal calcules = ProfesseursCalcules(base, ANumeroClasse);
    // With teachers 1 and 2 computed and 2 and 3 wanted, 1 gets a PEP_EnMoins row and 3 a
    // PEP_EnPlus row. Teacher 2 needs none, unless it was already added by hand and so sits in
    // gardes.
    for (const uint32_t p : calcules)
        if (!voulus.Contains(p)) Creer(G::Professeur, p, ANumeroClasse, PEP_EnMoins, cree);
    // A set, so a teacher who is both in gardes and absent from the computed team is still created
    // once.
    TypeEnsembleCardinal ajoutes = gardes;
    for (const uint32_t p : voulus)
        if (!calcules.Contains(p)) ajoutes.Add(p);
    for (const uint32_t p : ajoutes) Creer(G::Professeur, p, ANumeroClasse, PEP_EnPlus, cree);
    transaction.Valider();
}

void TServiceEquipePedagogiquePersonnalisee::SupprimerPourClasse(
    uint32_t ANumeroClasse, const TypeRecNumerosRessourcesParGenre &AEquipiers) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    TypeEnsembleCardinal desServices;
    // Teachers who belong to the team through a notation service, whatever the customisation rows
    // say.
    for (const uint32_t p : base.RequetesEquipePedagogique->ProfesseursDesServicesNotation(
             G::Classe, ANumeroClasse, false, true, nullptr))
        desServices.Add(p);
    for (const auto &[genre, personnes] : {std::pair{G::Professeur, &AEquipiers.NumerosProfesseur},
                                           std::pair{G::Personnel, &AEquipiers.NumerosPersonnel}})
        for (const uint32_t p : *personnes) {
            // 0 means the person has no customisation for this class.
            const uint32_t ligne = equipes.NumeroPersonnalisation(genre, p, ANumeroClasse);
            if (ligne != 0 && equipes.GetExistant(ligne).Personnalisation == PEP_EnPlus) {
                // Deleting the addition of a teacher who also comes from a service would leave
                // that teacher in the team through the service, so the row is turned into a
                // removal. For others, the addition was what this row brought, and deleting it is
                // enough.
                if (genre == G::Professeur && desServices.Contains(p))
                    ModifierPersonnalisation(ligne, PEP_EnMoins);
                else
                    Supprimer(ligne);
            } else if (genre == G::Professeur && ligne == 0) {
                // A teacher without a row can only be taken out by a new PEP_EnMoins row. Staff
                // without a row need nothing, and a row already at PEP_EnMoins is left as it is.
                uint32_t cree = 0;
                Creer(G::Professeur, p, ANumeroClasse, PEP_EnMoins, cree);
            }
        }
    transaction.Valider();
}
