/*
 * Queues the weeks that source courses must hand over, then sends each record, cut to the weeks
 * asked for, to the service call that fits its kind.
 */
#include "services/substituts/InfosTransfertCours.h"

#include "services/substituts/ServiceSubstitutDirect.h"

#include <utility>

void TInfosTransfertCours::AjouterInfos(uint32_t ACours, TypeDomaine ADomaine, bool AAvecMemos,
                                        uint32_t AAutreCours) {
    if (ACours == 0 || ADomaine.EstVide()) return;
    FInfos.append({ACours, ADomaine, AAvecMemos, AAutreCours});
}

void TInfosTransfertCours::EffectuerTransfert(uint32_t ACible, TypeDomaine ADomaine) {
    // The list is emptied before the first transfer, so a second call carries nothing over again,
    // even after an exception.
    const QList<TInfo> infos = std::exchange(FInfos, {});
    for (const TInfo &i : infos) {
        const TypeDomaine semaines = i.Domaine * ADomaine;
        if (semaines.EstVide() || i.Cours == ACible) continue;
        if (i.AutreCours == 0)
            FService.TransfererInfosCours(i.Cours, ACible, semaines, i.AvecMemos);
        else
            FService.TransfererLienCours(i.Cours, i.AutreCours, ACible, semaines);
    }
}
