#pragma once

#include "users/base/NetBaseUTI.h"

#include "core/objets/ObjetInterfacable.h"
#include "school/taches/ControleEtatApplication.h"

#include <QString>

class TBaseXiUTI;

// The interventions that do nothing, for bases that need none.
class TInterventionsBaseUtilisateurs : public TObjetInterfacable,
                                       public IInterventionsBaseUtilisateurs {
    TAV_INTERFACES(TInterventionsBaseUtilisateurs, TObjetInterfacable,
                   IInterventionsBaseUtilisateurs)
    TAV_CLASSE(TInterventionsBaseUtilisateurs, TObjetInterfacable)
public:
    explicit TInterventionsBaseUtilisateurs(TBaseXiUTI *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    void ReinitialiserDroitsAdministration(const TypeVersion &, TypeGroupeUtilisateurs &) override {
    }
    void ConvertirDroitsGroupe(const TypeVersion &, TypeGroupeUtilisateurs &) override {}
    void ApresLecture(const TypeVersion &) override {}

protected:
    TBaseXiUTI &BaseUTI() const { return *FBase; }

private:
    TBaseXiUTI *FBase;
};

// The single seat's: administration groups get the full default rights back, other groups
// of an older file are converted layout by layout, users left without an assignment on the
// single data server (and, from files older than 2, the "ENT" and "SSO" users) are removed,
// never the supervisor or the guest, and the user is told once when rights were reset.
class TInterventionsBaseUtilisateursVUZ : public TInterventionsBaseUtilisateurs {
    TAV_CLASSE(TInterventionsBaseUtilisateursVUZ, TInterventionsBaseUtilisateurs)
public:
    using TInterventionsBaseUtilisateurs::TInterventionsBaseUtilisateurs;

    void ReinitialiserDroitsAdministration(const TypeVersion &AVersionFichier,
                                           TypeGroupeUtilisateurs &AGroupe) override;
    void ConvertirDroitsGroupe(const TypeVersion &AVersionFichier,
                               TypeGroupeUtilisateurs &AGroupe) override;
    void ApresLecture(const TypeVersion &AVersionFichier) override;

    // The groups reset during the reading under way, separated by ", ".
    const QString &GroupesReinitialises() const { return FGroupesReinitialises; }

private:
    QString FGroupesReinitialises;
};

// What the user is told when rights were reset.
class TMessageCorrectionDroitsProfils : public TObjetInterfacable, public IMessageAvecInfo {
    TAV_INTERFACES(TMessageCorrectionDroitsProfils, TObjetInterfacable, IMessageAvecInfo)
    TAV_CLASSE(TMessageCorrectionDroitsProfils, TObjetInterfacable)
public:
    explicit TMessageCorrectionDroitsProfils(const QString &ATexte)
        : TObjetInterfacable(true), FTexte(ATexte) {}
    QString Texte() override { return FTexte; }

private:
    QString FTexte;
};

// The conversion of the functional rights of a group read from a file of that version;
// true when the rights of a modification or consultation group were replaced by the
// defaults of its level.
bool ConvertirDroitsFonctionnels(TypeDroitsFonctionnels &ADroits,
                                 TypeGenreAutorisation AAutorisation,
                                 const TypeVersion &AVersionFichier);
