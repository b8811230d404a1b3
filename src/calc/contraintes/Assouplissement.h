#pragma once

#include "calc/noyau/Persistable.h"
#include "calc/noyau/PreViolation.h"
#include "core/conteneurs/Domaine.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/QuantiteViolation.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseViVur;
class TViolable;
class TViolationPotentielle;
struct IServiceParametresCalculateur;

// A stored violation that already exceeds what its relaxation allows, kept but not made worse
// during an automatic run: the excess accepted per week 1 to 62.
struct TypeViolationForcee {
    TypeIdentiteViolation FIdentite{};
    TypeDomaine FDomaineForce;
    std::array<TypeDeltaSeuilViolation, 62> FDeltaCycle{};
};

// The base's calculator-settings service; EIntfCastError when the base offers none.
IServiceParametresCalculateur &ServiceParametresCalculateur(TBaseViVur &ABase);

// Lets the calculation break one family of soft rules within limits instead of forbidding
// the place: its switch and its allowed count per resource live in the calculator settings
// (written through IServiceParametresCalculateur), the thresholds in the subclasses.
class TAssouplissement : public TPersistable {
public:
    TAssouplissement(TBaseViVur &ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                     const TypeGenresRessource &AGenresRessource, TypeDomaine ADomaine);
    ~TAssouplissement() override = default;

    virtual int32_t GetNbViolations() const;
    virtual bool GetActif() const;
    virtual void MettreSeuilParDefaut(bool AForce) = 0;
    virtual void SetActif(bool AVal);
    virtual void SetNbViolations(int32_t AVal);
    virtual QString StrSeuilPlus() const;
    virtual QString StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const;
    virtual TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                                     const TypeQuantiteViolation &AQuantite) const;
    virtual void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const;
    virtual bool ConditionEnPlus(const TypeIdentiteViolation &AIdViolation) const;
    virtual bool CalculerReincrement(uint32_t ACycle, int32_t APlace, bool AForcee,
                                     const TypeViolationForcee &AContenuForce,
                                     const TViolable *AViolable, int32_t &AIncrement) const;
    virtual bool CalculerReincrementForce(int32_t ADepassement,
                                          const TypeDeltaSeuilViolation &ADeltaMax,
                                          int32_t &AIncrement) const;

    bool Actif() const { return GetActif(); }
    int32_t NbViolationsAutoriseesParRessource() const { return GetNbViolations(); }
    TypeGenreAssouplissement Genre() const { return FGenre; }
    TypeDiagnostic Diagnostic() const { return FDiagnostic; }
    const TypeGenresRessource &GenresRessource() const { return FGenresRessource; }
    TypeDomaine Domaine() const { return FDomaine; }
    virtual bool EstPseudo() const { return false; }

    // Traces a violation appearing or disappearing within the relaxation's weeks.
    void ReviserDomaine(TypeDomaine ANouveauDomaine, TypeDomaine AAncienDomaine) const;
    TypeDeltaSeuilViolation DeltaSeuilPlus(const TypeIdentiteViolation &AIdentite,
                                           const TypeQuantiteViolation &AQuantite) const;
    bool DansSeuilPlus(const TypeDeltaSeuilViolation &ADeltaSeuilNormal) const;
    // Within the forced excess on every week of ADomaine that the forced violation holds.
    bool DansSeuilForce(const TypeDeltaSeuilViolation &ADeltaSeuilNormal, TypeDomaine ADomaine,
                        const TypeViolationForcee &AForcee) const;

protected:
    TBaseViVur &FBase;
    TypeGenreAssouplissement FGenre;
    TypeDiagnostic FDiagnostic;
    TypeGenresRessource FGenresRessource;
    TypeDomaine FDomaine;
};

// A relaxation whose switch and count live in the object, not in the settings: it starts
// off and tolerates nothing beyond its normal threshold.
class TPseudoAssouplissement : public TAssouplissement {
public:
    TPseudoAssouplissement(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
                           const TypeGenresRessource &AGenresRessource, TypeDomaine ADomaine);

    int32_t GetNbViolations() const override { return FNbViolations; }
    bool GetActif() const override { return FActif; }
    void MettreSeuilParDefaut(bool) override {}
    // On without a count gets a count of 1.
    void SetActif(bool AVal) override;
    // A count of 0 switches it off.
    void SetNbViolations(int32_t AVal) override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const override;
    bool CalculerReincrement(uint32_t, int32_t, bool, const TypeViolationForcee &,
                             const TViolable *, int32_t &) const override {
        return false;
    }
    bool EstPseudo() const override { return true; }

private:
    bool FActif = false;
    uint8_t FNbViolations = 0;
};

// The relaxations of a base, the real ones first, then the pseudo ones. Kept in the base's
// object-by-class dictionary.
class TJeuDAssouplissements : public TObjetInterfacable {
    TAV_CLASSE(TJeuDAssouplissements, TObjetInterfacable)
public:
    explicit TJeuDAssouplissements(std::vector<std::unique_ptr<TAssouplissement>> AListe);

    int32_t Count() const { return int32_t(FTab.size()); }
    // Nil outside 0..Count - 1.
    TAssouplissement *Element(int32_t ANumero) const;
    // The first relaxation of the diagnostic, holding the genre, whose weeks meet ADomaine.
    TAssouplissement *Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                              TypeDomaine ADomaine) const;
    TAssouplissement *Element(const TViolationPotentielle &AViolation) const;
    TAssouplissement *Element(const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine) const {
        return Element(AIdentite.FDiagnostic, AIdentite.FGenreRessource, ADomaine);
    }

    // The real ones: default thresholds and one violation allowed; the pseudo ones off.
    void MettreSeuilsParDefaut();
    // The set and every real relaxation; the pseudo ones are left as they are.
    void ToutActiver(bool AVal);
    bool JeuActifEtDebloque() const;
    // Into the base's dictionary, which frees it (and the set held there before).
    void Enregistrer(TBaseViVur &ABase);

    bool JeuActif = true;

protected:
    void Destroy() override;

private:
    int32_t PremierPseudo() const;
    std::vector<std::unique_ptr<TAssouplissement>> FTab;
};

// The base's relaxation set, nil when none is registered.
TJeuDAssouplissements *JeuDAssouplissements(TBaseViVur &ABase);
