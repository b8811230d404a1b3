/*
 * Keeps the links between classes and parents, each link holding a kind, full delegate or deputy.
 * Single operations create a link, change its kind or delete it; the adding operations create what
 * is missing and leave existing links alone. The two replacing operations work from either the
 * class or the parent and share Remplacer, which compares the present rows with the wanted lists
 * and writes the differences. They reject overlapping lists first, because Remplacer relies on the
 * two being disjoint. Adding and replacing run in one transaction, while the array operations go
 * row by row.
 */
#include "services/classes/ServiceRelationClasseResponsable.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>

// Messages for the refusals of the two replacing operations. The code below refers to them by the
// group name joined to the resource name with an underscore, so renaming either part changes the
// identifier used there.
TAV_RESSOURCE(ServiceVuz_RelationClasseResponsable, RS_ResponsableDansLesDeuxListes,
              "Responsable présent dans les deux listes")
TAV_RESSOURCE(ServiceVuz_RelationClasseResponsable, RS_ClasseDansLesDeuxListes,
              "Classe présente dans les deux listes")

void TServiceRelationClasseResponsable::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationClasseResponsable;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClasseResponsable>();
    // This parameter carries a whole row, so it gets a serialiser built on the relation table
    // instead of a number link.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationClasseResponsable"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"ModifierGenreDelegue", "Supprimer"},
                       "ANumeroRelationClasseResponsable", relations);
    LierNumerosArticle(*info, {"ModifierGenreDelegueTableau", "SupprimerTableau"},
                       "ATableauRelationsClasseResponsable.Elements", relations);
    LierNumerosArticle(*info,
                       {"Creer", "AjouterResponsablesALaClasse", "ModifierResponsableDeLaClasse"},
                       "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info,
                       {"Creer", "AjouterClassesAuResponsable", "ModifierClasseDuResponsable"},
                       "ANumeroResponsable", base.XiResponsable);
    // The two lists hold numbers from the same table and appear in the same two methods, so one
    // loop links both.
    for (const char *p :
         {"ATableauResponsableTitulaire.Elements", "ATableauResponsableSuppleant.Elements"})
        LierNumerosArticle(*info, {"AjouterResponsablesALaClasse", "ModifierResponsableDeLaClasse"},
                           p, base.XiResponsable);
    LierNumerosArticle(*info, {"ModifierResponsableDeLaClasse"}, "AResponsableEnleve.Elements",
                       base.XiResponsable);
    for (const char *p : {"ATableauClasseTitulaire.Elements", "ATableauClasseSuppleant.Elements"})
        LierNumerosArticle(*info, {"AjouterClassesAuResponsable", "ModifierClasseDuResponsable"}, p,
                           base.XiClasse);
    LierNumerosArticle(*info, {"ModifierClasseDuResponsable"}, "AClasseEnleve.Elements",
                       base.XiClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationClasseResponsable::CreerSurModele(
    TypeRelationClasseResponsable &ARelationClasseResponsable, uint32_t &ANumeroCree) {
    // Cleared first, so that a refused model leaves 0 and not the caller's earlier value.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationClasseResponsable->Creer(ARelationClasseResponsable);
}

void TServiceRelationClasseResponsable::Creer(uint32_t ANumeroClasse, uint32_t ANumeroResponsable,
                                              TypeGenreDelegueClasseResponsable AGenreDelegue,
                                              uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    // Both checks precede any write, and their order decides which error the caller gets when both
    // numbers are wrong: the parent's.
    base.XiResponsable->VerifierExistence(ANumeroResponsable);
    base.XiClasse->VerifierExistence(ANumeroClasse);
    TXiRelationClasseResponsable &relations = *base.XiRelationClasseResponsable;
    // Begins with the table's defaults, so fields other than the three set below keep their
    // default values.
    TypeRelationClasseResponsable r = relations.Defaut();
    r.NumeroClasse = ANumeroClasse;
    r.NumeroResponsable = ANumeroResponsable;
    r.GenreDelegue = AGenreDelegue;
    ANumeroCree = relations.Creer(r);
}

void TServiceRelationClasseResponsable::ModifierGenreDelegue(
    uint32_t ANumeroRelationClasseResponsable, TypeGenreDelegueClasseResponsable AGenreDelegue) {
    TXiRelationClasseResponsable &relations = *BaseViVur()->XiRelationClasseResponsable;
    // The existence test must stay on the left: GetExistant is then called only for a row that is
    // there. The comparison avoids a write that would change nothing.
    if (!relations.Existe(ANumeroRelationClasseResponsable) ||
        relations.GetExistant(ANumeroRelationClasseResponsable).GenreDelegue == AGenreDelegue)
        return;
    ModifierArticle(relations, ANumeroRelationClasseResponsable,
                    [&](TypeRelationClasseResponsable &R) { R.GenreDelegue = AGenreDelegue; });
}

TPtr<IResultat> TServiceRelationClasseResponsable::ModifierGenreDelegueTableau(
    std::span<const uint32_t> ATableauRelationsClasseResponsable,
    TypeGenreDelegueClasseResponsable AGenreDelegue, TypeOptionOperationTableau AOption) {
    // A missing number counts as handled, not as an error, because ModifierGenreDelegue returns
    // quietly on it; no table is passed to the loop.
    return ParcourirTableau([&](uint32_t N) { ModifierGenreDelegue(N, AGenreDelegue); },
                            ATableauRelationsClasseResponsable, AOption,
                            CreerResultatModificationTableauPartielle(false), nullptr, false);
}

void TServiceRelationClasseResponsable::AjouterResponsablesALaClasse(
    uint32_t ANumeroClasse, std::span<const uint32_t> ATableauResponsableTitulaire,
    std::span<const uint32_t> ATableauResponsableSuppleant) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // The full delegates go first, which settles a parent named in both lists. With 5 as full
    // delegate and 5, 8 as deputies, 5 is created as full; on the second pass RelationDe finds
    // that link and skips it, and 8 becomes a deputy. The same test absorbs a number repeated
    // within one list.
    for (const auto &[liste, genre] : {std::pair{ATableauResponsableTitulaire, DCR_Titulaire},
                                       std::pair{ATableauResponsableSuppleant, DCR_Suppleant}})
        for (const uint32_t responsable : liste)
            if (base.XiRelationClasseResponsable->RelationDe(ANumeroClasse, responsable) == 0) {
                uint32_t cree = 0;
                Creer(ANumeroClasse, responsable, genre, cree);
            }
    // If one creation throws, for instance on an unknown parent, this is not reached and the links
    // made earlier in the loop are undone.
    transaction.Valider();
}

