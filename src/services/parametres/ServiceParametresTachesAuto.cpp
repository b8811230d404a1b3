/*
 * Stores the settings of the automatic exports in the base's automatic-task block. The constructor
 * first makes sure that the base is a school base and keeps a reference to it, so the operations
 * can use it without further checks. The two exports given field by field go through one template
 * that packs them into a record, while the identifier and iCalendar exports arrive as ready
 * records; the identifier one is verified before it is stored.
 */
#include "services/parametres/ServiceParametresTachesAuto.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresTachesAuto.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The first %s receives the class name of the service, the second that of the base received, so
// the order of the arguments to Format matters.
TAV_RESSOURCE(ServiceParametresTachesAuto, RS_BaseNonScolaire,
              "Le service %s ne peut servir qu'une base d'établissement (base %s reçue)")

namespace {

// Turns the general base into a school base or throws. A dynamic_cast of a null pointer gives
// null, so a missing base takes the same path as one of the wrong class and is shown as "nil" in
// the message.
TBaseViVur &BaseScolaire(TBaseXi *ABase, const QString &AService) {
    auto *b = dynamic_cast<TBaseViVur *>(ABase);
    if (!b)
        throw EInvalidCast(
            Format(ChargerChaineRessourceTraduite(ServiceParametresTachesAuto_RS_BaseNonScolaire),
                   AService, ABase ? ABase->ClassName() : QStringLiteral("nil")));
    return *b;
}

// Fills the seven fields that both export records have in common. They are matched by name at
// compile time, so any record type used for R must have them all; a field particular to one record
// is left for the caller to set.
template <class R>
R Exportation(bool AActiver, const TypeModificationsExportAutoDv &ATypeModif, bool AExportOnSave,
              bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
              double APeriodeExport) {
    R r;
    r.Activer = AActiver;
    r.TypeModif = ATypeModif;
    r.ExportOnSave = AExportOnSave;
    r.ExportPourTousEtabs = AExportPourTousEtabs;
    r.HeureExport = AHeureExport;
    r.HeureFixe = AHeureFixe;
    // The period travels as a plain double and is wrapped in its duration type only here.
    r.PeriodeExport = TypeDuree{APeriodeExport};
    return r;
}

} // namespace

TServiceParametresTachesAuto::TServiceParametresTachesAuto(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceBaseTransactionnel(AListeProxies, ABase),
      FBaseViVur(BaseScolaire(ABase, ClassName())) {}

void TServiceParametresTachesAuto::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresTachesAuto>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresTachesAuto::ModifierExportationDorvane(
    bool ASurParametresClientServeur, bool AActiver,
    const TypeModificationsExportAutoDv &ATypeModif, bool AExportOnSave, bool AExportPourTousEtabs,
    uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport, bool AExport2012) {
    TypeExportAutoDorvane r = Exportation<TypeExportAutoDorvane>(
        AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe,
        APeriodeExport);
    // This field exists outside the common seven, so it is set after the template and before the
    // record is stored.
    r.Export2012 = AExport2012;
    FBaseViVur.ParametresTachesAuto->SetExportAutoDorvane(ASurParametresClientServeur, r);
}

void TServiceParametresTachesAuto::ModifierExportationSocleEnt(
    bool ASurParametresClientServeur, bool AActiver,
    const TypeModificationsExportAutoDv &ATypeModif, bool AExportOnSave, bool AExportPourTousEtabs,
    uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport) {
    FBaseViVur.ParametresTachesAuto->SetExportAutoSocleEnt(
        ASurParametresClientServeur, Exportation<TypeExportAutoSocleEnt>(
                                         AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                         AHeureExport, AHeureFixe, APeriodeExport));
}

void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(
    const TypeInfoExportCasIdProduit &AInfo) {
    // A refusal the proxy can carry back, so that a caller in another process keeps the
    // reason.
    const QString refus = AInfo.Verifier(QString());
    // An empty text means that the record is accepted. The test stands before the setter, so a
    // refused record leaves the stored one as it was.
    if (!refus.isEmpty()) throw EArgumentInvalide(refus);
    FBaseViVur.ParametresTachesAuto->SetInfoExportCasIdProduit(AInfo);
}

void TServiceParametresTachesAuto::ModifierParametresExportAutoICAL(
    TypeExportAutoICal AType, const TypeParametresExportAutoICal &AInfo) {
    // The enumerator serves as the index of the record: teiCal_Prof gives 0, teiCal_Eleve 3 and
    // teiCal_Salle 4.
    FBaseViVur.ParametresTachesAuto->SetExportAutoICal(int32_t(AType), AInfo);
}
