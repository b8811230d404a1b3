/*
 * Edits the rooms of the school base and the links that put rooms into groups. A group is itself a
 * room row with several occurrences, so its members' occurrences must fit within its own count,
 * and a change of site goes down to them. Operations that touch several rows open a transaction
 * guard before the first write and validate it last, so an exception on the way never reaches the
 * validation. Linking and unlinking also go through the availability service, since a member room
 * follows its group's availability.
 */
#include "services/salles/ServiceSalle.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ResultatsBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_Salle, RS_SuppressionIndisponible,
              "La suppression d'une salle n'est pas disponible ici")

namespace {

// Being noreturn, it ends the calling check by itself: nothing after a refused condition runs.
[[noreturn]] void RefuserModification() {
    throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
}

} // namespace

// The local proxy keeps this service callable from inside the process only.
void TServiceSalle::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSalle::IID));
}

void TServiceSalle::ModifierNom(uint32_t ANumeroSalle, const QString &ANom) {
    TXiSalle &salles = *BaseViVur()->XiSalle;
    VerifierArticleModifiable(&salles, ANumeroSalle);
    ModifierArticle(salles, ANumeroSalle, [&](TypeSalle &S) { S.Nom = ANom; });
}

// The number is not looked at: 0, an unknown room and an existing one all get the same refusal.
void TServiceSalle::Supprimer(uint32_t) {
    throw Exception(ChargerChaineRessourceTraduite(ServiceVuz_Salle_RS_SuppressionIndisponible));
}

void TServiceSalle::Creer(const QString &ANom, uint32_t &ANumeroCree) {
    TXiSalle &salles = *BaseViVur()->XiSalle;
    // Zeroed first, so a creation refused by the table leaves 0 and not the caller's old value.
    ANumeroCree = 0;
    TypeSalle s = salles.Defaut();
    s.Nom = ANom;
    ANumeroCree = salles.Creer(s);
}

void TServiceSalle::ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) {
    TBaseViVur &base = *BaseViVur();
    TXiSalle &salles = *base.XiSalle;
    const TXiRelationSalles &relations = *base.XiRelationSalles;
    // Accepts 1 to 100. Tested before the row is read, so a bad count is refused whatever the
    // room.
    if (ANombreDOccurences <= 0 || ANombreDOccurences > 100) RefuserModification();
    VerifierArticleModifiable(&salles, ANumeroSalle);
    const int32_t avant = salles.GetExistant(ANumeroSalle).NombreDOccurences;
    TGardeTransaction transaction(base);
    // An equal value skips these checks but still goes through the write below.
    if (ANombreDOccurences != avant) {
        // Stays 0 for a room without members, which makes the next test pass.
        int32_t membres = 0;
        for (const uint32_t r : relations.RelationsDuGroupe(ANumeroSalle))
            membres += salles.GetNombreDOccurences(relations.GetExistant(r).NumeroSalle);
        // With members of 2 and 3 occurrences the sum is 5: a group may go down to 5 but not to 4.
        // A count of 1 is refused as soon as there is a member, because a room of one occurrence
        // is no group.
        if (membres > ANombreDOccurences || (ANombreDOccurences == 1 && membres >= 1))
            RefuserModification();
        const uint32_t groupe = relations.GetGroupeDeSalle(ANumeroSalle);
        // A member of one occurrence cannot grow while linked; it has to get its count before it
        // enters the group.
        if (avant == 1 && groupe != 0) RefuserModification();
        if (ANombreDOccurences < avant &&
            !base.XiRelationCoursRessource
                 ->RelationsDeRessource(ANumeroSalle, TypeGenreRessource::Salle)
                 .isEmpty())
            RefuserModification();
        if (ANombreDOccurences > avant && groupe != 0) {
            int32_t freres = 0;
            for (const uint32_t r : relations.RelationsDuGroupe(groupe))
                freres += salles.GetNombreDOccurences(relations.GetExistant(r).NumeroSalle);
            // The sum already includes this room, so its old count is taken out and the new one
            // put in. In a group of 10 whose members total 7, a member going from 2 to 5 gives 10
            // and passes; 6 gives 11 and is refused.
            if (freres - avant + ANombreDOccurences > salles.GetNombreDOccurences(groupe))
                RefuserModification();
        }
    }
    ModifierArticle(salles, ANumeroSalle,
                    [&](TypeSalle &S) { S.NombreDOccurences = ANombreDOccurences; });
    transaction.Valider();
}

void TServiceSalle::ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) {
    TBaseViVur &base = *BaseViVur();
    // The row returned is dropped: the call only serves to have the table look the site up. 0
    // means no site and skips it.
    if (ANumeroSite != 0) base.XiSite->GetExistant(ANumeroSite);
    TXiSalle &salles = *base.XiSalle;
    VerifierArticleModifiable(&salles, ANumeroSalle);
    // Each recursive call opens its own guard inside this one, so the whole tree of members is
    // written before the outermost validation.
    TGardeTransaction transaction(base);
    ModifierArticle(salles, ANumeroSalle, [&](TypeSalle &S) { S.NumeroSite = ANumeroSite; });
    // Each member group carries the site down to its own members.
    if (salles.GetNombreDOccurences(ANumeroSalle) > 1)
        for (const uint32_t r : base.XiRelationSalles->RelationsDuGroupe(ANumeroSalle))
            ModifierSite(base.XiRelationSalles->GetExistant(r).NumeroSalle, ANumeroSite);
    transaction.Valider();
}

void TServiceRelationSalles::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationSalles::IID));
}

void TServiceRelationSalles::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle,
                                   uint32_t APriorite, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    TGardeTransaction transaction(base);
    TXiRelationSalles &relations = *base.XiRelationSalles;
    TypeRelationSalles r = relations.Defaut();
    r.NumeroGroupe = ANumeroGroupe;
    r.NumeroSalle = ANumeroSalle;
    r.PrioriteSalle = APriorite;
    const uint32_t cree = relations.Creer(r);
    // Availabilities the room had before the link are removed in the same transaction, as the
    // group's now stand for it.
    const TCardinalDynArray dispos =
        base.XiDisponibilite->NumerosDisponibilitesDeArticle(ANumeroSalle, GA_Salle);
    if (!dispos.isEmpty())
        DonnerService<IServiceDisponibilite>(base)->SupprimerTableau(dispos, OOT_AnnulerSiErreur);
    transaction.Valider();
    // Given out only after the validation, so a failure at any step leaves the caller with 0.
    ANumeroCree = cree;
}

void TServiceRelationSalles::Supprimer(uint32_t ANumeroRelation) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationSalles &relations = *base.XiRelationSalles;
    // Held by value, because the group and room numbers are needed while the link itself is being
    // deleted.
    const TypeRelationSalles r = relations.GetExistant(ANumeroRelation);
    TGardeTransaction transaction(base);
    // The group is the source and the leaving room the target. The copy is made while the link
    // still exists, and both belong to one transaction.
    DonnerService<IServiceDisponibilite>(base)->CopierArticle(GA_Salle, r.NumeroGroupe,
                                                              r.NumeroSalle, OOT_ContinuerSiErreur);
    relations.Supprimer(TCardinalDynArray{ANumeroRelation});
    transaction.Valider();
}
