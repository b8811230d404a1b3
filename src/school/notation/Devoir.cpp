/*
 * Manages the assessments set in teaching services: default values, lookups, counts, publication
 * tests and distinct creation stamps. The base class builds the indexes and declares the
 * references, and the derived class answers most questions from those indexes, without walking the
 * table. The service table is also read, to extend a question about a subject service to its
 * sub-services. The notation settings supply the scale of new records.
 */
#include "school/notation/Devoir.h"

#include "core/crypto/FabriqueGuid.h"
#include "school/parametres/ParametresNotation.h"
#include "school/tables/TableEcole.h"

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

TXrEverer_Base::TXrEverer_Base(const TPtr<TParametresNotation> &ANotation,
                               TXiEvaluation &AEvaluations, TXiExecutionDevoirKiosque &AExecutions,
                               TXiFichierExterne &AFichiers, TXiService &AServices)
    : TXiClientServeur(u"TXrEverer"_s), FNotation(ANotation), FEvaluations(AEvaluations),
      FExecutions(AExecutions), FFichiers(AFichiers), FServices(AServices) {
    const QString service = u"NumeroService"_s, date = u"DateDevoir"_s;
    FIndexServiceDate = CreerIndex(false, {service, date});
    FIndexDate = CreerIndex(false, {date});
    FIndexExtraits = CreerIndex(false, {u"!EstExtraitPeriode"_s, u"!EstExtraitListe"_s});
    // Not unique, so the index itself does not refuse a repeated stamp: RendreDateCreationUnique
    // has to be called for that. The date comes first, so a lookup by service alone cannot use it.
    FIndexCreationService = CreerIndex(false, {u"DateCreation"_s, service});
    FIndexGUID = CreerIndex(true, {u"IdentifiantGUID"_s});
    FIndexEvaluation = CreerIndex(false, {u"NumeroEvaluation"_s});
    FIndexExecution = CreerIndex(false, {u"NumeroExecutionDevoirKiosque"_s});
    FIndexCorrige = CreerIndex(false, {u"NumeroFichierExterneCorrige"_s});
}

void TXrEverer_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEvaluation"_s}, &FEvaluations, true);
    DeclarerReferencement({u"NumeroExecutionDevoirKiosque"_s}, &FExecutions, true);
    DeclarerReferencement({u"NumeroFichierExterneCorrige"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
}

void TXrEverer::ValeursParDefautDe(TypeDevoir &ARecord) const {
    ValeursParDefautLectureDe(ARecord);
    // The GUID index is unique, so each new record needs its own value in place of the null one
    // left by the reading defaults.
    ARecord.IdentifiantGUID = TKvFactoryGUID::NouveauGUID();
}

void TXrEverer::ValeursParDefautLectureDe(TypeDevoir &ARecord) const {
    // Must come first: it wipes the whole record, GUID included, and the assignments below then
    // replace the zeros that are not wanted.
    ARecord = {};
    ARecord.Moyenne = NoteVide;
    ARecord.EstExtraitListe = ARecord.EstExtraitPeriode = true;
    ARecord.Coefficient = 1.0;
    // Read at each call, so a later change of the setting affects new records and not those
    // already filled.
    ARecord.Bareme = FNotation->GetBaremeServiceNotation();
}

TCardinalDynArray TXrEverer::DevoirsDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServiceDate, &TypeDevoir::NumeroService, AService, 1);
}

TCardinalDynArray TXrEverer::DevoirsDEvaluation(uint32_t AEvaluation) const {
    return NumerosDeChamp(*FIndexEvaluation, &TypeDevoir::NumeroEvaluation, AEvaluation);
}

TCardinalDynArray TXrEverer::DevoirsDeFichierExterneCorrige(uint32_t AFichier) const {
    return NumerosDeChamp(*FIndexCorrige, &TypeDevoir::NumeroFichierExterneCorrige, AFichier);
}

