#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/horaires/Recreation.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The recesses of the day, each at one place boundary.
#define TAV_METHODES_IServiceRecreation(METHODE)                                                   \
    METHODE(void, Creer, (CONST, QString, ALibelle), (ENTREE, uint32_t, APlace),                   \
            (ENTREE, bool, AActive), (ENTREE, TypeOrigineCreationRecre, AOrigineCreation),         \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroRecreation),                          \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierPlace, (ENTREE, uint32_t, ANumeroRecreation),                            \
            (ENTREE, uint32_t, APlace))                                                            \
    METHODE(void, ModifierActive, (ENTREE, uint32_t, ANumeroRecreation), (ENTREE, bool, AActive))  \
    METHODE(void, ModifierPlaceDePreexistante, (ENTREE, uint32_t, ANumeroRecreation),              \
            (ENTREE, uint32_t, APlace))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRecreation))                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRecreation),             \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRecreation, IInterface, "{8222CA45-A9AA-46D5-97AB-791839AE3D55}",
                      TAV_METHODES_IServiceRecreation)

// No operation opens a transaction: a recess that ModifierPlaceDePreexistante deletes to
// make room stays deleted when the final move fails.
class TServiceRecreation : public TServiceDizudo, public IServiceRecreation {
    TAV_INTERFACES(TServiceRecreation, TServiceDizudo, IServiceRecreation)
    TAV_CLASSE(TServiceRecreation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The fields are taken unchecked: the table refuses a place already taken.
    void Creer(const QString &ALibelle, uint32_t APlace, bool AActive,
               TypeOrigineCreationRecre AOrigineCreation, uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroRecreation, const QString &ALibelle) override;
    void ModifierPlace(uint32_t ANumeroRecreation, uint32_t APlace) override;
    void ModifierActive(uint32_t ANumeroRecreation, bool AActive) override;
    // A taken place makes the search go away from the middle of the day: the next free
    // place that way, else the first place that way whose recess may be deleted.
    void ModifierPlaceDePreexistante(uint32_t ANumeroRecreation, uint32_t APlace) override;
    void Supprimer(uint32_t ANumeroRecreation) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRecreation,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
