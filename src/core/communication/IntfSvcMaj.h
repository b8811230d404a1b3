#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "core/services/InterfaceDecrite.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

struct INoeudXml;

// The contract between the program and the local update service: its options, what it asks
// of each client, and the three interfaces that cross the channel. Versions are bytes the
// client does not interpret.

enum TypeOptionSvcMaj : uint8_t { osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion };
using TypeOptionsSvcMaj = TEnsembleDe<TypeOptionSvcMaj, osmMajAutomatique, osmDerniereVersion>;
TAV_INFO_TYPE_ENUMERATION(TypeOptionSvcMaj, u"osmMajAutomatique", u"osmMajHeureFixe",
                          u"osmDerniereVersion")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsSvcMaj, TypeOptionSvcMaj, 0, 2)

struct TypeInfoMajSvcMaj {
    uint32_t IdProcessus = 0;
    QString NomProduit;
    QString NomComposant;
    QString PaysDistrib;
    QString NomCommercial;
    QString NomExecutable;
    QString LigneDeCommande;
    QString CheminDemarrage;
    QString NomServiceNT;
    QByteArray Version;
    TypeOptionsSvcMaj OptionsMaj;
    int32_t HeureMaj = 0;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoMajSvcMaj, TAV_CHAMP(IdProcessus), TAV_CHAMP(NomProduit),
                             TAV_CHAMP(NomComposant), TAV_CHAMP(PaysDistrib),
                             TAV_CHAMP(NomCommercial), TAV_CHAMP(NomExecutable),
                             TAV_CHAMP(LigneDeCommande), TAV_CHAMP(CheminDemarrage),
                             TAV_CHAMP(NomServiceNT), TAV_CHAMP(Version), TAV_CHAMP(OptionsMaj),
                             TAV_CHAMP(HeureMaj))

// The client's own update settings.
struct TypeParamClientSvcMaj {
    TypeOptionsSvcMaj Options;
    // Minutes after midnight.
    int32_t HeureMaj = 0;
    bool MajDemarrage = false;

    bool operator==(const TypeParamClientSvcMaj &) const = default;
};

// One element "TypeParamClientSvcMajV1" under AParent (made once, its five attributes
// written again each time): "MajAutomatique", "MajHeureFixe", "MajDerniereVersion" and
// "MajDemarrage" as "-1" or "0", "HeureMaj" in decimal.
void EcrireParamClientSvcMaj(const TypeParamClientSvcMaj &AParam, const TPtr<INoeudXml> &AParent);
// False, AParam untouched, without the element. An attribute that is missing or not a
// Boolean (a number, "True", "False") or an integer raises EConvertError and leaves AParam
// untouched.
bool LireParamClientSvcMaj(TypeParamClientSvcMaj &AParam, const TPtr<INoeudXml> &AParent);

// Implemented by the client, called by the service.
#define TAV_METHODES_INotifClientSvcMaj(METHODE)                                                   \
    METHODE(void, PretAServir)                                                                     \
    METHODE(void, NouvelleVersionDisponible, (CONST, QByteArray, AVersion))                        \
    METHODE(void, ProgressionTelechargement, (ENTREE, int32_t, ATelecharge),                       \
            (ENTREE, int32_t, ATailleTotale))
TAV_INTERFACE_DECRITE(INotifClientSvcMaj, IInterface, "{92180DCB-98DC-4A13-8AEB-40A137DC2289}",
                      TAV_METHODES_INotifClientSvcMaj)

// Implemented by the client, called by the service.
#define TAV_METHODES_IServiceClientSvcMaj(METHODE)                                                 \
    METHODE(TypeInfoMajSvcMaj, GetInfoMaj)                                                         \
    METHODE(bool, ArretPossiblePourMaj, (SORTIE, QString, ARaisonRefus))                           \
    METHODE(void, ArretPourMaj, (SORTIE, bool, ARelancer))
TAV_INTERFACE_DECRITE(IServiceClientSvcMaj, IInterface, "{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}",
                      TAV_METHODES_IServiceClientSvcMaj)

// Implemented by the service, called by the client.
#define TAV_METHODES_IServiceServeurSvcMaj(METHODE)                                                \
    METHODE(void, ChangerOptionsMaj, (ENTREE, uint32_t, AIdProcessus),                             \
            (ENTREE, TypeOptionsSvcMaj, AOptionsMaj), (ENTREE, int32_t, AHeureMaj))                \
    METHODE(HRESULT, ChercherDerniereVersion, (ENTREE, uint32_t, AIdProcessus),                    \
            (ENTREE, bool, AForcerInterrogation), (SORTIE, QByteArray, AVersion))                  \
    METHODE(bool, VersionDisponible, (ENTREE, uint32_t, AIdProcessus),                             \
            (CONST, QByteArray, AVersion))                                                         \
    METHODE(void, TelechargerVersion, (ENTREE, uint32_t, AIdProcessus),                            \
            (CONST, QByteArray, AVersion))                                                         \
    METHODE(int32_t, NombreAutresClientsDeMemeExecutable, (ENTREE, uint32_t, AIdProcessus))        \
    METHODE(void, InstallerVersion, (ENTREE, uint32_t, AIdProcessus),                              \
            (CONST, QByteArray, AVersion))                                                         \
    METHODE(void, ValiderParametresWinhttp)                                                        \
    METHODE(bool, ServiceTelechargementAccessible)                                                 \
    METHODE(bool, DroitDEcrireDans, (CONST, QString, ACheminUnc))                                  \
    METHODE(QString, GetJournal, (CONST, QString, ACategories), (ENTREE, int32_t, AIndiceJournal)) \
    METHODE(bool, InstallerVersionAEchoue, (ENTREE, uint32_t, AIdProcessus),                       \
            (CONST, QByteArray, AVersion), (ENTREE, int32_t, AIntervalle))                         \
    METHODE(void, ChercherDerniereVersionEx, (ENTREE, uint32_t, AIdProcessus),                     \
            (ENTREE, bool, AForcerInterrogation), (SORTIE, QByteArray, AVersion))
TAV_INTERFACE_DECRITE(IServiceServeurSvcMaj, IInterface, "{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}",
                      TAV_METHODES_IServiceServeurSvcMaj)

// The error results, then the journal events, by name; the three interfaces.
void DeclarerIntfSvcMaj();
