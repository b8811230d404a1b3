#pragma once

#include "core/crypto/MotDePasseChiffre.h"
#include "core/objets/Guid.h"
#include "core/socle/Exceptions.h"
#include "data/parametres/ParametresBase.h"
#include "school/types/DroitsModeConsultation.h"

#include <array>
#include <cstdint>

// The default consultation's rights (mode number 0, or no block to ask): every flag but 13,
// nothing before the current week, one after.
TypeDroitsModeConsultation DroitsConsultationParDefaut();
// Mode numbers above 2: every flag, every week.
TypeDroitsModeConsultation DroitsConsultationComplets();

// The consultation modes of a base opened by the single seat: two modes, each active or
// not, protected by a password and given its own rights. A block without generated class
// nor interfaces, whose changes are never told to the stored form: its users call its own
// setters, which compare field by field and take the block's snapshot before storing. The
// stored form ("MON") is its partner's; the snapshot is the block's own, the passwords in
// their text form (their enciphered bytes, never the plain text).
class TParametresDodudadiv : public TParametresBase {
    TAV_CLASSE(TParametresDodudadiv, TParametresBase)
public:
    static constexpr int32_t NombreDroitsReduits = 3;

    // Its meaning is its users'; the stored form sets it directly.
    bool GetDrapeauGeneral() const { return FDrapeauGeneral; }
    void SetDrapeauGeneral(bool AValeur) { FDrapeauGeneral = AValeur; }

    // AMode 1 or 2, else ERangeError.
    bool GetModeActif(int32_t AMode) const { return FModes[IndiceMode(AMode)].Actif; }
    const TypeMotDePasseChiffre &GetMotDePasseMode(int32_t AMode) const {
        return FModes[IndiceMode(AMode)].MotDePasse;
    }
    const TGUID &GetIdentifiantMode(int32_t AMode) const {
        return FModes[IndiceMode(AMode)].Identifiant;
    }
    // ANumero 0 (mode 1) or 1 (mode 2), else ERangeError.
    const TypeDroitsModeConsultation &GetDroitsMode(int32_t ANumero) const {
        return FModes[IndiceVerifie(ANumero, 2)].Droits;
    }
    // ANumero 0 to 2, else ERangeError.
    const TypeDroitsModeConsultationReduit &GetDroitsReduitsMode(int32_t ANumero) const {
        return FDroitsReduits[IndiceVerifie(ANumero, NombreDroitsReduits)];
    }

    // A mode other than 1 or 2, or a record number other than 0 or 1, changes nothing; so
    // does a value equal to the stored one (a password by its enciphered bytes and
    // comparison mode).
    void SetModeActif(bool AActif, int32_t AMode);
    void SetMotDePasseMode(const TypeMotDePasseChiffre &AMotDePasse, int32_t AMode);
    void SetDroitsMode(int32_t ANumero, const TypeDroitsModeConsultation &ADroits);
    void SetDroitsReduitsMode(int32_t ANumero, const TypeDroitsModeConsultationReduit &ADroits);

    // A new base's values, set directly: both modes inactive with no password, mode 1 with
    // the default consultation's rights, mode 2 with none; one week after the current one
    // everywhere.
    void InitialiserNouvelleBase();

    void EcrireInstantane(IFormatter *AFormateur) override;
    void LireInstantane(IFormatter *AFormateur) override;
    // Never notified, so nothing to replay.
    void AppliquerModification(uint32_t, const TDictionnaireParametres &) override {}

private:
    struct TModeConsultation {
        bool Actif = false;
        TypeMotDePasseChiffre MotDePasse;
        TGUID Identifiant;
        TypeDroitsModeConsultation Droits;
    };
    static int32_t IndiceMode(int32_t AMode) { return IndiceVerifie(AMode - 1, 2); }

    bool FDrapeauGeneral = false;
    TModeConsultation FModes[2];
    TypeDroitsModeConsultationReduit FDroitsReduits[NombreDroitsReduits];
};
