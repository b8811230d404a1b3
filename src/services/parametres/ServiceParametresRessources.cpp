/*
 * Carries out the changes to the naming of class parts, partitions and groups, and to two teacher
 * and weighting settings. The constructor fetches the writable settings interface from the base
 * once, and the operations then forward their value to one setter of it. Two things are not plain
 * forwarding: a predefined partition name is shortened first, and setters that take a key receive
 * it before the value, while the operations take it last.
 */
#include "services/parametres/ServiceParametresRessources.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresRessources.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {
// What the stored form keeps of a partition name.
constexpr qsizetype LongueurMaxNomPartition = 20;
} // namespace

// BaseViVur() can be called here because the parent class is initialised before the fields. The
// interface found is kept for the life of the service.
TServiceParametresRessources::TServiceParametresRessources(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresRessourcesRW>(BaseViVur()->ParametresRessources)) {}

void TServiceParametresRessources::DefinirProxies() {
    // The proxy is built from the description of the interface, so a new operation needs no code
    // of its own here.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresRessources>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresRessources::ModifierPrefixerPartieAvecClasse(bool AValeur) {
    FParametres->SetPrefixerPartieAvecClasse(AValeur);
}

void TServiceParametresRessources::ModifierPrefixerPartieAvecMatiere(bool AValeur) {
    FParametres->SetPrefixerPartieAvecMatiere(AValeur);
}

void TServiceParametresRessources::ModifierPrefixePartieStd(const QString &AValeur) {
    FParametres->SetPrefixePartieStd(AValeur);
}

void TServiceParametresRessources::ModifierNomPartiePredefini(
    const QString &ANom, TypeNomPartiePredefini ANomPartiePredefini) {
    // The arguments change places: the setter wants the kind of name first, then the text.
    FParametres->SetNomPartiePredefini(ANomPartiePredefini, ANom);
}

void TServiceParametresRessources::ModifierNomPartitionPredefini(
    const QString &ANom, TypeNomPartitionPredefini ANomPartitionPredefini) {
    // left() keeps the first 20 characters and returns shorter text unchanged: a name of 25
    // characters loses its last 5, one of 12 stays whole, and an empty name stays empty.
    FParametres->SetNomPartitionPredefini(ANomPartitionPredefini,
                                          ANom.left(LongueurMaxNomPartition));
}

void TServiceParametresRessources::ModifierPrefixerPartiesDblAvecClasse(bool AValeur) {
    FParametres->SetPrefixerPartiesDblAvecClasse(AValeur);
}

void TServiceParametresRessources::ModifierSuffixePartiesDbl(const QString &AValeur) {
    FParametres->SetSuffixePartiesDbl(AValeur);
}

void TServiceParametresRessources::ModifierPaternNomGroupe(
    TEnumOptionsNomGroupe APaternNomGroupe, TypeRangNommageGroupe ATypeRangNommageGroupe) {
    // The rank kind selects which pattern is replaced, so it goes first here although the caller
    // gives it last.
    FParametres->SetPaternNomGroupe(ATypeRangNommageGroupe, APaternNomGroupe);
}

void TServiceParametresRessources::ModifierSuffixeNomGroupe(const QString &AValeur) {
    FParametres->SetSuffixeNomGroupe(AValeur);
}

void TServiceParametresRessources::ModifierValeurQuotiteProfesseurParDefaut(double AValeur) {
    FParametres->SetValeurQuotiteProfesseurParDefaut(AValeur);
}

void TServiceParametresRessources::ModifierEcretagePonderation(bool AValeur) {
    FParametres->SetEcretagePonderation(AValeur);
}
