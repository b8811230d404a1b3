/*
 * Declares the service for the automatic-backup settings, which exist twice, for a networked
 * installation and for a single seat. The caller names the block with the first argument of each
 * operation, and Bloc turns it into one of the two pointers received at construction. There is an
 * operation for each single value and one that sets the five together; the latter relies on the
 * transactional parent class. The operation list and the overrides must keep the same signatures.
 */
#pragma once

#include "services/socle/ServiceBase.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Both blocks are used through this one interface, which is why a single flag is enough to tell
// them apart.
struct IParametresSauvegardeRW;

// The automatic-backup settings of the base: ADodudadiv chooses the single seat's block,
// else the networked installation's. ModifierParametres writes the five values in one
// transaction: none of them stays when one is refused.
#define TAV_METHODES_IServiceSauvegarde(METHODE)                                                   \
    METHODE(void, ModifierSauvegardeActive, (ENTREE, bool, ADodudadiv),                            \
            (ENTREE, bool, ASauvegardeActive))                                                     \
    METHODE(void, ModifierFrequenceSauvegarde, (ENTREE, bool, ADodudadiv),                         \
            (ENTREE, int32_t, AFrequenceSauvegarde))                                               \
    METHODE(void, ModifierRepertoireSauvegarde, (ENTREE, bool, ADodudadiv),                        \
            (CONST, QString, ARepertoireSauvegarde))                                               \
    METHODE(void, ModifierCompteurDerniereSauvegarde, (ENTREE, bool, ADodudadiv),                  \
            (ENTREE, int32_t, ACompteurDerniereSauvegarde))                                        \
    METHODE(void, ModifierDateDerniereSauvegarde, (ENTREE, bool, ADodudadiv),                      \
            (CONST, double, ADateDerniereSauvegarde))                                              \
    METHODE(                                                                                       \
        void, ModifierParametres, (ENTREE, bool, ADodudadiv), (ENTREE, bool, ASauvegardeActive),   \
        (ENTREE, int32_t, AFrequenceSauvegarde), (CONST, QString, ARepertoireSauvegarde),          \
        (ENTREE, int32_t, ACompteurDerniereSauvegarde), (CONST, double, ADateDerniereSauvegarde))
TAV_INTERFACE_DECRITE(IServiceSauvegarde, IInterface, "{8E3C5A41-6D2B-4F7E-9A15-C4B07D29E863}",
                      TAV_METHODES_IServiceSauvegarde)

class TServiceSauvegarde : public TServiceBaseTransactionnel, public IServiceSauvegarde {
    TAV_INTERFACES(TServiceSauvegarde, TServiceBaseTransactionnel, IServiceSauvegarde)
    TAV_CLASSE(TServiceSauvegarde, TServiceBaseTransactionnel)
public:
    // The blocks belong to the base.
    TServiceSauvegarde(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase,
                       TPtr<IParametresSauvegardeRW> AReseau,
                       TPtr<IParametresSauvegardeRW> AMonoposte);

    // Changes this one value in the chosen block; the other block is not touched, as with the
    // operations that follow.
    void ModifierSauvegardeActive(bool ADodudadiv, bool ASauvegardeActive) override;
    void ModifierFrequenceSauvegarde(bool ADodudadiv, int32_t AFrequenceSauvegarde) override;
    void ModifierRepertoireSauvegarde(bool ADodudadiv,
                                      const QString &ARepertoireSauvegarde) override;
    // The counter is set to the value given, not increased by it.
    void ModifierCompteurDerniereSauvegarde(bool ADodudadiv,
                                            int32_t ACompteurDerniereSauvegarde) override;
    // The date is a const double & because the list gives it the mode CONST; a plain double here
    // would no longer override the interface's method.
    void ModifierDateDerniereSauvegarde(bool ADodudadiv,
                                        const double &ADateDerniereSauvegarde) override;
    // To be preferred over five separate calls when the values belong together, since separate
    // calls could leave the first ones changed if a later one failed. The arguments after
    // ADodudadiv follow the order in which they are written.
    void ModifierParametres(bool ADodudadiv, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                            const QString &ARepertoireSauvegarde,
                            int32_t ACompteurDerniereSauvegarde,
                            const double &ADateDerniereSauvegarde) override;

protected:
    void DefinirProxies() override;

private:
    // Returns a reference into a block that the service does not own, and can be const because
    // only the block is changed, not the service.
    IParametresSauvegardeRW &Bloc(bool ADodudadiv) const;

    // Declared in the order in which the constructor initialises them: the networked block, then
    // the single seat's.
    TPtr<IParametresSauvegardeRW> FReseau, FMonoposte;
};
