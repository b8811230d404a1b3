#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/AutorisationVelmar.h"
#include "school/personnels/OrigineCreationAutorisationProfesseur.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A teacher rights profile: the companion program, the teacher mode, the web space, and the
// timetable client's functional-rights block.
struct TypeAutorisationProfesseur {
    uint32_t Ident;
    TypeOrigineCreationAutorisationProfesseur OrigineCreation;
    QString Libelle; // unique
    TypeAutorisationVelmar AutVelmar;
    TypeAutorisationModeEnseignant AutModeEnseignant;
    TypeAutorisationModeEnseignant AutInternet;
    // The 80-byte block of the functional rights.
    QByteArray AutTav;
    bool AutTavActif;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(AutVelmar),
                             TAV_CHAMP(AutModeEnseignant), TAV_CHAMP(AutInternet),
                             TAV_CHAMP(AutTav), TAV_CHAMP(AutTavActif), TAV_CHAMP(DeconnexionAuto),
                             TAV_CHAMP(DelaiDeconnexion))

class TXiAutorisationProfesseur_Base : public TXiClientServeur<TypeAutorisationProfesseur> {
    TAV_CLASSE_XI(TXiAutorisationProfesseur_Base, TXiClientServeur_)
public:
    TXiAutorisationProfesseur_Base();

    const TIndexComparaison<TypeAutorisationProfesseur> &IndexLibelle() const {
        return *FIndexLibelle;
    }

protected:
    TIndexComparaison<TypeAutorisationProfesseur> *FIndexLibelle;
    // The three predefined profiles, once each.
    TIndexComparaison<TypeAutorisationProfesseur> *FIndexOrigine;
};

// The defaults read the base's application information at each call: the country (Italy has
// its own profile; logbook categories only in France), and whether the timetable rights are
// in force (not for the management program's data server).
class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
    TAV_CLASSE_XI(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
public:
    static constexpr uint32_t DelaiDeconnexionParDefaut = 7200;

    // A user profile.
    void ValeursParDefautDe(TypeAutorisationProfesseur &ARecord) const override;
    // False for a missing or predefined profile.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // 0 for OCAPr_Utilisateur or an absent profile.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
    // The profile of a teacher without one: profile 1, 0 until it exists.
    uint32_t NumeroProfilParDefaut() const;
    uint32_t NumeroProfilDocumentaliste() const;
    QString LibelleDeProfil(uint32_t ANumero) const;
    // The record the stored form creates a missing predefined profile from (without its name).
    TypeAutorisationProfesseur
    ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
    static TypeAutorisationProfPrincipal DroitsProfPrincipalParDefaut();
    TypeAutorisationModeEnseignant DroitsModeEnseignantParDefaut() const;

private:
    void RemplirParDefaut(TypeAutorisationProfesseur &ARecord) const;
};
