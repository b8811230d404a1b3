#pragma once

#include "calc/contraintes/Assouplissement.h"

#include <cstdint>
#include <memory>

struct IServiceRelationAssouplissementMatiereRessource;

// The relaxations of the timetable calculation with their thresholds. Their margins (Seuil1,
// Seuil2) live in the calculator settings, read at each call and written through the
// settings service.
class TAssouplissementSeuils : public TAssouplissement {
public:
    using TAssouplissement::TAssouplissement;

protected:
    int32_t Seuil1() const;
    int32_t Seuil2() const;
    void EcrireSeuil1(int32_t AVal);
    void EcrireSeuils(int32_t ASeuil1, int32_t ASeuil2);
};

// A margin of Seuil1 places beyond the normal threshold.
class TAssouplissementSeuilSimple : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;
    void MettreSeuilParDefaut(bool AForce) override;
    QString StrSeuilPlus() const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const override;
    bool CalculerReincrement(uint32_t ACycle, int32_t APlace, bool AForcee,
                             const TypeViolationForcee &AContenuForce, const TViolable *AViolable,
                             int32_t &AIncrement) const override;
    void SetPlus(int32_t AVal) { EcrireSeuil1(AVal); }
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
    bool CalculerReincrement(uint32_t ACycle, int32_t APlace, bool AForcee,
                             const TypeViolationForcee &AContenuForce, const TViolable *AViolable,
                             int32_t &AIncrement) const override;

private:
    int32_t Limite(TypePlageViolation APlage) const;
};

// The subject rules of a class: relaxed only for the subjects the user allowed.
class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
    bool ConditionEnPlus(const TypeIdentiteViolation &AIdViolation) const override;
    // A class part counts as its class.
    bool PourMatiere(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AMatiere) const;
};

// Guaranteed free half-days: Seuil1 half-days fewer.
class TAssouplissementPLG : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;
    void MettreSeuilParDefaut(bool AForce) override;
    QString StrSeuilPlus() const override;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const override;
    void SetMoinsDemiJourneesLibres(int32_t AVal) { EcrireSeuil1(AVal); }
};

// Guaranteed shortened days: Seuil1 days fewer.
class TAssouplissementJEG : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;
    void MettreSeuilParDefaut(bool AForce) override;
    QString StrSeuilPlus() const override;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const override;
    void SetMoinsDemiJoursEcourtesGarantis(int32_t AVal) { EcrireSeuil1(AVal); }
};

// Worked half-days: Seuil1 mornings and Seuil2 afternoons more.
class TAssouplissementDJT : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;
    void MettreSeuilParDefaut(bool AForce) override;
    QString StrSeuilPlus() const override;
    QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const override;
    void SetPlusMatinEtSoir(int32_t AMatins, int32_t ASoirs) { EcrireSeuils(AMatins, ASoirs); }
};

// A room's occupation peak: its simultaneous occurrences are the threshold.
class TPseudoAssouplissementPicOccupation : public TPseudoAssouplissement {
public:
    using TPseudoAssouplissement::TPseudoAssouplissement;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                             const TypeQuantiteViolation &AQuantite) const override;
};

// The twelve relaxations of the calculation, over every week; the caller frees the set or
// registers it in the base (Enregistrer).
TPtr<TJeuDAssouplissements> CreerJeuDAssouplissements(TBaseViVur &ABase);

// The base's subject-relaxation service; EIntfCastError when the base offers none.
IServiceRelationAssouplissementMatiereRessource &
AccesServiceRelationAssouplissementMatiereRessource(TBaseViVur &ABase);
// Creates or deletes the row of (diagnostic, resource, subject) as AActiver asks; nothing when
// it is already so.
void ActiverAssouplissementMatiere(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
                                   TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AMatiere,
                                   bool AActiver);
