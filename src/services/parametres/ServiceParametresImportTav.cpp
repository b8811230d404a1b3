/*
 * Changes the settings of the automatic import, which the base keeps as a single record in its
 * ParametresTachesAuto block. Every setter goes through ModifierLecture, which reads the record,
 * lets a lambda change one field and stores the whole record again. Alert messages accumulate in
 * the record until they are emptied. The methods only store values; none of them starts or
 * schedules an import.
 */
#include "services/parametres/ServiceParametresImportTav.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresTachesAuto.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The range is written out in the text, while the check takes it from the size of
// TypeDatesGenerationTav; a change of that size needs a change here.
TAV_RESSOURCE(ServiceParametresImportTav, RS_PositionDateGeneration,
              "Position de date de génération %s hors des positions 0 à 8")

void TServiceParametresImportTav::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresImportTav>(), TypesClientsServicesMetier,
        false));
}

// Works on a local copy of the record, so the fields that AChanger leaves alone are written back
// with the values just read. If AChanger throws, the setter is not reached and the block keeps its
// record.
template <class F> void TServiceParametresImportTav::ModifierLecture(F AChanger) {
    TParametresTachesAuto &bloc = *BaseViVur()->ParametresTachesAuto;
    TypeParametresLectureAutoTav lecture = bloc.GetParametresLectureAuto();
    AChanger(lecture);
    bloc.SetParametresLectureAuto(lecture);
}

void TServiceParametresImportTav::ModifierFrequenceDActivation(
    TypeFrequenceDActivation AFrequence) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.FrequenceDActivation = AFrequence; });
}

void TServiceParametresImportTav::ModifierHeureImport(double AHeureImport) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.HeureImport = AHeureImport; });
}

void TServiceParametresImportTav::ModifierIntervalleDImport(uint32_t AIntervalle) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.IntervalleDImport = AIntervalle; });
}

void TServiceParametresImportTav::ModifierRepertoireDeLecture(const QString &ARepertoire) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.RepertoireDeLecture = ARepertoire; });
}

// Replaces one generation date and keeps the others. Position 8 is the last one accepted; 9 throws
// before the record is read, so nothing is stored.
void TServiceParametresImportTav::ModifierDateGenerationTav(double ADateGenerationTav,
                                                            uint32_t AIndice) {
    // The record holds nine dates: a later position would write outside it.
    if (AIndice >= std::tuple_size_v<TypeDatesGenerationTav>)
        throw EArgumentInvalide(Format(
            ChargerChaineRessourceTraduite(ServiceParametresImportTav_RS_PositionDateGeneration),
            QString::number(AIndice)));
    ModifierLecture([&](TypeParametresLectureAutoTav &L) {
        L.DateGenerationTav[AIndice] = ADateGenerationTav;
    });
}

// Stores the moment it is given. It is not derived here from the frequency, hour or interval, so
// changing one of those leaves this value as it was.
void TServiceParametresImportTav::ModifierDateTimeProchainImportAutoTav(double ADateTime) {
    ModifierLecture(
        [&](TypeParametresLectureAutoTav &L) { L.DateTimeProchainImportAutoTav = ADateTime; });
}

// Adds one message to those already recorded and does not replace them.
void TServiceParametresImportTav::AjouterMessageDAlerteImportAutoTav(
    TypeMessageAlerteImportAutoTav AMessageAlerteImportAutoTav) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) {
        L.MessagesDAlerte.Inclure(AMessageAlerteImportAutoTav);
    });
}

// Merges the given set with the recorded one, so passing an empty set removes nothing;
// ViderMessagesDAlerteImportAutoTav is the way to clear them.
void TServiceParametresImportTav::AjouterMessagesDAlerteImportAutoTav(
    const TypeEnsembleMessagesDAlerte &AMessagesAlerteImportAutoTav) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) {
        L.MessagesDAlerte = L.MessagesDAlerte + AMessagesAlerteImportAutoTav;
    });
}

void TServiceParametresImportTav::ViderMessagesDAlerteImportAutoTav() {
    ModifierLecture([](TypeParametresLectureAutoTav &L) { L.MessagesDAlerte.Vider(); });
}

void TServiceParametresImportTav::ModifierImportAutomatiqueDe(TypeImportAutomatique AImport) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.ImportAutomatiqueDe = AImport; });
}

void TServiceParametresImportTav::ModifierIgnorerGAEV(bool AValeur) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.IgnorerGAEV = AValeur; });
}

void TServiceParametresImportTav::ModifierForcerAffectationRessources(bool AValeur) {
    ModifierLecture(
        [&](TypeParametresLectureAutoTav &L) { L.ForcerAffectationRessources = AValeur; });
}

// Only the flag changes: the frequency, the hour and the next import time stay in the record for
// when the pause ends.
void TServiceParametresImportTav::ModifierMisEnPause(bool AValeur) {
    ModifierLecture([&](TypeParametresLectureAutoTav &L) { L.MisEnPause = AValeur; });
}
