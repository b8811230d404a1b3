#pragma once

// The meeting services of the product over a test base: the direct service, the relation
// and session services and the meetings API, the API registered in the base's extensions as
// the registry does, so that the meeting solver reaches it. With ASansProfSalle the test
// gives its own teacher-room service.

#include "services/rencontres/APIRencontre.h"
#include "services/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/rencontres/ServiceRelationClasseSessionRencontre.h"
#include "services/rencontres/ServiceRelationRencontreMatiere.h"
#include "services/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/rencontres/ServiceRelationSessionRencontreProfSalle.h"
#include "services/rencontres/ServiceRencontreDirect.h"
#include "services/rencontres/ServiceSessionRencontre.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

// A subject of that code and label.
inline uint32_t MatiereEssai(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Libelle = ACode;
    m.Code = ACode;
    return ABase.XiMatiere->Creer(m);
}

struct TServicesRencontresEssai {
    TBaseEcoleEssai &Base;
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRencontreDirect> Direct;
    TPtr<IServiceRencontre> Api;

    explicit TServicesRencontresEssai(TBaseEcoleEssai &ABase, bool ASansProfSalle = false)
        : Base(ABase) {
        Base.SetListeProxies(&Liste);
        ::Creer<TServiceDisponibiliteRencontre>(&Liste, &Base);
        ::Creer<TServiceRelationClasseSessionRencontre>(&Liste, &Base);
        ::Creer<TServiceRelationRencontreMatiere>(&Liste, &Base);
        ::Creer<TServiceRelationRencontreResponsable>(&Liste, &Base);
        if (!ASansProfSalle) ::Creer<TServiceRelationSessionRencontreProfSalle>(&Liste, &Base);
        ::Creer<TServiceSessionRencontre>(&Liste, &Base);
        ::Creer<TServiceRencontreDirect>(&Liste, &Base);
        ::Creer<TAPIRencontre>(&Liste, &Base);
        Direct = Liste.GetService<IServiceRencontreDirect>();
        Api = Liste.GetService<IServiceRencontre>();
        Base.DictionnaireExtensions().AjouterExtension(IServiceRencontre::IID,
                                                       TPtr<IInterface>(Api.get()));
    }
    ~TServicesRencontresEssai() {
        Base.DictionnaireExtensions().SupprimerExtension(IServiceRencontre::IID);
        Api.reset();
        Direct.reset();
        Liste.Vider();
        Base.SetListeProxies(nullptr);
    }
    TServicesRencontresEssai(const TServicesRencontresEssai &) = delete;
    TServicesRencontresEssai &operator=(const TServicesRencontresEssai &) = delete;
};
