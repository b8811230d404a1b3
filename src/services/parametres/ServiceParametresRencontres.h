/*
 * Declares the service that changes the settings of parent-teacher meetings, one setting per call.
 * The macro TAV_METHODES_IServiceParametresRencontres lists the operations with the mode and type
 * of their arguments. TAV_INTERFACE_DECRITE takes that list to describe the interface, and the
 * class overrides the same operations. Both operations take first the side they aim at, so parents
 * and teachers share one service and one settings object.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/VoeuRencontre.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// A forward declaration is enough for the pointer held below; a source file that calls through it
// must include the full definition.
struct IParametresRencontresRW;

// Whose meeting settings an operation changes.
enum class TypeParametresRencontre : uint8_t { Parent, Professeur };
// The texts follow the order of the enumerators, so a new value goes to the same place in both.
TAV_INFO_TYPE_ENUMERATION(TypeParametresRencontre, u"Parent", u"Professeur")

// The settings of parent-teacher meetings, for parents or for teachers.
#define TAV_METHODES_IServiceParametresRencontres(METHODE)                                         \
    METHODE(void, ModifierAutoriserPasDeRencontre,                                                 \
            (ENTREE, TypeParametresRencontre, ATypeRencontre), (ENTREE, bool, AAutoriser))         \
    METHODE(void, ModifierLegendePourVoeu, (ENTREE, TypeParametresRencontre, ATypeRencontre),      \
            (ENTREE, TypeVoeuRencontre, AVoeuRencontre), (CONST, QString, ALegende))
TAV_INTERFACE_DECRITE(IServiceParametresRencontres, IInterface,
                      "{1A4A0368-BD53-4717-B0EE-99430773E375}",
                      TAV_METHODES_IServiceParametresRencontres)

class TServiceParametresRencontres : public TServiceDizudo, public IServiceParametresRencontres {
    TAV_INTERFACES(TServiceParametresRencontres, TServiceDizudo, IServiceParametresRencontres)
    TAV_CLASSE(TServiceParametresRencontres, TServiceDizudo)
public:
    TServiceParametresRencontres(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierAutoriserPasDeRencontre(TypeParametresRencontre ATypeRencontre,
                                         bool AAutoriser) override;
    void ModifierLegendePourVoeu(TypeParametresRencontre ATypeRencontre,
                                 TypeVoeuRencontre AVoeuRencontre,
                                 const QString &ALegende) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IParametresRencontresRW> FParametres;
};
