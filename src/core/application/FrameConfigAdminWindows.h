#pragma once

#include "core/application/ParamConfigAdminWindows.h"
#include "core/application/ServiceControlManager.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/graphisme/Couleurs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// The behaviour of the administration tool's frame: its tabs, its arrival action, the
// family's services and the proxy setting. The drawing comes from a form that overrides the
// view hooks. The tool manages the user's own units and the program's own proxy setting,
// so "may change" is whether the user's service manager answers.
class TFrameConfigAdminWindows : public QObject {
public:
    enum TypeActionService { asDemarrer, asArreter, asSupprimer };
    enum TypeColonneService { csTitre, csVersion, csEtat, csModeDemarrage };

    struct TypeEtatAction {
        bool Actif = false;
        QString Libelle;
    };
    struct TypeDetailsServices {
        QString Description;
        QString LigneDeCommande;
        bool LigneDeCommandeActive = false;
        // "%d services sélectionnés" for several rows.
        QString Resume;
    };

    TFrameConfigAdminWindows();

    // Steps under one guard: an exception is queued as a message of kind 0 and ends the
    // steps. True when some tab is to be shown.
    bool Initialiser(const TypeParamConfigAdminWindows &AParam);
    bool ExecuterActionServiceWindows(const TypeParamGestionServiceWindows &AParam,
                                      bool AModeSilencieux, bool ASansMessageReussite);
    // The services list's failures reach the caller; the proxy part's disable its panel.
    void Actualiser();

    // At most one message waits to be shown once the window is up; a second is dropped.
    void MettreMessageEnAttente(uint8_t AGenre, const QString &AMessage);
    // Shows the waiting message (no title, OK) and clears it.
    void AfficherMessageEnAttente();
    bool MessageEnAttente() const { return FMessageEnAttente.has_value(); }

    // Services tab.
    void ActualiserServices();
    const QList<TypeInfosServiceNT> &Services() const { return FServices; }
    const TypeEnsembleCardinal &Selection() const { return FSelection; }
    void DefinirSelection(const TypeEnsembleCardinal &ASelection) { FSelection = ASelection; }
    QString TexteCellule(int32_t ALigne, TypeColonneService AColonne) const;
    // Empty: the default colour.
    static std::optional<TColor> CouleurEtat(uint32_t AEtat);
    TypeDetailsServices Details() const;
    TypeEtatAction EtatAction(TypeActionService AAction) const;
    // Asks for confirmation, then applies the operation to each eligible selected service in
    // list order, stopping at the first failure.
    void ExecuterAction(TypeActionService AAction);

    // Proxy tab: direct access gives access type 1, otherwise a named proxy (3), which must
    // be given.
    static TypeInfoProxyHttp ConfigProxySaisie(bool AAccesDirect, const QString &AServeurProxy,
                                               const QString &APasDeProxyPour);
    void EnregistrerConfigProxy(bool AAccesDirect, const QString &AServeurProxy,
                                const QString &APasDeProxyPour);

    bool PeutModifier() const { return FPeutModifier; }
    const TypeParamConfigAdminWindows &Param() const { return FParam; }

protected:
    // View hooks.
    virtual void AfficherOnglets(const TypeAffichagesConfigAdminWindows &) {}
    virtual void AfficherListeServices() {}
    virtual void ConstruireMenuServices() {}
    virtual void AfficherConfigProxy(const TypeInfoProxyHttp &) {}
    virtual void ActiverPanneauProxy(bool) {}
    // Asks for AfficherMessageEnAttente once the current event is handled.
    virtual void PosterMessageEnAttente();
    // The program's default proxy setting; the HTTP client provides it.
    virtual TypeInfoProxyHttp LireConfigProxyParDefaut();
    virtual void EcrireConfigProxyParDefaut(const TypeInfoProxyHttp &AInfo);

private:
    struct TypeMessage {
        uint8_t Genre;
        QString Texte;
    };
    // Shows its failure unless silent.
    bool OperationService(const QString &AIdent, uint32_t AEtatDemande, bool AModeSilencieux);
    QList<int32_t> LignesEligibles(TypeActionService AAction) const;

    bool FPeutModifier;
    TypeParamConfigAdminWindows FParam;
    QList<TypeInfosServiceNT> FServices;
    TypeEnsembleCardinal FSelection;
    std::optional<TypeMessage> FMessageEnAttente;
};