uint32_t TXrEverer::DevoirDeDateCreationEtService(TDateTime ADateCreation,
                                                  uint32_t AService) const {
    TypeDevoir cle{};
    cle.DateCreation = ADateCreation;
    cle.NumeroService = AService;
    return FIndexCreationService->NumeroDeCle(&cle);
}

TDateTime TXrEverer::GetDateDevoir(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::DateDevoir);
}

TypeCoefficient TXrEverer::GetCoefficient(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::Coefficient, 1.0);
}

TypeNote TXrEverer::GetBareme(uint32_t ANumero) const {
    // Only a missing row gives 1.0; a stored scale is returned as it is, even zero.
    return ChampOu(Get(ANumero), &TypeDevoir::Bareme, 1.0);
}

bool TXrEverer::EstVerrouille(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::Verrouille);
}

uint32_t TXrEverer::GetNumeroService(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::NumeroService);
}

uint32_t TXrEverer::GetNumeroExecutionDevoirKiosque(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::NumeroExecutionDevoirKiosque);
}

uint32_t TXrEverer::GetNumeroFichierExterneCorrige(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDevoir::NumeroFichierExterneCorrige);
}

int32_t TXrEverer::NombreDevoirsDeService(uint32_t AService) const {
    TypeDevoir cle{};
    cle.NumeroService = AService;
    // Counts on the first index field alone, so the date left at zero in the key plays no part.
    return FIndexServiceDate->NombreDeCle(&cle, 1);
}

bool TXrEverer::ServiceADesDevoirs(uint32_t AService) const {
    const TypeService *service = FServices.Get(AService);
    if (!service) return false;
    if (NombreDevoirsDeService(AService) > 0) return true;
    // The service's own assessments settle the answer first; only a subject service goes on to its
    // sub-services. One with none of its own but a single one in a sub-service still answers true.
    if (!service->EstServiceMatiere()) return false;
    for (const uint32_t sous : FServices.SousServices(AService))
        if (NombreDevoirsDeService(sous) > 0) return true;
    return false;
}

bool TXrEverer::EstPublieALaDate(uint32_t ANumero, TDateTime ADate) const {
    // Tested before the row is read, so date 0.0 gives true even for a number that does not exist;
    // with any other date a missing row gives false.
    if (ADate == 0.0) return true;
    const TypeDevoir *r = Get(ANumero);
    // The publication moment itself counts as published. With DatePublication 45000.5, the date
    // 45000.0 gives false, while 45000.5 and 45001.0 give true.
    return r && ADate >= r->DatePublication;
}

int32_t TXrEverer::NombreDevoirsSansCorrige() const {
    // The zeroed key stands for "no corrected copy", since the field holds 0 in that case.
    const TypeDevoir cle{};
    return FIndexCorrige->NombreDeCle(&cle);
}

bool TXrEverer::ExisteDevoirAvecCorrige() const {
    return NombreArticles() > NombreDevoirsSansCorrige();
}

int32_t TXrEverer::NombreDevoirsAvecCorrige() const {
    // Obtained by subtraction, as the index can count one key value but not "anything but 0": 10
    // assessments, 7 of them without a copy, leave 3.
    return NombreArticles() - NombreDevoirsSansCorrige();
}

void TXrEverer::RendreDateCreationUnique(TypeDevoir &ADevoir, uint32_t ANumero) const {
    // Finding ANumero itself is no clash, so a stored row can keep its own stamp; with 0, any row
    // found is one. Only ADevoir changes, not the table, so it must be stored before the next
    // record is checked against it.
    for (uint32_t n = DevoirDeDateCreationEtService(ADevoir.DateCreation, ADevoir.NumeroService);
         n != 0 && n != ANumero;
         n = DevoirDeDateCreationEtService(ADevoir.DateCreation, ADevoir.NumeroService)) {
        ADevoir.DateCreation = Maintenant();
        // Lets the clock move on before another pass takes a new stamp; without it the loop could
        // retry the same instant many times.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
