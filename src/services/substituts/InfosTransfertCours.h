#pragma once

#include "core/conteneurs/Domaine.h"

#include <QList>

#include <cstdint>

class TServiceSubstitutDirect;

// What hangs on courses that another course absorbs, carried over to it: each source is
// recorded with its weeks, then the transfer is carried out onto the absorbing course. A
// source without another course gives its cancellations, homework entries, labels, pupils'
// presences and (when asked) memos of those weeks; a source recorded with another course
// gives the weeks of its link with that course to its link with the absorbing course. The
// sources must still exist when the transfer is carried out: their rows go with them.
class TInfosTransfertCours {
public:
    explicit TInfosTransfertCours(TServiceSubstitutDirect &AService) : FService(AService) {}

    void AjouterInfos(uint32_t ACours, TypeDomaine ADomaine, bool AAvecMemos,
                      uint32_t AAutreCours = 0);
    // Each source's weeks cut to ADomaine; the records are emptied.
    void EffectuerTransfert(uint32_t ACible, TypeDomaine ADomaine);
    bool EstVide() const { return FInfos.isEmpty(); }

private:
    struct TInfo {
        uint32_t Cours;
        TypeDomaine Domaine;
        bool AvecMemos;
        uint32_t AutreCours;
    };
    TServiceSubstitutDirect &FService;
    QList<TInfo> FInfos;
};
