/*
 * Declares the service for the automatic export settings, with the type descriptions its
 * operations need to be called through the generic proxy. Enumerations, a set and two records are
 * described first, then the operation list uses them as argument types, and the class overrides
 * the operations. The service works on a school base held by reference, and it builds on the
 * transactional parent class instead of the one used by the other settings services in this folder
 * that do not deal with backups.
 */
#pragma once

#include "services/socle/ServiceBase.h"

#include "school/parametres/TypesTachesAuto.h"
#include "school/types/InfoTypeDuree.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Enough for the reference held by the class; the source file includes the full definition for its
// cast and its calls.
class TBaseViVur;

// The kinds of automatic iCalendar export, in the order of the block's records.
enum TypeExportAutoICal : uint8_t {
    // The values count from 0 and are used directly as record indexes, so inserting or moving an
    // enumerator would send settings to another record. A new kind belongs at the end.
    teiCal_Prof,
    teiCal_Classe,
    teiCal_Groupe,
    teiCal_Eleve,
    teiCal_Salle
};
// The texts repeat the enumerators in their order. In the descriptions that follow, the set's
// bounds 0 and 3 match the four names from MEADV_TAV to MEADV_RESS, so a fifth name would also
// move the upper bound.
TAV_INFO_TYPE_ENUMERATION(TypeExportAutoICal, u"teiCal_Prof", u"teiCal_Classe", u"teiCal_Groupe",
                          u"teiCal_Eleve", u"teiCal_Salle")

// The records the operations carry, so that the generic proxy can describe them.
TAV_INFO_TYPE_ENUMERATION(TypeDestExportCasIdProduit, u"DEIP_Aucun", u"DEIP_Kosmos")
TAV_INFO_TYPE_ENUMERATION(TypeModificationExportAutoDv, u"MEADV_TAV", u"MEADV_ABS", u"MEADV_GAEV",
                          u"MEADV_RESS")
TAV_INFO_TYPE_ENSEMBLE(TypeModificationsExportAutoDv, TypeModificationExportAutoDv, 0, 3)
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoExportCasIdProduit, TAV_CHAMP(RechercheParIdProduitServeur),
                             TAV_CHAMP(RechercheParIdProduitHttp), TAV_CHAMP(Destinataire),
                             TAV_CHAMP(CodeRapprochement), TAV_CHAMP(UrlExport),
                             TAV_CHAMP(ExportAutoActif))
TAV_INFO_TYPE_ENREGISTREMENT(TypeParametresExportAutoICal, TAV_CHAMP(Activer),
                             TAV_CHAMP(ExportOnSave), TAV_CHAMP(HeureFixe), TAV_CHAMP(HeureExport),
                             TAV_CHAMP(PeriodeExport))

// The settings of the automatic exports. The two exports to other programs take their
// fields one by one, packed here into the block's record (ASurParametresClientServeur
// chooses the client-server record or the single seat's). An active identifier export over
// HTTP without an address is refused with EArgumentInvalide and nothing is stored.
#define TAV_METHODES_IServiceParametresTachesAuto(METHODE)                                         \
    METHODE(void, ModifierExportationDorvane, (ENTREE, bool, ASurParametresClientServeur),         \
            (ENTREE, bool, AActiver), (CONST, TypeModificationsExportAutoDv, ATypeModif),          \
            (ENTREE, bool, AExportOnSave), (ENTREE, bool, AExportPourTousEtabs),                   \
            (ENTREE, uint32_t, AHeureExport), (ENTREE, bool, AHeureFixe),                          \
            (ENTREE, double, APeriodeExport), (ENTREE, bool, AExport2012))                         \
    METHODE(void, ModifierExportationSocleEnt, (ENTREE, bool, ASurParametresClientServeur),        \
            (ENTREE, bool, AActiver), (CONST, TypeModificationsExportAutoDv, ATypeModif),          \
            (ENTREE, bool, AExportOnSave), (ENTREE, bool, AExportPourTousEtabs),                   \
            (ENTREE, uint32_t, AHeureExport), (ENTREE, bool, AHeureFixe),                          \
            (ENTREE, double, APeriodeExport))                                                      \
    METHODE(void, ModifierInfoExportCasIdProduit, (CONST, TypeInfoExportCasIdProduit, AInfo))      \
    METHODE(void, ModifierParametresExportAutoICAL, (ENTREE, TypeExportAutoICal, AType),           \
            (CONST, TypeParametresExportAutoICal, AInfo))
TAV_INTERFACE_DECRITE(IServiceParametresTachesAuto, IInterface,
                      "{CF57C7A5-8740-4E9E-AA43-DA9570208265}",
                      TAV_METHODES_IServiceParametresTachesAuto)

class TServiceParametresTachesAuto : public TServiceBaseTransactionnel,
                                     public IServiceParametresTachesAuto {
    TAV_INTERFACES(TServiceParametresTachesAuto, TServiceBaseTransactionnel,
                   IServiceParametresTachesAuto)
    TAV_CLASSE(TServiceParametresTachesAuto, TServiceBaseTransactionnel)
public:
    // A base that is not a school base is refused (EInvalidCast).
    TServiceParametresTachesAuto(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    // AExport2012 is what sets this operation apart from the next one; the other arguments are the
    // same and in the same order. The whole record is replaced at each call, so a caller who wants
    // to change one field must pass the current values of the others.
    void ModifierExportationDorvane(bool ASurParametresClientServeur, bool AActiver,
                                    const TypeModificationsExportAutoDv &ATypeModif,
                                    bool AExportOnSave, bool AExportPourTousEtabs,
                                    uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport,
                                    bool AExport2012) override;
    // Replaces the whole record too, with the seven common fields.
    void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                     const TypeModificationsExportAutoDv &ATypeModif,
                                     bool AExportOnSave, bool AExportPourTousEtabs,
                                     uint32_t AHeureExport, bool AHeureFixe,
                                     double APeriodeExport) override;
    // The record is checked before it is stored, and the reason for a refusal travels in the
    // exception's message.
    void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit &AInfo) override;
    // AType picks one of the five iCalendar records, and AInfo replaces that record alone.
    void ModifierParametresExportAutoICAL(TypeExportAutoICal AType,
                                          const TypeParametresExportAutoICal &AInfo) override;

protected:
    // Registers one proxy, built from the description of IServiceParametresTachesAuto, so the
    // types in the operation list must have their descriptions above.
    void DefinirProxies() override;

private:
    // Bound in the constructor after the class check and never rebound, as a reference cannot be.
    // The service does not own the base, which must outlive it.
    TBaseViVur &FBaseViVur;
};
