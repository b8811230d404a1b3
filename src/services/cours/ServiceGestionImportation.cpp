/*
 * Clears out rows that nothing uses any more once an import has worked on the base. The base's own
 * purge runs first, then four scans go through progression folders, course contents, work to do
 * and medical files. Each scan picks its candidates and hands them one by one to the service that
 * owns them, through SupprimerOrphelin, which absorbs ordinary failures. No transaction surrounds
 * the scans, so what one deletion achieved does not depend on the next.
 */
#include "services/cours/ServiceGestionImportation.h"

#include "services/contrats/ServicesAutourDesCours.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Eleve.h"
#include "school/eleves/DossierMedical.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <functional>

namespace {

// One orphan's deletion: what it raises is dropped, the row stays and the scan goes on.
void SupprimerOrphelin(const std::function<void()> &ASuppression) {
    try {
        ASuppression();
    } catch (const Exception &e) {
        // A grave exception goes up and ends the whole clean-up, including the scans not yet
        // started. Exceptions of types other than Exception are not caught here either.
        if (e.EstGraveNePasIgnorer()) throw;
    }
}

} // namespace

void TServiceGestionImportation::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceGestionImportation>(), TypesClientsServicesMetier, false));
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
    TBaseViVur &b = *BaseViVur();
    b.PurgerArticlesNonReferences();

    TXiDossierProgression &dossiers = *b.XiDossierProgression;
    for (uint32_t d : dossiers.TousLesNumeros()) {
        // The numbers were listed before any deletion, so a folder may have gone by the time its
        // turn comes; Existe has to be asked before GetExistant. A folder with an Ordre other than
        // 0 is kept.
        if (!dossiers.Existe(d) || dossiers.GetExistant(d).Ordre != 0) continue;
        // A folder that is the child in a relation still hangs under another one and is kept. Only
        // Ordre 0 together with link 0 leads to a deletion.
        if (b.XiRelationDossierProgression->NumeroDeLienDuFils(d) != 0) continue;
        SupprimerOrphelin(
            [&] { DonnerService<IServiceDossierProgression>(b)->Supprimer(d, true, true); });
    }

    // References coming from these two relation tables do not protect a row: a content or a piece
    // of work is kept only when some other table refers to it.
    const QList<TClass> elements = {b.XiRelationCahierDeTexteElement->ClasseTable(),
                                    b.XiRelationDossierProgressionElement->ClasseTable()};
    for (uint32_t c : b.XiContenuDeCours->TousLesNumeros()) {
        if (!b.XiContenuDeCours->Existe(c) ||
            b.XiContenuDeCours->Referencements().EstReferenceHorsTables(c, elements))
            continue;
        // The service takes a list, but each content is sent alone, so that one refusal does not
        // hold back the others.
        SupprimerOrphelin([&] {
            const uint32_t un[] = {c};
            DonnerService<IServiceContenuDeCours>(b)->Supprimer(un, false);
        });
    }
    for (uint32_t t : b.XiTravailAFaire->TousLesNumeros()) {
        if (!b.XiTravailAFaire->Existe(t) ||
            b.XiTravailAFaire->Referencements().EstReferenceHorsTables(t, elements))
            continue;
        SupprimerOrphelin([&] {
            const uint32_t un[] = {t};
            DonnerService<IServiceTravailAFaire>(b)->Supprimer(un, false);
        });
    }
    const QList<TClass> eleves = {b.XiEleve->ClasseTable()};
    for (uint32_t m : b.XiDossierMedical->TousLesNumeros()) {
        if (!b.XiDossierMedical->Existe(m) ||
            b.XiDossierMedical->Referencements().EstReferenceHorsTables(m, eleves))
            continue;
        SupprimerOrphelin([&] { DonnerService<IServiceDossierMedical>(b)->Supprimer(m); });
    }
}
