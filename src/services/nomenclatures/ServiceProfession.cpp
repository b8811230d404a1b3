/*
 * Creates professions and deletes them together with what refers to them. Creation passes through
 * the label helper of the base class. Deletion looks up the dependent rows in their tables, has
 * the services of those tables delete or rewrite them, then removes the profession itself.
 */
#include "services/nomenclatures/ServiceProfession.h"

#include "verify/contrats/ServiceResponsable.h"

#include "services/contrats/ServiceResponsableGEP.h"
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Responsable.h"
#include "school/familles/ResponsableGEP.h"
#include "school/stages/RelationProfessionSituation.h"

#include "data/base/ServicesBase.h"

void TServiceProfession::DefinirProxies() {
    PublierNomenclature("AProfession", "ANumeroProfession");
}

void TServiceProfession::Creer(const QString &ALibelleLong, const QString &ACodeSconet,
                               uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // The empty middle argument is the short label; a code passed in second place would still
    // compile and land there.
    ANumeroCree = CreerLibelles(ALibelleLong, {}, ACodeSconet);
}

void TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
    TBaseViVur &base = *BaseViVur();
    base.XiProfession->VerifierExistence(ANumeroProfession);
    // Opened here because the pair service opens none: an error in a later step also undoes the
    // pairs already deleted.
    TGardeTransaction transaction(base);
    DonnerService<IServiceRelationProfessionSituation>(base)->SupprimerTableau(
        base.XiRelationProfessionSituation->RelationsDeProfession(ANumeroProfession),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceResponsable>(base)->ModifierProfessionTableau(
        base.XiResponsable->ResponsablesDeProfession(ANumeroProfession), 0, OOT_AnnulerSiErreur);
    DonnerService<IServiceResponsableGEP>(base)->ModifierProfessionTableau(
        base.XiResponsableGEP->ResponsablesDeProfession(ANumeroProfession), 0, OOT_AnnulerSiErreur);
    base.XiProfession->Supprimer({ANumeroProfession});
    transaction.Valider();
}
