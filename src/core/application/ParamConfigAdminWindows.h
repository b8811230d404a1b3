#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/reseau/InfoProxyHttp.h"

#include <QString>
#include <QStringList>
#include <cstdint>

enum TypeAffichageConfigAdminWindows : uint8_t { cawServeurHttp, cawProxyWinhttp, cawServices };
using TypeAffichagesConfigAdminWindows =
    TEnsembleDe<TypeAffichageConfigAdminWindows, cawServeurHttp, cawServices>;

enum TypeGenreActionServiceWindows : uint8_t {
    GASW_Aucune,
    GASW_Creation,
    GASW_CreationDemarrage,
    GASW_Suppression,
    GASW_SuppressionServicesWindowsOrlek,
    GASW_Demarrage,
    GASW_Arret
};

struct TypeParamGestionServiceWindows {
    TypeGenreActionServiceWindows Action = GASW_Aucune;
    QString NomApplication;
    QString Identifiant;
    QString Titre;
    QString Description;
    QString Executable;
    QString LigneDeCommande;
    QString CritereTitre;
    QStringList Dependances;

    friend bool operator==(const TypeParamGestionServiceWindows &,
                           const TypeParamGestionServiceWindows &) = default;
};

// What the other programs of the family ask of the administration tool: the tabs to show
// and the action to carry out on arrival. Its text form is the tool's parameter string.
struct TypeParamConfigAdminWindows {
    // No message box at all after the action.
    bool ModeSilencieux = false;
    // No box on success.
    bool SansMessageReussite = false;
    TypeAffichagesConfigAdminWindows Affichages;
    QString Titre;
    bool SignalementSvcMiseAJour = false;
    QString DossierConfig;
    QString UrlAReserver;
    QString FiltreReservations;
    QString HotePourLiaisonSni;
    // Access type 0: nothing to apply.
    TypeInfoProxyHttp InfoProxyHttp;
    TypeParamGestionServiceWindows ServiceWindows;

    friend bool operator==(const TypeParamConfigAdminWindows &,
                           const TypeParamConfigAdminWindows &) = default;

    // "CAW2" and the 22 items as an escaped list text, the dependencies an escaped list of
    // their own inside it.
    QString VersTexte() const;
    // Raises "Paramètre incorrect" for a wrong count, tag, action or display set; the
    // malformed-text exception of the list splitting passes through.
    static TypeParamConfigAdminWindows DepuisTexte(const QString &ATexte);
};
