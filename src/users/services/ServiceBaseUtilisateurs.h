#pragma once

#include "core/services/InterfaceDecrite.h"
#include "school/types/OptionsGenerationMotDePasse.h"
#include "services/socle/ServiceBase.h"

#include <cstdint>
#include <initializer_list>

class TBaseXiUTI;
class TXiClientServeur_;

// What every users-base service stands on: the users base it changes (not owned). Each
// concrete service publishes one generic proxy of its interface (DefinirProxies).
class TServiceBaseUtilisateurs : public TServiceBaseTransactionnel {
    TAV_CLASSE(TServiceBaseUtilisateurs, TServiceBaseTransactionnel)
public:
    // Raises EInvalidCast for a base that is not a users base.
    TServiceBaseUtilisateurs(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    TBaseXiUTI *BaseUTI() const { return FBaseUTI; }

protected:
    // Every kind of client, no asynchronous call, the default format.
    template <class I> void PublierInterface(const TPtr<IInfoServiceInvocable> &AInfo);
    // A number parameter of an operation and the table its numbers name (".Elements" for
    // the elements of an array), so that a peer's numbers cross as the rows' identifiers.
    struct TParametreNumero {
        const char *Methode;
        const char *Parametre;
        TXiClientServeur_ *Table;
    };
    // AAsynchrone: the proxy takes asynchronous calls.
    void Publier(const TPtr<IInfoServiceInvocable> &AInfo,
                 std::initializer_list<TParametreNumero> ANumeros, bool AAsynchrone = false);

private:
    TBaseXiUTI *FBaseUTI;
};

#define TAV_METHODES_IServiceParametresSaisieMotsDePasse(METHODE)                                  \
    METHODE(void, ModifierOptionsGenerationMotDePasse,                                             \
            (ENTREE, TypeOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse))               \
    METHODE(void, ModifierTailleMinMotDePasse, (ENTREE, int32_t, ATailleMinMotDePasse))
TAV_INTERFACE_DECRITE(IServiceParametresSaisieMotsDePasse, IInterface,
                      "{C8B2E4A6-1D3F-4E57-8A9B-0C1D2E3F4A5B}",
                      TAV_METHODES_IServiceParametresSaisieMotsDePasse)

// Changes the password rules of the users base, each change in a transaction of its own and
// announced with both rules as they stand after it. No bound is checked here: the rules
// apply where passwords are typed and made.
class TServiceUTIParametresSaisieMotsDePasse : public TServiceBaseUtilisateurs,
                                               public IServiceParametresSaisieMotsDePasse {
    TAV_INTERFACES(TServiceUTIParametresSaisieMotsDePasse, TServiceBaseUtilisateurs,
                   IServiceParametresSaisieMotsDePasse)
    TAV_CLASSE(TServiceUTIParametresSaisieMotsDePasse, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    void ModifierOptionsGenerationMotDePasse(
        TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) override;
    void ModifierTailleMinMotDePasse(int32_t ATailleMinMotDePasse) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void Modifier(F AChanger);
};
