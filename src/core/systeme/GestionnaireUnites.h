#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// What the service control needs of the user's own service manager: the family's services
// are units of it, their files in the user's unit folder. Error codes keep the meaning the
// service control gives them (1060 no such service, 1062 not running, 5 refused); the text
// is the manager's own.
struct TErreurGestionnaireUnites {
    uint32_t Code = 0;
    QString Texte;
};

struct TypeEtatUnite {
    // ActiveState, SubState and UnitFileState as the manager names them.
    QString Actif;
    QString SousEtat;
    QString EtatFichier;
    // The main process's exit status, for a start that failed.
    uint32_t CodeSortie = 0;
    // The start or stop time-out, milliseconds (0: the manager announces none).
    uint32_t DelaiMs = 0;
};

class TGestionnaireUnites {
public:
    virtual ~TGestionnaireUnites() = default;

    // The user's manager answers.
    virtual bool EstJoignable() = 0;
    // The names (with ".service") of the unit files of the user's unit folder.
    virtual QStringList ListerFichiers() = 0;
    // The text of a unit file; false when it does not exist.
    virtual bool LireFichier(const QString &ANom, QString &AContenu) = 0;
    virtual bool EcrireFichier(const QString &ANom, const QString &AContenu,
                               TErreurGestionnaireUnites &AErreur) = 0;
    virtual bool SupprimerFichier(const QString &ANom, TErreurGestionnaireUnites &AErreur) = 0;
    // False when the manager does not know the unit.
    virtual bool LireEtat(const QString &ANom, TypeEtatUnite &AEtat) = 0;
    virtual bool Recharger(TErreurGestionnaireUnites &AErreur) = 0;
    virtual bool Activer(const QString &ANom, TErreurGestionnaireUnites &AErreur) = 0;
    virtual bool Desactiver(const QString &ANom, TErreurGestionnaireUnites &AErreur) = 0;
    virtual bool Demarrer(const QString &ANom, TErreurGestionnaireUnites &AErreur) = 0;
    virtual bool Arreter(const QString &ANom, TErreurGestionnaireUnites &AErreur) = 0;
};

// The process's manager: systemd's user instance over the session bus unless a test put
// another in place. DefinirGestionnaireUnites(nullptr) gives systemd back.
TGestionnaireUnites &GestionnaireUnites();
void DefinirGestionnaireUnites(std::unique_ptr<TGestionnaireUnites> AGestionnaire);
