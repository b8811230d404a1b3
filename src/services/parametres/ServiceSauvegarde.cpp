/*
 * Writes the automatic-backup settings into one of two blocks, chosen at each call by ADodudadiv.
 * Bloc makes that choice for the single-value operations, so they differ only in the setter they
 * call. ModifierParametres changes all five values by calling those operations in turn inside a
 * transaction, which it validates at the end.
 */
#include "services/parametres/ServiceSauvegarde.h"

#include "school/parametres/ParametresCPSauvegarde.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// The two pointers have the same type, so the compiler cannot catch a swap: the networked block
// comes first, the single seat's second.
TServiceSauvegarde::TServiceSauvegarde(TListeProxiesServicesInvocables *AListeProxies,
                                       TBaseXi *ABase, TPtr<IParametresSauvegardeRW> AReseau,
                                       TPtr<IParametresSauvegardeRW> AMonoposte)
    : TServiceBaseTransactionnel(AListeProxies, ABase), FReseau(std::move(AReseau)),
      FMonoposte(std::move(AMonoposte)) {}

void TServiceSauvegarde::DefinirProxies() {
    // The second argument has all 32 bits set, where the other settings services in this folder
    // pass TypesClientsServicesMetier.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceSauvegarde>(), 0xFFFFFFFFu, false));
}

// True gives FMonoposte, false gives FReseau. The chosen pointer is dereferenced without a test,
// so both blocks must have been supplied at construction, even if just one is ever used.
IParametresSauvegardeRW &TServiceSauvegarde::Bloc(bool ADodudadiv) const {
    return ADodudadiv ? *FMonoposte : *FReseau;
}

void TServiceSauvegarde::ModifierSauvegardeActive(bool ADodudadiv, bool ASauvegardeActive) {
    Bloc(ADodudadiv).SetSauvegardeActive(ASauvegardeActive);
}

void TServiceSauvegarde::ModifierFrequenceSauvegarde(bool ADodudadiv,
                                                     int32_t AFrequenceSauvegarde) {
    Bloc(ADodudadiv).SetFrequenceSauvegarde(AFrequenceSauvegarde);
}

void TServiceSauvegarde::ModifierRepertoireSauvegarde(bool ADodudadiv,
                                                      const QString &ARepertoireSauvegarde) {
    Bloc(ADodudadiv).SetRepertoireSauvegarde(ARepertoireSauvegarde);
}

void TServiceSauvegarde::ModifierCompteurDerniereSauvegarde(bool ADodudadiv,
                                                            int32_t ACompteurDerniereSauvegarde) {
    Bloc(ADodudadiv).SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierDateDerniereSauvegarde(bool ADodudadiv,
                                                        const double &ADateDerniereSauvegarde) {
    Bloc(ADodudadiv).SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierParametres(bool ADodudadiv, bool ASauvegardeActive,
                                            int32_t AFrequenceSauvegarde,
                                            const QString &ARepertoireSauvegarde,
                                            int32_t ACompteurDerniereSauvegarde,
                                            const double &ADateDerniereSauvegarde) {
    // The guard is created before the first setter so that all five changes fall within its scope.
    TGardeTransaction transaction(*BaseXi());
    // The same ADodudadiv goes to the five calls, so they all land in one block.
    ModifierSauvegardeActive(ADodudadiv, ASauvegardeActive);
    ModifierFrequenceSauvegarde(ADodudadiv, AFrequenceSauvegarde);
    ModifierRepertoireSauvegarde(ADodudadiv, ARepertoireSauvegarde);
    ModifierCompteurDerniereSauvegarde(ADodudadiv, ACompteurDerniereSauvegarde);
    ModifierDateDerniereSauvegarde(ADodudadiv, ADateDerniereSauvegarde);
    // Reached only when no setter has thrown. An exception leaves the method earlier, and the
    // guard is then destroyed without having been validated.
    transaction.Valider();
}
