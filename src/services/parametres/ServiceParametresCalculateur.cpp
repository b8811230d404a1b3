/*
 * Changes the settings of the calculator block of the base. Tests for an unchanged value read the
 * block directly through FBloc, while writes go through the interface held in FParametres; both
 * are taken from the base at construction. Operations that touch several values, and a few that
 * write a single one, open a transaction and call Valider last, so an exception on the way leaves
 * the change unvalidated. The two priority lists are checked for length before their transaction
 * opens.
 */
#include "services/parametres/ServiceParametresCalculateur.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// TServiceDizudo is constructed first, which is what lets the member initialisers call
// BaseViVur(). Both members designate the same block, so a value written through FParametres is
// the one later compared through FBloc.
TServiceParametresCalculateur::TServiceParametresCalculateur(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresCalculateurRW>(BaseViVur()->ParametresCalculateur)),
      FBloc(BaseViVur()->ParametresCalculateur) {}

void TServiceParametresCalculateur::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresCalculateur>(), TypesClientsServicesMetier,
        false));
}

// A plain operation given the value already stored returns after reading it in place: the
// block's setter would stop at the same comparison, one call through its interface later.
void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
    // Naming the class in the call makes C++ use that class's getter without virtual dispatch.
    // With 3 stored and AVal 3 the method ends here; with AVal 4 it goes on to the setter.
    if (FBloc->_TParametresCalculateur::GetOptionsCalcul(AGenre) == AVal) return;
    FParametres->SetOptionsCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierBornesMultiCalculDebutFin(uint8_t ACritere,
                                                                      int32_t ADebut,
                                                                      int32_t AFin) {
    // The two bounds form one change: if writing the end throws, Valider is not reached and the
    // new start is not kept alone.
    TGardeTransaction transaction(*BaseXi());
    FParametres->SetBornesMultiCalculDebut(ACritere, ADebut);
    FParametres->SetBornesMultiCalculFin(ACritere, AFin);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierBornesMultiCalculPas(uint8_t ACritere, int32_t APas) {
    // The comparison concerns this ACritere only, so an equal step stored for another criterion
    // does not stop the write.
    if (FBloc->_TParametresCalculateur::GetBornesMultiCalculPas(ACritere) == APas) return;
    FParametres->SetBornesMultiCalculPas(ACritere, APas);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetRegrouperAutourDemiPension() == AValeur) return;
    FParametres->SetRegrouperAutourDemiPension(AValeur);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(
    const TypeOptionsCalculQuinzaines &AOptions) {
    // There is no early test here: the whole set of options goes to the setter, which does the
    // comparison itself.
    FParametres->SetOptionsCalculQuinzaines(AOptions);
}

// The three InfosPoidsLimite values are written independently: none of their three methods reads
// or adjusts the other two.
void TServiceParametresCalculateur::ModifierInfosPoidsLimiteMatin(int32_t ALimite) {
    if (FBloc->_TParametresCalculateur::GetInfosPoidsLimiteMatin() == ALimite) return;
    FParametres->SetInfosPoidsLimiteMatin(ALimite);
}

void TServiceParametresCalculateur::ModifierInfosPoidsLimiteJournee(int32_t ALimite) {
    if (FBloc->_TParametresCalculateur::GetInfosPoidsLimiteJournee() == ALimite) return;
    FParametres->SetInfosPoidsLimiteJournee(ALimite);
}

void TServiceParametresCalculateur::ModifierInfosPoidsLimiteApMidi(int32_t ALimite) {
    if (FBloc->_TParametresCalculateur::GetInfosPoidsLimiteApMidi() == ALimite) return;
    FParametres->SetInfosPoidsLimiteApMidi(ALimite);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetRepartitionServicesDP() == AValeur) return;
    FParametres->SetRepartitionServicesDP(AValeur);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(
    const TypeRegroupementRencontre &AValeur) {
    FParametres->SetRegroupementRencontres(AValeur);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AValeur) {
    if (FBloc->_TParametresCalculateur::GetMaxContraintesParRessource() == AValeur) return;
    FParametres->SetMaxContraintesParRessource(AValeur);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(
    const TypeDiagnostics &ADiagnostics) {
    FParametres->SetIndispANePasAppliquer(ADiagnostics);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetEtalerCoursSurSemaineOptim() == AValeur) return;
    FParametres->SetEtalerCoursSurSemaineOptim(AValeur);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetAutoriserDepassementSeuils() == AValeur) return;
    FParametres->SetAutoriserDepassementSeuils(AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(
    TypeGenreAssouplissement AGenre, bool AVal) {
    // Activating with a stored count of 0 first raises the count to 1; a count of 3 stays 3.
    // Deactivating does not write the count, so a later activation starts from the number already
    // stored.
    TGardeTransaction transaction(*BaseXi());
    // An active relaxation tolerating no violation would relax nothing.
    if (AVal && FParametres->GetAssouplissementNbViolations(AGenre) == 0)
        FParametres->SetAssouplissementNbViolations(AGenre, 1);
    // Written after the count, so that the relaxation is not active with a count of 0 even between
    // the two writes.
    FParametres->SetAssouplissementActif(AGenre, AVal);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(
    TypeGenreAssouplissement AGenre, int32_t AVal) {
    // Keeps the same rule from the other side: a count of 0 switches the relaxation off. A nonzero
    // count does not switch it on: going from 0 to 2 stores 2 and leaves the flag alone until
    // ModifierAssouplissement_SetActif is called.
    TGardeTransaction transaction(*BaseXi());
    // The flag goes down before the 0 is stored, for the same reason that activation writes the
    // count first.
    if (AVal == 0) FParametres->SetAssouplissementActif(AGenre, false);
    FParametres->SetAssouplissementNbViolations(AGenre, AVal);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(
    TypeGenreAssouplissement AGenre, int32_t AVal) {
    // Only the first threshold is concerned. To change both as one step,
    // ModifierAssouplissement_SetSeuils writes them in a single transaction.
    if (FBloc->_TParametresCalculateur::GetAssouplissementSeuil1(AGenre) == AVal) return;
    FParametres->SetAssouplissementSeuil1(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(
    TypeGenreAssouplissement AGenre, int32_t ASeuil1, int32_t ASeuil2) {
    TGardeTransaction transaction(*BaseXi());
    FParametres->SetAssouplissementSeuil1(AGenre, ASeuil1);
    FParametres->SetAssouplissementSeuil2(AGenre, ASeuil2);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetViolationsActives() == AValeur) return;
    FParametres->SetViolationsActives(AValeur);
}

namespace {

// The list must hold exactly ARangs entries. A shorter one would make the callers' loops read past
// its end, since indexing a span is not guaranteed to check bounds, and a longer one would have
// its tail ignored. Two entries for three ranks throw EArgumentInvalide, with both counts in the
// message.
template <class T> void VerifierRangs(std::span<const T> AListe, size_t ARangs) {
    if (AListe.size() != ARangs)
        throw EArgumentInvalide(
            QStringLiteral("Priorités d'optimisation : %1 rangs attendus, %2 reçus")
                .arg(ARangs)
                .arg(AListe.size()));
}

} // namespace

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(
    TypeTypeOptim AGenre, std::span<const TypeChoixOptim> AListe) {
    // Checked before the transaction opens, so a list of the wrong length writes nothing. The
    // count given here and the bound of the loop below must change together.
    VerifierRangs(AListe, 3);
    TGardeTransaction transaction(*BaseXi());
    // Ranks start at 1 in the block and at 0 in the list: rank 1 takes AListe[0] and rank 3 takes
    // AListe[2]. The order of the list is therefore the order of priority.
    for (uint8_t rang = 1; rang <= 3; ++rang)
        FParametres->SetChoixOptim(AGenre, rang, AListe[rang - 1]);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierPrioritesOptimisationConseils(
    std::span<const TypeChoixOptimConseil> AListe) {
    // This list has four ranks instead of three, and its setter takes no TypeTypeOptim: there is
    // one list for the whole block.
    VerifierRangs(AListe, 4);
    TGardeTransaction transaction(*BaseXi());
    for (uint8_t rang = 1; rang <= 4; ++rang)
        FParametres->SetChoixOptimConseil(rang, AListe[rang - 1]);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierGenreSuperpositionConseil(
    TypeGenreSuperpositionConseil AGenreSuperpositionConseil) {
    // Without an early test, the transaction opens even for the value already stored, and the
    // comparison is left to the setter.
    TGardeTransaction transaction(*BaseXi());
    FParametres->SetGenreSuperpositionConseil(AGenreSuperpositionConseil);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(bool APourProfs,
                                                                       bool /*APourClasses*/) {
    TGardeTransaction transaction(*BaseXi());
    // Both sets of values come from the country's settings. The options stored before the call are
    // not remembered, so leaving the spreading returns to the country's defaults and not to what
    // the user had chosen earlier.
    const TypeParametresSelonPays &pays = BaseViVur()->ParametresCalculateur->ParametresPays();
    const TypeOptionsSecondairesEtalementCours &etalement = pays.OptionsSecondairesEtalementCours;
    // The country decides which state of the box means spreading. With EtatCoche true, APourProfs
    // true selects the spreading values; with EtatCoche false, APourProfs false selects them.
    const bool etaler = APourProfs == etalement.EtatCoche;
    // OptionsCalculDef is indexed by the numeric value of TypeGenreOption, so the order of that
    // table must follow the enumeration.
    const auto rang = [](TypeGenreOption AGenre) { return size_t(AGenre); };
    FParametres->SetOptionsCalcul(TypeGenreOption::Regroupement,
                                  etaler
                                      ? etalement.Regroupement
                                      : pays.OptionsCalculDef[rang(TypeGenreOption::Regroupement)]);
    FParametres->SetOptionsCalcul(TypeGenreOption::JourneeLibre,
                                  etaler
                                      ? etalement.JourneeLibre
                                      : pays.OptionsCalculDef[rang(TypeGenreOption::JourneeLibre)]);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierIncompatibiliteMatiere2jours(bool AValeur) {
    TGardeTransaction transaction(*BaseXi());
    FParametres->SetIncompatibiliteMatiere2jours(AValeur);
    transaction.Valider();
}

void TServiceParametresCalculateur::ModifierCliquesDesactivees(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetCliquesDesactivees() == AValeur) return;
    FParametres->SetCliquesDesactivees(AValeur);
}

void TServiceParametresCalculateur::ModifierPrioritePlaceUnique(bool AValeur) {
    if (FBloc->_TParametresCalculateur::GetPrioritePlaceUnique() == AValeur) return;
    FParametres->SetPrioritePlaceUnique(AValeur);
}
