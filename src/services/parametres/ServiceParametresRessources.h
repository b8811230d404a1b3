/*
 * Declares the service that changes the naming rules of class parts, partitions and groups, with
 * the default teacher quota and the clipping of weightings. The macro list describes the
 * operations for the interface, the class overrides them, and they write through the one settings
 * pointer it holds. Adding an operation therefore takes three steps that must agree: an entry in
 * the list, an override in the class and a body in the source file.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/NommagePartieVuz.h"
#include "school/types/OptionsNommageGroupe.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Kept as a forward declaration so that users of this service do not depend on the settings
// block's own header.
struct IParametresRessourcesRW;

// How class parts, partitions and groups are named, a new teacher's quota and the clipping of
// weightings. A partition name keeps its first 20 characters.
#define TAV_METHODES_IServiceParametresRessources(METHODE)                                         \
    METHODE(void, ModifierPrefixerPartieAvecClasse, (ENTREE, bool, AValeur))                       \
    METHODE(void, ModifierPrefixerPartieAvecMatiere, (ENTREE, bool, AValeur))                      \
    METHODE(void, ModifierPrefixePartieStd, (CONST, QString, AValeur))                             \
    METHODE(void, ModifierNomPartiePredefini, (CONST, QString, ANom),                              \
            (ENTREE, TypeNomPartiePredefini, ANomPartiePredefini))                                 \
    METHODE(void, ModifierNomPartitionPredefini, (CONST, QString, ANom),                           \
            (ENTREE, TypeNomPartitionPredefini, ANomPartitionPredefini))                           \
    METHODE(void, ModifierPrefixerPartiesDblAvecClasse, (ENTREE, bool, AValeur))                   \
    METHODE(void, ModifierSuffixePartiesDbl, (CONST, QString, AValeur))                            \
    METHODE(void, ModifierPaternNomGroupe, (ENTREE, TEnumOptionsNomGroupe, APaternNomGroupe),      \
            (ENTREE, TypeRangNommageGroupe, ATypeRangNommageGroupe))                               \
    METHODE(void, ModifierSuffixeNomGroupe, (CONST, QString, AValeur))                             \
    METHODE(void, ModifierValeurQuotiteProfesseurParDefaut, (ENTREE, double, AValeur))             \
    METHODE(void, ModifierEcretagePonderation, (ENTREE, bool, AValeur))
// The list decides the signatures that the overrides below must match: (CONST, QString, AValeur)
// stands for const QString &AValeur, and (ENTREE, bool, AValeur) for a plain bool.
TAV_INTERFACE_DECRITE(IServiceParametresRessources, IInterface,
                      "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}",
                      TAV_METHODES_IServiceParametresRessources)

class TServiceParametresRessources : public TServiceDizudo, public IServiceParametresRessources {
    TAV_INTERFACES(TServiceParametresRessources, TServiceDizudo, IServiceParametresRessources)
    TAV_CLASSE(TServiceParametresRessources, TServiceDizudo)
public:
    TServiceParametresRessources(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierPrefixerPartieAvecClasse(bool AValeur) override;
    void ModifierPrefixerPartieAvecMatiere(bool AValeur) override;
    void ModifierPrefixePartieStd(const QString &AValeur) override;
    // The text comes first and the kind of name second, the reverse of the setter it ends in.
    void ModifierNomPartiePredefini(const QString &ANom,
                                    TypeNomPartiePredefini ANomPartiePredefini) override;
    // A name that is too long is shortened, not refused, and since nothing is returned the caller
    // is not told of the cut.
    void ModifierNomPartitionPredefini(const QString &ANom,
                                       TypeNomPartitionPredefini ANomPartitionPredefini) override;
    void ModifierPrefixerPartiesDblAvecClasse(bool AValeur) override;
    void ModifierSuffixePartiesDbl(const QString &AValeur) override;
    // One pattern is set per call, the one chosen by ATypeRangNommageGroupe.
    void ModifierPaternNomGroupe(TEnumOptionsNomGroupe APaternNomGroupe,
                                 TypeRangNommageGroupe ATypeRangNommageGroupe) override;
    void ModifierSuffixeNomGroupe(const QString &AValeur) override;
    // The number is handed to the settings block as received; this service applies no range or
    // rounding of its own.
    void ModifierValeurQuotiteProfesseurParDefaut(double AValeur) override;
    void ModifierEcretagePonderation(bool AValeur) override;

protected:
    void DefinirProxies() override;

private:
    // Set once by the constructor and used by all the Modifier operations.
    TPtr<IParametresRessourcesRW> FParametres;
};