void TServiceRelationClasseResponsable::AjouterClassesAuResponsable(
    uint32_t ANumeroResponsable, std::span<const uint32_t> ATableauClasseTitulaire,
    std::span<const uint32_t> ATableauClasseSuppleant) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // Same order and same test as for a class's parents, with the sides exchanged: here the class
    // varies and the parent is fixed.
    for (const auto &[liste, genre] : {std::pair{ATableauClasseTitulaire, DCR_Titulaire},
                                       std::pair{ATableauClasseSuppleant, DCR_Suppleant}})
        for (const uint32_t classe : liste)
            if (base.XiRelationClasseResponsable->RelationDe(classe, ANumeroResponsable) == 0) {
                uint32_t cree = 0;
                Creer(classe, ANumeroResponsable, genre, cree);
            }
    transaction.Valider();
}

// Brings the rows of one fixed side to the wanted state with few writes. Say the rows are 5 full,
// 6 deputy and 7 full, and the wanted lists are 6, 9 as full and 5 as deputy. Then 5 becomes a
// deputy, 6 becomes full, 7 is deleted and 9 is created as full; AEnleves receives 7. Kept links
// keep their row and its number.
void TServiceRelationClasseResponsable::Remplacer(
    const TCardinalDynArray &ARelations,
    const std::function<uint32_t(const TypeRelationClasseResponsable &)> &AAutre,
    std::span<const uint32_t> ATitulaires, std::span<const uint32_t> ASuppleants,
    const std::function<void(uint32_t, TypeGenreDelegueClasseResponsable)> &ACreer,
    TCardinalDynArray &AEnleves) {
    TBaseViVur &base = *BaseViVur();
    // Working copies, consumed by the loop: a number is taken out once its row has been dealt
    // with. As sets they also merge repeats in the lists.
    TypeEnsembleCardinal titulaires(ATitulaires), suppleants(ASuppleants), enleves;
    TGardeTransaction transaction(base);
    for (const uint32_t relation : ARelations) {
        // Held by value, so it stays usable while the row itself is modified or deleted below.
        const TypeRelationClasseResponsable r =
            base.XiRelationClasseResponsable->GetExistant(relation);
        const uint32_t autre = AAutre(r);
        // A row already of the wanted kind is left unwritten. The full list is tested first, but
        // the callers guarantee that a number is in one list at most.
        if (titulaires.Contains(autre)) {
            if (r.GenreDelegue == DCR_Suppleant) ModifierGenreDelegue(relation, DCR_Titulaire);
        } else if (suppleants.Contains(autre)) {
            if (r.GenreDelegue == DCR_Titulaire) ModifierGenreDelegue(relation, DCR_Suppleant);
        } else {
            // The other side's number is noted, not the relation's, since the caller wants to know
            // which parents or classes were unlinked.
            enleves.Add(autre);
            Supprimer(relation);
            continue;
        }
        // The number is in one of the two sets, so one of these calls finds nothing to take out.
        // Without them a kept link would be created a second time after the loop.
        titulaires.Remove(autre);
        suppleants.Remove(autre);
    }
    // What remains had no row. Creation comes last, through the caller's function, which knows
    // which side is fixed.
    for (const uint32_t t : titulaires) ACreer(t, DCR_Titulaire);
    for (const uint32_t s : suppleants) ACreer(s, DCR_Suppleant);
    transaction.Valider();
    // Filled after validation. Both callers empty it at the start, so a failure leaves an empty
    // list and not removals that were undone.
    AEnleves = enleves.Items();
}

