/*
 * Records the modification of a course: which operation, when and by whom. Ajouter reuses the row
 * the course already has, so repeated calls do not pile up rows. The author is a number that means
 * something only with its genre, and the proxies are set up to carry the two together. The array
 * versions pass a single-row method to SurTableau, which decides on the transaction and lets
 * ParcourirTableau walk the numbers.
 */
#include "services/cours/ServiceModificationCours.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "data/tables/references/AssocParGenreValeurEtTable.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <memory>

void TServiceModificationCours::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *modifications = b.XiModificationCours;
    const auto info = InfoServiceInvocableAuto<IServiceModificationCours>();
    LierNumerosArticle(*info, {"Ajouter"}, "ANumeroCours", b.XiCours);
    LierNumerosArticle(*info, {"Ajouter"}, "ANumero", modifications);
    LierNumerosArticle(*info, {"ModifierModifiant", "SupprimerModifiant", "Supprimer"},
                       "ANumeroModificationCours", modifications);
    // Here the numbers sit inside an array parameter, so the binding names its Elements rather
    // than the parameter itself.
    LierNumerosArticle(*info, {"SupprimerModifiantTableau", "SupprimerTableau"},
                       "ATableauModificationsCours.Elements", modifications);
    // The author's number follows its genre, over the tables of the author genres.
    QList<TXiClientServeur_ *> auteurs;
    // Walks the genres as consecutive integers, both ends included, and keeps their tables in that
    // order. A genre added outside these bounds would not be covered.
    for (int32_t g = GIA_Administratif; g <= GIA_Utilisateur; ++g)
        auteurs.append(b.Association().Table(TypeGenreIndividuAuteur(g)));
    for (const char *m : {"Ajouter", "ModifierModifiant"}) {
        TInfoMethodeServiceInvocable *methode = info->GetMethodeDeNom(QString::fromLatin1(m));
        methode->AffecterSerialisateurParametre(
            QStringLiteral("ANumeroModifiant"),
            ::Creer<TSerialisateurNumeroEtGenreArticle>(auteurs));
        // The coupling ties the number to the genre parameter, without which the table it belongs
        // to cannot be told. Their order differs between the two methods, so they are matched by
        // name.
        methode->AjouterCouplage(QStringLiteral("ANumeroModifiant"),
                                 QStringLiteral("AGenreModifiant"));
    }
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceModificationCours::Ajouter(uint32_t ANumeroCours, TypeOperationCours AOperationCours,
                                        const TDateTime &ADateModification,
                                        TypeGenreIndividuAuteur AGenreModifiant,
                                        uint32_t ANumeroModifiant, uint32_t &ANumero) {
    TXiModificationCours &modifications = *BaseViVur()->XiModificationCours;
    // A zero number means the course has no modification yet. If course 12 already has row 40, row
    // 40 is rewritten and ANumero returns 40; otherwise a new row is created and its number
    // returned.
    const uint32_t existante = modifications.ModificationDuCours(ANumeroCours);
    // Starting from the existing row keeps any field not assigned below; a new row starts from the
    // table's defaults instead.
    TypeModificationCours m =
        existante ? modifications.GetExistant(existante) : modifications.Defaut();
    m.NumeroCours = ANumeroCours;
    m.OperationCours = AOperationCours;
    m.DateModification = ADateModification;
    m.GenreModifiant = AGenreModifiant;
    m.NumeroModifiant = ANumeroModifiant;
    if (existante) {
        modifications.Modifier(existante, m);
        ANumero = existante;
    } else {
        ANumero = modifications.Creer(m);
    }
}

void TServiceModificationCours::ModifierModifiant(uint32_t ANumeroModificationCours,
                                                  uint32_t ANumeroModifiant,
                                                  TypeGenreIndividuAuteur AGenreModifiant) {
    TXiModificationCours &modifications = *BaseViVur()->XiModificationCours;
    VerifierArticleModifiable(&modifications, ANumeroModificationCours);
    // Number and genre are written in the same change, so the row does not pass through a state
    // where the number would be read with the former genre.
    ModifierArticle(modifications, ANumeroModificationCours, [&](TypeModificationCours &M) {
        M.NumeroModifiant = ANumeroModifiant;
        M.GenreModifiant = AGenreModifiant;
    });
}

void TServiceModificationCours::SupprimerModifiant(uint32_t ANumeroModificationCours) {
    TXiModificationCours &modifications = *BaseViVur()->XiModificationCours;
    VerifierArticleModifiable(&modifications, ANumeroModificationCours);
    // Only the author's number is cleared. The genre, the operation and the date stay, and so does
    // the row.
    ModifierArticle(modifications, ANumeroModificationCours,
                    [](TypeModificationCours &M) { M.NumeroModifiant = 0; });
}

void TServiceModificationCours::Supprimer(uint32_t ANumeroModificationCours) {
    TXiModificationCours &modifications = *BaseViVur()->XiModificationCours;
    VerifierArticleSupprimable(&modifications, ANumeroModificationCours);
    modifications.Supprimer({ANumeroModificationCours});
}

// AElement is the method to run on each number, and APartiel collects the outcome in the form
// suited to the operation, modification or deletion.
TPtr<IResultat> TServiceModificationCours::SurTableau(
    void (TServiceModificationCours::*AElement)(uint32_t), std::span<const uint32_t> ANumeros,
    TypeOptionOperationTableau AOption, const TPtr<IEditionResultatOperationTableau> &APartiel) {
    std::unique_ptr<TGardeTransaction> garde;
    // The guard exists only when one failure must undo everything; with other options no common
    // transaction is opened here.
    if (AOption == OOT_AnnulerSiErreur)
        garde = std::make_unique<TGardeTransaction>(OuvrirTransaction(false));
    const TPtr<IResultat> r = ParcourirTableau([&](uint32_t n) { (this->*AElement)(n); }, ANumeros,
                                               AOption, APartiel, BaseViVur()->XiModificationCours);
    // Reached only if the walk did not throw. An exception from ParcourirTableau destroys the
    // guard unvalidated, and the elements already treated are not kept.
    if (garde) garde->Valider();
    return r;
}

TPtr<IResultat>
TServiceModificationCours::SupprimerModifiantTableau(std::span<const uint32_t> ANumeros,
                                                     TypeOptionOperationTableau AOption) {
    // Clearing the author changes rows without removing them, hence a modification result here,
    // where SupprimerTableau passes a deletion one.
    return SurTableau(&TServiceModificationCours::SupprimerModifiant, ANumeros, AOption,
                      CreerResultatModificationTableauPartielle(false));
}

TPtr<IResultat> TServiceModificationCours::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                            TypeOptionOperationTableau AOption) {
    return SurTableau(&TServiceModificationCours::Supprimer, ANumeros, AOption,
                      CreerResultatSuppressionTableauPartielle(false));
}
