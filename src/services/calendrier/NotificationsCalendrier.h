#pragma once

#include "services/contrats/ServicesAutourDesCalendriers.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InvocateurMultiple.h"

#include <cstdint>
#include <span>

class TBaseXi;

// The period and calendar listeners of a base, reached through its store's invokers: nothing
// is told when the base has none.
void NotifierApresModificationPeriodes(TBaseXi &ABase);
// The caches rebuild everything they hold of the base.
void NotifierApresChamboulementBase(TBaseXi &ABase);
void NotifierModificationCalendrier(TBaseXi &ABase, uint32_t ACalendrier,
                                    TypeNotifieurDiffusionModificationCalendrier AOperation);
// Nothing for an empty list.
void NotifierModificationCalendriers(TBaseXi &ABase, std::span<const uint32_t> ACalendriers,
                                     TypeNotifieurDiffusionModificationCalendrier AOperation);

// Holds both listeners' invokers suspended for its life (a counter: holds nest), given back on
// every way out.
class TInhibitionNotificationsCalendrier {
public:
    explicit TInhibitionNotificationsCalendrier(TBaseXi &ABase);
    TInhibitionNotificationsCalendrier(const TInhibitionNotificationsCalendrier &) = delete;
    TInhibitionNotificationsCalendrier &
    operator=(const TInhibitionNotificationsCalendrier &) = delete;
    ~TInhibitionNotificationsCalendrier();

private:
    TPtr<IInvocateurMultiple<IInterface>> FCache;
    TPtr<IInvocateurMultiple<IInterface>> FCalendrier;
};