namespace {
// True as soon as one number of B is also in A; false if either is empty. The set avoids scanning
// A again for each number of B.
bool SeRecoupent(std::span<const uint32_t> A, std::span<const uint32_t> B) {
    const TypeEnsembleCardinal a(A);
    return std::any_of(B.begin(), B.end(), [&](uint32_t N) { return a.Contains(N); });
}
} // namespace

void TServiceRelationClasseResponsable::ModifierResponsableDeLaClasse(
    uint32_t ANumeroClasse, std::span<const uint32_t> ATableauResponsableTitulaire,
    std::span<const uint32_t> ATableauResponsableSuppleant, TCardinalDynArray &AResponsableEnleve) {
    // Emptied before the check, so even a refusal leaves no old numbers in the output.
    AResponsableEnleve.clear();
    // Listed twice, the parent's kind would hang on the order of the writes.
    if (SeRecoupent(ATableauResponsableTitulaire, ATableauResponsableSuppleant))
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(
            ServiceVuz_RelationClasseResponsable_RS_ResponsableDansLesDeuxListes));
    // Fixes the class: the rows are its own, the other side is the parent, and new links go
    // through Creer, which checks that both exist. Two empty lists delete all the class's
    // delegates.
    Remplacer(
        BaseViVur()->XiRelationClasseResponsable->RelationsDeLaClasse(ANumeroClasse),
        [](const TypeRelationClasseResponsable &R) { return R.NumeroResponsable; },
        ATableauResponsableTitulaire, ATableauResponsableSuppleant,
        [&](uint32_t AResponsable, TypeGenreDelegueClasseResponsable AGenre) {
            uint32_t cree = 0;
            Creer(ANumeroClasse, AResponsable, AGenre, cree);
        },
        AResponsableEnleve);
}

void TServiceRelationClasseResponsable::ModifierClasseDuResponsable(
    uint32_t ANumeroResponsable, std::span<const uint32_t> ATableauClasseTitulaire,
    std::span<const uint32_t> ATableauClasseSuppleant, TCardinalDynArray &AClasseEnleve) {
    AClasseEnleve.clear();
    // Same refusal as for a class's parents, made before Remplacer opens its transaction.
    if (SeRecoupent(ATableauClasseTitulaire, ATableauClasseSuppleant))
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(
            ServiceVuz_RelationClasseResponsable_RS_ClasseDansLesDeuxListes));
    // Fixes the parent: the lambdas exchange the roles, reading the class from a row and creating
    // the link with the class as the varying number.
    Remplacer(
        BaseViVur()->XiRelationClasseResponsable->RelationsDuResponsable(ANumeroResponsable),
        [](const TypeRelationClasseResponsable &R) { return R.NumeroClasse; },
        ATableauClasseTitulaire, ATableauClasseSuppleant,
        [&](uint32_t AClasse, TypeGenreDelegueClasseResponsable AGenre) {
            uint32_t cree = 0;
            Creer(AClasse, ANumeroResponsable, AGenre, cree);
        },
        AClasseEnleve);
}

void TServiceRelationClasseResponsable::Supprimer(uint32_t ANumeroRelationClasseResponsable) {
    TBaseViVur &base = *BaseViVur();
    // Has its own guard for direct calls. From Remplacer it opens inside the guard already held
    // there.
    TGardeTransaction transaction(base);
    base.XiRelationClasseResponsable->Supprimer({ANumeroRelationClasseResponsable});
    transaction.Valider();
}

TPtr<IResultat> TServiceRelationClasseResponsable::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsClasseResponsable,
    TypeOptionOperationTableau AOption) {
    // The rows go one at a time through Supprimer, with a guard for each and none around the loop.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelationsClasseResponsable,
                            AOption, CreerResultatSuppressionTableauPartielle(false), nullptr,
                            false);
}
