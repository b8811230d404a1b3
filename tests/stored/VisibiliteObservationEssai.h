#pragma once

// The observation service's roll-call visibility in a test base: each call is noted, and a
// refusal is what the test sets.

#include "stored/contrats/VisibiliteObservation.h"

#include "school/BaseEcoleEssai.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>
#include <utility>

class TVisibiliteObservationEssai : public TObjetInterfacable, public IVisibiliteObservation {
    TAV_INTERFACES(TVisibiliteObservationEssai, TObjetInterfacable, IVisibiliteObservation)
public:
    TVisibiliteObservationEssai() : TObjetInterfacable(true) {}
    QList<std::pair<uint32_t, TypeGenresIndividuAuteur>> Appels;
    bool Refuser = false;

    void RendreVisibleSurFeuilleDAppel(uint32_t AObservation,
                                       const TypeGenresIndividuAuteur &AGenres) override {
        Appels.append({AObservation, AGenres});
        if (Refuser) throw Exception(QStringLiteral("Refusé"));
    }
};

// Made and put into ABase's extensions; the base keeps it.
inline TVisibiliteObservationEssai *DeclarerVisibiliteObservationEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TVisibiliteObservationEssai> service = Creer<TVisibiliteObservationEssai>();
    ABase.DictionnaireExtensions().AjouterExtension(IVisibiliteObservation::IID,
                                                    TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}
