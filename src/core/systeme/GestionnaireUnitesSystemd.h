#pragma once

#include "core/systeme/GestionnaireUnites.h"

// systemd's user manager, reached through its D-Bus interface on the session bus; the unit
// files are those of "$XDG_CONFIG_HOME/systemd/user". Nothing here needs root.
class TGestionnaireUnitesSystemd : public TGestionnaireUnites {
public:
    static QString DossierUnites();

    bool EstJoignable() override;
    QStringList ListerFichiers() override;
    bool LireFichier(const QString &ANom, QString &AContenu) override;
    bool EcrireFichier(const QString &ANom, const QString &AContenu,
                       TErreurGestionnaireUnites &AErreur) override;
    bool SupprimerFichier(const QString &ANom, TErreurGestionnaireUnites &AErreur) override;
    bool LireEtat(const QString &ANom, TypeEtatUnite &AEtat) override;
    bool Recharger(TErreurGestionnaireUnites &AErreur) override;
    bool Activer(const QString &ANom, TErreurGestionnaireUnites &AErreur) override;
    bool Desactiver(const QString &ANom, TErreurGestionnaireUnites &AErreur) override;
    bool Demarrer(const QString &ANom, TErreurGestionnaireUnites &AErreur) override;
    bool Arreter(const QString &ANom, TErreurGestionnaireUnites &AErreur) override;
};
