#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/OptionsImpressionService.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

struct IParametresImpressionRW;

// The documents whose service options are set: report cards, else mark statements.
enum TypeGenreImpression : uint8_t { GI_Bulletin, GI_Releve };
TAV_INFO_TYPE_ENUMERATION(TypeGenreImpression, u"GI_Bulletin", u"GI_Releve")

// OIS_Tout and the "at least one" options made exclusive, one of them present; the other
// options as they are.
TypeOptionsImpressionService OptionsNormalisees(const TypeOptionsImpressionService &AOptions);

// What report cards and mark statements print. Among the service options, "every service"
// and the "at least one" options exclude each other and one of them is always present: the
// options are made so before they are stored.
#define TAV_METHODES_IServiceParametresImpression(METHODE)                                         \
    METHODE(void, ModifierImprimerMoyenneGenerale, (ENTREE, bool, AValeur))                        \
    METHODE(void, ModifierAlarmeSurNombrePages, (ENTREE, bool, AAlarme))                           \
    METHODE(void, ModifierSeuilAlarmeSurNombrePages, (ENTREE, uint32_t, ASeuilAlarme))             \
    METHODE(void, ModifierOptionsImpressionService,                                                \
            (ENTREE, TypeGenreImpression, AGenreImpression),                                       \
            (ENTREE, TypeGenreImpressionService, AGenreImpressionService),                         \
            (CONST, TypeOptionsImpressionService, AOptions))
TAV_INTERFACE_DECRITE(IServiceParametresImpression, IInterface,
                      "{727B437A-A58C-48AF-BBF2-71E47DC552C1}",
                      TAV_METHODES_IServiceParametresImpression)

class TServiceParametresImpression : public TServiceDizudo, public IServiceParametresImpression {
    TAV_INTERFACES(TServiceParametresImpression, TServiceDizudo, IServiceParametresImpression)
    TAV_CLASSE(TServiceParametresImpression, TServiceDizudo)
public:
    TServiceParametresImpression(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierImprimerMoyenneGenerale(bool AValeur) override;
    void ModifierAlarmeSurNombrePages(bool AAlarme) override;
    void ModifierSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) override;
    void ModifierOptionsImpressionService(TypeGenreImpression AGenreImpression,
                                          TypeGenreImpressionService AGenreImpressionService,
                                          const TypeOptionsImpressionService &AOptions) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IParametresImpressionRW> FParametres;
};
