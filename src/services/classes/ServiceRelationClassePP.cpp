/*
 * Manages the rows that make a teacher a main teacher of a class. The creations meet in Creer,
 * which first cancels a manual removal of that teacher from the class's team and then adds the
 * row, in one transaction. The array operations loop over Creer or Supprimer with the caller's
 * error option, and the replacement chains the deletion of the class's rows with an array
 * creation. Operations that hold a transaction validate it as their last write step, so an
 * exception on the way leaves it unvalidated.
 */
#include "services/classes/ServiceRelationClassePP.h"

#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/RelationClassePP.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

void TServiceRelationClassePP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationClassePP;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClassePP>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationClassePP", relations);
    // An array parameter is linked through its Elements path, which ties the numbers inside it,
    // not the array itself, to the table.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements", relations);
    LierNumerosArticle(*info,
                       {"Creer", "CreerTableauAvecProfesseurs", "SupprimerPPxDeClasse",
                        "SubstituerPPxDeClasseAvecProfesseurs"},
                       "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer", "CreerTableauAvecClasses"}, "ANumeroProfesseur",
                       base.XiProfesseur);
    LierNumerosArticle(*info,
                       {"CreerTableauAvecProfesseurs", "SubstituerPPxDeClasseAvecProfesseurs"},
                       "ATableauProfesseurs.Elements", base.XiProfesseur);
    LierNumerosArticle(*info, {"CreerTableauAvecClasses"}, "ATableauClasses.Elements",
                       base.XiClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationClassePP::Creer(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur,
                                     uint32_t &ANumeroCree) {
    // Stays 0 until the transaction is validated, so the caller never receives the number of a row
    // that was rolled back.
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    // Covers both the deletion of the personalisation and the creation of the row: if the row is
    // refused, the teacher's removal from the team is restored.
    TGardeTransaction transaction(base);
    const TXiEquipePedagogiquePersonnalisee &equipes = *base.XiEquipePedagogiquePersonnalisee;
    const uint32_t retrait = equipes.NumeroPersonnalisation(TypeGenreRessource::Professeur,
                                                            ANumeroProfesseur, ANumeroClasse);
    // 0 means that the teacher has no personalisation for this class. One of another kind than
    // PEP_EnMoins is kept, since it does not take him out of the team.
    if (retrait != 0 && equipes.GetExistant(retrait).Personnalisation == PEP_EnMoins)
        DonnerService<IServiceEquipePedagogiquePersonnalisee>(base)->Supprimer(retrait);
    TXiRelationClassePP &relations = *base.XiRelationClassePP;
    TypeRelationClassePP r = relations.Defaut();
    r.NumeroClasse = ANumeroClasse;
    r.NumeroProfesseur = ANumeroProfesseur;
    const uint32_t cree = relations.Creer(r);
    transaction.Valider();
    ANumeroCree = cree;
}

TPtr<IResultat>
TServiceRelationClassePP::CreerTableauAvecProfesseurs(uint32_t ANumeroClasse,
                                                      std::span<const uint32_t> ATableauProfesseurs,
                                                      TypeOptionOperationTableau AOption) {
    // The class is common to the whole list, so it is checked once, before the loop; otherwise a
    // wrong class would fail again for each teacher.
    BaseViVur()->XiClasse->VerifierExistence(ANumeroClasse);
    return ParcourirTableau(
        [&](uint32_t N) {
            // Creer needs somewhere to put the new number; it is dropped, as the array form
            // answers with a result only.
            uint32_t cree = 0;
            Creer(ANumeroClasse, N, cree);
        },
        ATableauProfesseurs, AOption, CreerResultatCreationTableauPartielle(false),
        BaseViVur()->XiProfesseur);
}

TPtr<IResultat>
TServiceRelationClassePP::CreerTableauAvecClasses(uint32_t ANumeroProfesseur,
                                                  std::span<const uint32_t> ATableauClasses,
                                                  TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    base.XiProfesseur->VerifierExistence(ANumeroProfesseur);
    // Optional because the guard is wanted under OOT_AnnulerSiErreur alone. Under another option
    // the rows are validated one by one by Creer, and those already made stay.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t N) {
            uint32_t cree = 0;
            Creer(N, ANumeroProfesseur, cree);
        },
        ATableauClasses, AOption, CreerResultatCreationTableauPartielle(false), base.XiClasse);
    // Reached only when the loop returns normally; an exception leaves the guard unvalidated and
    // undoes the rows made so far.
    if (transaction) transaction->Valider();
    return r;
}

void TServiceRelationClassePP::Supprimer(uint32_t ANumeroRelationClassePP) {
    TXiRelationClassePP &relations = *BaseViVur()->XiRelationClassePP;
    // Runs before the table is touched, so a refused row stays as it was.
    VerifierArticleSupprimable(&relations, ANumeroRelationClassePP);
    relations.Supprimer({ANumeroRelationClassePP});
}

TPtr<IResultat>
TServiceRelationClassePP::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                           TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationClassePP);
}

void TServiceRelationClassePP::SupprimerPPxDeClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const TCardinalDynArray relations = base.XiRelationClassePP->RelationsDeClasse(ANumeroClasse);
    // The numbers are collected before the first deletion, so the loop does not walk a list that
    // it is changing. The result is dropped on purpose of the option: a row that cannot go does
    // not stop the others.
    if (!relations.isEmpty()) SupprimerTableau(relations, OOT_ContinuerSiErreur);
    transaction.Valider();
}

void TServiceRelationClassePP::SubstituerPPxDeClasseAvecProfesseurs(
    uint32_t ANumeroClasse, std::span<const uint32_t> ATableauProfesseurs) {
    TGardeTransaction transaction(*BaseViVur());
    // Must come before the creations, or a teacher kept in the list would meet the unique key.
    // With teachers 4 and 7 in place and the list 7, 9, 9, both old rows go, then 7 and 9 are
    // created and the second 9 adds nothing. Teacher 7 thus ends with a new row, and his old
    // relation number is no longer valid.
    SupprimerPPxDeClasse(ANumeroClasse);
    // Also checks the class: an unknown one passes the deletion with no effect and is stopped
    // here.
    CreerTableauAvecProfesseurs(ANumeroClasse, ATableauProfesseurs, OOT_ContinuerSiErreur);
    transaction.Valider();
}
