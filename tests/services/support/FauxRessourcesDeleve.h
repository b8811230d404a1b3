/*
 * Answers the membership interface with bodies that throw EOperationNonApplicable, so a call that
 * a test did not expect shows up as an exception. The operations below end in one private
 * function, Refuser, which does not return; no table is read or written and no argument is used. A
 * subclass overrides the calls it expects and inherits the published proxy.
 */
#pragma once

// A membership service for the tests of the services that call it: every operation refuses
// until a test's fake overrides the ones it expects.

#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ExceptionsServices.h"

// Meant to be derived from: TFauxAffectationParties replaces one operation and leaves the others
// refusing. The aliases O and T are public, so a subclass can write its overrides with the same
// short names.
class TFauxRessourcesDeleveBase : public TServiceDizudo, public IServiceGestionRessourcesDeleve {
    TAV_INTERFACES(TFauxRessourcesDeleveBase, TServiceDizudo, IServiceGestionRessourcesDeleve)
    TAV_CLASSE(TFauxRessourcesDeleveBase, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    using O = TypeOptionsChangementRessourcesDEleve;
    using T = std::span<const uint32_t>;
    // The interval array stays as the caller passed it, because the refusal comes before any
    // write.
    void AffecterLEleveALaClasseEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime, O,
                                              TIntervalDatetimeDynArray &) override {
        Refuser();
    }
    // No return statement is needed after Refuser(), but an override that does some work must
    // return a result; TFauxAffectationParties returns a null one.
    TPtr<IResultat>
    AffecterTableauDElevesALaClasseEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                                 TypeOptionOperationTableau) override {
        Refuser();
    }
    void
    AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(uint32_t, uint32_t, TypeGenreRessource,
                                                            T, TDateTime, TDateTime, O, T,
                                                            TIntervalDatetimeDynArray &) override {
        Refuser();
    }
    // Differs from the operation just above by taking a span of intervals where that one takes a
    // start and an end. Overriding the wrong one of the two leaves the call refusing.
    void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
        uint32_t, uint32_t, TypeGenreRessource, T, std::span<const TypeIntervalDateTime>, O, T,
        TIntervalDatetimeDynArray &) override {
        Refuser();
    }
    // The SurLeDomaine forms take TypeNumerosCycles where the EntreLesDates forms take two
    // TDateTime. Neither form calls the other, so a fake must override the one its caller uses.
    void AffecterLEleveALaClasseSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    // A table call is refused as a whole: no result per pupil is built, and the
    // TypeOptionOperationTableau argument does not soften the exception.
    TPtr<IResultat>
    AffecterTableauElevesALaClasseSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                               TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeSesClassesEntreLesDates(uint32_t, TDateTime, TDateTime, O) override {
        Refuser();
    }
    TPtr<IResultat>
    EnleverTableauDElevesDeSesClassesEntreLesDates(T, TDateTime, TDateTime, O,
                                                   TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat> ViderTableauPartiesEntreLesDates(T, TDateTime, TDateTime, O,
                                                     TypeOptionOperationTableau) override {
        Refuser();
    }
    // The operation that TFauxAffectationParties overrides to write membership rows.
    TPtr<IResultat>
    AffecterTableauDEleveALaPartieEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                                TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime,
                                              O) override {
        Refuser();
    }
    void TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(TDateTime, TDateTime,
                                                                   TDateTime) override {
        Refuser();
    }
    void SupprimerLesPartiesVidesDv() override { Refuser(); }
    // The refusal is an exception and not a cause: the TypeCausesRefusAjoutEleveGroupe argument is
    // left as it came.
    void ChangerLEleveDeGroupeEntreLesDates(uint32_t, uint32_t, uint32_t, TDateTime, TDateTime, O,
                                            TypeCausesRefusAjoutEleveGroupe &) override {
        Refuser();
    }
    // The two spans have the same type, so the compiler will not notice an override that takes
    // them in the wrong order.
    void ModifierLesElevesDuCoursGAEVSurLeDomaine(uint32_t, TypeNumerosCycles, T, T, O) override {
        Refuser();
    }
    // Does not hand over to the table form, so overriding
    // AffecterTableauDEleveALaPartieEntreLesDates leaves this one refusing.
    void AffecterLEleveALaPartieEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime,
                                              O) override {
        Refuser();
    }
    TPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(uint32_t, T, TDateTime, TDateTime, O,
                                                          TypeOptionOperationTableau) override {
        Refuser();
    }
    void AffecterLEleveALaPartieSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat>
    AffecterTableauElevesALaPartieSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                               TypeOptionOperationTableau) override {
        Refuser();
    }
    TPtr<IResultat> EnleverLesElevesDesPartiesEntreLesDates(const TypePartiesDEleveDynArray &,
                                                            TDateTime, TDateTime, O,
                                                            TypeOptionOperationTableau) override {
        Refuser();
    }
    // Returns a result although it names a single part, unlike the void operations on one pupil,
    // so an override needs a return statement.
    TPtr<IResultat> ViderLaPartieEntreLesDates(uint32_t, TDateTime, TDateTime, O,
                                               TypeOptionOperationTableau) override {
        Refuser();
    }
    TPtr<IResultat> ViderLaPartieSurLeDomaine(uint32_t, TypeNumerosCycles, O,
                                              TypeOptionOperationTableau) override {
        Refuser();
    }
    TPtr<IResultat> ViderTableauPartiesSurLeDomaine(T, TypeNumerosCycles, O,
                                                    TypeOptionOperationTableau) override {
        Refuser();
    }
    void AffecterLEleveAuGroupeEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime, O,
                                             TypeCausesRefusAjoutEleveGroupe &) override {
        Refuser();
    }
    // An override can report failure by the result, by the causes or by an exception; here it is
    // the exception alone.
    TPtr<IResultat>
    AffecterTableauDElevesAuGroupeEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                                TypeCausesRefusAjoutEleveGroupe &,
                                                TypeOptionOperationTableau) override {
        Refuser();
    }
    void AffecterLEleveAuGroupeSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat> AffecterTableauElevesAuGroupeSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                                              TypeOptionOperationTableau) override {
        Refuser();
    }
    TPtr<IResultat> AffecterLEleveAuxGroupesEntreLesDates(uint32_t, T, TDateTime, TDateTime, O,
                                                          TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDuGroupeEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime, O) override {
        Refuser();
    }
    TPtr<IResultat>
    EnleverTableauDElevesDuGroupeEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                               TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDuGroupeSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat> EnleverTableauDElevesDuGroupeSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                                              TypeOptionOperationTableau) override {
        Refuser();
    }
    void ChangerLEleveDePartieEntreLesDates(uint32_t, uint32_t, uint32_t, TDateTime, TDateTime,
                                            O) override {
        Refuser();
    }
    void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat>
    EnleverTableauDElevesDeLaPartieSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                                TypeOptionOperationTableau) override {
        Refuser();
    }

protected:
    // One local proxy is added, under the interface's IID. A subclass that does not override this
    // publishes the same interface.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionRessourcesDeleve::IID));
    }

private:
    // [[noreturn]] lets the operations that return a TPtr end on this call. It is private, so a
    // subclass that wants to refuse has to throw its own exception.
    [[noreturn]] static void Refuser() {
        throw EOperationNonApplicable(QStringLiteral("non implémenté"));
    }
};
